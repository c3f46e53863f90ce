// Save values, the date-time spelling, save files on storage and stored preferences, and storage that
// refuses to write.
#include "engine/storage/save_file.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/storage/preferences.h"
#include "engine_fixture.h"
#include "storage/file_size_limit.h"

namespace engine {
namespace {

// Checks the typed values of a save, their text form, the files they are stored in and the
// preferences kept the same way, including what happens when a file is damaged or cannot be
// written. Values go into a map, are encoded and stored, and are then opened again from disk and
// compared. The file tests share a temporary folder made for each test, and the failure tests add
// a helper that stores one save, has a second refused and expects the first unchanged.
TEST(SaveValue, TypedReadsRefuseOtherTypesAndValuesThatDoNotFit) {
  int32_t i = 7;
  float f = 0.0f;
  bool b = false;
  std::string s;
  DateTime t;
  EXPECT_FALSE(SaveValue::Int(int64_t(1) << 40).Get(i));
  EXPECT_EQ(i, 7);
  EXPECT_TRUE(SaveValue::Int(-5).Get(i));
  EXPECT_EQ(i, -5);
  EXPECT_FALSE(SaveValue::Float(1.5).Get(i));
  EXPECT_TRUE(SaveValue::Int(3).Get(f));  // a whole number is a float too
  EXPECT_FLOAT_EQ(f, 3.0f);
  EXPECT_FALSE(SaveValue::Float(1e300).Get(f));
  EXPECT_FALSE(SaveValue::Int(1).Get(b));
  EXPECT_FALSE(SaveValue::Bool(true).Get(s));
  EXPECT_FALSE(SaveValue::Text("money").Get(t));
  EXPECT_FALSE(SaveValue().Get(i));
  EXPECT_EQ(SaveValue::List().Find("a"), nullptr);
}

TEST(SaveValue, MapsKeepTheirOrderAndReplaceInPlace) {
  SaveValue map = SaveValue::Map();
  // Setting b again changes its value to 3 but leaves it at index 0, so the map still has two
  // entries.
  map.Set("b", SaveValue::Int(1));
  map.Set("a", SaveValue::Int(2));
  map.Set("b", SaveValue::Int(3));
  ASSERT_EQ(map.Size(), 2u);
  EXPECT_EQ(map.KeyAt(0), "b");
  int32_t v = 0;
  EXPECT_TRUE(map.Find("b")->Get(v));
  EXPECT_EQ(v, 3);
}

TEST(SaveTime, SpellingComesBackToTheTickAndRefusesImpossibleDates) {
  // A tick is a ten-millionth of a second, so 1234567 ticks are exactly the seven decimals
  // .1234567. The day exists only because 2024 is a leap year.
  const DateTime t{DateTime::FromCivil(2024, 2, 29, 23, 59, 58).ticks + 1234567};
  EXPECT_EQ(FormatSaveTime(t), "2024-02-29T23:59:58.1234567");
  DateTime back;
  ASSERT_TRUE(ParseSaveTime(FormatSaveTime(t), back));
  EXPECT_EQ(back, t);
  ASSERT_TRUE(ParseSaveTime(FormatSaveTime(DateTime{}), back));
  EXPECT_EQ(back, DateTime{});
  // In turn: a day missing from that year, month 13, hour 24, no fraction, a space in place of the
  // T, year 0, a letter among the digits, and nothing at all.
  for (const char* bad : {"2023-02-29T00:00:00.0000000", "2024-13-01T00:00:00.0000000",
                          "2024-01-01T24:00:00.0000000", "2024-01-01T00:00:00", "2024-01-01 00:00:00.0000000",
                          "0000-01-01T00:00:00.0000000", "2024-01-01T00:00:0x.0000000", ""})
    EXPECT_FALSE(ParseSaveTime(bad, back)) << bad;
}

class SaveFileTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder;
    // removing it first clears what an earlier process with the same id left.
    dir = std::filesystem::temp_directory_path() / ("polvar_savefile_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    EngineTest::TearDown();
  }
  void Write(const std::filesystem::path& p, const std::string& bytes) {
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before the caller opens it.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::filesystem::path dir;
};

TEST_F(SaveFileTest, StoredImageOpensAsItWasWritten) {
  SaveFile file(dir / "a.sgf");
  SaveValue list = SaveValue::List();
  list.Add(SaveValue::Float(0.25));
  // Quotes need escaping in the text form, and the last three bytes are one UTF-8 character; both
  // must come back unchanged.
  list.Add(SaveValue::Text("\"quoted\" \xE2\x9C\x93"));
  file.Set("list", list);
  file.Set("when", SaveValue::Time(DateTime::FromCivil(2026, 1, 2, 3, 4, 5)));
  file.Set("flag", SaveValue::Bool(true));
  ASSERT_TRUE(file.Store());
  // The store writes beside the target under this name first, so its absence shows that the
  // finished file has taken its place.
  EXPECT_FALSE(std::filesystem::exists(dir / "a.sgf.tmp"));

  SaveFile opened(dir / "other");
  std::string error;
  ASSERT_TRUE(SaveFile::Open(dir / "a.sgf", opened, error)) << error;
  // Comparing the encoded text covers every value, its type as spelled and the order of keys in
  // one step.
  EXPECT_EQ(opened.Encode(), file.Encode());
  EXPECT_EQ(opened.Root().KeyAt(0), "list");

  // Whole fractions stay fractions, and a negative zero keeps its sign, however often they are stored.
  SaveFile whole(dir / "whole.sgf");
  // Written as a bare 2, this would read back as a whole number and lose its kind.
  whole.Set("two", SaveValue::Float(2.0));
  whole.Set("zero", SaveValue::Float(-0.0));
  ASSERT_TRUE(whole.Store());
  ASSERT_TRUE(SaveFile::Open(dir / "whole.sgf", opened, error)) << error;
  EXPECT_EQ(opened.Find("two")->GetKind(), SaveValue::Kind::Float);
  double zero = 0.0;
  ASSERT_TRUE(opened.Find("zero")->Get(zero));
  // The sign bit is asked for because -0.0 == 0.0 is true and a plain comparison would miss a lost
  // sign.
  EXPECT_TRUE(std::signbit(zero));
  EXPECT_EQ(opened.Encode(), whole.Encode());
}

TEST(SaveFileDecode, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValueInMapsLargeAndSmall) {
  // With 3 members the text is k0, k1, k2 and then k1 again as -1: the size stays 3, k1 stays at
  // index 1 with -1, and k2 is still last. The run with 200 expects the same of a large map.
  for (int members : {3, 200}) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += fmt::format("\"k{}\":{},", i, i);
    text += "\"k1\":-1}";
    SaveValue root;
    std::string error;
    ASSERT_TRUE(SaveFile::Decode(text, root, error)) << error;
    ASSERT_EQ(root.Size(), size_t(members)) << members;
    EXPECT_EQ(root.KeyAt(1), "k1");
    int64_t value = 0;
    EXPECT_TRUE(root.ValueAt(1).Get(value));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(root.KeyAt(members - 1), fmt::format("k{}", members - 1));
  }
}

TEST_F(SaveFileTest, AbsentFileOpensEmptyAndDamagedFilesAreErrors) {
  SaveFile opened(dir / "x");
  std::string error;
  // A file that does not exist is a fresh start, not an error; only a file that is there but
  // unreadable fails.
  EXPECT_TRUE(SaveFile::Open(dir / "absent.sgf", opened, error));
  EXPECT_EQ(opened.Root().Size(), 0u);

  // Nesting this deep could exhaust the stack of a parser that recurses without a limit; it must
  // be refused with an error.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& bad :
       {std::string("{\"a\": 1"), std::string("[1, 2]"), std::string(""), std::string("{\"a\": 1} trailing"),
        std::string("{\"a\": \"\xff\"}"), "{\"a\": " + deep + "}"}) {
    Write(dir / "bad.sgf", bad);
    // Cleared each time, so a message left from the case before cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(SaveFile::Open(dir / "bad.sgf", opened, error)) << bad.substr(0, 40);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(opened.Root().Size(), 0u);
  }
}

TEST_F(SaveFileTest, FailedStoreIsLoggedAndLeavesTheOldFile) {
  SaveFile missingFolder(dir / "no_such_folder" / "a.sgf");
  missingFolder.Set("k", SaveValue::Int(1));
  EXPECT_FALSE(missingFolder.Store());
  EXPECT_TRUE(LoggedErrorContaining("not stored"));

  Write(dir / "kept.sgf", "{\"k\":1}");
  std::filesystem::create_directory(dir / "kept.sgf.tmp");  // the temporary file cannot be made
  SaveFile blocked(dir / "kept.sgf");
  blocked.Set("k", SaveValue::Int(2));
  EXPECT_FALSE(blocked.Store());
  std::ifstream in(dir / "kept.sgf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"k\":1}");
}

TEST_F(SaveFileTest, PreferencesPersistFallBackOnOtherTypesAndDeleteAll) {
  const auto path = dir / "prefs.json";
  {
    // This object is gone before the next one opens the path, so the values read below come from
    // the file.
    Preferences prefs(path);
    EXPECT_TRUE(prefs.SetInt("MY_REWARD_KEY", 3));
    EXPECT_TRUE(prefs.SetString("IS_SHOT_TARGET_TODAY", "2026-01-01"));
    EXPECT_TRUE(prefs.SetFloat("f", 0.5f));
  }
  Preferences prefs(path);
  EXPECT_EQ(prefs.GetInt("MY_REWARD_KEY"), 3);
  EXPECT_EQ(prefs.GetString("IS_SHOT_TARGET_TODAY"), "2026-01-01");
  EXPECT_FLOAT_EQ(prefs.GetFloat("f"), 0.5f);
  EXPECT_EQ(prefs.GetInt("IS_SHOT_TARGET_TODAY", -1), -1);
  EXPECT_TRUE(prefs.DeleteKey("f"));
  // A new object on the same path sees the deletion while the first still lives, so DeleteKey
  // writes at once.
  EXPECT_FALSE(Preferences(path).HasKey("f"));
  EXPECT_TRUE(prefs.DeleteAll());
  EXPECT_FALSE(prefs.HasKey("MY_REWARD_KEY"));
  EXPECT_FALSE(std::filesystem::exists(path));

  Write(path, "{\"MY_REWARD_KEY\": 3");
  Preferences damaged(path);
  EXPECT_FALSE(damaged.HasKey("MY_REWARD_KEY"));
  EXPECT_TRUE(LoggedErrorContaining("damaged"));
  // The damaged file is kept aside, and the preferences go on from empty.
  std::filesystem::path kept = path;
  kept += Preferences::kDamagedSuffix;
  std::ifstream in(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"MY_REWARD_KEY\": 3");
  EXPECT_TRUE(damaged.SetInt("MY_REWARD_KEY", 1));
  EXPECT_EQ(Preferences(path).GetInt("MY_REWARD_KEY"), 1);

  // Values of the wrong type or out of an int's range fall back instead of being read.
  Write(path, "{\"big\": 1e12, \"text\": \"3\", \"list\": [1]}");
  // 1e12 is beyond the largest 32-bit int, about 2.1e9, and the text "3" is not parsed into a
  // number; each read gives its fallback.
  Preferences odd(path);
  EXPECT_EQ(odd.GetInt("big", -1), -1);
  EXPECT_EQ(odd.GetInt("text", -1), -1);
  EXPECT_EQ(odd.GetInt("list", -1), -1);
  EXPECT_EQ(odd.GetString("list", "none"), "none");
}

// A data folder that refuses writes, or a disk that fills up, fails the store with an error that says what
// to do, and the file stored before stays whole.
class StorageFailureTest : public SaveFileTest {
 protected:
  void TearDown() override {
    // Gives the owner full access again in case a test ended with the folder read-only, because
    // the base class then deletes it.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    SaveFileTest::TearDown();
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
    second.Set("padding", SaveValue::Text(std::string(size_t{64} * 1024, 'x')));
    // Dropped here so that the messages checked below can only come from the refused store.
    errors.clear();
    refuse([&] { EXPECT_FALSE(second.Store()); });
    EXPECT_EQ(Bytes(path), stored);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    EXPECT_TRUE(LoggedErrorContaining("the last stored save stands"));
    EXPECT_TRUE(LoggedErrorContaining("Make room on the disk, or let this user write to the folder"));
  }
};

TEST_F(StorageFailureTest, AFullDiskFailsTheStoreAndKeepsTheStoredFile) {
  ExpectRefusedStoreKeepsTheOld(dir / "SaveFile.sgf", [](auto&& store) {
    // The limit ends with this scope, so it binds only during the store and not while the helper
    // reads the files back.
    testing::FileSizeLimit full(1024);
    store();
  });
  // Preferences stored on a full disk keep their last stored values too.
  Preferences prefs(dir / "preferences.json");
  ASSERT_TRUE(prefs.SetInt("kept", 1));
  {
    // Four bytes are too few for any preferences file with a key in it, so the write fails
    // partway.
    testing::FileSizeLimit full(4);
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
    // Execute permission stays, since without it the files inside could not be reached at all;
    // only creating and replacing entries is barred.
    std::filesystem::permissions(dir,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  };
  const auto writable = [&] { std::filesystem::permissions(dir, std::filesystem::perms::owner_all); };
  readOnly();
  // Tries to create a file instead of asking for the user id: if that works, permissions do not
  // bind this user and the rest is skipped. The probe is removed after access is back, and
  // removing one that was never made is no error.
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
