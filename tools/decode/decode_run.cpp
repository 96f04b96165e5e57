#include "decode/decode_run.h"

#include "common/printable.h"
#include "decode/letter_block.h"
#include "decode/mail_message.h"
#include "decode/order_json.h"
#include "decode/payload_reader.h"

#include <ostream>
#include <set>
#include <utility>

namespace {

std::string Where(std::string_view name, const MailMessage& message, std::size_t line) {
    std::string where(name);
    if (message.index > 0)
        where += ": message " + std::to_string(message.index);
    where += ": block at line " + std::to_string(line);
    return where;
}

// The blocks of a message, searched in its decoded texts; when those hold
// none (a message whose headers were damaged), in its raw lines.
std::vector<LetterBlock> MessageBlocks(const MailMessage& message) {
    std::vector<LetterBlock> blocks;
    for (const TextLines& text : MessageTexts(message.lines)) {
        std::vector<LetterBlock> found = FindLetterBlocks(text);
        blocks.insert(blocks.end(), found.begin(), found.end());
    }
    if (blocks.empty())
        blocks = FindLetterBlocks(message.lines);
    return blocks;
}

// An object per line, or indented when asked; the source comes first.
void PrintPayload(std::string_view name, const MailMessage& message, const LetterBlock& block,
                  const DecodedPayload& payload, const DecodeOptions& options, std::ostream& out) {
    nlohmann::ordered_json json;
    json["source"] = {{"input", std::string(name)}, {"line", block.line}};
    if (message.index > 0)
        json["source"]["message"] = message.index;
    json.update(PayloadToJson(payload));
    // Texts are UTF-8 already; a file name that is not becomes U+FFFD.
    out << json.dump(options.pretty ? 2 : -1, ' ', false,
                     nlohmann::ordered_json::error_handler_t::replace)
        << '\n';
}

std::string SuspectText(const std::vector<std::string>& reasons) {
    std::string text;
    for (const std::string& reason : reasons)
        text += (text.empty() ? "" : "; ") + reason;
    return text;
}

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

DecodeTally DecodeInput(std::string_view name, std::string_view content,
                        const DecodeOptions& options, std::ostream& out, std::ostream& errors) {
    CDecodeRun run(name, options, out, errors);
    run.Add(content);
    return run.Finish();
}

CDecodeRun::CDecodeRun(std::string_view name, const DecodeOptions& options, std::ostream& out,
                       std::ostream& errors)
    : m_name(name), m_options(options), m_out(out), m_errors(errors),
      m_messages([this](MailMessage&& message) { DecodeMessage(message); }),
      m_lines([this](TextLine&& line) { m_messages.AddLine(std::move(line)); }) {}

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
    m_lines.Finish();
    m_messages.Finish();
    return m_tally;
}

void CDecodeRun::Report(const MailMessage& message, const LetterBlock& block,
                        std::string_view what) {
    // The input's own bytes can reach a message (a name, a damaged letter).
    m_errors << Printable("zelvo-decode: " + Where(m_name, message, block.line) + ": " +
                          std::string(what))
             << '\n';
}

void CDecodeRun::DecodeMessage(const MailMessage& message) {
    if (m_tally.outputLost)
        return;
    // The same block in the plain and the HTML part of one mail is one order.
    std::set<std::string> seen;
    for (const LetterBlock& block : MessageBlocks(message)) {
        if (block.fault.empty() && !seen.insert(block.letters).second)
            continue;
        DecodedPayload payload;
        std::string fault = BlockFault(block, payload);
        const std::string suspect = SuspectText(payload.suspect);
        if (fault.empty() && !suspect.empty() && m_options.strict)
            fault = "suspect: " + suspect;
        if (!fault.empty()) {
            Report(message, block, fault);
            ++m_tally.failed;
            continue;
        }
        if (!suspect.empty()) {
            Report(message, block, "printed as suspect: " + suspect);
            ++m_tally.suspect;
        }
        PrintPayload(m_name, message, block, payload, m_options, m_out);
        ++m_tally.decoded;
        // Flushed record by record: a full disk is known at the record that
        // did not fit, and nothing after it is decoded for nobody.
        if (!m_out.flush()) {
            m_tally.outputLost = true;
            return;
        }
    }
}
