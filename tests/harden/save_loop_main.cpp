// The kill test's child: saves the preferences file named on the command
// line over and over, alternating the two test forms, and says "saved" on
// standard output after each save, until it is killed.

#include "app/preferences_file.h"
#include "saved_forms.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <preferences file>\n", argv[0]);
        return 2;
    }
    for (int round = 1;; ++round) {
        FormData form = SavedForm(round % 2);
        const FileResult result = SavePreferencesFile(argv[1], form);
        if (!result) {
            std::fprintf(stderr, "%s\n", result.message.c_str());
            return 1;
        }
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}
