/*
 * Checks how the engine finds its assets, program and data folders, and how the size and platform
 * options are parsed. The folder tests work in a scratch tree that TempDir makes and removes, and
 * tell success from failure by whether the returned path is empty. The parser tests pass variables
 * that already hold a value, to show when a call changes them.
 */
#include "engine/platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/platform/app_runner.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The name holds only the process id, so two of these alive at once in one process would share a
// folder, and the second would wipe the first's files.
class TempDir {
 public:
  TempDir() : path_(fs::temp_directory_path() / ("polvar_paths_" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

TEST(Paths, AssetsAreFoundInTheFirstPlaceThatHasThem) {
  TempDir tmp;
  fs::path exe = tmp.Path() / "build";
  fs::create_directories(exe);
  auto candidates = AssetsDirCandidates(exe);
  ASSERT_GE(candidates.size(), 3u);
  EXPECT_EQ(candidates[0], exe / "assets");
  EXPECT_EQ(candidates[1], tmp.Path() / "assets");  // the source tree around a build folder

  // A list of the test's own keeps installed assets on the machine from changing the result.
  std::vector<fs::path> mine = {exe / "assets", tmp.Path() / "assets",
                                tmp.Path() / "share" / "polvar" / "assets"};
  ResetLogCounts();
  EXPECT_EQ(FindAssetsDir(mine), fs::path());
  EXPECT_EQ(LogWarningCount(), 1);

  // The folders are made from last to first: mine[2] is found while it stands alone, then mine[1]
  // wins although mine[2] still exists.
  fs::create_directories(mine[2]);
  EXPECT_EQ(FindAssetsDir(mine), mine[2]);
  fs::create_directories(mine[1]);
  EXPECT_EQ(FindAssetsDir(mine), mine[1]);
  ResetLogCounts();
}

TEST(Paths, ExecutableDirHoldsThisProgram) {
  fs::path dir = ExecutableDir();
  // A path ending in a separator has no filename, and parent_path() would then strip only the
  // separator instead of going up a folder, as BuiltProgram needs.
  EXPECT_TRUE(dir.has_filename()) << dir;
  EXPECT_TRUE(fs::exists(dir / "engine_tests")) << dir;
}

TEST(Paths, DataDirIsMadeWhenMissingAndRefusedWhenItCannotBe) {
  TempDir tmp;
  std::string error;
  fs::path wanted = tmp.Path() / "a" / "b";
  EXPECT_EQ(ResolveDataDir(wanted, &error), wanted);
  EXPECT_TRUE(fs::is_directory(wanted));

  // A file where the folder should be.
  fs::path file = tmp.Path() / "file";
  { std::ofstream(file) << "x"; }
  // The parent is a regular file, so no folder can be made below it, whatever rights the tests run
  // with.
  EXPECT_EQ(ResolveDataDir(file / "sub", &error), fs::path());
  EXPECT_NE(error.find("file"), std::string::npos) << error;
  EXPECT_NE(error.find("pass --data DIR"), std::string::npos) << "the error says what to do: " << error;
}

TEST(AppOptions, ParsesSizesAndPlatforms) {
  struct Row {
    const char* text;
    bool ok;
    int w, h;
  };
  constexpr Row kRows[] = {
      {"1280x720", true, 1280, 720}, {"1x1", true, 1, 1},
      {"800X600", false, 0, 0},      {"x720", false, 0, 0},
      {"1280x", false, 0, 0},        {"0x720", false, 0, 0},
      {"-5x720", false, 0, 0},       {"99999x720", false, 0, 0},
      {"12a0x720", false, 0, 0},     {"", false, 0, 0},
  };
  for (const Row& row : kRows) {
    // No accepted size holds -1, so a failed parse that wrote to either variable would show.
    int w = -1, h = -1;
    EXPECT_EQ(ParseSize(row.text, w, h), row.ok) << row.text;
    if (row.ok)
      EXPECT_EQ(std::pair(w, h), std::pair(row.w, row.h)) << row.text;
    else
      EXPECT_EQ(std::pair(w, h), std::pair(-1, -1)) << row.text;  // untouched on failure
  }
  PlatformKind kind = PlatformKind::Desktop;
  EXPECT_TRUE(ParsePlatformKind("iphone", kind));
  EXPECT_EQ(kind, PlatformKind::IPhone);
  EXPECT_TRUE(ParsePlatformKind("android", kind));
  EXPECT_EQ(kind, PlatformKind::Android);
  // Platform names must match in case.
  EXPECT_FALSE(ParsePlatformKind("Android", kind));
  EXPECT_EQ(kind, PlatformKind::Android);
}

}  // namespace
}  // namespace engine
