// The language table: loading at start-up, exact lookups, the scene lookup, and every way the file can fail
// with the messages the log must show.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/build_info.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/services/locale_helper.h"
#include "game/services/localization_manager.h"
#include "services_fixture.h"

namespace game {
namespace {

// The tests drive the language manager as a running game would. UseAssets builds an engine over an
// assets folder, WriteFile puts a language file there, and Start adds the manager and runs frames
// until loading has had its chance. Lookups then go through the static LocaleHelper, while the
// warnings and errors collected by the base fixture show what was logged. The assets folder and
// the file must be in place before Start, because loading happens inside it.
constexpr const char* kFile = R"({"items": [
  {"key": "sc_usp_s1", "value": "Shoot the bottles."},
  {"key": "sc_usp_s2", "value": "Hit the plates.", "note": "ignored"},
  {"key": "sc_usp_s1", "value": "A second text."},
  {"value": "no key"},
  {"key": "sc_usp_s3"}
]})";

class LocalizationTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // An output stream does not create folders, so without this WriteFile would fail silently and
    // tests that need the file would see a missing one.
    std::filesystem::create_directories(dataDir / "assets" / "Locale");
  }
  // An engine whose packaged assets are at `assets`.
  void UseAssets(const std::string& assets) {
    // The old engine goes first. Assigning alone would build the new engine while the old one
    // still existed, since the right-hand side is evaluated before the old value is released.
    engine.reset();
    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    config.assetsDir = assets;
    engine = std::make_unique<engine::Engine>(config);
  }
  std::string Path() const { return (dataDir / "assets" / "Locale" / "locale_en.json").string(); }
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a manager can read it. Binary mode keeps line ends as written.
  void WriteFile(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
  // The returned manager belongs to the current engine's scene, so the tests finish with it before
  // they call UseAssets again.
  LocalizationManager& Start(UrlReader reader = {}) {
    auto& m = engine::Object::Create("LocalizationManager").AddComponent<LocalizationManager>();
    // The reader must be set before the first frame runs, or loading from an address would start
    // without it. The 0.1 s that follow are about six frames, enough for an answer that comes a
    // frame later.
    m.urlReader = std::move(reader);
    Run(0.1f);
    return m;
  }
  void SetUpAssets() { UseAssets((dataDir / "assets").string()); }
};

TEST_F(LocalizationTest, LoadsTheFileAndLooksUpKeysExactly) {
  SetUpAssets();
  WriteFile(kFile);
  EXPECT_EQ(LocaleHelper::TryGetValue("sc_usp_s1"), "") << "no manager yet";
  LocalizationManager& m = Start();
  ASSERT_TRUE(m.ready);
  EXPECT_EQ(m.loadedLanguage, "EN");
  EXPECT_EQ(LocaleHelper::TryGetValue("sc_usp_s1"), "Shoot the bottles.") << "the first text of a key stays";
  EXPECT_EQ(LocaleHelper::TryGetValue("sc_usp_s2"), "Hit the plates.");
  EXPECT_EQ(LocaleHelper::TryGetValue("sc_usp_s3"), "") << "an entry without a value has the empty text";
  // The count covers everything since the test began: the unknown "note" field, the entry without
  // a value and the lookup before there was a manager add no warning.
  EXPECT_EQ(warnings.size(), 2u) << "one for the repeated key, one for the entry without a key";
  EXPECT_TRUE(m.loadedJsonText.empty() && !m.loadedData) << "only the table stays";

  warnings.clear();
  // Only the case of the first letters differs from a key in the table, so a lookup that ignored
  // case would find a text here.
  EXPECT_EQ(LocaleHelper::TryGetValue("SC_usp_s1"), "");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Missing localization for key: SC_usp_s1 and language: EN.");
  // The streamed text is evaluated only when the check fails, so front() is read only when there
  // is a line to show.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LocalizationTest, TheSceneLookupUsesTheLastStageSceneLoaded) {
  SetUpAssets();
  WriteFile(kFile);
  for (const char* name : {"sc_root", "sc_menuMain", "sc_usp_s1", "sc_usp_s2"})
    engine::Scenes::Register(name, [](engine::Scene&) {});
  // The manager is created before any scene loads, and the lookups below still find its table
  // after four loads, so it has to outlive scene changes.
  Start();
  engine::Scenes::LoadNow("sc_root");
  engine::Scenes::LoadNow("sc_menuMain");
  // Drops the two warnings from loading kFile, so that the count below belongs to the lookup
  // alone.
  warnings.clear();
  EXPECT_EQ(LocaleHelper::GetCurrentSceneLocalizationValue(), "");
  EXPECT_EQ(warnings.size(), 1u) << "the empty key is looked up and missing";
  EXPECT_EQ(LocaleHelper::GetSceneLocalizationValue("sc_menuMain"), "");

  // Two stage scenes in a row tell the last from the first: remembering the first would give "Hit
  // the plates." below.
  engine::Scenes::LoadNow("sc_usp_s2");
  engine::Scenes::LoadNow("sc_usp_s1");
  EXPECT_EQ(LocaleHelper::GetCurrentSceneLocalizationValue(), "Shoot the bottles.");
  EXPECT_EQ(LocaleHelper::GetSceneLocalizationValue("sc_usp_s2"), "Hit the plates.");
}

TEST_F(LocalizationTest, AFileThatCannotBeReadLeavesNoTable) {
  // One way for the file to fail, with the starts of the error lines it must log, in order.
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    std::vector<std::string> errors;
  };
  const std::string path = (dataDir / "assets" / "Locale" / "locale_en.json").string();
  // A missing file logs two errors, one for the path and one for the absent text. An empty file
  // can be read, so it logs only the second. Broken JSON and an "items" that is no list share one
  // message.
  const std::vector<Case> cases = {
      {"missing",
       nullptr,
       {"Invalid file path provided to localization manager: " + path,
        "No text available in localization dictionary: " + path}},
      {"empty", "", {"No text available in localization dictionary: " + path}},
      {"not json", "items: none", {"The language file " + path + " cannot be read"}},
      {"not a list", R"({"items": "none"})", {"The language file " + path + " cannot be read"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case keeps the manager of the previous round from answering the
    // lookup.
    SetUpAssets();
    std::filesystem::remove(path);
    if (c.text) WriteFile(c.text);
    errors.clear();
    LocalizationManager& m = Start();
    EXPECT_FALSE(m.ready);
    // Stops here on a different count, since the loop below indexes errors by the expected size.
    ASSERT_EQ(errors.size(), c.errors.size());
    // rfind from position 0 matches only at the start of the line, so further detail may follow
    // the expected text.
    for (size_t i = 0; i < c.errors.size(); ++i) EXPECT_EQ(errors[i].rfind(c.errors[i], 0), 0u) << errors[i];
    EXPECT_EQ(LocaleHelper::TryGetValue("sc_usp_s1"), "");
    EXPECT_EQ(errors.size(), c.errors.size()) << "lookups without a table stay silent";
  }
}

TEST_F(LocalizationTest, AFileWithoutEntriesGivesAnEmptyTable) {
  SetUpAssets();
  WriteFile(R"({"items": []})");
  // An empty list is a valid file: the manager becomes ready, unlike the "not a list" case above.
  EXPECT_TRUE(Start().ready);
  EXPECT_EQ(LocaleHelper::TryGetValue("sc_usp_s1"), "");
}

// On platforms whose assets are an archive address the file comes by web request, a frame later.
TEST_F(LocalizationTest, AnAddressIsFetchedAndAFailedRequestIsUnreadable) {
  UseAssets("jar:file:///app.apk!/assets");
  const std::string url = "jar:file:///app.apk!/assets/Locale/locale_en.json";
  std::string asked;
  LocalizationManager& good = Start([&](const std::string& u) {
    asked = u;
    return UrlAnswer{.text = kFile};
  });
  EXPECT_EQ(asked, url);
  ASSERT_TRUE(good.ready);
  EXPECT_EQ(LocaleHelper::TryGetValue("sc_usp_s2"), "Hit the plates.");

  // A server's error page is valid JSON here, and still no language file.
  UseAssets("jar:file:///app.apk!/assets");
  errors.clear();
  LocalizationManager& failed = Start([&](const std::string&) {
    return UrlAnswer{
        .failed = true, .error = "404", .text = R"({"items": [{"key": "sc_usp_s1", "value": "Not Found"}]})"};
  });
  EXPECT_FALSE(failed.ready);
  // The same pair of errors as for a missing local file, with the first worded for an address. The
  // failed flag decides, although the text alone would have loaded.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "Invalid URL file path provided to localization manager: " + url);
  EXPECT_EQ(errors[1], "No text available in localization dictionary: " + url);
}

TEST_F(LocalizationTest, AnotherLanguageWithoutAFileFallsBackToEnglish) {
  SetUpAssets();
  WriteFile(kFile);
  // Start is not used here, because its frames would load the default language before the test
  // asks for "DE".
  auto& m = engine::Object::Create("LocalizationManager").AddComponent<LocalizationManager>();
  EXPECT_EQ(m.GetPathForLocale("DE"), (dataDir / "assets" / "Locale" / "locale_de.json").string());
  m.StartRoutine(m.LoadJsonLanguageData("DE"));  // reading a local file takes no frame
  // Only the missing German file is reported. The "No text available" line does not follow,
  // because the English file supplies the text.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Invalid file path provided to localization manager: " + m.GetPathForLocale("DE"));
  EXPECT_EQ(m.loadedLanguage, "EN");
  EXPECT_EQ(m.GetTextForKey("sc_usp_s1"), "Shoot the bottles.");
}

// The language file the game ships: it reads without a warning, and every key names a stage scene.
TEST_F(LocalizationTest, TheShippedLanguageFileLoadsCleanly) {
  UseAssets((engine::BuildSourceDir() / "assets").string());
  const LocalizationManager& m = Start();
  ASSERT_TRUE(m.ready);
  EXPECT_TRUE(errors.empty() && warnings.empty()) << (errors.empty() ? warnings.front() : errors.front());
  // A file without entries also makes the manager ready, and the loop below would then pass
  // without checking anything.
  ASSERT_FALSE(m.localizedDictionary->empty());
  for (const auto& [key, text] : *m.localizedDictionary) {
    EXPECT_EQ(key.rfind("sc_", 0), 0u) << key;
    EXPECT_FALSE(text.empty()) << key;
  }
  EXPECT_FALSE(LocaleHelper::TryGetValue("sc_usp_j15").empty()) << "the first stage has its briefing";
}

}  // namespace
}  // namespace game
