#include "main/program.h"

#include "app/atomic_file.h"
#include "app/form_data.h"
#include "app/own_texts.h"
#include "app/platform_file.h"
#include "app/platform_process.h"
#include "app/preferences_file.h"
#include "main/data_folder_lock.h"
#include "main/ending_watcher.h"
#include "main/gui_app.h"
#include "ui/message_box.h"
#include "ui/pictures.h"
#include "ui/shared_resources.h"
#include "ui/text_convert.h"

#include <QApplication>
#include <cstdio>

namespace {

// Said in the language of the form kept in that folder, on standard error
// and in a box.
void SayAlreadyRunning(const FileLocations& files) {
    FormData form{};
    LoadPreferencesFile(files.PreferencesFile(), form);
    const QString folder = QString::fromStdU16String(files.dataFolder.u16string());
    const QString text =
        ui::ToQString(OwnText(OwnTextId::kAlreadyRunning, form.language)).arg(folder);
    std::fprintf(stderr, "zelvo-online: %s\n", text.toLocal8Bit().constData());
    ui::CreateSharedResources();
    ui::ShowMessage(nullptr, ui::MessageKind::Information, text, QApplication::applicationName());
}

bool MakeDataFolder(const FileLocations& files) {
    if (files.dataFolderIsStartFolder)
        return true;
    if (const std::error_code error = CreatePrivateDirectories(files.dataFolder)) {
        std::fprintf(stderr, "zelvo-online: cannot create the folder \"%s\": %s\n",
                     files.dataFolder.string().c_str(), error.message().c_str());
        return false;
    }
    return true;
}

} // namespace

int RunProgram(int argc, char** argv, const std::function<void(CGuiApp&)>& beforePages) {
    // The order page holds card digits: no core dump may keep them.
    ForbidCoreDumps();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelvo-online"));
    // Names the desktop entry, so that the session shows its icon.
    QApplication::setDesktopFileName(QStringLiteral(ZELVO_DESKTOP_ID));
    QApplication::setWindowIcon(DrawProgramIcon());

    CGuiApp app;
    app.m_files = LocateFiles(QCoreApplication::applicationDirPath().toStdU16String());
    if (!MakeDataFolder(app.m_files))
        return 1;
    CDataFolderLock lock(app.m_files.dataFolder.empty() ? "." : app.m_files.dataFolder);
    if (!lock.TryLock()) {
        SayAlreadyRunning(app.m_files);
        return 1;
    }
    // With the lock held, a new file beside the form is a killed save's.
    RemoveLeftoverNewFiles(app.m_files.PreferencesFile());

    CEndingWatcher watcher([&app] { app.SaveFormAndCarryOn(); });
    if (beforePages)
        beforePages(app);
    return app.Run();
}
