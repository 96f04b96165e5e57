#pragma once
// The work of zelvo-decode on one input: every message, every block in it,
// one JSON object per good block and one error line per bad one.

#include "decode/mail_message.h"

#include <iosfwd>
#include <string>
#include <string_view>

struct DecodeTally {
    int decoded = 0;
    int failed = 0;
};

struct DecodeOptions {
    bool pretty = false;
};

// `name` names the input in error lines ("-" or a file name).
DecodeTally DecodeInput(std::string_view name, std::string_view content,
                        const DecodeOptions& options, std::ostream& out, std::ostream& errors);

// The same for an input read in pieces of any size: every message is
// decoded and printed as soon as it has arrived whole, so memory holds one
// message, however large the mailbox.
class CDecodeRun {
public:
    CDecodeRun(std::string_view name, const DecodeOptions& options, std::ostream& out,
               std::ostream& errors);
    CDecodeRun(const CDecodeRun&) = delete;
    CDecodeRun& operator=(const CDecodeRun&) = delete;

    void Add(std::string_view piece);
    // Decodes the last message; the tally of the whole input.
    DecodeTally Finish();

private:
    void DecodeMessage(const MailMessage& message);

    std::string m_name;
    const DecodeOptions m_options;
    std::ostream& m_out;
    std::ostream& m_errors;
    DecodeTally m_tally;
    CMailboxSplitter m_messages;
    CLineSplitter m_lines;
};
