#pragma once
// Mail text as numbered lines. Mail programs end lines with CR LF, LF or a
// lone CR; all three end a line here, and the numbers point into the input.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The longest line kept whole: 1 MiB. A customer's mail holds lines of 50
// letters; even a letter block joined into one line holds at most 131,094
// letters. Beyond it the rest of the line is dropped and the line is marked
// cut, so that a block it belongs to fails instead of being misread.
constexpr std::size_t kLongestLine = std::size_t{1} << 20;

struct TextLine {
    std::size_t number = 0; // 1-based line of the input where the line starts
    std::string text;       // without its line end
    bool cut = false;       // longer than kLongestLine: only its start is here
    // False only when the splitter saw the line has no "{", so that the search
    // for a block's marker can pass it by; a line made otherwise says true.
    bool mayHoldBrace = true;
};

using TextLines = std::vector<TextLine>;

TextLines SplitLines(std::string_view text, std::size_t firstNumber = 1);

// The same split for an input that arrives in pieces: each line goes out as
// soon as its line end has arrived, numbered as SplitLines numbers it. The
// line handed to the sink is the splitter's own: a sink that only reads it
// leaves its buffer to be used again for the next line.
class CLineSplitter {
public:
    using LineSink = std::function<void(TextLine&&)>;

    CLineSplitter(LineSink sink, std::size_t firstNumber = 1);
    void Add(std::string_view piece);
    // The last line, when the input does not end with a line end.
    void Finish();

private:
    LineSink m_sink;
    void Append(std::string_view text);
    void EndLine();

    TextLine m_line;        // the line being gathered
    bool m_brace = false;   // a "{" was seen in the line being gathered
    bool m_afterCr = false; // a CR ended the last piece: an LF opening the next one belongs to it
};
