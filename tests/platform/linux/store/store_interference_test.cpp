// The store when something else changes its files during a save: a link
// into a folder other users can change, a name swapped between the read and
// the write, the lock file removed, two config folders leading to one file,
// and stores and values at and beyond the size limit. No save that reports
// success loses its value, and no file but the store's own is ever written.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/store/store_file.h"
#include "platform/linux/store/store_seam.h"
#include "platform/win32_api.h"
#include "store_test_support.h"
#include "tests/support/registry_area.h"

namespace {

using namespace store_test;
using windrake::registry::kMaxStoreBytes;
using windrake::registry::testing::SetSaveSeam;

const std::string kStoreText =
    "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Good]\r\n\"Kept\"=\"yes\"\r\n";

LONG SetText(const std::string& path, const char* name, const std::string& text) {
    KeyHolder key;
    const LONG status = RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr,
                                        REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key.Out(),
                                        nullptr);
    if (status != ERROR_SUCCESS) return status;
    return RegSetValueExA(key.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

// Whether the text holds "Name"="value".
bool Holds(const std::string& text, const std::string& name, const std::string& value) {
    return text.find("\"" + name + "\"=\"" + value + "\"") != std::string::npos;
}

// The seam for one test: called once, at the first save that reaches it.
class SeamOnce {
public:
    explicit SeamOnce(std::function<void()> action) {
        SetSaveSeam([this, action = std::move(action)] {
            if (called_) return;
            called_ = true;
            action();
        });
    }
    ~SeamOnce() { SetSaveSeam({}); }
    SeamOnce(const SeamOnce&) = delete;
    SeamOnce& operator=(const SeamOnce&) = delete;
    bool Called() const { return called_; }

private:
    bool called_ = false;
};

// Runs `body` in a child process with its stderr caught; its exit code is
// what `body` returns.
struct ChildRun {
    int exitCode = -1;
    std::string stderrText;
};

ChildRun RunInChild(const std::function<int()>& body) {
    int messages[2];
    if (::pipe(messages) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        SetSaveSeam({});
        ::dup2(messages[1], STDERR_FILENO);
        ::close(messages[0]);
        _exit(body());
    }
    ::close(messages[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t got; (got = ::read(messages[0], buffer, sizeof buffer)) > 0;) {
        run.stderrText.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(messages[0]);
    int result = 0;
    if (child > 0 && ::waitpid(child, &result, 0) == child && WIFEXITED(result)) {
        run.exitCode = WEXITSTATUS(result);
    }
    return run;
}

// Starts a save in another process and waits for it a little: long enough
// for a save that nothing holds up to end, but the save in this process goes
// on if the other one waits for its lock. Gives the child to collect later.
pid_t StartSaveElsewhere(const std::string& configHome, const std::string& value) {
    const pid_t child = ::fork();
    if (child == 0) {
        SetSaveSeam({});
        ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        _exit(SetText("Software\\Other", "Value", value) == ERROR_SUCCESS ? 0 : 1);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < deadline) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == child) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return child;
}

int ExitCode(pid_t child) {
    int result = 0;
    if (::waitpid(child, &result, 0) != child || !WIFEXITED(result)) return -1;
    return WEXITSTATUS(result);
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

bool NoBackupOrTemporary(const std::string& directory) {
    for (const auto& entry : ListTree(directory)) {
        if (entry.find("damaged") != std::string::npos || entry.find(".tmp") != std::string::npos) {
            return false;
        }
    }
    return true;
}

// --- Links into folders that others can change --------------------------------

// The store links to shared/user.reg. Where other users can change that
// folder, one of them could put a link to any file of ours there at any
// moment: the store is not written through, as if the folder were read-only,
// and one line per run says why. A folder with the sticky bit protects what
// is ours in it. Each case's "victim" stands for a file such a user would aim
// at: a link to it replaces user.reg when the folder is changeable.
TEST(StoreLinks, AreNotWrittenThroughIntoAFolderOthersCanChange) {
    struct Case {
        const char* what;
        mode_t folderMode;
        bool foreignGroup;
        bool foreignTarget;  // user.reg belongs to another user
        bool throughOwnLink;  // the store links to a link of ours to user.reg
        bool written;
    };
    const Case cases[] = {
        {"folder anyone may write", 0777, false, false, false, false},
        {"same, reached through a link of ours", 0777, false, false, true, false},
        {"folder a foreign group may write", 0775, true, false, false, false},
        {"sticky folder, our file", 01777, false, false, false, true},
        {"sticky folder, another user's file", 01777, false, true, false, false},
        {"folder only we may write", 0755, false, false, false, true},
        {"same, reached through a link of ours", 0755, false, false, true, true},
    };
    for (const auto& c : cases) {
        RegistryArea area;
        const std::string shared = area.ConfigDirectory() + "/shared";
        const std::string target = shared + "/user.reg";
        const std::string victim = area.ConfigDirectory() + "/home/.bash_login";
        std::filesystem::create_directories(area.ConfigDirectory() + "/home");
        std::filesystem::create_directories(StoreDirectory(area));
        std::filesystem::create_directories(shared);
        // Only root can give a file to another user.
        if ((c.foreignGroup || c.foreignTarget) && ::geteuid() != 0) continue;
        if (c.written) {
            WriteFile(target, kStoreText);
        } else {
            // What another user put there: a link to a file of ours.
            std::filesystem::create_symlink(victim, target);
        }
        ASSERT_EQ(0, ::chmod(shared.c_str(), c.folderMode)) << c.what;
        if (c.foreignGroup) {
            ASSERT_EQ(0, ::chown(shared.c_str(), 0, 54321)) << c.what;
        }
        if (c.foreignTarget) {
            ASSERT_EQ(0, ::lchown(target.c_str(), 54321, 54321)) << c.what;
        }
        std::string linked = target;
        if (c.throughOwnLink) {
            linked = area.ConfigDirectory() + "/dotfiles/current.reg";
            std::filesystem::create_directories(area.ConfigDirectory() + "/dotfiles");
            std::filesystem::create_symlink("../shared/user.reg", linked);
        }
        std::filesystem::create_symlink(linked, StoreFile(area));

        const ChildRun run = RunInChild([] {
            const LONG first = SetText("Software\\New", "Value", "written");
            const LONG second = SetText("Software\\New", "Other", "written");
            return first == second ? static_cast<int>(first) : 255;
        });

        EXPECT_FALSE(std::filesystem::exists(victim)) << c.what;
        EXPECT_TRUE(std::filesystem::is_symlink(StoreFile(area))) << c.what;
        if (c.written) {
            EXPECT_EQ(ERROR_SUCCESS, run.exitCode) << c.what;
            EXPECT_TRUE(Holds(ReadFile(target), "Other", "written")) << c.what;
            EXPECT_EQ("", run.stderrText) << c.what;
        } else {
            EXPECT_EQ(ERROR_ACCESS_DENIED, run.exitCode) << c.what;
            EXPECT_TRUE(std::filesystem::is_symlink(target)) << c.what;
            EXPECT_EQ(1, Lines(run.stderrText)) << c.what << ": " << run.stderrText;
            EXPECT_NE(std::string::npos, run.stderrText.find(shared)) << run.stderrText;
        }
        ::chmod(shared.c_str(), 0755);
    }
}

// The store links into shared/ through a folder that is missing there. The
// path leads nowhere, as it would in a folder only we may write: the save
// finds no store, and that is nothing to report.
TEST(StoreLinks, AFolderMissingBeyondALinkIsNotFoundWhoeverCanChangeItsParent) {
    for (const mode_t folderMode : {mode_t{0777}, mode_t{0755}}) {
        RegistryArea area;
        const std::string shared = area.ConfigDirectory() + "/shared";
        std::filesystem::create_directories(StoreDirectory(area));
        std::filesystem::create_directories(shared);
        ASSERT_EQ(0, ::chmod(shared.c_str(), folderMode));
        std::filesystem::create_symlink(shared + "/gone/user.reg", StoreFile(area));

        const ChildRun run = RunInChild(
            [] { return static_cast<int>(SetText("Software\\New", "Value", "written")); });

        EXPECT_EQ(ERROR_FILE_NOT_FOUND, run.exitCode) << std::oct << folderMode;
        EXPECT_EQ("", run.stderrText) << std::oct << folderMode;
        EXPECT_FALSE(std::filesystem::exists(shared + "/gone")) << std::oct << folderMode;
        ::chmod(shared.c_str(), 0755);
    }
}

// --- A name swapped between the read and the write ----------------------------

// The store links to dotfiles/user.reg. Between the save's read of it and its
// write, user.reg is replaced: by a link to another file (which a save must
// never write, since it was never read as a store), or by an editor's new
// version (which the save must build on, not overwrite).
TEST(StoreLinks, AFileReplacedDuringASaveIsNotTheOneWritten) {
    struct Case {
        const char* what;
        bool byLink;
    };
    for (const Case c :
         {Case{"a link to another file", true}, Case{"an editor's new version", false}}) {
        RegistryArea area;
        const std::string dotfiles = area.ConfigDirectory() + "/dotfiles";
        const std::string target = dotfiles + "/user.reg";
        const std::string victim = area.ConfigDirectory() + "/home/.bashrc";
        const std::string victimText = "export PATH=/usr/bin\n";
        WriteFile(target, kStoreText);
        WriteFile(victim, victimText);
        std::filesystem::create_directories(StoreDirectory(area));
        std::filesystem::create_symlink(target, StoreFile(area));

        LONG status = ERROR_WRITE_FAULT;
        {
            const SeamOnce seam([&] {
                if (c.byLink) {
                    std::filesystem::create_symlink(victim, dotfiles + "/swap");
                } else {
                    WriteFile(dotfiles + "/swap",
                              kStoreText + "\"Edited\"=\"by hand\"\r\n");
                }
                std::filesystem::rename(dotfiles + "/swap", target);
            });
            testing::internal::CaptureStderr();
            status = SetText("Software\\Good", "Saved", "yes");
            testing::internal::GetCapturedStderr();
            EXPECT_TRUE(seam.Called()) << c.what;
        }

        EXPECT_EQ(victimText, ReadFile(victim)) << c.what;
        if (c.byLink) {
            // Read afresh, the store is that file, which holds no key at all.
            EXPECT_EQ(ERROR_KEY_DELETED, status) << c.what;
            EXPECT_TRUE(std::filesystem::is_symlink(target)) << c.what;
        } else {
            EXPECT_EQ(ERROR_SUCCESS, status) << c.what;
            const std::string text = ReadFile(target);
            EXPECT_TRUE(Holds(text, "Edited", "by hand")) << text;
            EXPECT_TRUE(Holds(text, "Saved", "yes")) << text;
        }
    }
}

// --- The lock ----------------------------------------------------------------

// While a save holds the lock, the lock file is removed and another process
// saves (it makes a new lock file and so does not wait). The first save must
// not then write over the second's value.
TEST(StoreLock, ASaveWhoseLockFileWasRemovedKeepsTheOtherSavesValue) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Good", "Kept", "yes"));
    const std::string lock = StoreFile(area) + ".lock";
    pid_t other = -1;
    LONG status = ERROR_WRITE_FAULT;
    {
        const SeamOnce seam([&] {
            std::filesystem::remove(lock);
            other = StartSaveElsewhere(area.ConfigDirectory(), "other");
        });
        status = SetText("Software\\Mine", "Value", "mine");
        ASSERT_TRUE(seam.Called());
    }
    const int otherExit = ExitCode(other);

    EXPECT_EQ(ERROR_SUCCESS, status);
    const std::string text = ReadFile(StoreFile(area));
    EXPECT_TRUE(Holds(text, "Value", "mine")) << text;
    if (otherExit == 0) {
        EXPECT_TRUE(Holds(text, "Value", "other")) << text;
    }
    EXPECT_EQ(0, otherExit) << "the other save failed, though nothing held its lock for long";
    EXPECT_TRUE(std::filesystem::exists(lock));
}

// While a save holds the lock, another save takes the lock over as a save
// that started just after the lock file was removed would: it makes a new
// lock file, locks it, reads the store and prepares its version from it. The
// first save must start over and wait for that lock, so that it builds on the
// other's version instead of being written over by it.
TEST(StoreLock, ASaveWhoseLockFileWasReplacedWaitsForTheNewHolder) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Good", "Kept", "yes"));
    const std::string store = StoreFile(area);
    const std::string lock = store + ".lock";
    const auto storeInode = [&store] {
        struct stat info {};
        return ::stat(store.c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    std::thread other;
    LONG status = ERROR_WRITE_FAULT;
    bool seamCalled = false;
    {
        const SeamOnce seam([&] {
            std::filesystem::remove(lock);
            const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (held < 0 || ::flock(held, LOCK_EX) != 0) return;
            const std::string prepared = store + ".other";
            WriteFile(prepared, ReadFile(store) +
                                    "\r\n[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                                    "\"Value\"=\"other\"\r\n");
            const ino_t read = storeInode();
            // The other save renames once this one has either replaced the
            // store (the fault) or had time to go back to the lock.
            other = std::thread([=] {
                const auto deadline =
                    std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
                while (storeInode() == read && std::chrono::steady_clock::now() < deadline) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                std::filesystem::rename(prepared, store);
                ::close(held);
            });
        });
        status = SetText("Software\\Mine", "Value", "mine");
        seamCalled = seam.Called();
    }
    if (other.joinable()) other.join();
    ASSERT_TRUE(seamCalled);

    EXPECT_EQ(ERROR_SUCCESS, status);
    const std::string text = ReadFile(store);
    EXPECT_TRUE(Holds(text, "Value", "mine")) << text;
    EXPECT_TRUE(Holds(text, "Value", "other")) << text;
}

// Two config folders whose stores link to one file: a save through the
// second, made while a save through the first holds its lock, waits for it
// and then builds on it. The lock is the one beside the file written.
TEST(StoreLock, TwoFoldersLinkedToOneFileShareItsLock) {
    RegistryArea second;
    RegistryArea area;  // the one this process saves to
    const std::string target = area.ConfigDirectory() + "/dotfiles/user.reg";
    WriteFile(target, kStoreText);
    for (const RegistryArea* folder : {&area, &second}) {
        std::filesystem::create_directories(StoreDirectory(*folder));
        std::filesystem::create_symlink(target, StoreFile(*folder));
    }
    pid_t other = -1;
    LONG status = ERROR_WRITE_FAULT;
    {
        const SeamOnce seam([&] { other = StartSaveElsewhere(second.ConfigDirectory(), "other"); });
        status = SetText("Software\\Mine", "Value", "mine");
        ASSERT_TRUE(seam.Called());
    }
    const int otherExit = ExitCode(other);

    EXPECT_EQ(ERROR_SUCCESS, status);
    const std::string text = ReadFile(target);
    EXPECT_TRUE(Holds(text, "Value", "mine")) << text;
    // A failed save (a lock wait cut short on a busy machine) loses nothing it
    // reported saved; one that succeeded must show.
    if (otherExit == 0) {
        EXPECT_TRUE(Holds(text, "Value", "other")) << text;
    }
    EXPECT_TRUE(std::filesystem::exists(target + ".lock"));
}

// The same with several processes saving through each folder at once.
TEST(StoreLock, SaversInTwoFoldersLinkedToOneFileKeepEveryValue) {
    RegistryArea second;
    RegistryArea area;
    const std::string target = area.ConfigDirectory() + "/dotfiles/user.reg";
    WriteFile(target, kStoreText);
    const std::string folders[] = {area.ConfigDirectory(), second.ConfigDirectory()};
    for (const RegistryArea* folder : {&area, &second}) {
        std::filesystem::create_directories(StoreDirectory(*folder));
        std::filesystem::create_symlink(target, StoreFile(*folder));
    }
    constexpr int kWritersPerFolder = 2;
    constexpr int kSaves = 25;
    std::vector<pid_t> writers;
    for (int w = 0; w < 2 * kWritersPerFolder; ++w) {
        const pid_t writer = ::fork();
        ASSERT_NE(-1, writer);
        if (writer == 0) {
            ::setenv("XDG_CONFIG_HOME", folders[w % 2].c_str(), 1);
            int failed = 0;
            for (int i = 0; i < kSaves; ++i) {
                const std::string name = "W" + std::to_string(w) + "-" + std::to_string(i);
                failed += SetText("Software\\Shared", name.c_str(), "v") != ERROR_SUCCESS;
            }
            _exit(failed == 0 ? 0 : 1);
        }
        writers.push_back(writer);
    }
    for (const pid_t writer : writers) EXPECT_EQ(0, ExitCode(writer));
    const std::string text = ReadFile(target);
    int missing = 0;
    for (int w = 0; w < 2 * kWritersPerFolder; ++w) {
        for (int i = 0; i < kSaves; ++i) {
            missing += !Holds(text, "W" + std::to_string(w) + "-" + std::to_string(i), "v");
        }
    }
    EXPECT_EQ(0, missing) << "of " << 2 * kWritersPerFolder * kSaves << " saved values";
}

// --- A store beyond the size limit --------------------------------------------

std::uintmax_t BytesReadSoFar() {
    const std::string io = ReadFile("/proc/self/io");
    const std::size_t at = io.find("rchar: ");
    return at == std::string::npos ? 0 : std::strtoull(io.c_str() + at + 7, nullptr, 10);
}

// A store file too large to read (one beyond the limit, even by one byte,
// or a link to a 1 GiB sparse file) is neither read nor copied: a save
// leaves it as it is and fails as on a full disk, with one line per run,
// also after the file grew. The child may write 64 MB at most, so a copy
// could not fill the disk.
TEST(StoreSize, AStoreTooLargeToReadIsNeitherReadNorCopied) {
    struct Case {
        const char* what;
        bool sparseLink;
        std::size_t padding;  // after kStoreText, in a store that is no link
    };
    for (const Case c : {Case{"store beyond the limit", false, kMaxStoreBytes},
                         Case{"store one byte beyond the limit", false,
                              kMaxStoreBytes - kStoreText.size() + 1},
                         Case{"link to a 1 GiB file", true, 0}}) {
        RegistryArea area;
        std::filesystem::create_directories(StoreDirectory(area));
        std::string file = StoreFile(area);
        if (c.sparseLink) {
            file = area.ConfigDirectory() + "/dotfiles/user.reg";
            WriteFile(file, kStoreText);
            std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
            std::filesystem::create_symlink(file, StoreFile(area));
        } else {
            WriteFile(file, kStoreText + std::string(c.padding, ';'));
        }
        const std::uintmax_t size = std::filesystem::file_size(file);

        const ChildRun run = RunInChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const auto writeLimit = [](rlim_t bytes) {
                const rlimit limit{bytes, RLIM_INFINITY};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            };
            const std::uintmax_t before = BytesReadSoFar();
            writeLimit(64u << 20);
            const LONG first = SetText("Software\\New", "Value", "written");
            writeLimit(RLIM_INFINITY);
            std::filesystem::resize_file(file, size + (1u << 20));
            writeLimit(64u << 20);
            const LONG second = SetText("Software\\New", "Value", "again");
            if (BytesReadSoFar() - before > kMaxStoreBytes) return 254;
            return first == second ? static_cast<int>(first) : 255;
        });

        EXPECT_EQ(ERROR_DISK_FULL, run.exitCode) << c.what << " (254: read beyond the limit)";
        EXPECT_EQ(1, Lines(run.stderrText)) << c.what << ": " << run.stderrText;
        EXPECT_EQ(size + (1u << 20), std::filesystem::file_size(file)) << c.what;
        EXPECT_EQ(kStoreText, ReadFile(file, kStoreText.size())) << c.what;
        EXPECT_TRUE(NoBackupOrTemporary(area.ConfigDirectory())) << c.what;
        EXPECT_EQ(ERROR_FILE_NOT_FOUND, [] {
            KeyHolder key;
            return RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Good", 0, KEY_READ, key.Out());
        }()) << c.what << ": a store too large to read reads as empty";
    }
}

// The largest value that fits makes the store exactly as large as the limit,
// which is then read in full; one byte more is refused and changes nothing.
TEST(StoreSize, AStoreOfExactlyTheLimitIsWrittenAndReadInFull) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Good", "Pad", ""));
    const std::size_t largest = kMaxStoreBytes - std::filesystem::file_size(StoreFile(area));
    struct Case {
        std::size_t length;
        LONG status;
    };
    for (const Case c : {Case{largest, ERROR_SUCCESS}, Case{largest + 1, ERROR_OUTOFMEMORY}}) {
        EXPECT_EQ(c.status, SetText("Software\\Good", "Pad", std::string(c.length, 'x')))
            << c.length;
        EXPECT_EQ(kMaxStoreBytes, std::filesystem::file_size(StoreFile(area))) << c.length;
    }
    KeyHolder key;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Good", 0, KEY_READ, key.Out()));
    DWORD size = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(key.Get(), "Pad", nullptr, nullptr, nullptr, &size));
    EXPECT_EQ(largest + 1, size);  // with the terminator
}

// The calls refuse a value beyond the limit before the store is read; one of
// exactly the limit (data of that many bytes, or a text that many with its
// terminator) is left to the store, which here finds its key gone.
TEST(StoreSize, AValueBeyondTheLimitIsRefusedBeforeTheStoreIsRead) {
    RegistryArea area;
    KeyHolder key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Gone", 0, nullptr,
                                             REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                                             key.Out(), nullptr));
    WriteFile(StoreFile(area), kStoreText);
    struct Case {
        bool text;  // RegSetValueA, or else RegSetValueExA
        std::size_t bytes;
        LONG status;
    };
    for (const Case c : {Case{false, kMaxStoreBytes, ERROR_KEY_DELETED},
                         Case{false, kMaxStoreBytes + 1, ERROR_OUTOFMEMORY},
                         Case{true, kMaxStoreBytes, ERROR_KEY_DELETED},
                         Case{true, kMaxStoreBytes + 1, ERROR_OUTOFMEMORY}}) {
        const std::string data(c.text ? c.bytes - 1 : c.bytes, 'v');
        const LONG status =
            c.text ? RegSetValueA(key.Get(), nullptr, REG_SZ, data.c_str(), 0)
                   : RegSetValueExA(key.Get(), "Big", 0, REG_BINARY,
                                    reinterpret_cast<const BYTE*>(data.data()),
                                    static_cast<DWORD>(data.size()));
        EXPECT_EQ(c.status, status) << (c.text ? "text of " : "data of ") << c.bytes << " bytes";
    }
}

}  // namespace
