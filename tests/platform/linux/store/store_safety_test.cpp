// The store across processes: writers at the same moment lose nothing, and a
// writer killed at any point leaves a store that reads in full.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/standin/registry/reg_file_format.h"
#include "platform/win32_api.h"
#include "store_test_support.h"
#include "tests/support/registry_area.h"

namespace {

using namespace store_test;

LONG SetDword(const std::string& path, const std::string& name, DWORD value) {
    KeyHolder key;
    const LONG status = RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr,
                                        REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key.Out(),
                                        nullptr);
    if (status != ERROR_SUCCESS) return status;
    return RegSetValueExA(key.Get(), name.c_str(), 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&value), 4);
}

LONG GetDword(const std::string& path, const std::string& name, DWORD& value) {
    KeyHolder key;
    const LONG status = RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, key.Out());
    if (status != ERROR_SUCCESS) return status;
    DWORD size = 4;
    return RegQueryValueExA(key.Get(), name.c_str(), nullptr, nullptr,
                            reinterpret_cast<BYTE*>(&value), &size);
}

int WaitForExitCode(pid_t child) {
    int result = 0;
    if (waitpid(child, &result, 0) != child || !WIFEXITED(result)) return -1;
    return WEXITSTATUS(result);
}

TEST(StoreSafety, TwoProcessesSavingAtTheSameMomentKeepEveryValue) {
    RegistryArea area;
    constexpr int kSaves = 100;
    int start[2];
    ASSERT_EQ(0, pipe(start));

    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_NE(-1, writers[w]);
        if (writers[w] == 0) {
            // Both wait until the start pipe closes, then save as fast as they can.
            close(start[1]);
            char ignored;
            while (read(start[0], &ignored, 1) > 0) {
            }
            const std::string key = "Software\\Writer" + std::to_string(w);
            for (int i = 0; i < kSaves; ++i) {
                if (SetDword(key, "Value" + std::to_string(i), static_cast<DWORD>(i)) != ERROR_SUCCESS) {
                    _exit(1);
                }
            }
            _exit(0);
        }
    }
    close(start[0]);
    close(start[1]);
    for (pid_t writer : writers) EXPECT_EQ(0, WaitForExitCode(writer));

    for (int w = 0; w < 2; ++w) {
        const std::string key = "Software\\Writer" + std::to_string(w);
        for (int i = 0; i < kSaves; ++i) {
            DWORD value = 0xFFFFFFFF;
            ASSERT_EQ(ERROR_SUCCESS, GetDword(key, "Value" + std::to_string(i), value))
                << key << " Value" << i;
            EXPECT_EQ(static_cast<DWORD>(i), value);
        }
    }
}

TEST(StoreSafety, AWriterKilledAtAnyPointNeverLeavesAnUnreadableStore) {
    RegistryArea area;
    const std::string key = "Software\\Killed";
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    constexpr int kRounds = 40;

    DWORD lastCount = 0;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(-1, writer);
        if (writer == 0) {
            // Counts up for ever, with a text whose length changes the file's size.
            for (;;) {
                DWORD count = 0;
                GetDword(key, "Count", count);
                SetDword(key, "Count", count + 1);
                const std::string text(count % 700, static_cast<char>('a' + count % 26));
                RegSetValueA(HKEY_CURRENT_USER, (key + "\\Text").c_str(), REG_SZ, text.c_str(), 0);
            }
        }
        // Once the writer has saved in this round, kill it at a random moment.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        DWORD seen = 0;
        while ((GetDword(key, "Count", seen) != ERROR_SUCCESS || seen <= lastCount) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(writer, SIGKILL);
        int ignored = 0;
        waitpid(writer, &ignored, 0);

        const std::string text = ReadFile(StoreFile(area));
        const auto parsed = windrake::registry::ParseRegText(text, "HKEY_CURRENT_USER");
        ASSERT_FALSE(parsed.damaged) << "round " << round << ", seed " << seed << ", line "
                                     << parsed.firstDamagedLine;
        DWORD count = 0;
        ASSERT_EQ(ERROR_SUCCESS, GetDword(key, "Count", count)) << "round " << round;
        EXPECT_GT(count, lastCount) << "a saved count went back, round " << round;
        lastCount = count;
    }
    // Nothing was ever damaged, and no killed writer left the store locked.
    for (const auto& entry : ListTree(StoreDirectory(area))) {
        EXPECT_EQ(std::string::npos, entry.find("damaged")) << entry;
    }
    ASSERT_EQ(ERROR_SUCCESS, SetDword(key, "Count", lastCount + 1));
    DWORD count = 0;
    ASSERT_EQ(ERROR_SUCCESS, GetDword(key, "Count", count));
    EXPECT_EQ(lastCount + 1, count);
}

}  // namespace
