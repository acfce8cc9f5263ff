// The registry store on Linux: parsing a store text, and one save (a value
// set through the registry calls: the store read again, changed, written in
// full, flushed and renamed into place), for 1 MB and 16 MB stores. Both
// report values per second, so that sizes compare: the cost is linear in the
// store's size when the rates match.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "benchmarks.h"
#include "platform/standin/registry/reg_file_format.h"
#include "platform/win32_api.h"
#include "store_text.h"

namespace windrake::bench {

namespace {

constexpr std::size_t kSizes[] = {1000000, 16000000};

std::string SizeLabel(std::size_t bytes) { return std::to_string(bytes / 1000000) + "MB"; }

void ParseStoreBench(benchmark::State& state, std::size_t bytes) {
    const StoreText store = MakeStoreText(bytes);
    for (auto _ : state) {
        registry::ParsedStore parsed = registry::ParseRegText(store.text, "HKEY_CURRENT_USER");
        benchmark::DoNotOptimize(parsed.root);
        if (parsed.damaged) state.SkipWithError("the store text did not parse");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(store.values));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(store.text.size()));
}

// A configuration directory of its own for the run, removed afterwards.
class StoreDirectory {
public:
    explicit StoreDirectory(const std::string& text) {
        char pattern[] = "/tmp/windrake-store-bench-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (made != nullptr) directory_ = made;
        std::filesystem::create_directories(directory_ + "/windrake/registry");
        std::ofstream(directory_ + "/windrake/registry/HKEY_CURRENT_USER.reg", std::ios::binary)
            << text;
        ::setenv("XDG_CONFIG_HOME", directory_.c_str(), 1);
    }
    ~StoreDirectory() {
        ::unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    StoreDirectory(const StoreDirectory&) = delete;
    StoreDirectory& operator=(const StoreDirectory&) = delete;

private:
    std::string directory_;
};

void SaveStoreBench(benchmark::State& state, std::size_t bytes) {
    const StoreText store = MakeStoreText(bytes);
    const StoreDirectory directory(store.text);
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Orvel\\Windrake\\Parameters", 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        state.SkipWithError("the key could not be opened");
        return;
    }
    DWORD capacity = 100;
    for (auto _ : state) {
        ++capacity;
        const LONG status = RegSetValueExA(key, "Capacity", 0, REG_DWORD,
                                           reinterpret_cast<const BYTE*>(&capacity), 4);
        if (status != ERROR_SUCCESS) state.SkipWithError("the save failed");
    }
    RegCloseKey(key);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(store.values));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(store.text.size()));
}

}  // namespace

void RegisterStoreBenchmarks(std::vector<SpeedGoal>& /*goals*/) {
    for (const std::size_t bytes : kSizes) {
        benchmark::RegisterBenchmark(("StoreParse/" + SizeLabel(bytes)).c_str(), ParseStoreBench,
                                     bytes)
            ->Repetitions(kRepetitions)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("StoreSave/" + SizeLabel(bytes)).c_str(), SaveStoreBench,
                                     bytes)
            ->Repetitions(kRepetitions)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

}  // namespace windrake::bench
