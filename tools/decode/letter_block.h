#pragma once
// Finds the letter blocks of payloads in a text: everything between a line
// holding "{#ZVQ#}" and a line holding "*******>>". Survives what mail
// programs do to pasted text: quote prefixes ("> ", ">>"), trailing blanks,
// lines rewrapped or joined (with or without blanks), a marker joined to the
// text around it, and soft line breaks ("=" at a line's end).

#include "decode/mail_lines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The readable lines kept in front of a block: a wrapped name line and eight
// product lines fit, each cut to kLongestReadableLine bytes.
constexpr std::size_t kReadableLines = 32;
constexpr std::size_t kLongestReadableLine = 4096;

struct LetterBlock {
    std::size_t line = 0; // line of the "{#ZVQ#}" marker
    // The lines before the marker, the nearest last (text joined to the
    // marker included), for holding the record against what they say.
    std::vector<std::string> readable;
    std::string letters;    // the letters A to P in order, nothing else
    std::string fault;      // empty when the block was read whole
    bool badLetter = false; // the fault is a character that is no letter
};

// The most letters a block can carry: a 12-byte header and 65,535 packed
// bytes, two letters each. The program's largest mail has about 11,000.
constexpr std::size_t kMostLetters = 2 * (12 + 65535);

// Finds the blocks in lines as they arrive; each block goes out once it is
// known whole (a block that proves to be a false marker is dropped). Holds
// one block's letters at most.
class CBlockFinder {
public:
    using BlockSink = std::function<void(LetterBlock&&)>;

    explicit CBlockFinder(BlockSink sink);
    // A line that is not readable text (inside an attachment) is searched
    // for a block but not kept as one of the lines in front of it.
    void AddLine(const TextLine& line, bool readable = true);
    // The end of the text: a block still open has no closing line.
    void Finish();

private:
    enum class State { Outside, Reading, Skipping };

    void Open(const TextLine& line, std::size_t marker);
    void Read(std::string_view piece, const TextLine& line);
    void Fail(const TextLine& line, std::string fault);
    void EndBlock();
    void EmitPending();
    void KeepReadable(std::string_view text);

    BlockSink m_sink;
    State m_state = State::Outside;
    LetterBlock m_block;
    std::optional<LetterBlock> m_pending; // ended; a block opening on the next line may drop it
    bool m_justEnded = false;
    // The last lines outside a block, as a ring whose strings keep their
    // memory: every line of a message passes through it.
    std::array<std::string, kReadableLines> m_readable;
    std::size_t m_readableNext = 0;
    std::size_t m_readableCount = 0;
};

std::vector<LetterBlock> FindLetterBlocks(const TextLines& lines);

struct LetterBytes {
    std::vector<std::uint8_t> bytes;
    std::string fault; // empty on success
};

// Two letters per byte, the high half first.
LetterBytes LettersToBytes(const std::string& letters);
