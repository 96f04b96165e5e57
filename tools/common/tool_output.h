#pragma once
// The tools' standard output, checked. A tool flushes after each record and
// at the end, so a full disk or a closed device is noticed at the record that
// did not fit and reported with the system's reason; a reader that stops
// early (`| head`) ends the tool quietly.

#include <streambuf>
#include <string>

// The tools' exit statuses, shared by all three.
enum ToolExit : int {
    kExitDone = 0,       // everything read and written
    kExitFailed = 1,     // a block failed or an input could not be read
    kExitUsage = 2,      // the command line is wrong
    kExitOutputLost = 3, // the output could not be written
};

enum class OutputState {
    Open,
    Closed, // the reader went away: nobody wants the rest
    Failed, // the output could not be written (disk full, device error)
};

// Standard output as a stream buffer that remembers why a write failed.
// Nothing is kept here: bytes go on to the C library's stdout at once.
class CStandardOutput : public std::streambuf {
public:
    OutputState State() const { return m_state; }
    // The system's reason for the failure ("No space left on device").
    const std::string& Reason() const { return m_reason; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    bool Fail();

    OutputState m_state = OutputState::Open;
    std::string m_reason;
};

// Standard streams in binary and a closed pipe reported as a failed write
// (EPIPE) instead of a signal that ends the process.
void PrepareStandardStreams();

// Flushes the output; the exit status for `status` once the output is known:
// `status` when everything was written, 0 when the reader went away, 3 with
// "<tool>: cannot write the output: <reason>" on standard error otherwise.
int FinishOutput(const char* tool, CStandardOutput& output, int status);
