// One start and saved exit of the window program's settings over a large
// registry store, timed: the three parameters declared as the window does it
// when it is created, then changed and saved as at its close. Each run is a
// fresh process over a fresh copy of the store, as a start of the program
// is. Afterwards every value the session did not set must be as it was.
//
//   windrake-store-session [BYTES [RUNS]]   (defaults 2000000 and 5)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/extended.h"
#include "platform/standin/registry/reg_file_format.h"
#include "settings/IniMgr.h"
#include "store_text.h"
#include "window/persisted_parameters.h"

namespace {

namespace IniMgr = windrake::IniMgr;

using windrake::window::ParamCapacity;
using windrake::window::ParamDiameter;
using windrake::window::ParamLanguage;

// What the window does from its creation to the unit's shutdown.
void Session() {
    windrake::StartFloatingPointEnvironment();
    IniMgr::Start();
    windrake::window::DeclarePersistedParameters();
    // The user changed all three, so that each is written.
    ParamLanguage = 1 - ParamLanguage;
    ParamCapacity += 1;
    ParamDiameter = 0.35;
    IniMgr::SaveAllSettings();
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every key and value of `before` is in `after` as it was, except the three
// parameters, which hold what the session saved.
bool EverythingElseKept(const std::string& before, const std::string& after) {
    using windrake::registry::ParseRegText;
    auto expected = ParseRegText(before, "HKEY_CURRENT_USER");
    auto saved = ParseRegText(after, "HKEY_CURRENT_USER");
    if (expected.damaged || saved.damaged) return false;
    auto* parameters = expected.root.Find({"Software", "Orvel", "Windrake", "Parameters"});
    if (parameters == nullptr) return false;
    const std::int32_t language = 0;  // from 1 in the store
    const std::int32_t capacity = 101;
    parameters->SetValue("Language", {REG_DWORD, std::string(reinterpret_cast<const char*>(&language), 4)});
    parameters->SetValue("Capacity", {REG_DWORD, std::string(reinterpret_cast<const char*>(&capacity), 4)});
    parameters->SetValue("Diameter", windrake::registry::MakeValue(REG_SZ, " 3.50000000000000E-0001"));
    return expected.root == saved.root;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t bytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 2000000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const auto store = windrake::bench::MakeStoreText(bytes);

    char pattern[] = "/tmp/windrake-store-session-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 2;
    const std::string config = pattern;
    const std::string directory = config + "/windrake/registry";
    const std::string file = directory + "/HKEY_CURRENT_USER.reg";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    // Wall-clock time, and the processor time of the session itself, which
    // other work on a shared machine does not inflate.
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    bool kept = true;
    for (int run = 0; run < runs; ++run) {
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        std::ofstream(file, std::ios::binary) << store.text;

        const auto start = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            Session();
            std::fflush(nullptr);
            ::_exit(0);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuSeconds.push_back(Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
        kept = kept && EverythingElseKept(store.text, ReadAll(file));
    }
    std::filesystem::remove_all(config);

    std::sort(seconds.begin(), seconds.end());
    std::sort(cpuSeconds.begin(), cpuSeconds.end());
    std::printf("store of %zu bytes, %zu values, %d runs: start to saved exit %.3f s median "
                "(%.3f to %.3f s), processor time %.3f s median; every other value %s\n",
                store.text.size(), store.values, runs, seconds[seconds.size() / 2], seconds.front(),
                seconds.back(), cpuSeconds[cpuSeconds.size() / 2], kept ? "kept" : "NOT KEPT");
    return kept ? 0 : 1;
}
