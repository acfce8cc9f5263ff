// What the profile functions of our own do beyond the Windows ones: where a
// bare name lives, and the file system's side of an all-or-nothing write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32_api.h"
#include "settings/IniMgr.h"
#include "tests/support/profile_dir.h"

namespace {

namespace fs = std::filesystem;
namespace IniMgr = windrake::IniMgr;
using windrake::testing::ProfileDir;
using windrake::testing::EnvironmentOverride;

std::string Read(const std::string& file, const char* section, const char* key,
                 DWORD size = 4096) {
    std::vector<char> buffer(size);
    GetPrivateProfileStringA(section, key, "<default>", buffer.data(), size, file.c_str());
    return buffer.data();
}

bool Write(const std::string& file, const char* section, const char* key, const char* text) {
    return WritePrivateProfileStringA(section, key, text, file.c_str()) != 0;
}

TEST(ProfileLocation, BareNameLivesInTheConfigDirectoryMadeOnFirstWrite) {
    ProfileDir dir;
    EXPECT_EQ(Read("bare.ini", "s", "k"), "<default>");
    EXPECT_FALSE(fs::exists(dir.ConfigPath())) << "a read makes nothing";
    ASSERT_TRUE(Write("bare.ini", "s", "k", "v"));
    EXPECT_TRUE(fs::is_regular_file(dir.ConfigPath() / "bare.ini"));
    EXPECT_EQ(Read("bare.ini", "s", "k"), "v");
}

TEST(ProfileLocation, WithoutUsableXdgConfigHomeItIsHomeDotConfig) {
    ProfileDir dir;
    const EnvironmentOverride home("HOME", dir.Path().string());
    for (const std::optional<std::string>& config :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"relative/config"}}) {
        SCOPED_TRACE(config.value_or("<unset>"));
        const EnvironmentOverride configHome("XDG_CONFIG_HOME", config);
        fs::remove_all(dir.Path() / ".config");
        ASSERT_TRUE(Write("home.ini", "s", "k", "v"));
        EXPECT_TRUE(fs::is_regular_file(dir.Path() / ".config" / "home.ini"));
    }
    EXPECT_FALSE(fs::exists(fs::current_path() / "relative"));
}

TEST(ProfileLocation, SettingsUnitStoresToolIniInTheConfigDirectory) {
    ProfileDir dir;
    IniMgr::Start();
    IniMgr::SetApplicationName("Tool");
    std::int32_t value = 3;
    IniMgr::RegisterSetting("S", "k", IniMgr::ikInt32 | IniMgr::ifWriteNow, &value, nullptr, 0);
    IniMgr::Start();
    EXPECT_EQ(Read((dir.ConfigPath() / "tool.ini").string(), "S", "k"), "3");
}

TEST(ProfileWriteRefusal, TextsThatWouldNotReadBackAreNotWritten) {
    ProfileDir dir;
    const std::string before = "[s]\nk=1\n";
    dir.Put("a.ini", before);
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"line feed in text", "s", "k", "a\nb=2"},
        {"carriage return in text", "s", "k", "a\rb"},
        {"line feed in key", "s", "k\n[x]", "v"},
        {"line feed in section", "s]\n[t", "k", "v"},
        {"= in key", "s", "a=b", "v"},
        {"key that reads as a header", "s", "[t]", "v"},
        {"key and text that read as a header", "s", "[t", "]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Write(dir.File("a.ini"), c.section, c.key, c.text));
        EXPECT_EQ(dir.Bytes("a.ini"), before);
    }
}

// A write adds lines after the last one; whatever that line ends with, no
// other key may read differently afterwards (a lone CR at the end of the file
// once became part of the text before it).
TEST(ProfileWrite, NeverChangesWhatAnotherKeyReads) {
    ProfileDir dir;
    struct Case {
        const char* name;
        std::string before;
        const char* section;  // where the new key goes
    };
    const Case cases[] = {
        {"CR LF file, last line ends in a lone CR, key added", "[a]\r\nk=25\r", "a"},
        {"CR LF file, last line ends in a lone CR, section added", "[a]\r\nk=25\r", "b"},
        {"LF file, last line ends in a lone CR", "[a]\nk=25\r", "a"},
        {"lone CR before the next section", "[a]\nk=25\r\n[b]\nm=3\r", "b"},
        {"no line end at all", "[a]\nk=25", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Put("a.ini", c.before);
        ASSERT_EQ(Read(dir.File("a.ini"), "a", "k"), "25");
        ASSERT_TRUE(Write(dir.File("a.ini"), c.section, "new", "1"));
        EXPECT_EQ(Read(dir.File("a.ini"), "a", "k"), "25");
        EXPECT_EQ(Read(dir.File("a.ini"), c.section, "new"), "1");
        if (c.before.find("[b]") != std::string::npos) {
            EXPECT_EQ(Read(dir.File("a.ini"), "b", "m"), "3");
        }
    }
}

TEST(ProfileFileSystem, ExistingFileKeepsItsModeAndItsLink) {
    ProfileDir dir;
    dir.Put("real.ini", "[s]\nk=1\n");
    ASSERT_EQ(chmod(dir.File("real.ini").c_str(), 0640), 0);
    fs::create_symlink("real.ini", dir.Path() / "link.ini");
    ASSERT_TRUE(Write(dir.File("link.ini"), "s", "k", "2"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.ini"));
    EXPECT_EQ(dir.Bytes("real.ini"), "[s]\nk=2\n");
    struct stat info {};
    ASSERT_EQ(stat(dir.File("real.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(ProfileFileSystem, LinkToAFileNotYetMadeCreatesItsTarget) {
    ProfileDir dir;
    fs::create_symlink("target.ini", dir.Path() / "link.ini");
    ASSERT_TRUE(Write(dir.File("link.ini"), "s", "k", "v"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.ini"));
    EXPECT_EQ(dir.Bytes("target.ini"), "[s]\nk=v\n");
}

TEST(ProfileFileSystem, ReadOnlyFileStaysAsItWasEvenForRoot) {
    ProfileDir dir;
    dir.Put("ro.ini", "[s]\nk=1\n");
    ASSERT_EQ(chmod(dir.File("ro.ini").c_str(), 0444), 0);
    EXPECT_FALSE(Write(dir.File("ro.ini"), "s", "k", "2"));
    EXPECT_EQ(dir.Bytes("ro.ini"), "[s]\nk=1\n");
    EXPECT_EQ(Read(dir.File("ro.ini"), "s", "k"), "1");
}

TEST(ProfileFileSystem, WhatIsNotAFileIsReadAsMissingAndNeverReplaced) {
    ProfileDir dir;
    fs::create_directory(dir.Path() / "dir.ini");
    ASSERT_EQ(mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
    for (const char* name : {"dir.ini", "fifo.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Read(dir.File(name), "s", "k"), "<default>");  // a FIFO must not block
        EXPECT_FALSE(Write(dir.File(name), "s", "k", "v"));
    }
    EXPECT_TRUE(fs::is_directory(dir.Path() / "dir.ini"));
    EXPECT_TRUE(fs::is_fifo(dir.Path() / "fifo.ini"));
}

TEST(ProfileFileSystem, UnreadableFileIsNotOverwritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    ProfileDir dir;
    dir.Put("secret.ini", "[s]\nk=1\n");
    ASSERT_EQ(chmod(dir.File("secret.ini").c_str(), 0200), 0);
    EXPECT_FALSE(Write(dir.File("secret.ini"), "s", "k", "2"));
    ASSERT_EQ(chmod(dir.File("secret.ini").c_str(), 0600), 0);
    EXPECT_EQ(dir.Bytes("secret.ini"), "[s]\nk=1\n");
}

// A child process writes with a file size limit below the new file's size:
// the write fails part-way, as on a full disk.
TEST(ProfileFileSystem, FailedWriteLeavesTheOldFileWhole) {
    ProfileDir dir;
    const std::string before = "; keep\n[s]\nk=1\n";
    dir.Put("a.ini", before);
    const std::string big(1 << 18, 'v');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 16, 1 << 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(Write(dir.File("a.ini"), "s", "k", big.c_str()) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported failure";
    EXPECT_EQ(dir.Bytes("a.ini"), before);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.ini"}) << "no partial file left";
}

// A writer killed at arbitrary moments: the file is always one whole version.
TEST(ProfileFileSystem, KilledWriterLeavesOldOrNewNeverAMix) {
    ProfileDir dir;
    const std::string file = dir.File("a.ini");
    const std::string texts[] = {std::string(1 << 17, 'a'), std::string(1 << 17, 'b')};
    ASSERT_TRUE(Write(file, "s", "k", texts[0].c_str()));
    ASSERT_TRUE(Write(file, "z", "tail", "end"));
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) Write(file, "s", "k", texts[i % 2].c_str());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 700 * round));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string k = Read(file, "s", "k", 1 << 18);
        EXPECT_TRUE(k == texts[0] || k == texts[1]) << "text of " << k.size() << " characters";
        EXPECT_EQ(Read(file, "z", "tail"), "end");
    }
}

// A writer killed mid-write leaves ".name.PID-N.tmp" beside the file; the
// next write of that file removes those whose writer no longer runs, and
// nothing else.
TEST(ProfileFileSystem, TemporaryFilesOfWritersThatNoLongerRunGoAtTheNextWrite) {
    ProfileDir dir;
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    int status = 0;
    ASSERT_EQ(waitpid(gone, &status, 0), gone);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(getppid());

    dir.Put("a.ini", "[s]\nk=1\n");
    const std::vector<std::string> removed = {
        ".a.ini." + dead + "-1.tmp",
        ".a.ini." + dead + "-17.tmp",
        ".a.ini." + dead + "-1234567890.tmp",  // every digit in the counter
    };
    const std::vector<std::string> kept = {
        ".a.ini." + alive + "-1.tmp",   // its writer may still be writing
        ".b.ini." + dead + "-1.tmp",    // another file's
        ".a.ini." + dead + "-1.tmp~",   // not a temporary name
        ".a.ini." + dead + "-19:.tmp",  // ':' comes right after the digits
        ".a.ini.x" + dead + "-1.tmp",
        "a.ini." + dead + "-1.tmp",
    };
    for (const auto& name : removed) dir.Put(name, "partial");
    for (const auto& name : kept) dir.Put(name, "partial");

    ASSERT_TRUE(Write(dir.File("a.ini"), "s", "k", "2"));
    EXPECT_EQ(Read(dir.File("a.ini"), "s", "k"), "2");
    for (const auto& name : removed) EXPECT_FALSE(dir.Exists(name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(dir.Exists(name)) << name;
}

}  // namespace
