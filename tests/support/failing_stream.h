#pragma once
// A stream that breaks after a given number of bytes, in both directions:
// writes pass on only what still fits and then fail, as a disk that fills up
// half-way through a write; reads deliver no more than the limit, while the
// stream still claims the bytes it will never deliver, as a file whose read
// fails half-way.

#include "app/byte_stream.h"

#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>

class FailingStream : public CStream {
public:
    FailingStream(CStream& target, std::size_t limit) : m_target(target), m_limit(limit) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    bool Write(const void* data, std::size_t count) override;
    std::uint64_t Remaining() const override { return m_target.Remaining(); }

private:
    std::size_t StillAllowed(std::size_t count) const;

    CStream& m_target;
    std::size_t m_limit;
    std::size_t m_done = 0;
};

// The same for a standard output stream: the first `limit` bytes are kept in
// `Written()`, the rest fail, as a disk that fills up.
class FailingStreamBuffer : public std::streambuf {
public:
    explicit FailingStreamBuffer(std::size_t limit) : m_limit(limit) {}
    const std::string& Written() const { return m_written; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;

private:
    std::size_t m_limit;
    std::string m_written;
};
