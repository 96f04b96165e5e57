#pragma once
// The application object: start-up, the page loop and shut-down. It holds
// what every page shares and knows the pages only through a page host.

#include "app/page_loop.h"
#include "application/file_locations.h"

#include <string>

struct FormData;

class COrderFormApp {
public:
    COrderFormApp();
    virtual ~COrderFormApp();
    COrderFormApp(const COrderFormApp&) = delete;
    COrderFormApp& operator=(const COrderFormApp&) = delete;

    // Start-up and the page loop; always false: nothing runs after the loop.
    bool InitInstance();
    // Shut-down; the process exit code.
    int ExitInstance();
    // InitInstance, then ExitInstance, as the platform's start-up protocol does.
    int Run();

    // Fills g_form from the preferences file, then the catalogue and the data
    // version text from the catalogue file.
    virtual void LoadSettings();
    // Wipes the card data from g_form and writes the preferences file; false
    // when the file could not be written (the previous one is then intact).
    virtual bool SaveSettings();
    // Writes the preferences file as SaveSettings does, card wiped, but from
    // a copy: g_form stays as it is and the run goes on (the session manager
    // asks this before a logout). False, with the reason on standard error,
    // when the file could not be written.
    bool SaveFormAndCarryOn();

    // Where the two files are; set before Run. The working directory unless
    // the program decided otherwise at start.
    FileLocations m_files = WorkingDirectoryLocations();
    // False when no catalogue could be read: the pages then show empty lists.
    bool m_catalogRead = false;
    std::string m_strDataVersion; // Windows-1252, empty without catalogue
    // Why the last SaveSettings failed, naming the file; empty after success.
    std::string m_saveError;

protected:
    // The shared resources of the window layer (bold font, program icon);
    // nothing for a program without windows.
    virtual void CreateSharedResources() {}
    // Shows the pages; the derived application supplies the real ones.
    virtual CPageHost& Pages() = 0;
    int m_exitCode = 0;

private:
    // Wipes the card data from `form` and writes it.
    bool SaveForm(FormData& form);
};

// The one application object, as the pages reach it; null outside a run.
COrderFormApp* TheApp();
