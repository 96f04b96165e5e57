#pragma once
// How far the reading of a large input has come, on a terminal: one line on
// standard error, redrawn in place ("zelvo-decode: big.mbox: 37 % of 212 MB")
// whenever the percentage changes. The run's messages go through this
// stream buffer, which clears the progress line before each of them, so that
// no message is written over it.

#include <cstdint>
#include <streambuf>
#include <string>

// Inputs smaller than this are read too fast to need a progress line.
constexpr std::uint64_t kProgressAbove = 50'000'000;

class CProgressLine : public std::streambuf {
public:
    // `target` receives messages and, when `terminal`, the progress line.
    CProgressLine(std::streambuf* target, bool terminal);

    // An input of `total` bytes begins.
    void Start(const std::string& name, std::uint64_t total);
    void Advance(std::uint64_t done);
    // The input has been read: the line is cleared.
    void End();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    void Clear();
    void Write(const std::string& text);

    std::streambuf* m_target;
    bool m_terminal;
    bool m_active = false; // an input large enough is being read
    std::string m_name;
    std::uint64_t m_total = 0;
    int m_percent = -1;      // the one shown, -1 when none
    std::size_t m_shown = 0; // characters of the line on the terminal
};
