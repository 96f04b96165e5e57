/*
 * Points HOME and four XDG variables at one scratch directory that is shared by the whole process.
 * The directory lives in a function-local static, so it is made on the first call and removed when
 * the program exits. Later calls reuse it.
 */
#include "support/scratch_home.h"

#include "support/scratch_dir.h"

#include <cstdlib>
#include <memory>

namespace {

void SetVariable(const char* name, const std::filesystem::path& value) {
#ifdef _WIN32
    ::_wputenv_s(std::filesystem::path(name).c_str(), value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

std::unique_ptr<ScratchDir>& Home() {
    static std::unique_ptr<ScratchDir> home;
    return home;
}

} // namespace

void UseScratchHome() {
    // A second call keeps the first directory and leaves the variables as they are.
    if (Home())
        return;
    Home() = std::make_unique<ScratchDir>();
    const std::filesystem::path home = Home()->Path();
    SetVariable("HOME", home);
    // Each XDG variable names a folder inside the scratch home; these folders are not created
    // here.
    for (const auto& [name, folder] :
         {std::pair{"XDG_CONFIG_HOME", ".config"}, std::pair{"XDG_DATA_HOME", ".local/share"},
          std::pair{"XDG_CACHE_HOME", ".cache"}, std::pair{"XDG_STATE_HOME", ".local/state"}})
        SetVariable(name, home / folder);
}

std::filesystem::path ScratchHome() {
    UseScratchHome();
    return Home()->Path();
}

std::filesystem::path ScratchConfigHome() {
    return ScratchHome() / ".config";
}
