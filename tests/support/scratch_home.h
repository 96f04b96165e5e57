#pragma once
// Each test program runs with a home and XDG folders of its own (CTest runs
// the cases of one program side by side): nothing a test does lands in the
// real home folder or meets another test's files.

#include <filesystem>

// Points HOME and the XDG folders into a fresh scratch folder, removed when
// the program ends. Called by the test programs' main before any test.
void UseScratchHome();

// The scratch home and its configuration folder ($XDG_CONFIG_HOME).
std::filesystem::path ScratchHome();
std::filesystem::path ScratchConfigHome();
