/*
 * Sends standard output through CStandardOutput straight to stdout and records the first failed
 * write. A failure with EPIPE marks the output Closed; any other error marks it Failed and keeps
 * the reason. Once the output is not Open, every later write and flush fails at once. FinishOutput
 * turns the final state into the exit status.
 */
#include "common/tool_output.h"

#include "common/binary_stdio.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

// Called with eof, it only flushes.
CStandardOutput::int_type CStandardOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
    if (m_state != OutputState::Open || std::fputc(c, stdout) == EOF)
        return Fail() ? traits_type::not_eof(c) : traits_type::eof();
    return c;
}

std::streamsize CStandardOutput::xsputn(const char* data, std::streamsize count) {
    // Returning 0 makes the stream set badbit, so the tool's later output stops early.
    if (m_state != OutputState::Open || count <= 0)
        return 0;
    const std::size_t written = std::fwrite(data, 1, static_cast<std::size_t>(count), stdout);
    if (written != static_cast<std::size_t>(count))
        Fail();
    return static_cast<std::streamsize>(written);
}

int CStandardOutput::sync() {
    if (m_state != OutputState::Open)
        return -1;
    if (std::fflush(stdout) != 0) {
        Fail();
        return -1;
    }
    return 0;
}

// Records the reason once; always false, so callers can return it.
bool CStandardOutput::Fail() {
    if (m_state != OutputState::Open)
        return false;
    // errno is taken first, before anything else can overwrite the value left by the failing call.
    const int error = errno;
#ifdef EPIPE
    if (error == EPIPE) {
        m_state = OutputState::Closed;
        return false;
    }
#endif
    m_state = OutputState::Failed;
    m_reason = error != 0 ? std::strerror(error) : "write error";
    return false;
}

void PrepareStandardStreams() {
    UseBinaryStdio();
#ifdef SIGPIPE
    // With SIGPIPE ignored, a write to a closed pipe fails with EPIPE, which Fail treats as
    // Closed.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

int FinishOutput(const char* tool, CStandardOutput& output, int status) {
    // The flush comes first, so a failure in the last buffered bytes shows in the state read
    // below.
    output.pubsync();
    switch (output.State()) {
    case OutputState::Open:
        return status;
    case OutputState::Closed:
        return kExitDone;
    case OutputState::Failed:
        break;
    }
    std::cerr << tool << ": cannot write the output: " << output.Reason() << '\n';
    return kExitOutputLost;
}
