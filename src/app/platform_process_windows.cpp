#include "app/platform_process.h"

// Windows writes no core dump unless a debugger or an error reporting
// setting asks for one, and has no signals from a session's end: the window
// system's own messages carry that.
bool ForbidCoreDumps() {
    return true;
}

bool CoreDumpsForbidden() {
    return true;
}

int RouteEndingSignalsToPipe() {
    return -1;
}

int ReadEndingSignal(int) {
    return 0;
}
