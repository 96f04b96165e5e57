#pragma once
// A stream that breaks after a given number of bytes, in both directions:
// writes pass on only what still fits and then fail, as a disk that fills up
// half-way through a write; reads deliver no more than the limit, while the
// stream still claims the bytes it will never deliver, as a file whose read
// fails half-way.

#include "app/byte_stream.h"

#include <algorithm>
#include <cstddef>

class CFaultyStream : public CStream {
public:
    CFaultyStream(CStream& target, std::size_t limit) : m_target(target), m_limit(limit) {}

    std::size_t Read(void* buffer, std::size_t count) override {
        const std::size_t allowed = std::min(count, m_limit - m_done);
        const std::size_t got = allowed == 0 ? 0 : m_target.Read(buffer, allowed);
        m_done += got;
        return got;
    }

    bool Write(const void* data, std::size_t count) override {
        const std::size_t allowed = std::min(count, m_limit - m_done);
        if (allowed > 0 && !m_target.Write(data, allowed))
            return false;
        m_done += allowed;
        return allowed == count;
    }

    std::uint64_t Remaining() const override { return m_target.Remaining(); }

private:
    CStream& m_target;
    std::size_t m_limit;
    std::size_t m_done = 0;
};
