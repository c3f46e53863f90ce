// A data folder that refuses writes, or a disk that fills up, fails the store with an error that says what
// to do, and the file stored before stays whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine_fixture.h"
#include "storage/file_size_limit.h"

namespace engine {
namespace {

using testing::FileSizeLimit;

class StorageFailureTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("polvar_storage_failure_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(dir);
    EngineTest::TearDown();
  }
  static std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A stored save, then a bigger one that storage refuses: the first must stand, with nothing left beside.
  void ExpectRefusedStoreKeepsTheOld(const std::filesystem::path& path, auto&& refuse) {
    SaveFile first(path);
    first.Set("money", SaveValue::Int(1234));
    ASSERT_TRUE(first.Store());
    const std::string stored = Bytes(path);
    SaveFile second(path);
    second.Set("money", SaveValue::Int(99));
    second.Set("padding", SaveValue::Text(std::string(64 * 1024, 'x')));
    errors.clear();
    refuse([&] { EXPECT_FALSE(second.Store()); });
    EXPECT_EQ(Bytes(path), stored);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    EXPECT_TRUE(LoggedErrorContaining("the last stored save stands"));
    EXPECT_TRUE(LoggedErrorContaining("Make room on the disk, or let this user write to the folder"));
  }

  std::filesystem::path dir;
};

TEST_F(StorageFailureTest, AFullDiskFailsTheStoreAndKeepsTheStoredFile) {
  ExpectRefusedStoreKeepsTheOld(dir / "SaveFile.sgf", [](auto&& store) {
    FileSizeLimit full(1024);
    store();
  });
  // Preferences stored on a full disk keep their last stored values too.
  Preferences prefs(dir / "preferences.json");
  ASSERT_TRUE(prefs.SetInt("kept", 1));
  {
    FileSizeLimit full(4);
    EXPECT_FALSE(prefs.SetString("lost", std::string(100, 'y')));
  }
  EXPECT_TRUE(LoggedErrorContaining("The preferences were not stored"));
  EXPECT_EQ(Preferences(dir / "preferences.json").GetInt("kept"), 1);
}

TEST_F(StorageFailureTest, AFolderThatCannotBeWrittenFailsTheStoreAndKeepsTheStoredFile) {
  // A folder named where a file stands cannot be written by anyone, root included.
  std::ofstream(dir / "plain_file") << "x";
  SaveFile inFile(dir / "plain_file" / "SaveFile.sgf");
  inFile.Set("money", SaveValue::Int(1));
  EXPECT_FALSE(inFile.Store());
  EXPECT_TRUE(LoggedErrorContaining((dir / "plain_file").string()));

  // A folder without write permission, where permissions bind (not for root, who writes anyway).
  const auto readOnly = [&] {
    std::filesystem::permissions(dir,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  };
  const auto writable = [&] { std::filesystem::permissions(dir, std::filesystem::perms::owner_all); };
  readOnly();
  const bool bound = !std::ofstream(dir / "probe");
  writable();
  std::filesystem::remove(dir / "probe");
  if (!bound)
    GTEST_SKIP() << "this user writes to folders without write permission (root), so only the case "
                    "of a folder where a file stands ran";
  ExpectRefusedStoreKeepsTheOld(dir / "SaveFile.sgf", [&](auto&& store) {
    readOnly();
    store();
    writable();
  });
}

}  // namespace
}  // namespace engine
