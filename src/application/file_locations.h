#pragma once
// Where the program reads its catalogue and keeps the customer's preferences.
// Decided once at start from plain folders (the windowed program asks the
// system for them), so the rule itself needs no toolkit and is tested alone.

#include <filesystem>
#include <vector>

struct FileLocations {
    // The folder that holds the preferences file, and everything else the
    // program keeps beside it. Empty means the working directory.
    std::filesystem::path dataFolder;
    // True when the data folder is the start folder (a portable copy, the run
    // folder): it exists already and the program creates nothing there.
    bool dataFolderIsStartFolder = true;
    // The catalogue read at start; empty when there is none anywhere.
    std::filesystem::path catalogFile;
    // The folders searched for the catalogue, in order, for the notice shown
    // when none was found.
    std::vector<std::filesystem::path> catalogFolders;

    std::filesystem::path PreferencesFile() const;
};

// The working directory holds both files, as a copy run from its own folder.
FileLocations WorkingDirectoryLocations();

// A start folder holding the catalogue or a preferences file is the data
// folder, and its catalogue comes first; otherwise the preferences live in
// `configFolder` and the catalogue is the installed one. An empty
// `configFolder` (the system named none) keeps the start folder.
FileLocations DecideFileLocations(const std::filesystem::path& startFolder,
                                  const std::filesystem::path& configFolder,
                                  const std::filesystem::path& installedDataFolder);
