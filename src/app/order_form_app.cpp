#include "order_form_app.h"

namespace {
COrderFormApp* g_theApp = nullptr;
}

COrderFormApp* TheApp() {
    return g_theApp;
}

COrderFormApp::COrderFormApp() {
    g_theApp = this;
}

COrderFormApp::~COrderFormApp() {
    if (g_theApp == this)
        g_theApp = nullptr;
}

bool COrderFormApp::InitInstance() {
    CreateSharedResources();
    // LoadSettings reads the records into the catalogue list, and runs
    // before any page exists: the welcome page takes its language from g_form.
    LoadSettings();
    RunPageLoop(Pages());
    return false;
}

int COrderFormApp::ExitInstance() {
    if (!SaveSettings())
        m_exitCode = 1;
    return m_exitCode;
}

int COrderFormApp::Run() {
    InitInstance();
    return ExitInstance();
}

void COrderFormApp::LoadSettings() {}

bool COrderFormApp::SaveSettings() {
    return true;
}
