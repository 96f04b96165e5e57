#include "decode/mail_lines.h"

#include <algorithm>
#include <cstring>
#include <utility>

TextLines SplitLines(std::string_view text, std::size_t firstNumber) {
    TextLines lines;
    CLineSplitter splitter([&lines](TextLine&& line) { lines.push_back(std::move(line)); },
                           firstNumber);
    splitter.Add(text);
    splitter.Finish();
    return lines;
}

namespace {

// Where `c` next stands in `text` from `from` on; the text's size when nowhere.
std::size_t Next(std::string_view text, char c, std::size_t from) {
    const void* at = std::memchr(text.data() + from, c, text.size() - from);
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data()) : text.size();
}

} // namespace

CLineSplitter::CLineSplitter(LineSink sink, std::size_t firstNumber) : m_sink(std::move(sink)) {
    m_line.number = firstNumber;
}

void CLineSplitter::Add(std::string_view piece) {
    std::size_t start = 0;
    if (m_afterCr && !piece.empty() && piece.front() == '\n')
        start = 1;
    m_afterCr = false;
    // Each kind of line end is searched once per piece, not once per line, so
    // a text of one kind only is still read in one pass.
    std::size_t nextLf = Next(piece, '\n', start);
    std::size_t nextCr = Next(piece, '\r', start);
    std::size_t nextBrace = Next(piece, '{', start);
    while (start < piece.size()) {
        if (nextLf < start)
            nextLf = Next(piece, '\n', start);
        if (nextCr < start)
            nextCr = Next(piece, '\r', start);
        if (nextBrace < start)
            nextBrace = Next(piece, '{', start);
        const std::size_t end = std::min(nextLf, nextCr);
        m_brace = m_brace || nextBrace < end;
        if (end == piece.size()) {
            Append(piece.substr(start));
            return;
        }
        Append(piece.substr(start, end - start));
        EndLine();
        start = end + 1;
        if (piece[end] == '\r') {
            if (start == piece.size())
                m_afterCr = true;
            else if (piece[start] == '\n')
                ++start;
        }
    }
}

void CLineSplitter::Append(std::string_view text) {
    const std::size_t room = kLongestLine - m_line.text.size();
    if (text.size() > room)
        m_line.cut = true;
    m_line.text.append(text.substr(0, room));
}

void CLineSplitter::EndLine() {
    const std::size_t number = m_line.number;
    m_line.mayHoldBrace = m_brace;
    m_brace = false;
    m_sink(std::move(m_line));
    // A sink that kept the line took its text; one that read it leaves the buffer.
    m_line.text.clear();
    m_line.cut = false;
    m_line.number = number + 1;
}

void CLineSplitter::Finish() {
    if (!m_line.text.empty())
        EndLine();
    m_line.text.clear();
    m_line.cut = false;
    m_brace = false;
    m_afterCr = false;
}
