#include "support/scratch_home.h"

#include "support/scratch_dir.h"

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<ScratchDir>& Home() {
    static std::unique_ptr<ScratchDir> home;
    return home;
}

} // namespace

void UseScratchHome() {
    if (Home())
        return;
    Home() = std::make_unique<ScratchDir>();
    const std::filesystem::path home = Home()->Path();
    ::setenv("HOME", home.c_str(), 1);
    for (const auto& [name, folder] :
         {std::pair{"XDG_CONFIG_HOME", ".config"}, std::pair{"XDG_DATA_HOME", ".local/share"},
          std::pair{"XDG_CACHE_HOME", ".cache"}, std::pair{"XDG_STATE_HOME", ".local/state"}})
        ::setenv(name, (home / folder).c_str(), 1);
}

std::filesystem::path ScratchHome() {
    UseScratchHome();
    return Home()->Path();
}

std::filesystem::path ScratchConfigHome() {
    return ScratchHome() / ".config";
}
