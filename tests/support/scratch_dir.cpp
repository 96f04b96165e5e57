/*
 * Makes a directory with a random name under the system's temporary folder, lists its entries on
 * request, and on destruction removes it together with everything in it.
 */
#include "support/scratch_dir.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace {

// Tests run in parallel, from several programs: each needs a name of its own.
std::string UniqueName() {
    std::random_device device;
    // The seed mixes random_device with the steady clock, so two processes that start together
    // still draw different names.
    std::mt19937_64 generator(
        device() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return "zelvo-test-" + std::to_string(generator());
}

} // namespace

ScratchDir::ScratchDir() : m_path(std::filesystem::temp_directory_path() / UniqueName()) {
    std::filesystem::create_directories(m_path);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code overload reports failures instead of throwing, so the destructor never
    // throws.
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> ScratchDir::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    return names;
}
