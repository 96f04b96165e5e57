#include "common/binary_stdio.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>

namespace {

UINT g_consoleCodePage = 0;

// The console's code page belongs to the console, not to the tool: it is
// given back when the tool ends.
void RestoreConsoleCodePage() {
    SetConsoleOutputCP(g_consoleCodePage);
}

bool IsConsole(DWORD stream) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

} // namespace

// No CR LF in place of LF and no end at a 0x1A byte: a catalogue, a payload
// and the e-mail text (with its own CR LF) pass byte for byte. Messages on
// standard error keep the same bytes as on every other system.
void UseBinaryStdio() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if ((IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE)) && g_consoleCodePage == 0) {
        g_consoleCodePage = GetConsoleOutputCP();
        if (g_consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
            std::atexit(RestoreConsoleCodePage);
    }
}

namespace {

// A tool may complain about its arguments before it prepares its output: its
// messages are the same bytes as on every other system from the first one.
[[maybe_unused]] const bool g_binaryFromTheStart = (UseBinaryStdio(), true);

} // namespace
