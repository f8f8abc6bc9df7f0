// Where the programs look for their data: the folder named by the
// environment first, then the installed tree above the executable (which
// is also how the build tree is laid out), then the system data folders.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/program_data.h"

namespace vantaro {
namespace {

// Sets an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

std::string ExecutableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

TEST(ProgramDataFolders, OrderForEachProgram) {
    struct Case {
        const char* program;
        const char* variable;
    };
    for (const Case& c : {Case{"vantaro", "VANTARO_DATA_DIR"}, Case{"tilvara", "TILVARA_DATA_DIR"}}) {
        ScopedEnv own(c.variable, "/opt/own");
        ScopedEnv xdg("XDG_DATA_DIRS", "/a:/b/:");
        const auto folders = ProgramDataFolders(c.program);
        ASSERT_EQ(folders.size(), 6u) << c.program;
        const std::filesystem::path exe = ExecutableFolder();
        EXPECT_EQ(folders[0], "/opt/own");
        EXPECT_EQ(folders[1], (exe / ".." / "share" / c.program).lexically_normal().string());
        EXPECT_EQ(folders[2], (exe / "../.." / "share" / c.program).lexically_normal().string());
        EXPECT_EQ(folders[3], (exe / "../../.." / "share" / c.program).lexically_normal().string());
        EXPECT_EQ(folders[4], std::string("/a/") + c.program);
        EXPECT_EQ(folders[5], std::string("/b//") + c.program);
    }
}

TEST(ProgramDataFolders, StandardDataFoldersWithoutTheEnvironment) {
    ScopedEnv own("VANTARO_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_DIRS", nullptr);
    const auto folders = ProgramDataFolders();
    ASSERT_EQ(folders.size(), 5u);
    EXPECT_EQ(folders[3], "/usr/local/share/vantaro");
    EXPECT_EQ(folders[4], "/usr/share/vantaro");
}

// The build tree holds the data where an installed program finds it, and
// the environment's folder wins over it; one program's folder is not the
// other's.
TEST(FindProgramData, BuildTreeAndEnvironment) {
    ScopedEnv xdg("XDG_DATA_DIRS", "/nonexistent");
    {
        ScopedEnv own("VANTARO_DATA_DIR", nullptr);
        EXPECT_FALSE(FindProgramData(kPlaceListName).empty());
        EXPECT_FALSE(FindProgramData("help/contents.txt", "tilvara").empty());
        EXPECT_TRUE(FindProgramData(kPlaceListName, "tilvara").empty());
        EXPECT_TRUE(FindProgramData("no-such-file").empty());
    }
    const std::filesystem::path own = std::filesystem::temp_directory_path() /
                                      ("vantaro-program-data-" + std::to_string(getpid()));
    std::filesystem::create_directories(own);
    std::ofstream(own / kShippedAtlasName) << "x";
    ScopedEnv variable("VANTARO_DATA_DIR", own.c_str());
    EXPECT_EQ(FindProgramData(kShippedAtlasName), (own / kShippedAtlasName).string());
    EXPECT_EQ(ShippedAtlasFolder(), own.string());
    std::filesystem::remove_all(own);
}

}  // namespace
}  // namespace vantaro
