#include "platform/ini_profile.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/temp_folder.h"

namespace mazeling {
namespace {

using testing::FileText;
using testing::NameByWhat;
using testing::TempFolder;
using testing::WriteFileText;

struct FindCase {
    const char* what;
    std::string text;
    std::string section;
    std::string key;
    std::optional<std::string> value;

    friend void PrintTo(const FindCase& c, std::ostream* out) { *out << c.what; }
};

class IniFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(IniFind, ReadsAsThePlatformDoes) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindIniValue(c.text, c.section, c.key), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFind,
    ::testing::Values(
        FindCase{"plain", "[Get]\nrecord=12345\n", "Get", "record", "12345"},
        FindCase{"names ignore case", "[GET]\nReCoRd=7\n", "get", "RECORD", "7"},
        FindCase{"first key wins", "[Get]\nrecord=1\nrecord=2\n", "Get", "record", "1"},
        FindCase{"first section wins", "[Get]\nx=1\n[get]\nrecord=2\n", "Get", "record",
                 std::nullopt},
        FindCase{"key of another section", "[Cfg]\nrecord=1\n[Get]\n", "Get", "record",
                 std::nullopt},
        FindCase{"blanks trimmed", "  [ Get ]  \n \t record \t= \t 5 5 \t\n", "Get", "record",
                 "5 5"},
        FindCase{"query names trimmed", "[Get]\nrecord=5\n", " Get ", " record ", "5"},
        FindCase{"double quotes removed", "[Get]\nk=\" a \"\n", "Get", "k", " a "},
        FindCase{"single quotes removed", "[Get]\nk='a'\n", "Get", "k", "a"},
        FindCase{"one pair only", "[Get]\nk=\"\"a\"\"\n", "Get", "k", "\"a\""},
        FindCase{"unmatched quotes kept", "[Get]\nk=\"a'\n", "Get", "k", "\"a'"},
        FindCase{"lone quote kept", "[Get]\nk=\"\n", "Get", "k", "\""},
        FindCase{"empty value", "[Get]\nk=\n", "Get", "k", ""},
        FindCase{"value holds =", "[Get]\nk=a=b\n", "Get", "k", "a=b"},
        FindCase{"line without = is no key", "[Get]\nk\nk=2\n", "Get", "k", "2"},
        FindCase{"key before any section", "k=1\n[Get]\n", "Get", "k", std::nullopt},
        FindCase{"carriage returns", "[Get]\r\nk=v\r\n", "Get", "k", "v"},
        FindCase{"no final line end", "[Get]\nk=v", "Get", "k", "v"},
        FindCase{"empty text", "", "Get", "k", std::nullopt}),
    NameByWhat());

struct SetCase {
    const char* what;
    std::string text;
    std::string section;
    std::string key;
    std::string value;
    std::string result;

    friend void PrintTo(const SetCase& c, std::ostream* out) { *out << c.what; }
};

class IniSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(IniSet, ChangesOnlyWhatItMust) {
    const SetCase& c = GetParam();
    EXPECT_EQ(SetIniValue(c.text, c.section, c.key, c.value), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniSet,
    ::testing::Values(
        SetCase{"creates section and key", "", "Get", "record", "12345", "[Get]\nrecord=12345\n"},
        SetCase{"replaces in place", "; kept\n[Get]\n Record = 5\nwVelocit=8\n[Cfg]\nx=1\n", "get",
                "record", "7", "; kept\n[Get]\nrecord=7\nwVelocit=8\n[Cfg]\nx=1\n"},
        SetCase{"replaces the first of two", "[Get]\nk=1\nk=2\n", "Get", "k", "3",
                "[Get]\nk=3\nk=2\n"},
        SetCase{"adds a key after the section's last line", "[Get]\nrecord=5\n\n[Cfg]\nx=1\n",
                "Get", "wVelocit", "8", "[Get]\nrecord=5\nwVelocit=8\n\n[Cfg]\nx=1\n"},
        SetCase{"adds a key to the last section", "[Cfg]\nx=1", "Cfg", "y", "2",
                "[Cfg]\nx=1\ny=2\n"},
        SetCase{"adds a missing section at the end", "[Get]\nrecord=5\n", "Cfg", "wveloci", "0.007",
                "[Get]\nrecord=5\n[Cfg]\nwveloci=0.007\n"},
        SetCase{"follows carriage-return line ends", "[Get]\r\nrecord=5\r\n", "Get", "playerRecord",
                "ANA", "[Get]\r\nrecord=5\r\nplayerRecord=ANA\r\n"},
        SetCase{"writes an empty value", "[Get]\nplayerRecord=ANA\n", "Get", "playerRecord", "",
                "[Get]\nplayerRecord=\n"}),
    NameByWhat());

TEST(IniSet, RefusesWhatCannotBeOneLine) {
    EXPECT_EQ(SetIniValue("", "Get", "k", "a\nb"), std::nullopt);
    EXPECT_EQ(SetIniValue("", "Get", "k", "a\rb"), std::nullopt);
    EXPECT_EQ(SetIniValue("", "Get", "k=x", "1"), std::nullopt);
    EXPECT_EQ(SetIniValue("", "Get", " [k", "1"), std::nullopt);
    EXPECT_EQ(SetIniValue("", "Ge]t", "k", "1"), std::nullopt);
    EXPECT_EQ(SetIniValue("", "Get\n[Cfg", "k", "1"), std::nullopt);
}

class IniProfileFile : public ::testing::Test {
protected:
    TempFolder folder;
    IniProfile profile;
    std::string file = folder.File("Mazeling.ini");

    static struct stat StatOf(const std::string& path) {
        struct stat found {};
        EXPECT_EQ(::stat(path.c_str(), &found), 0) << path;
        return found;
    }

    std::string Read(const std::string& section, const std::string& key, uint32_t size = 255) {
        std::string buffer(size + 1, '#');
        const uint32_t count =
            profile.GetPrivateProfileString(section, key, "", buffer.data(), size, file);
        EXPECT_EQ(buffer.find('\0'), count);
        return buffer.substr(0, count);
    }
};

TEST_F(IniProfileFile, AMissingFileReadsAsTheDefault) {
    char buffer[16];
    EXPECT_EQ(profile.GetPrivateProfileString("Get", "record", "dflt", buffer, 16, file), 4u);
    EXPECT_STREQ(buffer, "dflt");
    EXPECT_EQ(Read("Get", "record"), "");
}

TEST_F(IniProfileFile, CopiesAtMostSizeLessOneCharacters) {
    WriteFileText(file, "[Get]\nplayerRecord=" + std::string(300, 'x') + "\n");
    EXPECT_EQ(Read("Get", "playerRecord"), std::string(254, 'x'));
    EXPECT_EQ(Read("Get", "playerRecord", 1), "");
}

TEST_F(IniProfileFile, WritingCreatesTheFile) {
    EXPECT_TRUE(profile.WritePrivateProfileString("Get", "record", "12345", file));
    EXPECT_EQ(FileText(file), "[Get]\nrecord=12345\n");
    EXPECT_EQ(Read("get", "RECORD"), "12345");
}

TEST_F(IniProfileFile, WritingKeepsEveryOtherLineAndTheFileMode) {
    WriteFileText(file, "[Get]\nrecord=10000\n; note\nplayerRecord=ANA\n[Cfg]\nwin-ver=5.01\n");
    ::chmod(file.c_str(), 0640);
    EXPECT_TRUE(profile.WritePrivateProfileString("Get", "record", "25000", file));
    EXPECT_EQ(FileText(file),
              "[Get]\nrecord=25000\n; note\nplayerRecord=ANA\n[Cfg]\nwin-ver=5.01\n");
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
}

TEST_F(IniProfileFile, ReplacesTheFileAtomically) {
    WriteFileText(file, "[Get]\nrecord=10000\n");
    // A reader that opened the old file keeps seeing it whole while the new one takes its name.
    std::ifstream oldReader(file);
    EXPECT_TRUE(profile.WritePrivateProfileString("Get", "record", "25000", file));
    std::string oldText((std::istreambuf_iterator<char>(oldReader)), {});
    EXPECT_EQ(oldText, "[Get]\nrecord=10000\n");
    EXPECT_EQ(FileText(file), "[Get]\nrecord=25000\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(IniProfileFile, AFailedWriteChangesNothing) {
    const std::string inMissingFolder = folder.File("missing/Mazeling.ini");
    EXPECT_FALSE(profile.WritePrivateProfileString("Get", "record", "1", inMissingFolder));
    EXPECT_FALSE(std::filesystem::exists(inMissingFolder));
    // A name that is not a readable file is left as it is.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(profile.WritePrivateProfileString("Get", "record", "1", file));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(Read("Get", "record"), "");
}

TEST_F(IniProfileFile, AReadOnlyFileKeepsItsRecordEvenForRoot) {
    WriteFileText(file, "[Get]\nrecord=10000\n");
    ::chmod(file.c_str(), 0444);
    EXPECT_FALSE(profile.WritePrivateProfileString("Get", "record", "25000", file));
    EXPECT_FALSE(profile.WritePrivateProfileString("Cfg", "wveloci", "0.007", file));
    EXPECT_FALSE(profile.WritePrivateProfileString("Get", "record", "10000", file));
    EXPECT_EQ(FileText(file), "[Get]\nrecord=10000\n");
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0444u);
}

TEST_F(IniProfileFile, StoringAValueAsItStandsWritesNothing) {
    WriteFileText(file, "[Get]\nrecord=10000\nwVelocit=3\n");
    // An old time, which any write would move.
    const struct timespec longAgo[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), longAgo, 0), 0);
    const struct stat before = StatOf(file);
    EXPECT_TRUE(profile.WritePrivateProfileString("Get", "wVelocit", "3", file));
    const struct stat after = StatOf(file);
    EXPECT_EQ(FileText(file), "[Get]\nrecord=10000\nwVelocit=3\n");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

// Who writes, in a child process of its own.
struct Writer {
    // Gives up root for kOtherUser, with no supplementary groups, so that only the file's and the
    // folder's permissions for others decide.
    bool otherUser = false;
    // Files may not grow past this size; with SIGXFSZ ignored, a write past it fails with EFBIG.
    std::optional<rlim_t> fileSizeLimit = std::nullopt;
    // fallocate fails with EOPNOTSUPP, as on NFS before 4.2 and FUSE file systems without it.
    bool noFallocate = false;
    // fsync and fdatasync fail with ENOSPC, as where the file system reports a full disk or quota
    // only when the bytes written are flushed.
    bool flushFails = false;
};

// How the child's write ended, by the status it exits with: none that a sanitizer's report ends
// a process with (1, or 23 for a leak), so that a crash never reads as a refusal.
enum class ChildWrite { kWritten = 40, kRefused = 41, kNotDone = 42 };

void PrintTo(ChildWrite result, std::ostream* out) {
    switch (result) {
        case ChildWrite::kWritten:
            *out << "written";
            return;
        case ChildWrite::kRefused:
            *out << "refused";
            return;
        case ChildWrite::kNotDone:
            *out << "not done (set-up failed, or the child crashed or was killed)";
            return;
    }
}

// A child that cannot write within this many seconds is killed rather than left to hang the test.
constexpr unsigned kChildSeconds = 30;

bool BecomeOtherUser() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kOtherGroup) == 0 && ::setuid(kOtherUser) == 0;
}

bool LimitFileSize(rlim_t size) {
    const struct rlimit limit { size, size };
    return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// A system call that a seccomp filter fails, and the error it fails with.
struct RefusedCall {
    uint32_t number;
    uint32_t error;
};

// A seccomp filter that fails the calls given; the child makes only its own architecture's calls,
// so a call's number alone names it. Without any, no filter is set.
bool RefuseCalls(const std::vector<RefusedCall>& calls) {
    if (calls.empty()) {
        return true;
    }
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const RefusedCall& call : calls) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call.number, 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | call.error));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

std::vector<RefusedCall> RefusedCallsOf(const Writer& writer) {
    std::vector<RefusedCall> calls;
    if (writer.noFallocate) {
        calls.push_back({__NR_fallocate, EOPNOTSUPP});
    }
    if (writer.flushFails) {
        calls.push_back({__NR_fsync, ENOSPC});
        calls.push_back({__NR_fdatasync, ENOSPC});
    }
    return calls;
}

ChildWrite WriteInChild(const Writer& writer, const std::string& file, const std::string& key,
                        const std::string& value) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(kChildSeconds);
        if ((writer.otherUser && !BecomeOtherUser()) ||
            (writer.fileSizeLimit && !LimitFileSize(*writer.fileSizeLimit)) ||
            !RefuseCalls(RefusedCallsOf(writer))) {
            ::_exit(int(ChildWrite::kNotDone));
        }
        IniProfile profile;
        const bool written = profile.WritePrivateProfileString("Get", key, value, file);
        ::_exit(int(written ? ChildWrite::kWritten : ChildWrite::kRefused));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return ChildWrite::kNotDone;
    }
    const int exitStatus = WEXITSTATUS(status);
    const bool known =
        exitStatus == int(ChildWrite::kWritten) || exitStatus == int(ChildWrite::kRefused);
    return known ? ChildWrite(exitStatus) : ChildWrite::kNotDone;
}

// Files of other users, which only root can give them or act as them.
class IniProfileOfRoot : public IniProfileFile {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root";
        }
    }
};

TEST_F(IniProfileOfRoot, AReplacementKeepsTheOwnerGroupAndMode) {
    WriteFileText(file, "[Get]\nrecord=10000\n");
    ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherGroup), 0);
    ::chmod(file.c_str(), 0660);
    EXPECT_TRUE(profile.WritePrivateProfileString("Get", "record", "25000", file));
    EXPECT_EQ(FileText(file), "[Get]\nrecord=25000\n");
    const struct stat after = StatOf(file);
    EXPECT_EQ(after.st_uid, kOtherUser);
    EXPECT_EQ(after.st_gid, kOtherGroup);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
}

struct OtherUserCase {
    const char* what;
    mode_t fileMode;
    mode_t folderMode;
    bool written;

    friend void PrintTo(const OtherUserCase& c, std::ostream* out) { *out << c.what; }
};

class IniProfileAsOtherUser : public IniProfileOfRoot,
                              public ::testing::WithParamInterface<OtherUserCase> {};

TEST_P(IniProfileAsOtherUser, WritesOnlyWhatTheyMayAndRootKeepsTheFile) {
    const OtherUserCase& c = GetParam();
    ::chmod(folder.Path().c_str(), 0755);
    const std::string settings = folder.File("bin");
    std::filesystem::create_directory(settings);
    ::chmod(settings.c_str(), c.folderMode);
    const std::string ini = settings + "/Mazeling.ini";
    WriteFileText(ini, "[Get]\nrecord=10000\n");
    ::chmod(ini.c_str(), c.fileMode);
    const struct stat before = StatOf(ini);

    const ChildWrite result = WriteInChild({.otherUser = true}, ini, "record", "25000");
    ASSERT_NE(result, ChildWrite::kNotDone);
    EXPECT_EQ(result == ChildWrite::kWritten, c.written);
    EXPECT_EQ(FileText(ini), c.written ? "[Get]\nrecord=25000\n" : "[Get]\nrecord=10000\n");
    // Root's file stays root's, where it was, and is written in place when at all.
    const struct stat after = StatOf(ini);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_gid, 0u);
    EXPECT_EQ(after.st_mode & 07777, c.fileMode);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(settings), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniProfileAsOtherUser,
    ::testing::Values(
        OtherUserCase{"a file only root may write", 0644, 0777, false},
        OtherUserCase{"a writable file in a folder only root may write", 0666, 0755, true},
        OtherUserCase{"a writable file in a folder anyone may write", 0666, 0777, true}),
    NameByWhat());

constexpr const char* kRecordText = "[Get]\nrecord=12345\nplayerRecord=ABCDE\n";

// The one block of a tiny disk: tmpfs counts its size in pages.
size_t BlockSize() {
    return size_t(::sysconf(_SC_PAGESIZE));
}

// Settings that fill a block, the record's holder on the last line.
std::string FullBlockText() {
    const std::string head = "[Get]\n; ";
    const std::string tail = "\nrecord=12345\nplayerRecord=ABCDE\n";
    return head + std::string(BlockSize() - head.size() - tail.size(), '-') + tail;
}

// A settings file in a folder of its own, within reach of the other user: the folder may be made
// to refuse new files, or be a tiny disk of its own.
class IniProfileSettingsFolder : public IniProfileFile {
protected:
    std::string settings = folder.File("bin");
    std::string ini = settings + "/Mazeling.ini";
    bool mounted = false;

    void SetUp() override {
        ::chmod(folder.Path().c_str(), 0755);
        std::filesystem::create_directory(settings);
    }

    void TearDown() override {
        ::chmod(settings.c_str(), 0755);  // so that the temporary folder can be emptied
        if (mounted) {
            ::umount2(settings.c_str(), MNT_DETACH);
        }
    }

    // Root passes every folder's permission check, so a test run by root writes as another user.
    static Writer Unprivileged() { return {.otherUser = ::geteuid() == 0}; }

    // The folder refuses the writer a new file, while the file stays theirs to write.
    void RefuseNewFiles() {
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(ini.c_str(), kOtherUser, kOtherGroup), 0);
        }
        ASSERT_EQ(::chmod(settings.c_str(), 0555), 0);
    }

    // Mounts a disk of a single block over the folder; the reason why not where that cannot be
    // done, else empty.
    std::string MountTinyDisk() {
        if (::geteuid() != 0) {
            return "needs root to mount a disk";
        }
        const std::string options = "size=" + std::to_string(BlockSize()) + ",nr_inodes=4";
        if (::mount("tmpfs", settings.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            return std::string("cannot mount a disk: ") + std::strerror(errno);
        }
        mounted = true;
        return "";
    }

    // Takes the disk's free inodes with empty files; true when neither inode nor block is left.
    bool FillDisk() const {
        for (int i = 0;; ++i) {
            const std::string filler = settings + "/filler" + std::to_string(i);
            const int fd = ::open(filler.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0) {
                break;
            }
            ::close(fd);
        }
        struct statvfs disk {};
        return ::statvfs(settings.c_str(), &disk) == 0 && disk.f_ffree == 0 && disk.f_bfree == 0;
    }

    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(settings)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

struct InPlaceCase {
    const char* what;
    std::string value;  // the new record, for the old 12345
    bool noFallocate;

    friend void PrintTo(const InPlaceCase& c, std::ostream* out) { *out << c.what; }
};

class IniProfileInPlace : public IniProfileSettingsFolder,
                          public ::testing::WithParamInterface<InPlaceCase> {};

TEST_P(IniProfileInPlace, RewritesTheFileWhereTheFolderRefusesNewFiles) {
    const InPlaceCase& c = GetParam();
    WriteFileText(ini, kRecordText);
    RefuseNewFiles();
    const ino_t inode = StatOf(ini).st_ino;
    Writer writer = Unprivileged();
    writer.noFallocate = c.noFallocate;
    EXPECT_EQ(WriteInChild(writer, ini, "record", c.value), ChildWrite::kWritten);
    EXPECT_EQ(FileText(ini), "[Get]\nrecord=" + c.value + "\nplayerRecord=ABCDE\n");
    EXPECT_EQ(StatOf(ini).st_ino, inode);
    EXPECT_EQ(Entries(), std::set<std::string>{"Mazeling.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniProfileInPlace,
    ::testing::Values(InPlaceCase{"a longer text", "1234567", false},
                      InPlaceCase{"a shorter text", "1", false},
                      InPlaceCase{"a longer text where fallocate is unsupported", "1234567", true},
                      InPlaceCase{"a shorter text where fallocate is unsupported", "1", true}),
    NameByWhat());

// The ways the writer takes, and what stops it.
enum class WritePath { kReplacement, kInPlace };
// A full disk at the flush is one that the file system reports only when the bytes written are
// flushed, as NFS does.
enum class WriteLimit { kFileSize, kFullDisk, kFullDiskAtFlush };

struct FailingWriteCase {
    const char* what;
    WritePath path;
    WriteLimit limit;
    std::string text;              // the settings before the write
    std::string value = "123456";  // the new record, longer than the old one
    bool noFallocate = false;
    // How far the file may grow under a file-size limit.
    rlim_t room = 0;

    friend void PrintTo(const FailingWriteCase& c, std::ostream* out) { *out << c.what; }
};

class IniProfileFailingWrite : public IniProfileSettingsFolder,
                               public ::testing::WithParamInterface<FailingWriteCase> {};

TEST_P(IniProfileFailingWrite, LeavesTheFileAsItWas) {
    const FailingWriteCase& c = GetParam();
    if (c.limit == WriteLimit::kFullDisk) {
        if (const std::string missing = MountTinyDisk(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
    }
    WriteFileText(ini, c.text);
    Writer writer = c.path == WritePath::kInPlace ? Unprivileged() : Writer{};
    writer.noFallocate = c.noFallocate;
    switch (c.limit) {
        case WriteLimit::kFileSize:
            writer.fileSizeLimit = c.text.size() + c.room;
            break;
        case WriteLimit::kFullDisk:
            ASSERT_TRUE(FillDisk());
            break;
        case WriteLimit::kFullDiskAtFlush:
            writer.flushFails = true;
            break;
    }
    if (c.path == WritePath::kInPlace) {
        RefuseNewFiles();
    }
    const ino_t inode = StatOf(ini).st_ino;
    const std::set<std::string> entries = Entries();

    EXPECT_EQ(WriteInChild(writer, ini, "record", c.value), ChildWrite::kRefused);
    EXPECT_EQ(FileText(ini), c.text);
    EXPECT_EQ(StatOf(ini).st_ino, inode);
    EXPECT_EQ(Entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniProfileFailingWrite,
    ::testing::Values(
        FailingWriteCase{"a replacement past a file-size limit", WritePath::kReplacement,
                         WriteLimit::kFileSize, kRecordText},
        FailingWriteCase{"an in-place rewrite past a file-size limit", WritePath::kInPlace,
                         WriteLimit::kFileSize, kRecordText},
        FailingWriteCase{"an in-place rewrite past a file-size limit without fallocate",
                         WritePath::kInPlace, WriteLimit::kFileSize, kRecordText, "123456", true},
        // Without fallocate, the C library takes the room block by block, at most 4096 bytes
        // apart: the first block of a text 6000 bytes longer is taken within the room, the last
        // is refused after the file has grown.
        FailingWriteCase{"an in-place rewrite without fallocate that grew the file before the "
                         "file-size limit",
                         WritePath::kInPlace, WriteLimit::kFileSize, kRecordText,
                         std::string(6000, '9'), true, 4096},
        // The longer text would still fit the file's block: only the missing inode stops it.
        FailingWriteCase{"a replacement on a full disk", WritePath::kReplacement,
                         WriteLimit::kFullDisk, kRecordText},
        FailingWriteCase{"an in-place rewrite on a full disk", WritePath::kInPlace,
                         WriteLimit::kFullDisk, FullBlockText()},
        FailingWriteCase{"an in-place rewrite on a full disk without fallocate",
                         WritePath::kInPlace, WriteLimit::kFullDisk, FullBlockText(), "123456",
                         true},
        // The C library's stand-in for fallocate takes the room in the page cache only.
        FailingWriteCase{"an in-place rewrite without fallocate on a disk full at the flush",
                         WritePath::kInPlace, WriteLimit::kFullDiskAtFlush, kRecordText, "123456",
                         true}),
    NameByWhat());

// Where a link leads; empty for a name that is no link.
std::string LinkTarget(const std::string& path) {
    std::error_code noLink;
    return std::filesystem::read_symlink(path, noLink).string();
}

// Settings kept as a link to a file elsewhere.
class IniProfileLinks : public IniProfileFile {
protected:
    // A target starting with "/" is taken from the test's folder, made absolute.
    std::string Target(const std::string& target) const {
        return target.starts_with('/') ? folder.Path().string() + target : target;
    }

    void Link(const std::string& name, const std::string& target) const {
        const std::filesystem::path link = folder.File(name);
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(Target(target), link);
    }

    // The regular files in the test's folder and below, by their names from it.
    std::set<std::string> RegularFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (entry.is_regular_file() && !entry.is_symlink()) {
                names.insert(entry.path().lexically_relative(folder.Path()).string());
            }
        }
        return names;
    }
};

struct LinkCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name and target, from Mazeling.ini
    std::string target;                                      // the settings file they lead to
    // A link given to another user, which only root can do: it is not followed.
    std::optional<std::string> givenAway = std::nullopt;

    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.what; }
};

class IniProfileLinkedFile : public IniProfileLinks,
                             public ::testing::WithParamInterface<LinkCase> {};

// In a folder shared with others, a link that another player put in the settings file's place
// must not have the game read or rewrite one of the user's own files.
TEST_P(IniProfileLinkedFile, StaysALinkAndIsFollowedOnlyWhenTheUsersOrRoots) {
    const LinkCase& c = GetParam();
    if (c.givenAway && ::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a link away";
    }
    const std::filesystem::path target = folder.File(c.target);
    std::filesystem::create_directories(target.parent_path());
    WriteFileText(target, "[Get]\nrecord=10000\n");
    for (const auto& [name, to] : c.links) {
        Link(name, to);
    }
    if (c.givenAway) {
        ASSERT_EQ(::lchown(folder.File(*c.givenAway).c_str(), kOtherUser, kOtherGroup), 0);
    }
    const bool followed = !c.givenAway;
    EXPECT_EQ(Read("Get", "record"), followed ? "10000" : "");

    EXPECT_EQ(profile.WritePrivateProfileString("Get", "record", "25000", file), followed);
    EXPECT_EQ(FileText(target), followed ? "[Get]\nrecord=25000\n" : "[Get]\nrecord=10000\n");
    for (const auto& [name, to] : c.links) {
        EXPECT_EQ(LinkTarget(folder.File(name)), Target(to)) << name;
    }
    EXPECT_EQ(RegularFiles(), std::set<std::string>{c.target});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniProfileLinkedFile,
    ::testing::Values(
        LinkCase{"an absolute link", {{"Mazeling.ini", "/own/Mazeling.ini"}}, "own/Mazeling.ini"},
        LinkCase{"a relative link", {{"Mazeling.ini", "own/Mazeling.ini"}}, "own/Mazeling.ini"},
        // Taken from the first link's folder, "real.ini" would name a new file there.
        LinkCase{"a chain of links, each relative to its own folder",
                 {{"Mazeling.ini", "own/link.ini"}, {"own/link.ini", "real.ini"}},
                 "own/real.ini"},
        LinkCase{"another user's link in the file's place",
                 {{"Mazeling.ini", "/home/profile"}},
                 "home/profile",
                 "Mazeling.ini"},
        LinkCase{"another user's link further down the chain",
                 {{"Mazeling.ini", "shared/link.ini"}, {"shared/link.ini", "../home/profile"}},
                 "home/profile",
                 "shared/link.ini"}),
    NameByWhat());

TEST_F(IniProfileLinks, ADanglingLinkCreatesItsTarget) {
    std::filesystem::create_directory(folder.File("own"));
    Link("Mazeling.ini", "own/Mazeling.ini");
    EXPECT_TRUE(profile.WritePrivateProfileString("Get", "record", "25000", file));
    EXPECT_EQ(LinkTarget(file), "own/Mazeling.ini");
    EXPECT_EQ(FileText(folder.File("own/Mazeling.ini")), "[Get]\nrecord=25000\n");
    EXPECT_EQ(RegularFiles(), std::set<std::string>{"own/Mazeling.ini"});
}

TEST_F(IniProfileLinks, ALoopOfLinksFailsTheWriteAndChangesNothing) {
    Link("Mazeling.ini", "other.ini");
    Link("other.ini", "Mazeling.ini");
    // In a child, so that a writer following the loop for ever is ended rather than hangs.
    EXPECT_EQ(WriteInChild({}, file, "record", "25000"), ChildWrite::kRefused);
    EXPECT_EQ(LinkTarget(file), "other.ini");
    EXPECT_EQ(LinkTarget(folder.File("other.ini")), "Mazeling.ini");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST_F(IniProfileLinks, RootsLinkIsFollowedForEveryUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root";
    }
    ::chmod(folder.Path().c_str(), 0755);
    const std::string own = folder.File("own");
    std::filesystem::create_directory(own);
    WriteFileText(own + "/Mazeling.ini", "[Get]\nrecord=10000\n");
    ASSERT_EQ(::chown(own.c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chown((own + "/Mazeling.ini").c_str(), kOtherUser, kOtherGroup), 0);
    Link("Mazeling.ini", "own/Mazeling.ini");
    EXPECT_EQ(WriteInChild({.otherUser = true}, file, "record", "25000"), ChildWrite::kWritten);
    EXPECT_EQ(FileText(own + "/Mazeling.ini"), "[Get]\nrecord=25000\n");
    EXPECT_EQ(LinkTarget(file), "own/Mazeling.ini");
}

// Swaps two names of a folder at the ticks of a fast timer, from the signal handler of the process
// that writes, until it goes out of scope. A tick interrupts the writer wherever it is, between
// any two of its system calls, on one processor as on many; a swapper of its own process would get
// the processor at the scheduler's moments instead, and could miss a short window for ever.
// Who renames does not matter to the writer, only whose links the names are. A process has one
// such timer, so one swapper at a time.
class NameSwapper {
public:
    NameSwapper(const std::string& one, const std::string& other) : one_(one), other_(other) {
        names_ = {one_.c_str(), other_.c_str()};
        failure_ = 0;
        stopping_ = 0;
        struct sigaction swap {};
        swap.sa_handler = Swap;
        swap.sa_flags = SA_RESTART;
        ::sigemptyset(&swap.sa_mask);
        ::sigaction(SIGALRM, &swap, &before_);
        ArmNextTick();
    }
    // A tick due as the timer stops is handled when that call returns, before the handler goes.
    ~NameSwapper() {
        stopping_ = 1;
        const itimerval stopped{};
        ::setitimer(ITIMER_REAL, &stopped, nullptr);
        ::sigaction(SIGALRM, &before_, nullptr);
    }
    NameSwapper(const NameSwapper&) = delete;
    NameSwapper& operator=(const NameSwapper&) = delete;

    // The error of the exchange that failed, after which no name moved again; 0 while they work.
    int Failure() const { return failure_; }

private:
    // Each tick is armed once the last swap is done, so that the writer always has the time
    // between two to go on, however slow a rename gets. The delays vary: ticks a fixed time apart
    // can fall into step with the writer's loop, land at the same few points of each write and
    // miss its one short window every time.
    static void ArmNextTick() {
        const itimerval tick{{}, {0, suseconds_t(microseconds_(random_))}};
        ::setitimer(ITIMER_REAL, &tick, nullptr);
    }

    static void Swap(int) {
        const int callersError = errno;
        if (::renameat2(AT_FDCWD, names_[0], AT_FDCWD, names_[1], RENAME_EXCHANGE) != 0) {
            failure_ = errno;
        } else if (stopping_ == 0) {
            ArmNextTick();
        }
        errno = callersError;
    }

    static inline std::array<const char*, 2> names_{};
    static inline volatile sig_atomic_t failure_ = 0;
    static inline volatile sig_atomic_t stopping_ = 0;
    static inline std::minstd_rand random_;
    static inline std::uniform_int_distribution<int> microseconds_{1, 20};

    std::string one_;
    std::string other_;
    struct sigaction before_ {};
};

// In a folder that anyone may write, with no sticky bit, another user may keep swapping a link of
// their own into the settings file's place and the user's link back. The owner that decides must
// be the one of the link whose target is then used. The writes go on until each link has been met
// often enough for a writer that checks one link and follows another to have gone astray.
TEST_F(IniProfileLinks, ALinkSwappedWhileItIsFollowedNeverLeadsToAnotherFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a link to another user";
    }
    ::chmod(folder.Path().c_str(), 0777);
    const std::string own = folder.File("own/Mazeling.ini");
    const std::string usersOtherFile = folder.File("home/profile");
    const std::string otherText = "[Get]\nrecord=666\n";
    std::filesystem::create_directories(folder.File("own"));
    std::filesystem::create_directories(folder.File("home"));
    WriteFileText(own, "[Get]\nrecord=10000\n");
    WriteFileText(usersOtherFile, otherText);
    Link("Mazeling.ini", "own/Mazeling.ini");
    Link("swapped.ini", "/home/profile");
    ASSERT_EQ(::lchown(folder.File("swapped.ini").c_str(), kOtherUser, kOtherGroup), 0);

    // A writer that checks one link and follows another goes astray within a few dozen writes.
    constexpr int kEach = 100;
    constexpr std::chrono::seconds kCap(5);
    const auto deadline = std::chrono::steady_clock::now() + kCap;
    int followedOwnLink = 0;  // writes that the user's own link led to the user's file
    int metOtherLink = 0;     // writes refused at the other user's link
    bool strayed = false;     // a write or a read reached another file
    const NameSwapper swapper(file, folder.File("swapped.ini"));
    while (!strayed && (followedOwnLink < kEach || metOtherLink < kEach) &&
           swapper.Failure() == 0 && std::chrono::steady_clock::now() < deadline) {
        const std::string record = std::to_string(20000 + followedOwnLink + metOtherLink);
        if (profile.WritePrivateProfileString("Get", "record", record, file)) {
            ++followedOwnLink;
            strayed = FileText(own) != "[Get]\nrecord=" + record + "\n";
        } else {
            ++metOtherLink;
        }
        strayed =
            strayed || Read("Get", "record") == "666" || FileText(usersOtherFile) != otherText;
    }
    ASSERT_FALSE(strayed) << "another file than the user's own was reached after "
                          << followedOwnLink + metOtherLink << " writes";
    if (swapper.Failure() != 0) {
        GTEST_SKIP() << "the file system cannot exchange two names: "
                     << std::strerror(swapper.Failure());
    }
    EXPECT_GE(followedOwnLink, kEach)
        << "the user's own link was followed only " << followedOwnLink << " times in " << kCap;
    EXPECT_GE(metOtherLink, kEach)
        << "the other user's link was met only " << metOtherLink << " times in " << kCap;
}

TEST_F(IniProfileSettingsFolder, ALinkIntoAFolderRefusingNewFilesHasItsTargetRewrittenInPlace) {
    WriteFileText(ini, kRecordText);
    RefuseNewFiles();
    // The link's own folder takes new files, but the replacement belongs beside the target.
    ::chmod(folder.Path().c_str(), 0777);
    std::filesystem::create_symlink("bin/Mazeling.ini", file);
    const ino_t inode = StatOf(ini).st_ino;
    EXPECT_EQ(WriteInChild(Unprivileged(), file, "record", "123456"), ChildWrite::kWritten);
    EXPECT_EQ(FileText(ini), "[Get]\nrecord=123456\nplayerRecord=ABCDE\n");
    EXPECT_EQ(StatOf(ini).st_ino, inode);
    EXPECT_EQ(LinkTarget(file), "bin/Mazeling.ini");
}

}  // namespace
}  // namespace mazeling
