#include "decode/mail_lines.h"

#include <utility>

TextLines SplitLines(std::string_view text, std::size_t firstNumber) {
    TextLines lines;
    CLineSplitter splitter([&lines](TextLine&& line) { lines.push_back(std::move(line)); },
                           firstNumber);
    splitter.Add(text);
    splitter.Finish();
    return lines;
}

CLineSplitter::CLineSplitter(LineSink sink, std::size_t firstNumber)
    : m_sink(std::move(sink)), m_number(firstNumber) {}

void CLineSplitter::Add(std::string_view piece) {
    std::size_t start = 0;
    if (m_afterCr && !piece.empty() && piece.front() == '\n')
        start = 1;
    m_afterCr = false;
    while (start < piece.size()) {
        const std::size_t end = piece.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            Append(piece.substr(start));
            return;
        }
        Append(piece.substr(start, end - start));
        m_sink({m_number++, std::move(m_partial), m_cut});
        m_partial.clear();
        m_cut = false;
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
    const std::size_t room = kLongestLine - m_partial.size();
    if (text.size() > room)
        m_cut = true;
    m_partial.append(text.substr(0, room));
}

void CLineSplitter::Finish() {
    if (!m_partial.empty())
        m_sink({m_number, std::move(m_partial), m_cut});
    m_partial.clear();
    m_cut = false;
    m_afterCr = false;
}
