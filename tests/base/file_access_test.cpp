#include "base/file_access.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/document/test_support.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;
using test_files::FileTextOf;
using test_files::ScratchFolder;
using test_files::WriteFile;

constexpr const char* kOldContent = "the chart file as it was";

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The names in a folder, sorted, hidden ones included.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `body` in a child process and returns how it ended: its exit code, or
// 128 + the signal that ended it.
int InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A process id that no process has: that of a child that has ended.
pid_t EndedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// --- Faults of the atomic writer ---------------------------------------------
//
// Each row prepares a folder holding the old file "chart.vto", then writes a
// new content under a fault.  Whatever the fault, the old file (or the file a
// refused link names) keeps its bytes, and the folder holds what it held
// before: no temporary file is left behind.

struct FaultCase {
    const char* name;
    // Prepares the folder; returns the path to write.
    std::function<std::string(const ScratchFolder&)> prepare;
    // Writes `content` to the path under the fault; returns the outcome's error.
    std::function<FileError(const std::string& path, const std::string& content)> write;
    FileError expected;
};

// The row's name in the test's name and in messages.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

std::string OldFile(const ScratchFolder& folder) {
    WriteFile(folder.File("chart.vto"), kOldContent);
    return folder.File("chart.vto");
}

FileError PlainWrite(const std::string& path, const std::string& content) {
    return WriteFileAtomically(path, Bytes(content)).error;
}

const FaultCase kFaultCases[] = {
    {"FullDisk", OldFile,
     [](const std::string& path, const std::string& content) {
         // The file size limit stands for a full disk: the write of the new
         // content stops part way with EFBIG.
         const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
         rlimit oldLimit{};
         ::getrlimit(RLIMIT_FSIZE, &oldLimit);
         rlimit small = oldLimit;
         small.rlim_cur = 1024;
         ::setrlimit(RLIMIT_FSIZE, &small);
         const FileError error = PlainWrite(path, content);
         ::setrlimit(RLIMIT_FSIZE, &oldLimit);
         std::signal(SIGXFSZ, oldHandler);
         return error;
     },
     FileError::kWriteFailed},
    {"ReadOnlyFolder",
     [](const ScratchFolder& folder) {
         const std::string path = OldFile(folder);
         ::chmod(folder.path().c_str(), 0555);
         return path;
     },
     [](const std::string& path, const std::string& content) {
         // The superuser is not bound by permissions: the write runs as
         // "nobody" then.
         const int code = InChild([&] {
             if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 100;
             return static_cast<int>(PlainWrite(path, content));
         });
         ::chmod(fs::path(path).parent_path().c_str(), 0700);
         return static_cast<FileError>(code);
     },
     FileError::kCannotOpen},
    {"LinkTheProgramDidNotName",
     [](const ScratchFolder& folder) {
         // The link points out of the folder, at a file it must not touch.
         fs::create_directory(folder.path() / "outside");
         WriteFile(folder.File("outside/chart.vto"), kOldContent);
         fs::create_symlink(folder.path() / "outside" / "chart.vto", folder.path() / "chart.vto");
         return folder.File("chart.vto");
     },
     [](const std::string& path, const std::string& content) {
         AtomicWrite how;
         how.links = LinkRule::kRefuse;
         return WriteFileAtomically(path, Bytes(content), how).error;
     },
     FileError::kRefused},
    {"FolderAsTarget",
     [](const ScratchFolder& folder) {
         OldFile(folder);
         fs::create_directory(folder.path() / "charts.vto");
         return folder.File("charts.vto");
     },
     PlainWrite, FileError::kCannotOpen},
    {"PipeAsTarget",
     [](const ScratchFolder& folder) {
         OldFile(folder);
         ::mkfifo(folder.File("pipe.vto").c_str(), 0600);
         return folder.File("pipe.vto");
     },
     PlainWrite, FileError::kRefused},
    {"FaultBeforeRename", OldFile,
     [](const std::string& path, const std::string& content) {
         AtomicWrite how;
         how.beforeRename = [](const std::string&) { return false; };
         return WriteFileAtomically(path, Bytes(content), how).error;
     },
     FileError::kWriteFailed},
};

class AtomicWriterFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(AtomicWriterFault, LeavesTheOldFileAndNothingElse) {
    const FaultCase& fault = GetParam();
    ScratchFolder folder;
    const std::string path = fault.prepare(folder);
    const std::vector<std::string> before = NamesIn(folder.path());

    const std::string content(4096, 'n');
    EXPECT_EQ(fault.write(path, content), fault.expected);

    EXPECT_EQ(NamesIn(folder.path()), before) << "a temporary file was left behind";
    // The old file, or the file outside the folder that a link names.
    const std::string old = fs::exists(folder.path() / "outside") ? folder.File("outside/chart.vto")
                                                                  : folder.File("chart.vto");
    EXPECT_EQ(FileTextOf(old), kOldContent);
    // A refused link or pipe is still what it was.
    const std::string name = fault.name;
    if (name == "LinkTheProgramDidNotName") {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
    }
    if (name == "PipeAsTarget") {
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path)));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, AtomicWriterFault, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& row) { return row.param.name; });

// A run killed between the write and the rename leaves the old file and one
// temporary file that names its writer; the next save into the folder
// removes it.
TEST(AtomicWriter, TemporaryOfAKilledRunIsRemovedByTheNextSave) {
    ScratchFolder folder;
    const std::string path = OldFile(folder);
    const int ended = InChild([&] {
        AtomicWrite how;
        how.beforeRename = [](const std::string&) {
            ::raise(SIGKILL);
            return true;
        };
        WriteFileAtomically(path, Bytes("the new content"), how);
        return 0;
    });
    EXPECT_EQ(ended, 128 + SIGKILL);
    EXPECT_EQ(FileTextOf(path), kOldContent);
    const std::vector<std::string> left = NamesIn(folder.path());
    ASSERT_EQ(left.size(), 2u);
    const std::string stray = left[0] == "chart.vto" ? left[1] : left[0];
    EXPECT_EQ(stray.rfind(".chart.vto.writing-", 0), 0u) << stray;
    EXPECT_TRUE(WriterOfTemporary(stray).has_value());

    ASSERT_EQ(WriteFileAtomically(folder.File("other.vto"), Bytes("another chart")).error, FileError::kNone);
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"chart.vto", "other.vto"}));
}

TEST(AtomicWriter, LinkTheUserNamedReplacesTheFileItNames) {
    ScratchFolder folder;
    WriteFile(folder.File("real.vto"), kOldContent);
    ::chmod(folder.File("real.vto").c_str(), 0640);
    fs::create_symlink("real.vto", folder.path() / "named.vto");
    ASSERT_EQ(WriteFileAtomically(folder.File("named.vto"), Bytes("new")).error, FileError::kNone);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.File("named.vto"))));
    EXPECT_EQ(FileTextOf(folder.File("real.vto")), "new");
    EXPECT_EQ(fs::status(folder.File("real.vto")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"named.vto", "real.vto"}));
}

// --- Names of temporary files and their clean-up -------------------------------

TEST(TemporaryNames, WhoWroteThem) {
    struct Row {
        const char* name;
        pid_t writer;  // 0: not a temporary file of ours
    };
    const Row rows[] = {
        {".chart.vto.writing-4242-0", 4242},
        {".a b.txt.writing-7-12", 7},
        {"chart.vto.tmp4242_3", 4242},   // left by earlier versions of the main program
        {"chart.tlv.tmp-4242-1", 4242},  // and of the smaller program
        {"chart.vto", 0},
        {".chart.vto.writing-", 0},
        {".chart.vto.writing-12", 0},
        {".chart.vto.writing-12-", 0},
        {".chart.vto.writing-x1-0", 0},
        {".chart.vto.writing-0-0", 0},
        {".writing-12-0", 0},           // no target name
        {"chart.vto.writing-12-0", 0},  // not hidden
        {"Smith.CSV.tmp12_1", 12},
        {"report.tmp", 0},
        {"chart.vto.tmp12_", 0},
        {"chart.vto.tmp_3", 0},
        {".tmp12_3", 0},
        {"backup.tmp2023_01", 0},  // someone else's file: earlier versions wrote charts and CSV only
        {"notes.txt.tmp12_1", 0},
        {"chart.vto.tmp-12-1", 0},         // the smaller program wrote its own chart files only
        {"chart.vto.tmp1234567890_1", 0},  // beyond any process id
    };
    for (const Row& row : rows) {
        const std::optional<pid_t> writer = WriterOfTemporary(row.name);
        EXPECT_EQ(writer.value_or(0), row.writer) << row.name;
    }
    const std::string made = fs::path(TemporaryNameFor("/some/folder/chart.vto", 31, 2)).filename().string();
    EXPECT_EQ(made, ".chart.vto.writing-31-2");
    EXPECT_EQ(WriterOfTemporary(made).value_or(0), 31);
}

TEST(TemporaryNames, OnlyEndedWritersFilesAreRemoved) {
    ScratchFolder folder;
    const std::string dead = std::to_string(EndedProcessId());
    const std::string alive = std::to_string(::getpid());
    WriteFile(folder.File(".a.vto.writing-" + dead + "-0"), "stray");
    WriteFile(folder.File("b.vto.tmp" + dead + "_1"), "stray of an earlier version");
    WriteFile(folder.File(".c.vto.writing-" + alive + "-0"), "being written right now");
    WriteFile(folder.File("d.vto"), "a chart");
    fs::create_directory(folder.path() / (".e.vto.writing-" + dead + "-0"));
    fs::create_symlink("d.vto", folder.path() / (".f.vto.writing-" + dead + "-0"));

    EXPECT_EQ(RemoveStaleTemporaries(folder.path().string()), 2);
    EXPECT_EQ(NamesIn(folder.path()),
              (std::vector<std::string>{".c.vto.writing-" + alive + "-0", ".e.vto.writing-" + dead + "-0",
                                        ".f.vto.writing-" + dead + "-0", "d.vto"}));
}

// --- Reads of files that are not regular files ---------------------------------

TEST(ReadWholeFile, OnlyRegularFilesAreRead) {
    ScratchFolder folder;
    WriteFile(folder.File("chart.vto"), kOldContent);
    ::mkfifo(folder.File("pipe.vto").c_str(), 0600);
    fs::create_symlink("/dev/zero", folder.path() / "device.vto");

    const FileBytes regular = ReadWholeFile(folder.File("chart.vto"));
    EXPECT_EQ(regular.error, FileError::kNone);
    EXPECT_EQ(std::string(regular.bytes.begin(), regular.bytes.end()), kOldContent);

    // A pipe with no writer would block the open for ever; a device may never end.
    const auto start = std::chrono::steady_clock::now();
    for (const char* name : {"pipe.vto", "device.vto"}) {
        const FileBytes special = ReadWholeFile(folder.File(name));
        EXPECT_EQ(special.error, FileError::kCannotOpen) << name;
        EXPECT_EQ(special.detail, "not a regular file") << name;
        EXPECT_TRUE(special.bytes.empty()) << name;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(ReadWholeFile(folder.path().string()).error, FileError::kCannotOpen);
}

// --- Appending ---------------------------------------------------------------------

TEST(AppendAsNewLine, FullDiskLeavesTheFileByteForByte) {
    ScratchFolder folder;
    const std::string path = folder.File("charts.qck");
    const std::string old = std::string(900, 'x') + "\r\n";
    WriteFile(path, old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const WriteOutcome outcome = AppendAsNewLine(path, Bytes(std::string(200, 'y') + "\r\n"));
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(outcome.error, FileError::kWriteFailed);
    EXPECT_EQ(FileTextOf(path), old);
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"charts.qck"});
}

// Appends from several processes at once: each reads the file only after
// the one before has put its new content in place, so none is lost.
TEST(AppendAsNewLine, AppendsAtOnceFromManyProcessesKeepEveryLine) {
    ScratchFolder folder;
    const std::string path = folder.File("places.vta");
    constexpr int kProcesses = 8;
    constexpr int kLinesEach = 25;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int i = 0; i < kLinesEach; ++i) {
                const std::string line = "p" + std::to_string(p) + "-" + std::to_string(i) + "\r\n";
                if (AppendAsNewLine(path, Bytes(line)).error != FileError::kNone) ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string text = FileTextOf(path);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kProcesses * kLinesEach);
    for (int p = 0; p < kProcesses; ++p) {
        const std::string last = "p" + std::to_string(p) + "-" + std::to_string(kLinesEach - 1) + "\r\n";
        EXPECT_NE(text.find(last), std::string::npos) << last;
    }
}

// --- Names the shell takes ------------------------------------------------------------

// A link whose file does not exist yet names that file: it is created, and
// the link stays a link, as the shell's redirection does.
TEST(AtomicWriter, DanglingLinkTheUserNamedCreatesTheFileItNames) {
    ScratchFolder folder;
    fs::create_directory(folder.path() / "charts");
    fs::create_symlink("charts/new.vto", folder.path() / "named.vto");
    fs::create_symlink("named.vto", folder.path() / "twice.vto");
    ASSERT_EQ(WriteFileAtomically(folder.File("twice.vto"), Bytes("new")).error, FileError::kNone);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.File("named.vto"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.File("twice.vto"))));
    EXPECT_EQ(FileTextOf(folder.File("charts/new.vto")), "new");

    // A loop of links is refused with the system's word for it.
    fs::create_symlink("loop2.vto", folder.path() / "loop1.vto");
    fs::create_symlink("loop1.vto", folder.path() / "loop2.vto");
    const WriteOutcome loop = WriteFileAtomically(folder.File("loop1.vto"), Bytes("x"));
    EXPECT_EQ(loop.error, FileError::kCannotOpen);
    EXPECT_EQ(loop.detail, std::strerror(ELOOP));
}

// A file name up to the file system's limit of 255 bytes is written; the
// temporary name beside it is cut to fit and still names its writer.
TEST(AtomicWriter, NamesUpToTheLimitAreWritten) {
    ScratchFolder folder;
    for (const size_t length : {size_t{246}, size_t{250}, size_t{255}}) {
        const std::string name = std::string(length - 4, 'n') + ".vto";
        ASSERT_EQ(WriteFileAtomically(folder.File(name), Bytes("chart")).error, FileError::kNone) << length;
        EXPECT_EQ(FileTextOf(folder.File(name)), "chart");
        const std::string temporary = fs::path(TemporaryNameFor(folder.File(name), 4242, 7)).filename().string();
        EXPECT_LE(temporary.size(), 255u);
        EXPECT_EQ(WriterOfTemporary(temporary).value_or(0), 4242) << temporary;
    }
}

}  // namespace
}  // namespace vantaro
