#include "decode/letter_block.h"

#include "common/text_trim.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kOpenMarker = "{#ZVQ#}";
constexpr std::string_view kCloseMarker = "*******>>";

bool IsBlank(char c) {
    // 0xA0 is a no-break space in Windows-1252 and Latin-1.
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\xA0';
}

bool IsLetter(char c) {
    return c >= 'A' && c <= 'P';
}

bool IsQuoteOrBlank(char c) {
    return c == '>' || IsBlank(c);
}

// A quote prefix: any run of ">" and blanks at the start of a line.
std::string_view DropQuotePrefix(std::string_view text) {
    return TrimLeft(text, IsQuoteOrBlank);
}

std::string_view DropTrailingBlanks(std::string_view text) {
    text = TrimRight(text, IsBlank);
    // A soft line break left by a quoted-printable body that was not decoded.
    if (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    return TrimRight(text, IsBlank);
}

std::string DescribeCharacter(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7F)
        return std::string("'") + c + "'";
    static const char digits[] = "0123456789ABCDEF";
    return std::string("byte 0x") + digits[byte >> 4] + digits[byte & 15];
}

// Adds the letters of one piece of a line; false, with the fault set, at the
// first character that is neither a letter nor a blank.
bool TakeLetters(std::string_view piece, std::size_t lineNumber, LetterBlock& block) {
    piece = DropTrailingBlanks(DropQuotePrefix(piece));
    for (char c : piece) {
        if (IsLetter(c)) {
            block.letters += c;
        } else if (!IsBlank(c)) {
            block.badLetter = true;
            block.fault = "bad letter " + DescribeCharacter(c) + " in line " +
                          std::to_string(lineNumber) + " (letters are A to P)";
            return false;
        }
    }
    return true;
}

bool OpensBlock(const TextLine& line) {
    return line.mayHoldBrace && line.text.find(kOpenMarker) != std::string::npos;
}

bool Closes(std::string_view text) {
    return text.find(kCloseMarker) != std::string_view::npos;
}

// A marker inside the readable lines (a name typed as the marker, the text
// of a foreign language index) opens no block: it meets text or no letter at
// all before the real marker, whose block reads whole.
bool FalseMarker(const LetterBlock& block) {
    return !block.fault.empty() && (block.badLetter || block.letters.empty());
}

} // namespace

CBlockFinder::CBlockFinder(BlockSink sink) : m_sink(std::move(sink)) {}

void CBlockFinder::AddLine(const TextLine& line, bool readable) {
    const bool opens = OpensBlock(line);
    if (m_justEnded) {
        m_justEnded = false;
        if (!opens)
            EmitPending();
    }
    if (m_state == State::Outside && !opens) {
        if (readable)
            KeepReadable(line.text);
        else
            m_readableCount = 0; // what came before is not next to a block
    }
    if (m_state != State::Outside) {
        if (!opens) {
            if (m_state == State::Reading)
                Read(line.text, line);
            else if (Closes(line.text))
                EndBlock();
            return;
        }
        // The next marker ends a block that has not closed.
        if (m_state == State::Reading)
            m_block.fault = "the block has no closing line \"*******>>\"";
        EndBlock();
        m_justEnded = false; // the block that opens here decides on it
    }
    if (opens)
        Open(line, line.text.find(kOpenMarker));
}

void CBlockFinder::Finish() {
    if (m_state == State::Reading)
        m_block.fault = "the block has no closing line \"*******>>\"";
    if (m_state != State::Outside)
        EndBlock();
    EmitPending();
    m_justEnded = false;
}

void CBlockFinder::KeepReadable(std::string_view text) {
    // Every line outside a block passes here (a mailbox of attachments holds
    // millions): the slot's buffer is reused and filled with one copy.
    text = text.substr(0, kLongestReadableLine);
    std::string& slot = m_readable[m_readableNext];
    slot.resize(text.size());
    if (!text.empty())
        std::memcpy(slot.data(), text.data(), text.size());
    m_readableNext = (m_readableNext + 1) % kReadableLines;
    m_readableCount = std::min(m_readableCount + 1, kReadableLines);
}

void CBlockFinder::Open(const TextLine& line, std::size_t marker) {
    // A product name the mail program joined to the marker.
    const std::string_view before = std::string_view(line.text).substr(0, marker);
    if (!DropTrailingBlanks(DropQuotePrefix(before)).empty())
        KeepReadable(before);
    m_block = LetterBlock{};
    m_block.line = line.number;
    for (std::size_t i = 0; i < m_readableCount; ++i)
        m_block.readable.push_back(
            m_readable[(m_readableNext + kReadableLines - m_readableCount + i) % kReadableLines]);
    m_readableCount = 0;
    m_state = State::Reading;
    Read(std::string_view(line.text).substr(marker + kOpenMarker.size()), line);
}

void CBlockFinder::Read(std::string_view piece, const TextLine& line) {
    if (line.cut) {
        Fail(line, "line " + std::to_string(line.number) + " is longer than " +
                       std::to_string(kLongestLine) + " bytes; the rest of it was not read");
        return;
    }
    const std::size_t close = piece.find(kCloseMarker);
    if (!TakeLetters(piece.substr(0, close), line.number, m_block)) {
        Fail(line, m_block.fault);
        return;
    }
    if (m_block.letters.size() > kMostLetters) {
        m_block.letters.resize(kMostLetters);
        Fail(line, "more than " + std::to_string(kMostLetters) +
                       " letters, more than a payload can carry");
        return;
    }
    if (close != std::string_view::npos)
        EndBlock();
}

// The rest of the block is skipped up to its closing line, or to the next
// marker, so that a later block is still found.
void CBlockFinder::Fail(const TextLine& line, std::string fault) {
    m_block.fault = std::move(fault);
    m_state = State::Skipping;
    if (Closes(line.text))
        EndBlock();
}

void CBlockFinder::EndBlock() {
    if (m_pending && !(m_block.fault.empty() && FalseMarker(*m_pending)))
        m_sink(std::move(*m_pending));
    m_pending = std::move(m_block);
    m_block = LetterBlock{};
    m_state = State::Outside;
    m_justEnded = true;
}

void CBlockFinder::EmitPending() {
    if (m_pending)
        m_sink(std::move(*m_pending));
    m_pending.reset();
}

std::vector<LetterBlock> FindLetterBlocks(const TextLines& lines) {
    std::vector<LetterBlock> blocks;
    CBlockFinder finder([&blocks](LetterBlock&& block) { blocks.push_back(std::move(block)); });
    for (const TextLine& line : lines)
        finder.AddLine(line);
    finder.Finish();
    return blocks;
}

LetterBytes LettersToBytes(const std::string& letters) {
    LetterBytes result;
    if (letters.size() % 2 != 0) {
        result.fault = "odd number of letters (" + std::to_string(letters.size()) +
                       "): a letter is missing or extra";
        return result;
    }
    result.bytes.reserve(letters.size() / 2);
    for (std::size_t i = 0; i < letters.size(); i += 2) {
        const int high = letters[i] - 'A';
        const int low = letters[i + 1] - 'A';
        result.bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return result;
}
