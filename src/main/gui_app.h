#pragma once
// The application with windows: the real pages behind the page loop, and a
// message box when the preferences cannot be saved at the end.

#include "app/page_loop.h"
#include "application/order_form_app.h"

#include <memory>

class CWelcomeDlg;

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
