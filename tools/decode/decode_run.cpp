/*
 * Turns one input's text into decoded records. CDecodeRun takes the bytes in pieces and looks for
 * a byte-order mark, passing UTF-16 through its own converter. It then splits the text into lines,
 * the lines into messages and the messages into letter blocks. Each block becomes a printed
 * record, a reported fault or a note about a duplicate. Blocks repeated inside one message are
 * dropped, and orders already held in the run's CSeenOrders, its own or a shared one, are printed
 * as references to their first place. Counts go into a DecodeTally, and once the output fails to
 * flush, every later line and block is ignored.
 */
#include "decode/decode_run.h"

#include "common/printable.h"
#include "decode/letter_block.h"
#include "decode/mail_cross_check.h"
#include "decode/mail_message.h"
#include "decode/payload_reader.h"
#include "decode/record_source.h"

#include <ostream>
#include <set>
#include <sstream>
#include <utility>

namespace {

std::string Where(const InputName& input, int message, std::size_t line) {
    std::string where = input.name;
    if (message > 0)
        where += ": message " + std::to_string(message);
    if (!input.file.empty())
        where += " (" + input.file + ")";
    where += ": block at line " + std::to_string(line);
    return where;
}

// An object per line, or indented when asked.
void PrintJson(const nlohmann::ordered_json& json, const DecodeOptions& options,
               std::ostream& out) {
    // Texts are UTF-8 already; a file name that is not becomes U+FFFD.
    out << json.dump(options.pretty ? 2 : -1, ' ', false,
                     nlohmann::ordered_json::error_handler_t::replace)
        << '\n';
}

// The reasons joined with "; ", or empty when there are none.
std::string SuspectText(const std::vector<std::string>& reasons) {
    std::string text;
    for (const std::string& reason : reasons)
        text += (text.empty() ? "" : "; ") + reason;
    return text;
}

// The first stage that faults ends the chain: the block's own fault, then the letter-to-byte
// conversion, then the payload reader. The payload is filled only when the last stage runs.
std::string BlockFault(const LetterBlock& block, DecodedPayload& payload) {
    if (!block.fault.empty())
        return block.fault;
    const LetterBytes bytes = LettersToBytes(block.letters);
    if (!bytes.fault.empty())
        return bytes.fault;
    PayloadReadResult read = ReadPayload(bytes.bytes);
    payload = std::move(read.payload);
    return read.fault;
}

} // namespace

// Decodes a whole input in one call, with its own set of seen orders.
DecodeTally DecodeInput(std::string_view name, std::string_view content,
                        const DecodeOptions& options, std::ostream& out, std::ostream& errors) {
    CDecodeRun run(name, options, out, errors);
    run.Add(content);
    return run.Finish();
}

// Does the same as DecodeInput, but captures the output and the messages as strings.
DecodedText DecodeText(std::string_view name, std::string_view content,
                       const DecodeOptions& options) {
    std::ostringstream out;
    std::ostringstream errors;
    DecodedText decoded;
    decoded.tally = DecodeInput(name, content, options, out, errors);
    decoded.out = out.str();
    decoded.errors = errors.str();
    return decoded;
}

DecodeTally& DecodeTally::operator+=(const DecodeTally& other) {
    decoded += other.decoded;
    registrations += other.registrations;
    duplicates += other.duplicates;
    failed += other.failed;
    suspect += other.suspect;
    // Once any part has lost the output, outputLost stays set.
    outputLost = outputLost || other.outputLost;
    return *this;
}

CDecodeRun::CDecodeRun(std::string_view name, const DecodeOptions& options, std::ostream& out,
                       std::ostream& errors)
    : CDecodeRun(InputName{std::string(name), 0, {}}, 0, options, out, errors, nullptr) {}

CDecodeRun::CDecodeRun(InputName input, std::uint32_t inputNumber, const DecodeOptions& options,
                       std::ostream& out, std::ostream& errors, CSeenOrders& seen)
    : CDecodeRun(std::move(input), inputNumber, options, out, errors, &seen) {}

// Lines flow from m_lines to m_messages, which calls MessageLine and MessageEnd on this run.
// Without a shared set the run owns one and gets its input number by registering there; with a
// shared set, the caller's number is kept.
CDecodeRun::CDecodeRun(InputName input, std::uint32_t inputNumber, const DecodeOptions& options,
                       std::ostream& out, std::ostream& errors, CSeenOrders* shared)
    : m_input(std::move(input)), m_inputNumber(inputNumber), m_options(options), m_out(out),
      m_errors(errors),
      m_messages([this](int index, TextLine&& line) { MessageLine(index, std::move(line)); },
                 [this](int index) { MessageEnd(index); }),
      m_lines([this](TextLine&& line) { m_messages.AddLine(std::move(line)); }),
      m_ownSeenOrders(shared ? nullptr : std::make_unique<CSeenOrders>()),
      m_seenOrders(shared ? *shared : *m_ownSeenOrders) {
    if (!shared)
        m_inputNumber = m_seenOrders.AddInput(m_input.name);
}

// The first three bytes are gathered across pieces before any text goes on, so a byte-order mark
// split between pieces is still found. A UTF-8 mark is dropped; FF FE or FE FF selects UTF-16,
// little or big endian, and is dropped too.
void CDecodeRun::Add(std::string_view piece) {
    if (m_started) {
        AddText(piece);
        return;
    }
    m_start.append(piece);
    if (m_start.size() < 3)
        return;
    m_started = true;
    std::string_view start = m_start;
    if (start.substr(0, 3) == "\xEF\xBB\xBF") {
        start.remove_prefix(3);
    } else if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF") {
        m_utf16.emplace(start[0] == '\xFF' ? ByteOrder::Little : ByteOrder::Big);
        start.remove_prefix(2);
    }
    AddText(start);
    m_start.clear();
}

void CDecodeRun::AddText(std::string_view piece) {
    // UTF-16 input goes through its converter first, so the line splitter never sees it raw.
    if (m_utf16)
        m_lines.Add(m_utf16->Add(piece));
    else
        m_lines.Add(piece);
}

DecodeTally CDecodeRun::Finish() {
    if (!m_started) {
        // Fewer than three bytes: too short for a mark.
        m_started = true;
        AddText(m_start);
    }
    // Lines are finished first, so the last line reaches the message splitter before that splitter
    // finishes.
    m_lines.Finish();
    m_messages.Finish();
    return m_tally;
}

void CDecodeRun::MessageLine(int index, TextLine&& line) {
    // After the output is lost, no further line is processed.
    if (m_tally.outputLost)
        return;
    m_index = index;
    // Header fields are gathered while the message is still in its headers; every line also goes
    // to the block reader.
    if (m_headers.InHeaders())
        m_headers.AddLine(line.text);
    // The block reader is made at a message's first line and lives until MessageEnd.
    if (!m_message)
        m_message.emplace([this](LetterBlock&& block) { DecodeBlock(block); });
    m_message->AddLine(line);
}

void CDecodeRun::MessageEnd(int index) {
    m_index = index;
    // The block reader is finished only while output still works. The reader, the seen letters and
    // the header fields are cleared for every message, so neither duplicates nor headers carry
    // over to the next one.
    if (m_message && !m_tally.outputLost)
        m_message->Finish();
    m_message.reset();
    m_seen.clear();
    m_headers = CMailHeaderFields();
}

int CDecodeRun::MessageNumber() const {
    // The input's own message number, when above 0, wins over the splitter's index.
    return m_input.message > 0 ? m_input.message : m_index;
}

RecordSource CDecodeRun::Source(const LetterBlock& block) const {
    return RecordSource{.input = m_input.name,
                        .message = MessageNumber(),
                        .line = block.line,
                        .file = m_input.file,
                        .mail = m_headers.Fields()};
}

void CDecodeRun::Report(const LetterBlock& block, std::string_view what) {
    // The input's own bytes can reach a message (a name, a damaged letter).
    m_errors << Printable("zelvo-decode: " + Where(m_input, MessageNumber(), block.line) + ": " +
                          std::string(what))
             << '\n';
}

void CDecodeRun::DecodeBlock(const LetterBlock& block) {
    if (m_tally.outputLost)
        return;
    // Identical letters repeated within one message are skipped silently, while a block with a
    // fault is reported each time.
    if (block.fault.empty() && !m_seen.insert(block.letters).second)
        return;
    DecodedPayload payload;
    std::string fault = BlockFault(block, payload);
    // The readable lines are cross-checked only on a payload that decoded.
    if (fault.empty())
        for (std::string& reason :
             ReadableLineMismatches(block.readable, payload, m_options.catalog))
            payload.suspect.push_back(std::move(reason));
    const std::string suspect = SuspectText(payload.suspect);
    // With strict set, a suspect record counts as failed instead of being printed.
    if (fault.empty() && !suspect.empty() && m_options.strict)
        fault = "suspect: " + suspect;
    if (!fault.empty()) {
        Report(block, fault);
        ++m_tally.failed;
        return;
    }
    // FirstSeen returns the earlier location when these letters were seen before.
    const OrderLocation here{m_inputNumber, static_cast<std::uint32_t>(MessageNumber()),
                             block.line};
    // The one place that decides whether an order was printed before.
    if (const auto first = m_seenOrders.FirstSeen(block.letters, here)) {
        // A repeat counts as a duplicate, not as decoded.
        ++m_tally.duplicates;
        // CSV holds orders only: an order seen again gets no rows there.
        if (m_options.format == OutputFormat::Json)
            PrintJson({{"duplicateOf", LocationJson(m_seenOrders, *first)},
                       {"source", SourceJson(Source(block))}},
                      m_options, m_out);
    } else {
        if (!suspect.empty()) {
            Report(block, "printed as suspect: " + suspect);
            ++m_tally.suspect;
        }
        PrintRecord(Source(block), payload,
                    {m_options.format, m_options.pretty, m_options.maskCard, m_options.catalog},
                    m_out);
        ++m_tally.decoded;
        // Registrations are also counted among the decoded records.
        m_tally.registrations += payload.registrationLayout ? 1 : 0;
    }
    // Flushed record by record: a full disk is known at the record that did
    // not fit, and nothing after it is decoded for nobody.
    if (!m_out.flush())
        m_tally.outputLost = true;
}
