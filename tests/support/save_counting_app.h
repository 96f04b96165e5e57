#pragma once
// The real program with its real pages, counting its saves: the tests check
// that the preferences are saved once, at the end.

#include "main/gui_app.h"

class CSaveCountingApp : public CGuiApp {
public:
    bool SaveSettings() override {
        ++saves;
        return CGuiApp::SaveSettings();
    }
    int saves = 0;
};
