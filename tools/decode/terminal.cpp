/*
 * Asks the platform's isatty about standard error's descriptor, on Windows and elsewhere alike.
 */
#include "decode/terminal.h"

#ifdef _WIN32
#include <io.h>
#include <stdio.h>

bool StandardErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}
#else
#include <unistd.h>

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}
#endif
