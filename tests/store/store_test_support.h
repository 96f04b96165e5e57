#pragma once
// Helpers shared by the store tests: a scratch directory, whole-file reads
// and writes, and streams that misbehave on purpose.

#include "app/byte_stream.h"

#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

namespace {

// Table rows show as their name in test output, not as raw bytes.
template <typename Case>
requires requires(const Case& row) {
    { row.name } -> std::convertible_to<const char*>;
}
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

} // namespace

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        std::mt19937_64 generator(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
        m_path = std::filesystem::temp_directory_path() /
                 ("zelvo-store-test-" + std::to_string(generator()));
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // Names of the files in the directory.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path m_path;
};

inline Bytes ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

inline void WriteFileText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// Passes the first `limit` bytes on, then refuses every write, as a full
// disk does.
class FailingStream : public CStream {
public:
    FailingStream(CStream& target, std::size_t limit) : m_target(target), m_limit(limit) {}
    std::size_t Read(void* buffer, std::size_t count) override {
        return m_target.Read(buffer, count);
    }
    bool Write(const void* data, std::size_t count) override {
        if (m_written + count > m_limit)
            return false;
        m_written += count;
        return m_target.Write(data, count);
    }

private:
    CStream& m_target;
    std::size_t m_limit;
    std::size_t m_written = 0;
};

// A stream that cannot tell how much it still holds, as a pipe.
class PipeLikeStream : public CMemoryStream {
public:
    using CMemoryStream::CMemoryStream;
    std::uint64_t Remaining() const override { return kUnknownRemaining; }
};
