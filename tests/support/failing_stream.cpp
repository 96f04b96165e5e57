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
    return allowed == count;
}

std::size_t FailingStream::StillAllowed(std::size_t count) const {
    return std::min(count, m_limit - m_done);
}
