#pragma once
// The work of zelvo-decode on one input: every message, every block in it,
// one JSON object per good block and one error line per bad one.

#include "decode/letter_block.h"
#include "decode/mail_headers.h"
#include "decode/mail_message.h"
#include "decode/record_output.h"
#include "decode/seen_orders.h"
#include "decode/text_encoding.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct DecodeTally {
    int decoded = 0;       // orders and registrations printed
    int registrations = 0; // of the decoded ones
    int duplicates = 0;    // orders printed before in the run, named by "duplicateOf"
    int failed = 0;
    int suspect = 0;         // of the decoded ones, printed with "suspect"
    bool outputLost = false; // a record could not be written; decoding stopped there

    DecodeTally& operator+=(const DecodeTally& other);
};

// An input as its records' source names it.
struct InputName {
    std::string name; // "-", a file or a Maildir folder
    int message = 0;  // a Maildir message's place in the reading order, else 0
    std::string file; // a Maildir message's file ("cur/..."), else empty
};

struct DecodeOptions {
    bool pretty = false;
    bool strict = false; // a suspect record fails its block
    OutputFormat format = OutputFormat::Json;
    bool maskCard = false;
    const CCatalogPrices* catalog = nullptr; // prices and names the records
};

// `name` names the input in error lines ("-" or a file name). Each record is
// flushed as it is written; once `out` fails, nothing more is decoded.
DecodeTally DecodeInput(std::string_view name, std::string_view content,
                        const DecodeOptions& options, std::ostream& out, std::ostream& errors);

// The records and the messages of a whole input held in memory, as text.
struct DecodedText {
    DecodeTally tally;
    std::string out;
    std::string errors;
};
DecodedText DecodeText(std::string_view name, std::string_view content,
                       const DecodeOptions& options = {});

// The same for an input read in pieces of any size: every block is decoded
// and printed as soon as it has arrived whole, so memory stays small however
// large a message or the mailbox is. An order printed before (in this input,
// or in `seen` when the run shares it) is printed as a "duplicateOf" line.
class CDecodeRun {
public:
    CDecodeRun(std::string_view name, const DecodeOptions& options, std::ostream& out,
               std::ostream& errors);
    // One of several inputs of a run; `inputNumber` is its number in `seen`.
    CDecodeRun(InputName input, std::uint32_t inputNumber, const DecodeOptions& options,
               std::ostream& out, std::ostream& errors, CSeenOrders& seen);
    CDecodeRun(const CDecodeRun&) = delete;
    CDecodeRun& operator=(const CDecodeRun&) = delete;

    void Add(std::string_view piece);
    // Decodes the last message; the tally of the whole input.
    DecodeTally Finish();
    bool OutputLost() const { return m_tally.outputLost; }

private:
    CDecodeRun(InputName input, std::uint32_t inputNumber, const DecodeOptions& options,
               std::ostream& out, std::ostream& errors, CSeenOrders* shared);
    void MessageLine(int index, TextLine&& line);
    void MessageEnd(int index);
    void DecodeBlock(const LetterBlock& block);
    void Report(const LetterBlock& block, std::string_view what);
    int MessageNumber() const;
    RecordSource Source(const LetterBlock& block) const;

    // The bytes as lines: a UTF-8 byte-order mark dropped, UTF-16 (known by
    // its mark) turned into UTF-8 first.
    void AddText(std::string_view piece);

    InputName m_input;
    std::uint32_t m_inputNumber = 0;
    const DecodeOptions m_options;
    std::ostream& m_out;
    std::ostream& m_errors;
    DecodeTally m_tally;
    CMailboxSplitter m_messages;
    CLineSplitter m_lines;
    int m_index = 0; // of the message being read
    std::optional<CMessageReader> m_message;
    CMailHeaderFields m_headers; // of the message being read
    // The same block in the plain and the HTML part of one mail is one order.
    std::set<std::string> m_seen;
    std::unique_ptr<CSeenOrders> m_ownSeenOrders; // when the run has no shared set
    CSeenOrders& m_seenOrders;
    std::string m_start; // the input's first bytes, until its mark is known
    bool m_started = false;
    std::optional<CUtf16Decoder> m_utf16;
};
