#pragma once
// The whole program after its command line: the application on Qt, the files
// it decided on, one copy per data folder, endings from outside, the pages.

#include <functional>

class CGuiApp;

// `beforePages` runs once everything is set up, just before the first page
// (a test drives the pages from there). The process exit status.
int RunProgram(int argc, char** argv, const std::function<void(CGuiApp&)>& beforePages = {});
