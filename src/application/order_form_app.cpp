/*
 * Runs the application's life. InitInstance builds an empty catalogue list, creates the shared
 * resources, loads the preferences and catalogue, then runs the page loop. ExitInstance saves the
 * form and frees the catalogue. The constructor makes the object the one TheApp returns, and the
 * destructor clears that only if it still points here. Saving creates the private settings folder
 * when the data folder is not the start folder, and reports a failure on standard error and in
 * m_saveError.
 */
#include "application/order_form_app.h"

#include "app/form_data.h"
#include "app/platform_file.h"
#include "app/preferences_file.h"
#include "store/catalog_file.h"

#include <cstdio>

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
    // The catalogue list exists before LoadSettings reads the records into it.
    delete g_catalog;
    g_catalog = new CRecordList(Fixed, kProductRecordSize);
    CreateSharedResources();
    // LoadSettings runs before any page exists: the welcome page takes its
    // language from g_form.
    LoadSettings();
    RunPageLoop(Pages());
    return false;
}

int COrderFormApp::ExitInstance() {
    // A failed save turns the exit code into 1; the catalogue is freed either way.
    if (!SaveSettings())
        m_exitCode = 1;
    delete g_catalog;
    g_catalog = nullptr;
    return m_exitCode;
}

int COrderFormApp::Run() {
    InitInstance();
    return ExitInstance();
}

void COrderFormApp::LoadSettings() {
    LoadPreferencesFile(m_files.PreferencesFile(), g_form);
    // The catalogue counts as read only when the list exists, a catalogue file was found and the
    // load succeeded; without a file LoadCatalogFile is never called.
    m_catalogRead =
        g_catalog != nullptr && !m_files.catalogFile.empty() &&
        LoadCatalogFile(m_files.catalogFile, g_catalogHeader, *g_catalog, m_strDataVersion);
}

bool COrderFormApp::SaveSettings() {
    return SaveForm(g_form);
}

bool COrderFormApp::SaveFormAndCarryOn() {
    // SaveForm wipes the card data from what it is given, so handing it a copy keeps the card in
    // g_form for the run that goes on.
    FormData copy = g_form;
    return SaveForm(copy);
}

bool COrderFormApp::SaveForm(FormData& form) {
    // The user's settings folder may not exist yet at the first save.
    if (!m_files.dataFolderIsStartFolder) {
        // Creating the folder is skipped when the data folder is the start folder, which already
        // exists.
        if (const std::error_code error = CreatePrivateDirectories(m_files.dataFolder)) {
            m_saveError = "Cannot create the folder \"" + m_files.dataFolder.string() +
                          "\" for \"" + kPreferencesFileName + "\": " + error.message();
            std::fprintf(stderr, "%s\n", m_saveError.c_str());
            return false;
        }
    }
    const FileResult result = SavePreferencesFile(m_files.PreferencesFile(), form);
    m_saveError = result.message;
    if (!result)
        std::fprintf(stderr, "%s\n", result.message.c_str());
    return result.ok;
}
