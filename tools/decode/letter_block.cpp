#include "decode/letter_block.h"

#include "common/text_trim.h"

#include <string_view>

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
    return line.text.find(kOpenMarker) != std::string::npos;
}

// After a fault: the index of the block's closing line, or of the line before
// the next opening marker, so that a later block is still found.
std::size_t SkipBlock(const TextLines& lines, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (i > from && OpensBlock(lines[i]))
            return i - 1;
        if (lines[i].text.find(kCloseMarker) != std::string::npos)
            return i;
    }
    return lines.size() - 1;
}

// Reads one block from the text after its opening marker; returns the index
// of the last line that belongs to it.
std::size_t ReadBlock(const TextLines& lines, std::size_t first, std::size_t afterMarker,
                      LetterBlock& block) {
    std::string_view rest = std::string_view(lines[first].text).substr(afterMarker);
    for (std::size_t i = first;;) {
        const std::size_t close = rest.find(kCloseMarker);
        if (!TakeLetters(rest.substr(0, close), lines[i].number, block))
            return SkipBlock(lines, i);
        if (close != std::string_view::npos)
            return i;
        if (++i == lines.size() || OpensBlock(lines[i])) {
            block.fault = "the block has no closing line \"*******>>\"";
            return i - 1;
        }
        rest = lines[i].text;
    }
}

bool FalseMarker(const LetterBlock& block) {
    return !block.fault.empty() && (block.badLetter || block.letters.empty());
}

} // namespace

std::vector<LetterBlock> FindLetterBlocks(const TextLines& lines) {
    std::vector<LetterBlock> blocks;
    bool previousRanIntoMarker = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t marker = lines[i].text.find(kOpenMarker);
        if (marker == std::string::npos)
            continue;
        LetterBlock block;
        block.line = lines[i].number;
        i = ReadBlock(lines, i, marker + kOpenMarker.size(), block);
        // A marker inside the readable lines (a name typed as the marker, the
        // text of a foreign language index) opens no block: it meets text or
        // no letter at all before the real marker, whose block reads whole.
        if (previousRanIntoMarker && block.fault.empty() && FalseMarker(blocks.back()))
            blocks.pop_back();
        previousRanIntoMarker = i + 1 < lines.size() && OpensBlock(lines[i + 1]);
        blocks.push_back(std::move(block));
    }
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
