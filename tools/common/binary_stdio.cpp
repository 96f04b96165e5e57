/*
 * Switches standard input and output to binary mode on Windows, and does nothing on other systems.
 */
#include "common/binary_stdio.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdio.h>

void UseBinaryStdio() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}
#else
void UseBinaryStdio() {}
#endif
