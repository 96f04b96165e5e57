/*
 * Works out where the preferences file and the catalogue live, from three folders the caller
 * supplies. DecideFileLocations chooses the data folder first, then builds the ordered list of
 * catalogue folders and takes the first one that holds a catalogue file. WorkingDirectoryLocations
 * gives relative paths for a copy that runs in place.
 */
#include "application/file_locations.h"

#include "app/preferences_file.h"
#include "store/catalog_file.h"

#include <system_error>

namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // Any error, such as a missing or unreadable folder, counts as no file instead of throwing.
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

std::filesystem::path FileLocations::PreferencesFile() const {
    return dataFolder / kPreferencesFileName;
}

FileLocations WorkingDirectoryLocations() {
    FileLocations files;
    files.catalogFile = kCatalogFileName;
    files.catalogFolders = {"."};
    return files;
}

FileLocations DecideFileLocations(const std::filesystem::path& startFolder,
                                  const std::filesystem::path& configFolder,
                                  const std::filesystem::path& installedDataFolder) {
    FileLocations files;
    const bool startHoldsCatalog = IsFile(startFolder / kCatalogFileName);
    const bool startIsDataFolder =
        startHoldsCatalog || IsFile(startFolder / kPreferencesFileName) || configFolder.empty();

    files.dataFolder = startIsDataFolder ? startFolder : configFolder;
    files.dataFolderIsStartFolder = startIsDataFolder;
    if (startIsDataFolder)
        files.catalogFolders.push_back(startFolder);
    if (!installedDataFolder.empty())
        files.catalogFolders.push_back(installedDataFolder);

    for (const auto& folder : files.catalogFolders) {
        // Example: a start folder without either file and an installed folder with a catalogue
        // gives that installed catalogue; with no catalogue anywhere, catalogFile stays empty.
        if (IsFile(folder / kCatalogFileName)) {
            files.catalogFile = folder / kCatalogFileName;
            break;
        }
    }
    return files;
}
