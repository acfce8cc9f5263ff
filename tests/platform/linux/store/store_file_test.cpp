// The store on disk: where it is, its text, its file modes, key names that
// stay data, damaged files kept as backups, links, the lock, the store kept
// in memory, and a full disk.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/store/store_backup.h"
#include "platform/linux/store/store_file.h"
#include "platform/standin/registry/reg_file_format.h"
#include "platform/win32_api.h"
#include "store_test_support.h"
#include "tests/support/registry_area.h"

namespace {

using namespace store_test;
using windrake::registry::DamagedStoreName;
using windrake::registry::kBackupNameAttempts;
using windrake::registry::LocateStore;
using windrake::registry::ParseRegText;

LONG SetText(const std::string& path, const char* name, const std::string& text,
             HKEY root = HKEY_CURRENT_USER) {
    KeyHolder key;
    LONG status = RegCreateKeyExA(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_WRITE, nullptr, key.Out(), nullptr);
    if (status != ERROR_SUCCESS) return status;
    return RegSetValueExA(key.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

LONG SetDword(const std::string& path, const char* name, DWORD value) {
    KeyHolder key;
    LONG status = RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr,
                                  REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key.Out(), nullptr);
    if (status != ERROR_SUCCESS) return status;
    return RegSetValueExA(key.Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
}

// The text of a value, or the error of reading it.
std::string GetText(const std::string& path, const char* name, HKEY root = HKEY_CURRENT_USER) {
    KeyHolder key;
    LONG status = RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, key.Out());
    if (status != ERROR_SUCCESS) return "error " + std::to_string(status);
    DWORD size = 0;
    status = RegQueryValueExA(key.Get(), name, nullptr, nullptr, nullptr, &size);
    if (status != ERROR_SUCCESS) return "error " + std::to_string(status);
    std::vector<char> buffer(size);
    status = RegQueryValueExA(key.Get(), name, nullptr, nullptr,
                              reinterpret_cast<BYTE*>(buffer.data()), &size);
    if (status != ERROR_SUCCESS) return "error " + std::to_string(status);
    return std::string(buffer.data(), size > 0 ? size - 1 : 0);
}

TEST(StoreLocation, ConfigDirectoryComesFromXdgOrHome) {
    struct Case {
        std::optional<std::string> configHome;
        std::optional<std::string> home;
        std::string directory;
    };
    const Case cases[] = {
        {"/x/config", "/h", "/x/config/windrake/registry"},
        {std::nullopt, "/h", "/h/.config/windrake/registry"},
        {"", "/h", "/h/.config/windrake/registry"},
        // A relative XDG directory is ignored, as the XDG rules ask.
        {"relative/config", "/h", "/h/.config/windrake/registry"},
    };
    for (const auto& c : cases) {
        EnvironmentOverride configHome("XDG_CONFIG_HOME", c.configHome);
        EnvironmentOverride home("HOME", c.home);
        const auto location = LocateStore("HKEY_CURRENT_USER");
        ASSERT_TRUE(location.has_value());
        EXPECT_EQ(c.directory, StoreDirectory(*location)) << c.configHome.value_or("(unset)");
        EXPECT_EQ(c.directory + "/HKEY_CURRENT_USER.reg", location->place);
    }
}

TEST(StoreText, SettingsAreWrittenAsRegeditText) {
    RegistryArea area;
    const std::string parameters = "Software\\Orvel\\Windrake\\Parameters";
    ASSERT_EQ(ERROR_SUCCESS, SetDword(parameters, "Language", 1));
    ASSERT_EQ(ERROR_SUCCESS, SetDword(parameters, "Capacity", 100));
    ASSERT_EQ(ERROR_SUCCESS, SetText(parameters, "Diameter", " 4.00000000000000E-0001"));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueA(HKEY_CURRENT_USER, "Software\\Orvel\\Legacy", REG_SZ,
                                          "C:\\path \"quoted\"", 0));

    EXPECT_EQ(
        "REGEDIT4\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software]\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software\\Orvel]\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Legacy]\r\n"
        "@=\"C:\\\\path \\\"quoted\\\"\"\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake]\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n"
        "\"Language\"=dword:00000001\r\n"
        "\"Capacity\"=dword:00000064\r\n"
        "\"Diameter\"=\" 4.00000000000000E-0001\"\r\n"
        "\r\n",
        ReadFile(StoreFile(area)));
}

TEST(StoreText, AHandEditedFileIsReadAsItStands) {
    RegistryArea area;
    WriteFile(StoreFile(area),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\n"
              "\"Capacity\"=dword:0000012c\n\"Diameter\"=\"0.35\"\n");
    const std::string parameters = "software\\orvel\\windrake\\parameters";
    EXPECT_EQ("0.35", GetText(parameters, "Diameter"));

    KeyHolder key;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExA(HKEY_CURRENT_USER, parameters.c_str(), 0, KEY_READ, key.Out()));
    DWORD capacity = 0;
    DWORD size = 4;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key.Get(), "Capacity", nullptr, nullptr,
                                              reinterpret_cast<BYTE*>(&capacity), &size));
    EXPECT_EQ(300u, capacity);
}

TEST(StoreText, EachRootKeyHasAFileOfItsOwn) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Same", "Where", "user", HKEY_CURRENT_USER));
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Same", "Where", "machine", HKEY_LOCAL_MACHINE));
    EXPECT_EQ("user", GetText("Software\\Same", "Where", HKEY_CURRENT_USER));
    EXPECT_EQ("machine", GetText("Software\\Same", "Where", HKEY_LOCAL_MACHINE));
    EXPECT_NE(std::string::npos,
              ReadFile(StoreFile(area, "HKEY_LOCAL_MACHINE")).find("[HKEY_LOCAL_MACHINE\\Software\\Same]"));
}

TEST(StoreFiles, AreForTheirOwnerOnlyWhateverTheUmask) {
    for (const mode_t mask : {mode_t{0000}, mode_t{0022}, mode_t{0277}}) {
        RegistryArea area;
        const mode_t saved = ::umask(mask);
        const LONG status = SetText("Software\\Modes", "V", "x");
        ::umask(saved);
        ASSERT_EQ(ERROR_SUCCESS, status) << std::oct << mask;
        EXPECT_EQ(0600u, Mode(StoreFile(area))) << std::oct << mask;
        EXPECT_EQ(0600u, Mode(StoreFile(area) + ".lock")) << std::oct << mask;
        EXPECT_EQ(0700u, Mode(area.ConfigDirectory() + "/windrake")) << std::oct << mask;
        EXPECT_EQ(0700u, Mode(StoreDirectory(area))) << std::oct << mask;
    }
}

TEST(StoreFiles, KeyAndValueNamesNeverNameAFile) {
    RegistryArea area;
    const std::string outside = area.ConfigDirectory() + "/escaped";
    const std::vector<std::string> names = {
        "..",     ".",          "..\\..\\etc", "/tmp/x", "a/../../b", outside,
        "~",      "$HOME",      "*",           "HKEY_LOCAL_MACHINE",
        "HKEY_CURRENT_USER.reg", "nul:", "con",
    };
    for (const auto& name : names) {
        const std::string path = "Software\\" + name;
        ASSERT_EQ(ERROR_SUCCESS, SetText(path, name.c_str(), "v:" + name)) << name;
        ASSERT_EQ(ERROR_SUCCESS, SetText("Software", ("../" + name).c_str(), "w:" + name)) << name;
    }
    for (const auto& name : names) {
        EXPECT_EQ("v:" + name, GetText("Software\\" + name, name.c_str())) << name;
        EXPECT_EQ("w:" + name, GetText("Software", ("../" + name).c_str())) << name;
    }
    EXPECT_EQ((std::set<std::string>{"windrake", "windrake/registry",
                                     "windrake/registry/HKEY_CURRENT_USER.reg",
                                     "windrake/registry/HKEY_CURRENT_USER.reg.lock"}),
              ListTree(area.ConfigDirectory()));
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST(StoreFiles, NamesTheTextFormCannotHoldAreRefused) {
    RegistryArea area;
    KeyHolder key;
    EXPECT_EQ(ERROR_BAD_PATHNAME,
              RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\line\nbreak", 0, nullptr, 0, KEY_WRITE,
                              nullptr, key.Out(), nullptr));
    EXPECT_EQ(ERROR_BAD_PATHNAME,
              RegCreateKeyExA(HKEY_CURRENT_USER, ("Software\\" + std::string(256, 'k')).c_str(), 0,
                              nullptr, 0, KEY_WRITE, nullptr, key.Out(), nullptr));
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Fine", 0, nullptr, 0,
                                             KEY_WRITE, nullptr, key.Out(), nullptr));
    const BYTE one[4] = {1, 0, 0, 0};
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegSetValueExA(key.Get(), "tab\tname", 0, REG_DWORD, one, 4));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegSetValueExA(key.Get(), "v", 0, REG_DWORD, nullptr, 4));
    const auto parsed = ParseRegText(ReadFile(StoreFile(area)), "HKEY_CURRENT_USER");
    EXPECT_FALSE(parsed.damaged);
    EXPECT_TRUE(parsed.root.FindChild("Software")->FindChild("Fine")->Values().empty());
}

TEST(StoreCalls, DoubledAndTrailingBackslashesAddNoLevel) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\\\Doubled\\", "V", "x"));
    EXPECT_EQ("x", GetText("Software\\Doubled", "V"));
}

TEST(StoreCalls, AKeyRemovedFromTheFileIsGoneForItsOpenHandle) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Removed", "V", "x"));
    KeyHolder key;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Removed", 0, KEY_ALL_ACCESS, key.Out()));
    WriteFile(StoreFile(area), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n");

    DWORD size = 0;
    EXPECT_EQ(ERROR_KEY_DELETED, RegQueryValueExA(key.Get(), "V", nullptr, nullptr, nullptr, &size));
    const BYTE data[2] = {'y', 0};
    EXPECT_EQ(ERROR_KEY_DELETED, RegSetValueExA(key.Get(), "V", 0, REG_SZ, data, 2));
    KeyHolder sub;
    EXPECT_EQ(ERROR_KEY_DELETED, RegCreateKeyA(key.Get(), "Sub", sub.Out()));
    // Nothing brought the key back.
    EXPECT_EQ("error 2", GetText("Software\\Removed", "V"));
}

TEST(StoreCalls, ANegativeSizeIsNoRoomAtAll) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueA(HKEY_CURRENT_USER, "Software\\Neg", REG_SZ, "text", 0));
    char buffer[8];
    std::memset(buffer, 'u', sizeof buffer);
    LONG size = -1;
    EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueA(HKEY_CURRENT_USER, "Software\\Neg", buffer, &size));
    EXPECT_EQ(5, size);
    EXPECT_EQ(std::string(8, 'u'), std::string(buffer, sizeof buffer));
}

// --- Damaged store files ------------------------------------------------------

const std::string kGoodPart =
    "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Good]\r\n\"Kept\"=\"yes\"\r\n";

struct DamagedCase {
    const char* what;
    std::string bytes;
    bool goodPartReadable;
};

std::vector<DamagedCase> DamagedCases() {
    std::string junk;
    for (int i = 0; i < 8192; ++i) junk.push_back(static_cast<char>((i * 2654435761u) >> 24));
    return {
        {"binary junk", kGoodPart + junk, true},
        {"truncated line", kGoodPart + "\"Capacity\"=dword:000", true},
        {"megabyte value cut short", kGoodPart + "\"Big\"=\"" + std::string(1 << 20, 'b'), true},
        {"wrong escapes", kGoodPart + "\"Path\"=\"C:\\dir\\file\"\r\n", true},
        {"only junk", junk, false},
    };
}

std::vector<std::string> BackupsIn(const std::string& directory) {
    std::vector<std::string> backups;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("HKEY_CURRENT_USER.damaged-", 0) == 0) backups.push_back(entry.path().string());
    }
    return backups;
}

TEST(DamagedStore, ReadsKeepWhatTheyCanAndChangeNothing) {
    for (const auto& c : DamagedCases()) {
        RegistryArea area;
        WriteFile(StoreFile(area), c.bytes);
        EXPECT_EQ(c.goodPartReadable ? "yes" : "error 2", GetText("Software\\Good", "Kept")) << c.what;
        EXPECT_EQ("error 2", GetText("Software\\Good", "Capacity")) << c.what;
        EXPECT_TRUE(ReadFile(StoreFile(area)) == c.bytes) << c.what;
        EXPECT_TRUE(BackupsIn(StoreDirectory(area)).empty()) << c.what;
    }
}

TEST(DamagedStore, IsKeptAsABackupBeforeItsFirstReplacement) {
    for (const auto& c : DamagedCases()) {
        RegistryArea area;
        WriteFile(StoreFile(area), c.bytes);

        testing::internal::CaptureStderr();
        const LONG status = SetText("Software\\New", "Value", "written");
        const std::string message = testing::internal::GetCapturedStderr();
        ASSERT_EQ(ERROR_SUCCESS, status) << c.what;

        const auto backups = BackupsIn(StoreDirectory(area));
        ASSERT_EQ(1u, backups.size()) << c.what;
        EXPECT_TRUE(ReadFile(backups[0]) == c.bytes) << c.what;
        EXPECT_EQ(0600u, Mode(backups[0])) << c.what;
        EXPECT_EQ(1, std::count(message.begin(), message.end(), '\n')) << message;
        EXPECT_NE(std::string::npos, message.find(backups[0])) << message;

        // The new store is whole and holds what could be read, and the change.
        const auto parsed = ParseRegText(ReadFile(StoreFile(area)), "HKEY_CURRENT_USER");
        EXPECT_FALSE(parsed.damaged) << c.what;
        EXPECT_EQ("written", GetText("Software\\New", "Value")) << c.what;
        EXPECT_EQ(c.goodPartReadable ? "yes" : "error 2", GetText("Software\\Good", "Kept")) << c.what;

        // Once replaced, the store is sound: no second backup, no message.
        testing::internal::CaptureStderr();
        ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\New", "Value", "again")) << c.what;
        EXPECT_EQ("", testing::internal::GetCapturedStderr()) << c.what;
        EXPECT_EQ(1u, BackupsIn(StoreDirectory(area)).size()) << c.what;
    }
}

// A directory, a FIFO or a device where the store file should be. A FIFO
// must not keep the reader waiting for a writer, and neither it nor a device
// like /dev/null may read as an empty store that a save would then replace.
TEST(DamagedStore, AStorePathThatIsNoFileIsNeitherReadNorReplaced) {
    using Type = std::filesystem::file_type;
    struct Case {
        const char* what;
        Type type;
    };
    for (const Case c : {Case{"directory", Type::directory}, Case{"FIFO", Type::fifo},
                         Case{"device", Type::character}}) {
        RegistryArea area;
        std::filesystem::create_directories(StoreDirectory(area));
        const std::string store = StoreFile(area);
        if (c.type == Type::directory) {
            std::filesystem::create_directory(store);
        } else if (c.type == Type::fifo) {
            ASSERT_EQ(0, ::mkfifo(store.c_str(), 0600));
        } else if (::mknod(store.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            // Only a privileged user may make a device node.
            ASSERT_EQ(EPERM, errno);
            continue;
        }
        EXPECT_EQ("error " + std::to_string(ERROR_ACCESS_DENIED), GetText("Software", "V")) << c.what;
        EXPECT_EQ(ERROR_ACCESS_DENIED, RegSetValueA(HKEY_CURRENT_USER, "Software", REG_SZ, "x", 0))
            << c.what;
        EXPECT_EQ(c.type, std::filesystem::symlink_status(store).type()) << c.what;
        EXPECT_TRUE(BackupsIn(StoreDirectory(area)).empty()) << c.what;
    }
}

TEST(DamagedStore, AnEmptyFileIsANewStore) {
    RegistryArea area;
    WriteFile(StoreFile(area), "");
    testing::internal::CaptureStderr();
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\New", "Value", "written"));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_TRUE(BackupsIn(StoreDirectory(area)).empty());
    EXPECT_EQ("written", GetText("Software\\New", "Value"));
}

// A damaged store that cannot be replaced (the file size limit stands for a
// full disk) is kept once, and one line says it stays as it is; a later run
// that can replace it keeps no second backup of the same file.
TEST(DamagedStore, ThatCannotBeReplacedIsKeptOnceAndReportedOnce) {
    for (const auto& c : DamagedCases()) {
        if (!c.goodPartReadable) continue;
        RegistryArea area;
        WriteFile(StoreFile(area), c.bytes);
        // Through a pipe: the size limit would cut a file of messages short.
        int messages[2];
        ASSERT_EQ(0, pipe(messages));

        const pid_t child = fork();
        ASSERT_NE(-1, child);
        if (child == 0) {
            ::dup2(messages[1], STDERR_FILENO);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64, 64};
            setrlimit(RLIMIT_FSIZE, &limit);
            int failed = 0;
            for (int i = 0; i < 3; ++i) {
                failed += SetText("Software\\New", ("Value" + std::to_string(i)).c_str(),
                                  std::string(100, 'x')) == ERROR_DISK_FULL;
            }
            _exit(failed == 3 ? 0 : 1);
        }
        ::close(messages[1]);
        std::string message;
        char buffer[4096];
        for (ssize_t got; (got = ::read(messages[0], buffer, sizeof buffer)) > 0;) {
            message.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(messages[0]);
        int result = 0;
        ASSERT_EQ(child, waitpid(child, &result, 0));
        ASSERT_TRUE(WIFEXITED(result));
        EXPECT_EQ(0, WEXITSTATUS(result)) << c.what << ": the writes did not report a full disk";

        EXPECT_TRUE(ReadFile(StoreFile(area)) == c.bytes) << c.what;
        const auto backups = BackupsIn(StoreDirectory(area));
        ASSERT_EQ(1u, backups.size()) << c.what;
        EXPECT_EQ(1, std::count(message.begin(), message.end(), '\n')) << message;
        EXPECT_NE(std::string::npos, message.find(backups[0])) << message;
        EXPECT_NE(std::string::npos, message.find("could not be replaced")) << message;

        testing::internal::CaptureStderr();
        ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\New", "Value", "written")) << c.what;
        const std::string later = testing::internal::GetCapturedStderr();
        EXPECT_EQ(backups, BackupsIn(StoreDirectory(area))) << c.what;
        EXPECT_NE(std::string::npos, later.find("replaced by what could be read")) << later;
        EXPECT_TRUE(ReadFile(backups[0]) == c.bytes) << c.what;
    }
}

// The stamps of the backups a damaged store kept within the next `seconds`
// could have, in the local time they are stamped with.
std::vector<std::string> BackupStampsFromNow(int seconds) {
    std::vector<std::string> stamps;
    const std::time_t now = std::time(nullptr);
    for (int second = 0; second < seconds; ++second) {
        const std::time_t at = now + second;
        std::tm local{};
        localtime_r(&at, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        stamps.emplace_back(stamp);
    }
    return stamps;
}

// The name a backup would take is already another file's (a backup of an
// earlier damage in the same second, or any file put there): the backup takes
// the next free name, whether it is a link to the store or a copy of it (the
// store has a second name elsewhere); with every name of its second taken,
// no backup is made and the store stays as it is. The files found under those
// names are left alone.
TEST(DamagedStore, WhoseBackupNameIsTakenIsKeptUnderTheNextFreeOne) {
    struct Case {
        const char* what;
        bool secondName;
        int namesTaken;  // of each second
    };
    // Time enough for the save to start within the seconds whose names are taken.
    constexpr int kSeconds = 10;
    const std::string damaged = DamagedCases()[1].bytes;
    const std::string planted = "not a backup\n";
    for (const Case c : {Case{"linked, first name taken", false, 1},
                         Case{"copied, first name taken", true, 1},
                         Case{"every name taken", false, kBackupNameAttempts}}) {
        RegistryArea area;
        WriteFile(StoreFile(area), damaged);
        if (c.secondName) {
            std::filesystem::create_hard_link(StoreFile(area),
                                              area.ConfigDirectory() + "/kept.reg");
        }
        const std::vector<std::string> stamps = BackupStampsFromNow(kSeconds);
        std::vector<std::string> taken;
        for (const auto& stamp : stamps) {
            for (int attempt = 1; attempt <= c.namesTaken; ++attempt) {
                taken.push_back(DamagedStoreName("HKEY_CURRENT_USER", stamp, attempt));
                WriteFile(StoreDirectory(area) + "/" + taken.back(), planted);
            }
        }

        testing::internal::CaptureStderr();
        const LONG status = SetText("Software\\New", "Value", "written");
        const std::string message = testing::internal::GetCapturedStderr();

        std::vector<std::string> made;
        for (const auto& backup : BackupsIn(StoreDirectory(area))) {
            const std::string name = std::filesystem::path(backup).filename().string();
            if (std::find(taken.begin(), taken.end(), name) == taken.end()) {
                made.push_back(name);
            } else {
                EXPECT_EQ(planted, ReadFile(backup)) << c.what << ": " << name;
            }
        }
        EXPECT_EQ(1, std::count(message.begin(), message.end(), '\n')) << message;
        if (c.namesTaken == kBackupNameAttempts) {
            EXPECT_EQ(ERROR_WRITE_FAULT, status) << c.what;
            EXPECT_EQ(0u, made.size()) << c.what;
            EXPECT_TRUE(ReadFile(StoreFile(area)) == damaged) << c.what;
            EXPECT_NE(std::string::npos, message.find("no backup of it could be made")) << message;
            continue;
        }
        ASSERT_EQ(ERROR_SUCCESS, status) << c.what << ": " << message;
        ASSERT_EQ(1u, made.size()) << c.what;
        EXPECT_TRUE(std::any_of(stamps.begin(), stamps.end(), [&](const std::string& stamp) {
            return made[0] == DamagedStoreName("HKEY_CURRENT_USER", stamp, 2);
        })) << made[0];
        EXPECT_TRUE(ReadFile(StoreDirectory(area) + "/" + made[0]) == damaged) << c.what;
        EXPECT_EQ("written", GetText("Software\\New", "Value")) << c.what;
    }
}

// --- Links and the lock -------------------------------------------------------

// Stores kept elsewhere (a dotfiles folder) and linked into place.
TEST(StoreLinks, AStoreThatIsALinkIsWrittenThroughToItsTarget) {
    struct Case {
        const char* what;
        bool relative;
        bool twoLinks;
    };
    for (const Case c : {Case{"absolute link", false, false}, Case{"relative link", true, false},
                         Case{"link to a link", true, true}}) {
        RegistryArea area;
        const std::string dotfiles = area.ConfigDirectory() + "/dotfiles";
        const std::string target = dotfiles + "/user.reg";
        WriteFile(target, kGoodPart);
        ::chmod(target.c_str(), 0644);
        std::filesystem::create_directories(StoreDirectory(area));
        std::string linked = c.relative ? "../../dotfiles/user.reg" : target;
        if (c.twoLinks) {
            std::filesystem::create_symlink("user.reg", dotfiles + "/current.reg");
            linked = "../../dotfiles/current.reg";
        }
        std::filesystem::create_symlink(linked, StoreFile(area));

        ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\New", "Value", "written")) << c.what;
        EXPECT_TRUE(std::filesystem::is_symlink(StoreFile(area))) << c.what;
        EXPECT_EQ(linked, std::filesystem::read_symlink(StoreFile(area)).string()) << c.what;
        const std::string text = ReadFile(target);
        EXPECT_NE(std::string::npos, text.find("\"Value\"=\"written\"")) << c.what;
        EXPECT_NE(std::string::npos, text.find("\"Kept\"=\"yes\"")) << c.what;
        EXPECT_EQ(0600u, Mode(target)) << c.what;
        EXPECT_EQ("yes", GetText("Software\\Good", "Kept")) << c.what;
        for (const auto& directory : {dotfiles, StoreDirectory(area)}) {
            for (const auto& entry : std::filesystem::directory_iterator(directory)) {
                EXPECT_EQ(std::string::npos, entry.path().string().find(".tmp")) << entry.path();
            }
        }
    }
}

// A link to a file that is not a store: the file stays exactly as it was,
// mode included, and a copy of it (never a link to it) is the backup.
TEST(StoreLinks, ALinkToAFileThatIsNoStoreChangesNothingOutsideTheFolder) {
    RegistryArea area;
    const std::string outside = area.ConfigDirectory() + "/notes.txt";
    const std::string notes = "my notes\n";
    WriteFile(outside, notes);
    ::chmod(outside.c_str(), 0644);
    std::filesystem::create_directories(StoreDirectory(area));
    std::filesystem::create_symlink(outside, StoreFile(area));

    testing::internal::CaptureStderr();
    EXPECT_EQ(ERROR_ACCESS_DENIED, SetText("Software\\New", "Value", "written"));
    EXPECT_EQ(ERROR_ACCESS_DENIED, SetText("Software\\New", "Other", "written"));
    const std::string message = testing::internal::GetCapturedStderr();

    EXPECT_EQ(notes, ReadFile(outside));
    EXPECT_EQ(0644u, Mode(outside));
    EXPECT_TRUE(std::filesystem::is_symlink(StoreFile(area)));
    const auto backups = BackupsIn(StoreDirectory(area));
    ASSERT_EQ(1u, backups.size());
    EXPECT_FALSE(std::filesystem::is_symlink(backups[0]));
    EXPECT_EQ(0600u, Mode(backups[0]));
    EXPECT_EQ(notes, ReadFile(backups[0]));
    EXPECT_EQ(1, std::count(message.begin(), message.end(), '\n')) << message;
    EXPECT_NE(std::string::npos, message.find("could not be replaced")) << message;
}

// Another process (stopped, say) holds the store's lock: a change gives up
// after a bounded wait and fails as a full disk fails it. The holder lets go
// by itself after a minute, so a change that waited for it would succeed:
// the failure shows the wait was bounded.
TEST(StoreLock, AChangeGivesUpOnALockHeldByAnotherProcess) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Locked", "V", "before"));
    const std::string before = ReadFile(StoreFile(area));
    int ready[2];
    ASSERT_EQ(0, pipe(ready));
    const pid_t holder = fork();
    ASSERT_NE(-1, holder);
    if (holder == 0) {
        const int lock = ::open((StoreFile(area) + ".lock").c_str(), O_RDWR);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0) _exit(1);
        ::write(ready[1], "L", 1);
        ::sleep(60);
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(1, ::read(ready[0], &signal, 1));
    ::close(ready[0]);
    ::close(ready[1]);

    const auto start = std::chrono::steady_clock::now();
    const LONG status = SetText("Software\\Locked", "V", "after");
    const auto waited = std::chrono::steady_clock::now() - start;
    ::kill(holder, SIGKILL);
    int ignored = 0;
    ::waitpid(holder, &ignored, 0);

    EXPECT_EQ(ERROR_LOCK_VIOLATION, status);
    EXPECT_LT(waited, std::chrono::seconds(30));
    EXPECT_EQ(before, ReadFile(StoreFile(area)));
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Locked", "V", "after"));
    EXPECT_EQ("after", GetText("Software\\Locked", "V"));
}

// --- The store kept in memory ------------------------------------------------

// Another program's change between two calls is seen however it is made:
// in place with the same size at once (within one tick of a coarse file
// clock), or by a new file renamed into place.
TEST(StoreMemory, AChangeByAnotherProgramIsSeenAtTheNextCall) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Seen", "V", "aaaa"));
    ASSERT_EQ("aaaa", GetText("Software\\Seen", "V"));
    std::string text = ReadFile(StoreFile(area));
    const std::size_t at = text.find("aaaa");
    ASSERT_NE(std::string::npos, at);

    text.replace(at, 4, "bbbb");
    {
        std::FILE* file = std::fopen(StoreFile(area).c_str(), "r+b");
        ASSERT_NE(nullptr, file);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    EXPECT_EQ("bbbb", GetText("Software\\Seen", "V"));

    text.replace(at, 4, "cccc");
    WriteFile(StoreFile(area) + ".new", text);
    std::filesystem::rename(StoreFile(area) + ".new", StoreFile(area));
    EXPECT_EQ("cccc", GetText("Software\\Seen", "V"));

    // A change builds on what the file holds now, not on what was read before.
    text.replace(at, 4, "dddd");
    WriteFile(StoreFile(area), text);
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Seen", "W", "w"));
    EXPECT_EQ("dddd", GetText("Software\\Seen", "V"));
}

// A store untouched for a while is not read again while its status stays;
// changed in place then (same size), its status moves and it is read again.
TEST(StoreMemory, AChangeToALongUnchangedStoreIsSeen) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Settled", "V", "aaaa"));
    std::this_thread::sleep_for(std::chrono::milliseconds(4500));
    ASSERT_EQ("aaaa", GetText("Software\\Settled", "V"));
    ASSERT_EQ("aaaa", GetText("Software\\Settled", "V"));
    std::string text = ReadFile(StoreFile(area));
    text.replace(text.find("aaaa"), 4, "bbbb");
    std::FILE* file = std::fopen(StoreFile(area).c_str(), "r+b");
    ASSERT_NE(nullptr, file);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    EXPECT_EQ("bbbb", GetText("Software\\Settled", "V"));
}

// --- A full disk --------------------------------------------------------------

TEST(FullDisk, AWriteThatDoesNotFitLeavesTheOldStore) {
    RegistryArea area;
    ASSERT_EQ(ERROR_SUCCESS, SetText("Software\\Before", "V", "old content"));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueA(HKEY_CURRENT_USER, "Software\\After", REG_SZ, "", 0));
    const std::string before = ReadFile(StoreFile(area));

    const pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        // The file size limit stands for a disk that fills up mid-write.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{before.size() + 64, before.size() + 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        const LONG status = SetText("Software\\After", "Big", std::string(100000, 'x'));
        _exit(status == ERROR_DISK_FULL ? 0 : 1);
    }
    int result = 0;
    ASSERT_EQ(child, waitpid(child, &result, 0));
    ASSERT_TRUE(WIFEXITED(result));
    EXPECT_EQ(0, WEXITSTATUS(result)) << "the write did not report a full disk";

    EXPECT_EQ(before, ReadFile(StoreFile(area)));
    for (const auto& entry : ListTree(StoreDirectory(area))) {
        EXPECT_EQ(std::string::npos, entry.find(".tmp")) << "a temporary file was left: " << entry;
    }
    EXPECT_EQ("old content", GetText("Software\\Before", "V"));
}

}  // namespace
