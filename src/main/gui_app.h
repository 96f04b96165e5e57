#pragma once
// The application with windows: the real pages behind the page loop, and a
// message box when the preferences cannot be saved at the end.

#include "app/page_loop.h"
#include "application/order_form_app.h"

#include <filesystem>
#include <memory>

class CWelcomeDlg;

// Where the program's files are when it runs from `programFolder` (the folder
// of its executable): the start folder is the working directory, the user's
// folder is the system's configuration folder for this program, and the
// installed catalogue is in share/zelvo-online beside the bin folder.
FileLocations LocateFiles(const std::filesystem::path& programFolder);

class CGuiApp : public COrderFormApp, public CPageHost {
public:
    CGuiApp();
    ~CGuiApp() override;

    bool SaveSettings() override;
    int ShowPage(PageKind kind) override;
    bool EndRequested() const override;

protected:
    void CreateSharedResources() override;
    CPageHost& Pages() override { return *this; }

private:
    // One welcome page for the whole loop, made at its first showing, which
    // comes after the settings are loaded: it takes its language from g_form.
    std::unique_ptr<CWelcomeDlg> m_welcome;
};
