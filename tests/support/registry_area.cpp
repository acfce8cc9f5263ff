#include "registry_area.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#ifdef __EMSCRIPTEN__
#include "tests/platform/browser/fake_storage.h"
#endif

std::string RandomHexName(int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device seed;
    std::mt19937_64 random(seed());
    std::string name;
    for (int i = 0; i < digits; ++i) name += kDigits[random() % 16];
    return name;
}

#ifdef _WIN32

// A key of its own right below Software: areas share no parent that one of
// them could remove while another is creating its keys below it (which fails
// with ERROR_KEY_DELETED).
RegistryArea::RegistryArea() : path_("Software\\WindrakeTest-" + RandomHexName(16)) {}

RegistryArea::~RegistryArea() { RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str()); }

#elif defined(__EMSCRIPTEN__)

RegistryArea::RegistryArea() : path_("Software\\WindrakeTest\\" + RandomHexName(16)) {
    windrake::testing::ClearFakeStorage();
}

RegistryArea::~RegistryArea() { windrake::testing::ClearFakeStorage(); }

#else

RegistryArea::RegistryArea() : path_("Software\\WindrakeTest\\" + RandomHexName(16)) {
    const auto directory =
        std::filesystem::temp_directory_path() / ("windrake-registry-test-" + RandomHexName(16));
    std::filesystem::create_directory(directory);
    configDirectory_ = directory.string();
    configHome_.emplace("XDG_CONFIG_HOME", configDirectory_);
}

RegistryArea::~RegistryArea() {
    configHome_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(configDirectory_, ignored);
}

#endif
