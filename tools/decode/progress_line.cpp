/*
 * Forwards every message byte to the target buffer after erasing any progress line it drew, and
 * redraws that line whenever the whole-number percentage changes. Start must come before Advance.
 * Advance draws nothing unless Start saw a terminal and more than kProgressAbove bytes, which also
 * keeps m_total above zero for the division.
 */
#include "decode/progress_line.h"

#include "common/printable.h"

#include <algorithm>

CProgressLine::CProgressLine(std::streambuf* target, bool terminal)
    : m_target(target), m_terminal(terminal) {}

void CProgressLine::Start(const std::string& name, std::uint64_t total) {
    End();
    m_active = m_terminal && total > kProgressAbove;
    m_name = Printable(name);
    m_total = total;
    m_percent = -1;
}

void CProgressLine::Advance(std::uint64_t done) {
    if (!m_active)
        return;
    // Done is clamped to the total, so the figure stays 0 to 100; e.g. 80 MB done of 212 MB gives
    // 8000000000 / 212000000 = 37.
    const int percent = static_cast<int>(std::min<std::uint64_t>(done, m_total) * 100 / m_total);
    if (percent == m_percent && m_shown > 0)
        return;
    m_percent = percent;
    const std::string line = "zelvo-decode: " + m_name + ": " + std::to_string(percent) + " % of " +
                             std::to_string(m_total / 1'000'000) + " MB";
    Clear();
    Write(line);
    m_shown = line.size();
    m_target->pubsync();
}

void CProgressLine::End() {
    Clear();
    m_target->pubsync();
    m_active = false;
}

void CProgressLine::Clear() {
    if (m_shown == 0)
        return;
    // Overwrites with spaces as many characters as were drawn, returning the cursor to the line's
    // start both before and after.
    Write("\r" + std::string(m_shown, ' ') + "\r");
    m_shown = 0;
}

void CProgressLine::Write(const std::string& text) {
    m_target->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}

CProgressLine::int_type CProgressLine::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    Clear();
    return m_target->sputc(traits_type::to_char_type(c));
}

std::streamsize CProgressLine::xsputn(const char* data, std::streamsize count) {
    Clear();
    return m_target->sputn(data, count);
}

int CProgressLine::sync() {
    return m_target->pubsync();
}
