#pragma once
// Byte streams the files are read from and written to: a file on disk or a
// block of memory. Reading never trusts a length found in the data, so a
// stream can tell how many bytes it can still deliver.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

class CStream {
public:
    // What Remaining() answers when the stream cannot know (a pipe).
    static constexpr std::uint64_t kUnknownRemaining = std::numeric_limits<std::uint64_t>::max();

    CStream() = default;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;
    virtual ~CStream() = default;

    // Copies up to `count` bytes into `buffer`; the number delivered, fewer
    // at the end of the stream or after an error.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes all `count` bytes; false when they could not all be written.
    virtual bool Write(const void* data, std::size_t count) = 0;
    // How many bytes Read can still deliver at most, or kUnknownRemaining.
    virtual std::uint64_t Remaining() const { return kUnknownRemaining; }
};

// A file through the C library. The object closes what it opened.
class CFileStream : public CStream {
public:
    CFileStream() = default;
    ~CFileStream() override;

    // Opens an existing file for reading; false when it cannot be opened.
    bool OpenForRead(const std::filesystem::path& path);
    // Creates the file for writing, truncating one that exists.
    bool CreateForWrite(const std::filesystem::path& path);
    // Takes over a file opened elsewhere, for reading or writing.
    void Attach(std::FILE* file, bool forReading);

    bool IsOpen() const { return m_file != nullptr; }
    std::FILE* Handle() const { return m_file; }
    // Pushes buffered bytes to the system; false on an error.
    bool Flush();
    // Closes the file; false when buffered bytes could not be written.
    bool Close();

    std::size_t Read(void* buffer, std::size_t count) override;
    bool Write(const void* data, std::size_t count) override;
    std::uint64_t Remaining() const override;

private:
    void MeasureLength();

    std::FILE* m_file = nullptr;
    std::uint64_t m_position = 0;
    std::uint64_t m_length = kUnknownRemaining; // known only for a seekable file opened for reading
};

// Bytes in memory: reads from the start, writes append at the end.
class CMemoryStream : public CStream {
public:
    CMemoryStream() = default;
    explicit CMemoryStream(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    bool Write(const void* data, std::size_t count) override;
    std::uint64_t Remaining() const override { return m_bytes.size() - m_readPosition; }

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::size_t ReadPosition() const { return m_readPosition; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_readPosition = 0;
};
