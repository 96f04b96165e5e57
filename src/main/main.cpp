// ZELVO On-Line: the customer's order form, run as a loop of modal pages.

#include "main/program.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kUsage[] =
    "Usage: zelvo-online [OPTION]...\n"
    "Prepare an order or a registration for the vendor, page by page, and get\n"
    "the e-mail text that carries it.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Files:\n"
    "  When the folder the program is started in holds \"ZELVO On Line.data\" or\n"
    "  \"ZELVO On Line.prefs\", both files are read and written there. Otherwise\n"
    "  the catalogue comes from the installation (share/zelvo-online beside the\n"
    "  program's bin folder) and the form is kept in the user's configuration\n"
    "  folder (on Linux $XDG_CONFIG_HOME/zelvo-online, by default\n"
    "  ~/.config/zelvo-online).\n";

// Read before the QApplication exists, so that neither needs a display.
// Every other argument is left to Qt (-platform, -style...).
bool AnsweredFromCommandLine(int argc, char** argv, int& status) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            status = std::fputs(kUsage, stdout) < 0 || std::fflush(stdout) != 0 ? 3 : 0;
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            status = std::printf("zelvo-online %s\n", ZELVO_VERSION) < 0 || std::fflush(stdout) != 0
                         ? 3
                         : 0;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    if (AnsweredFromCommandLine(argc, argv, status))
        return status;
    return RunProgram(argc, argv);
}
