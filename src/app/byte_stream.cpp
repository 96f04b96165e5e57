/*
 * Implements the file and memory streams. A file stream counts the bytes it has delivered. When it
 * is opened or attached for reading on a seekable file, it also knows the length from that point
 * to the end, so Remaining() can bound what a reader allocates; otherwise Remaining() reports
 * kUnknownRemaining. Opening or attaching first closes any file already held. A memory stream
 * reads from a cursor and appends writes, turning a failed allocation into false.
 */
#include "app/byte_stream.h"

#include <algorithm>
#include <cstring>
#include <new>

CFileStream::~CFileStream() {
    Close();
}

bool CFileStream::OpenForRead(const std::filesystem::path& path) {
    Close();
#ifdef _WIN32
    m_file = _wfopen(path.c_str(), L"rb");
#else
    m_file = std::fopen(path.c_str(), "rb");
#endif
    if (m_file != nullptr)
        MeasureLength();
    return m_file != nullptr;
}

bool CFileStream::CreateForWrite(const std::filesystem::path& path) {
    Close();
#ifdef _WIN32
    m_file = _wfopen(path.c_str(), L"wb");
#else
    m_file = std::fopen(path.c_str(), "wb");
#endif
    return m_file != nullptr;
}

void CFileStream::Attach(std::FILE* file, bool forReading) {
    Close();
    m_file = file;
    if (m_file != nullptr && forReading)
        MeasureLength();
}

// The length of a seekable file, so that Remaining() can cap what a damaged
// length word makes a reader allocate. A pipe stays unknown.
void CFileStream::MeasureLength() {
    m_position = 0;
    m_length = kUnknownRemaining;
    // The length is measured from the current position, not the file start: a handle at offset 10
    // in a 100-byte file gives 90.
    const long start = std::ftell(m_file);
    if (start < 0 || std::fseek(m_file, 0, SEEK_END) != 0)
        return;
    const long end = std::ftell(m_file);
    // The length is kept only if the seek back to the start position succeeds; otherwise it stays
    // unknown.
    if (std::fseek(m_file, start, SEEK_SET) == 0 && end >= start)
        m_length = static_cast<std::uint64_t>(end - start);
}

bool CFileStream::Flush() {
    return m_file != nullptr && std::fflush(m_file) == 0;
}

bool CFileStream::Close() {
    if (m_file == nullptr)
        return true;
    // fclose writes out buffered bytes, so its result is the last report of a write error. The
    // handle is cleared either way, since it is invalid after fclose.
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    m_position = 0;
    m_length = kUnknownRemaining;
    return closed;
}

std::size_t CFileStream::Read(void* buffer, std::size_t count) {
    if (m_file == nullptr || count == 0)
        return 0;
    const std::size_t got = std::fread(buffer, 1, count, m_file);
    m_position += got;
    return got;
}

bool CFileStream::Write(const void* data, std::size_t count) {
    if (m_file == nullptr)
        return false;
    return count == 0 || std::fwrite(data, 1, count, m_file) == count;
}

std::uint64_t CFileStream::Remaining() const {
    if (m_length == kUnknownRemaining)
        return kUnknownRemaining;
    // Clamped to 0 so that the unsigned subtraction cannot wrap.
    return m_position < m_length ? m_length - m_position : 0;
}

std::size_t CMemoryStream::Read(void* buffer, std::size_t count) {
    // m_readPosition never passes the size, so the subtraction cannot wrap; at the end, got is 0.
    const std::size_t got = std::min(count, m_bytes.size() - m_readPosition);
    if (got > 0)
        std::memcpy(buffer, m_bytes.data() + m_readPosition, got);
    m_readPosition += got;
    return got;
}

bool CMemoryStream::Write(const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    try {
        // If the allocation fails, the bytes stay as they were and Write reports false.
        m_bytes.insert(m_bytes.end(), bytes, bytes + count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
