#pragma once
// zelvo-decode's inputs read one after the other into one run: standard
// input ("-"), a file (one mail or an mbox) or a Maildir folder, each read in
// pieces so that memory stays the same for a mail and for a year of them.
// Orders are known again across all inputs.

#include "decode/decode_run.h"
#include "decode/progress_line.h"
#include "decode/seen_orders.h"

#include <iosfwd>
#include <string>

struct InputRead {
    DecodeTally tally;
    bool read = false; // false when the input, or one of a Maildir's messages, could not be read
};

class CInputReader {
public:
    CInputReader(const DecodeOptions& options, std::ostream& out, std::ostream& errors,
                 CProgressLine& progress);

    // Decodes one input; what could not be read is reported on `errors`.
    InputRead Read(const std::string& name);

private:
    // Decodes a file or standard input as one input; false, with the reason,
    // when it cannot be opened or read. `done` counts the bytes read, for the
    // progress line.
    bool ReadStream(const InputName& input, std::uint32_t number, DecodeTally& tally,
                    std::string& reason, std::uint64_t& done);
    InputRead ReadMaildir(const std::string& name, std::uint32_t number);
    void CannotRead(const std::string& name, const std::string& reason);

    const DecodeOptions& m_options;
    std::ostream& m_out;
    std::ostream& m_errors;
    CProgressLine& m_progress;
    CSeenOrders m_seen;
};
