/*
 * Implements the limit-counting streams: FailingStream forwards reads and writes to its target
 * only while one shared byte budget lasts, and FailingStreamBuffer keeps output in a string until
 * its limit.
 */
#include "support/failing_stream.h"

#include <algorithm>

std::size_t FailingStream::Read(void* buffer, std::size_t count) {
    const std::size_t allowed = StillAllowed(count);
    const std::size_t got = allowed == 0 ? 0 : m_target.Read(buffer, allowed);
    m_done += got;
    return got;
}

bool FailingStream::Write(const void* data, std::size_t count) {
    const std::size_t allowed = StillAllowed(count);
    if (allowed > 0 && !m_target.Write(data, allowed))
        return false;
    m_done += allowed;
    // A partial write passes the allowed bytes on yet still returns false.
    return allowed == count;
}

std::size_t FailingStream::StillAllowed(std::size_t count) const {
    // Limit 10, done 8, count 5 gives 2; m_done never exceeds m_limit, so the subtraction cannot
    // wrap.
    return std::min(count, m_limit - m_done);
}

FailingStreamBuffer::int_type FailingStreamBuffer::overflow(int_type c) {
    // An end-of-file argument is only a flush request; not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize FailingStreamBuffer::xsputn(const char* data, std::streamsize count) {
    const std::size_t room = m_limit - m_written.size();
    const std::size_t taken = std::min(room, static_cast<std::size_t>(count));
    m_written.append(data, taken);
    return static_cast<std::streamsize>(taken);
}
