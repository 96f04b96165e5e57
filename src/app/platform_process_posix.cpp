/*
 * Refuses core dumps and turns SIGTERM, SIGHUP and SIGINT into single bytes on a non-blocking
 * pipe, so an ordinary loop can notice them. RouteEndingSignalsToPipe installs the handler once
 * and returns the read end. The handler writes each signal's number to the write end kept in
 * g_signalWriteEnd. ReadEndingSignal takes one number back, or 0 when none is waiting.
 */
#include "app/platform_process.h"

#if defined(__linux__)
#include <sys/prctl.h>
#endif
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int g_signalWriteEnd = -1;

extern "C" void OnEndingSignal(int signal) {
    // write may change errno, so it is restored for the code the signal interrupted.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Only an async-signal-safe write here; a full pipe drops the extra signal.
    [[maybe_unused]] const auto written = write(g_signalWriteEnd, &number, 1);
    errno = savedErrno;
}

bool MakePipe(int ends[2]) {
    if (pipe(ends) != 0)
        return false;
    for (int k = 0; k < 2; ++k) {
        // Close-on-exec keeps both pipe ends out of any program started through exec.
        fcntl(ends[k], F_SETFD, FD_CLOEXEC);
        // On an empty pipe the non-blocking read end makes ReadEndingSignal return 0 at once
        // instead of waiting.
        fcntl(ends[k], F_SETFL, fcntl(ends[k], F_GETFL) | O_NONBLOCK);
    }
    return true;
}

} // namespace

bool ForbidCoreDumps() {
    bool ok = true;
#if defined(__linux__)
    ok = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
#endif
    const rlimit none{0, 0};
    // Both steps are always tried; the result is false when either of them failed.
    return setrlimit(RLIMIT_CORE, &none) == 0 && ok;
}

bool CoreDumpsForbidden() {
    rlimit limit{};
    // A soft or a hard limit above zero would still let a dump through, so both must be 0.
    if (getrlimit(RLIMIT_CORE, &limit) != 0 || limit.rlim_cur != 0 || limit.rlim_max != 0)
        return false;
#if defined(__linux__)
    return prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0;
#else
    return true;
#endif
}

int RouteEndingSignalsToPipe() {
    int ends[2];
    // A second call returns -1 and leaves the first pipe and handler in place.
    if (g_signalWriteEnd != -1 || !MakePipe(ends))
        return -1;
    // The write end is stored before any handler is installed, because the handler writes to it.
    g_signalWriteEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
    return ends[0];
}

int ReadEndingSignal(int readEnd) {
    unsigned char number = 0;
    return read(readEnd, &number, 1) == 1 ? number : 0;
}
