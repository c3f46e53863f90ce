// The boot from the boot scene to the menu, and the scene switches behind the fade that follow it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_subsystem.h"
#include "engine/platform/screen.h"
#include "engine/render/quality.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/services/online_services.h"
#include "engine/tween/tween_subsystem.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/core/scene_names.h"
#include "game/core/screen_transition.h"
#include "game/core/services_initialization.h"
#include "game/data/stage_orders.h"
#include "game/economy/store_offers.h"
#include "game/economy/top_bar.h"
#include "game/services/music_manager.h"
#include "state_fixture.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A start-up that ends when the test says so.
class HeldOnlineServices final : public engine::OnlineServices {
 public:
  // Initialize hands out this same object, so what a test writes here is what the boot sees.
  std::shared_ptr<engine::OnlineStartup> startup = std::make_shared<engine::OnlineStartup>();
  std::shared_ptr<const engine::OnlineStartup> Initialize() override { return startup; }
};

// Counts the boot's OnLoadDataCompleted, as the notification manager would hear it.
class LoadListener : public engine::Component {
 public:
  // Counted and not just flagged, so that a second notification fails the test as well.
  int heard = 0;
  void OnStart() override {
    // Relies on the manager's Instance() being set by the time OnStart runs.
    GlobalGameManager::Instance()->OnLoadDataCompleted.Subscribe<&LoadListener::Heard>(this);
  }
  void Heard() { ++heard; }
};

// Runs a switch routine on its own object, as the menu and the stage controller do.
class SwitchCaller : public engine::Component {};

ScreenTransition& AddTransition(engine::Object& o, const char* show, const char* hide, bool shown) {
  auto& t = o.AddComponent<ScreenTransition>();
  t.showTrigger = show;
  t.hideTrigger = hide;
  t.startShown = shown;
  return t;
}

// Builds the boot scene in code, registered as "sc_root". The handles between its parts are linked
// here by hand; a part that a test reaches through the manager or the music has to be linked too.
void BuildTestRoot(engine::Scene& s) {
  // No handle to this object is set here, yet ExpectBootToTheMenu expects
  // manager.temporaryListener to hold one after the boot, so the game's own code has to find it.
  engine::Object& temp = s.CreateObject("TempListener");
  temp.SetLabel("TempListener");
  temp.AddComponent<engine::AudioListener>();
  auto& services = s.CreateObject("ServicesInitialization").AddComponent<ServicesInitialization>();
  auto& manager = s.CreateObject("GlobalGameManager").AddComponent<GlobalGameManager>();
  services.globalGameManager = engine::Handle<GlobalGameManager>(manager);
  manager.servicesInitializer = engine::Handle<ServicesInitialization>(services);
  engine::Object& splash = s.CreateObject("Splash");
  manager.splashTransitionGO = engine::Handle<engine::Object>(splash);
  // Splash and loading bar start shown and the fade starts hidden. The tests can therefore see the
  // first two go away, and read from the fade's last trigger which way it went.
  manager.splashTransition =
      engine::Handle<ScreenTransition>(AddTransition(splash, "Active", "Inactive", true));
  manager.loadingBarTransition =
      engine::Handle<ScreenTransition>(AddTransition(s.CreateObject("Bar"), "Active", "Inactive", true));
  manager.generalTransition =
      engine::Handle<ScreenTransition>(AddTransition(s.CreateObject("Fade"), "fadeIn", "fadeOut", false));
  manager.loadingText =
      engine::Handle<engine::Text>(s.CreateObject("LoadingText").AddComponent<engine::Text>());
  manager.loadingBar =
      engine::Handle<engine::Slider>(s.CreateObject("Slider").AddComponent<engine::Slider>());
  s.CreateObject("LoadListener").AddComponent<LoadListener>();
  manager.menuIAP = engine::Handle<MenuIAP>(s.CreateObject("MenuIAP").AddComponent<MenuIAP>());
  engine::Object& barObject = s.CreateObject("TopBar");
  auto& bar = barObject.AddComponent<TopBar>();
  bar.txt_Money =
      engine::Handle<engine::Text>(barObject.CreateChild("txt_Money").AddComponent<engine::Text>());
  engine::Object& musicObject = s.CreateObject("MusicManager");
  auto& music = musicObject.AddComponent<MusicManager>();
  music.audioSrc = engine::Handle<engine::AudioSource>(musicObject.AddComponent<engine::AudioSource>());
  // 4410 zero samples at 44100 a second: a tenth of a second of silence.
  music.music_loop1 = engine::AudioClip::Make("music_loop1", std::vector<float>(4410, 0.0f), 1, 44100);
  // Boss music needs an entry to play; the same clip serves, since the tests look at the music
  // flags and not at the sound.
  music.music_bossArray = {music.music_loop1};
}

// Runs the boot frame by frame in the engine of StateTest. SetUp puts the held services and the
// test scenes in place, Boot ends the start-up, and `lines` and `errors` collect the log for the
// checks at the end.
class BootTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine->AddSubsystem<engine::AudioSubsystem>(engine::AudioOutput::Silent);  // music plays, unheard
    engine->AddSubsystem<engine::TweenSubsystem>();  // the fades of the music and the screens
    auto services = std::make_unique<HeldOnlineServices>();
    // Taken before the move below, after which `services` is empty; the tests end the start-up
    // through this pointer.
    startup = services->startup;
    engine::OnlineServices::Set(std::move(services));
    engine::Scenes::Register("sc_root", BuildTestRoot);
    // These scenes hold nothing but a listener, enough to show that the boot scene's temporary one
    // gives way to it.
    auto scene = [](engine::Scene& s) { s.CreateObject("Listener").AddComponent<engine::AudioListener>(); };
    for (const char* name : {"sc_menuMain", "sc_usp_s33", "sc_usp_s34", "sc_usp_BONUS_1", "sc_m590_WAVES"})
      engine::Scenes::Register(name, scene);
    // An error line goes into both lists, so Logged finds it and the checks for an empty `errors`
    // fail on it.
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    // The base is torn down first, while the services from SetUp are still in place.
    StateTest::TearDown();
    engine::OnlineServices::Set(nullptr);
  }
  // Loads the boot scene and lets the start-up end after a few frames.
  GlobalGameManager& Boot(bool servicesSucceed = true) {
    // The first three frames run with the start-up still open, so the boot has to wait for it. The
    // outcome is then written between two frames, and the boot never sees `done` without its
    // result and reason. The manager must exist by the end, as the returned reference comes from
    // Instance().
    engine::Scenes::LoadAsync("sc_root");
    RunFrames(3);
    startup->succeeded = servicesSucceed;
    startup->error = servicesSucceed ? "" : "no network";
    startup->done = true;
    RunFrames(30);
    return *GlobalGameManager::Instance().Get();
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(kFrame);
  }
  void RunGameSeconds(float seconds) {
    // Runs whole frames, so the time can pass `seconds` by up to about a frame. It counts frame
    // time, which is game time only while the time scale is 1.
    for (float t = 0.0f; t < seconds; t += kFrame) engine->Frame(kFrame);
  }
  // Empty when no scene is active, so a comparison fails with a message instead of following a
  // null pointer.
  std::string Active() const { return engine::Scenes::Active() ? engine::Scenes::Active()->Name() : ""; }
  // For use once the boot scene is loaded, since the object comes from BuildTestRoot.
  int Heard() { return engine::FindByName("LoadListener")->GetComponent<LoadListener>()->heard; }
  // The whole line has to match; a text inside a longer line does not count.
  bool Logged(const std::string& text) const {
    for (auto& l : lines)
      if (l == text) return true;
    return false;
  }

  void ExpectBootToTheMenu(bool succeed);

  std::shared_ptr<engine::OnlineStartup> startup;
  std::vector<std::string> lines;
};

// One list of checks for both outcomes of the start-up: a failure may change nothing but the two
// log lines that report it.
void BootTest::ExpectBootToTheMenu(bool succeed) {
  globalVar.money = 1234;
  ASSERT_TRUE(globalVar.SaveGameAll());  // the last run's save
  // The balance leaves memory again, so the "1,234" checked below can only come from the file.
  globalVar.SetDefaults();
  GlobalGameManager& manager = Boot(succeed);
  EXPECT_EQ(Active(), "sc_menuMain");
  EXPECT_FALSE(manager.isLoadingFromRoot);
  EXPECT_EQ(Heard(), 1) << "OnLoadDataCompleted once, heard by a handler added in the first frame";
  EXPECT_EQ(engine::Screen::TargetFrameRate(), 60);
  EXPECT_FALSE(manager.splashTransition->Shown());
  EXPECT_FALSE(manager.loadingBarTransition->Shown());
  EXPECT_FALSE(manager.loadingText->GetObject().ActiveSelf());
  ASSERT_TRUE(manager.temporaryListener);
  EXPECT_FALSE(manager.temporaryListener->ActiveSelf()) << "the menu brought its own listener";
  EXPECT_EQ(globalVar.customErrorCorruptSaveFileDescription, "lastChallengePlayedTimestamp");
  EXPECT_TRUE(globalVar.gameSuccessfullyLoaded);
  EXPECT_EQ(TopBar::Instance()->txt_Money->text, "1,234") << "the bar shows the loaded balance";
  EXPECT_TRUE(manager.menuIAP->isReadyToUse) << "the store was made ready with the loaded state";
  EXPECT_TRUE(MusicManager::Instance()->isMenuMusicPlaying);
  // Both directions are checked: the lines must appear on failure and be absent on success. As
  // `errors` must be empty too, the failure has to be logged below the error level.
  EXPECT_EQ(Logged("FAILED TO INITIALIZE NORVEL SERVICES"), !succeed);
  EXPECT_EQ(Logged("no network"), !succeed);
  // The message is built only when the check fails, and then `errors` has a first entry.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BootTest, BootsToTheMenuOnceTheServicesHaveStarted) { ExpectBootToTheMenu(true); }

TEST_F(BootTest, BootsAlikeWhenTheServicesFail) { ExpectBootToTheMenu(false); }

TEST_F(BootTest, TheOutcomeNeverArrivesInTheFirstFrame) {
  startup->done = startup->succeeded = true;  // a start-up that is over at once
  engine::Scenes::LoadAsync("sc_root");
  // Steps one frame at a time, at most ten, and stops in the frame where the manager first exists.
  // A notification sent at once would already be counted there, before other handlers had a chance
  // to subscribe.
  for (int i = 0; i < 10 && !GlobalGameManager::Instance(); ++i) RunFrames(1);
  ASSERT_TRUE(GlobalGameManager::Instance());
  EXPECT_EQ(Heard(), 0);
  RunFrames(30);
  EXPECT_EQ(Heard(), 1);
  EXPECT_EQ(Active(), "sc_menuMain");
}

TEST_F(BootTest, WithSoundAndMusicOffTheEndIsSilent) {
  // The save holds just these two keys, so the test also needs the load to accept a file without
  // the others.
  WriteFile(R"({"isAudioCanBePlayed": false, "isMusicCanBePlayed": false})");
  Boot();
  EXPECT_FALSE(globalVar.isAudioCanBePlayed);
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
  EXPECT_FALSE(MusicManager::Instance()->isMusicPlaying);
}

TEST_F(BootTest, ADamagedSaveStopsTheBootOnTheLoadingScreen) {
  WriteFile("{ this is not a save");
  GlobalGameManager& manager = Boot();
  // Another second on top of Boot's frames, so that a late switch to the menu would still show.
  RunFrames(60);
  EXPECT_EQ(Active(), "sc_root");
  EXPECT_EQ(Heard(), 0);
  EXPECT_TRUE(manager.isLoadingFromRoot);
  EXPECT_EQ(manager.loadingText->text, "Loading saveFile...");
  EXPECT_TRUE(manager.splashTransition->Shown());
  EXPECT_FALSE(manager.menuIAP->isReadyToUse);
  // Not being active is not enough: the menu must not have been loaded at all.
  EXPECT_FALSE(engine::Scenes::Find("sc_menuMain"));
}

TEST_F(BootTest, PlayTimeAddsGameTimeToTheSavedTotalAndMarksOneMilestoneOfEachKindASecond) {
  GlobalGameManager& manager = Boot();
  // Set after the boot, so the load cannot overwrite it. Twenty minutes are 1200 seconds, and the
  // total must be 1200 plus the session's time.
  manager.totalPlayTimeAtLaunch = 20 * 60.0f;  // as if the save held twenty minutes
  RunGameSeconds(1.05f);
  EXPECT_GT(manager.sessionPlayTime, 1.0f);
  EXPECT_FLOAT_EQ(globalVar.totalPlayTime, 20 * 60.0f + manager.sessionPlayTime);
  EXPECT_EQ(globalVar.masterProgressionEventCounterAfter15, 2);
  // Together with the 1.05 seconds above this makes 15.05, just past the fifteenth second. At one
  // step a second the first counter needs that long to reach 15, while the second must stay at the
  // 2 it had after the first second.
  RunGameSeconds(14.0f);
  EXPECT_EQ(globalVar.masterProgressionEventCounterFirst15, 15);
  EXPECT_EQ(globalVar.masterProgressionEventCounterAfter15, 2);

  const float before = globalVar.totalPlayTime;
  engine::Time::SetScale(0.0f);
  // Ten seconds of frames at scale 0. The totals are compared exactly, since not even a small
  // amount may be added.
  RunFrames(600);
  EXPECT_EQ(globalVar.totalPlayTime, before) << "time in pause does not count";
}

TEST_F(BootTest, ASavedQualityLevelIsAppliedOnlyWhenItDiffers) {
  const int before = engine::Quality::Level();
  // A level other than the current one, 1 for 0 and 0 for the rest; with the same level the test
  // could not tell whether the saved one was applied.
  const int saved = before == 0 ? 1 : 0;
  WriteFile(R"({"qualitySetting": )" + std::to_string(saved) + "}");
  Boot();
  EXPECT_EQ(engine::Quality::Level(), saved);
  // The level is not part of the fixture's state, so it is put back for the tests that follow.
  engine::Quality::SetLevel(before);
}

// A developer start: the manager of a stage scene boots, and the boot scene comes in beside it.
TEST_F(BootTest, AManagerOutsideTheBootSceneLoadsItBesideItsOwnScene) {
  // Takes the place of the plain scene that SetUp registered under this name.
  engine::Scenes::Register("sc_usp_s34", [](engine::Scene& s) {
    s.CreateObject("GlobalGameManager").AddComponent<GlobalGameManager>();
  });
  engine::Scenes::LoadAsync("sc_usp_s34");
  // Boot is not used and the start-up is never marked as done, so this path has to finish without
  // waiting for the services.
  RunFrames(30);
  GlobalGameManager* manager = GlobalGameManager::Instance().Get();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->GetObject().Name(), "GlobalGameManager");
  EXPECT_TRUE(engine::Scenes::Find("sc_root"));
  EXPECT_EQ(Active(), "sc_usp_s34") << "the starting scene stays active";
  EXPECT_EQ(globalVar.stageIndex, StageIndexOf("usp", "s34"));
  EXPECT_FALSE(manager->isLoadingFromRoot);
  EXPECT_EQ(Heard(), 0) << "no save load, so no OnLoadDataCompleted";
  EXPECT_FALSE(globalVar.gameSuccessfullyLoaded);
}

// ---- scene switches ----

TEST_F(BootTest, SwitchesWaitInGameTimeThenLoadBehindTheFade) {
  struct Row {
    const char* from;
    const char* to;
    float wait;
  };
  // The rows form a chain: each starts in the scene where the one before ended, so their order
  // matters.
  constexpr Row kRows[] = {
      {"sc_menuMain", "sc_usp_s33", 1.0f},      // LoadLevel
      {"sc_usp_s33", "sc_usp_s33", 1.0f},       // ResetCurrent
      {"sc_usp_s33", "sc_usp_s34", 0.5f},       // UnloadAndLoadNext, the next stage
      {"sc_usp_s34", "sc_usp_BONUS_1", 0.5f},   // ... a bonus stage
      {"sc_usp_BONUS_1", "sc_menuMain", 1.0f},  // ... back to the menu
  };
  GlobalGameManager& manager = Boot();
  MusicManager& music = *MusicManager::Instance().Get();
  // Boss music is set playing so that the last row, back to the menu, has something to stop.
  music.StopMusic();
  music.PlayMusic_Boss();
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    SCOPED_TRACE(::testing::Message() << row.from << " to " << row.to);
    ASSERT_EQ(Active(), row.from);
    // The caller lives in the scene that goes, as the stage controller does.
    auto& caller = engine::Scenes::Active()->CreateObject("caller").AddComponent<SwitchCaller>();
    // The row's position picks the routine: the first two rows have their own, the rest share
    // UnloadAndLoadNext.
    if (i == 0)
      caller.StartRoutine(manager.LoadLevel(row.to));
    else if (i == 1)
      caller.StartRoutine(manager.ResetCurrent(row.to));
    else
      caller.StartRoutine(manager.UnloadAndLoadNext(row.from, row.to));
    // No frame has run since StartRoutine, so the fade must begin in the routine's first step,
    // before its wait.
    EXPECT_EQ(manager.generalTransition->LastTrigger(), "fadeIn");
    const size_t started = manager.scenesLoading.size();
    // The two runs bracket the wait: for 1.0 the load must begin between 0.9 and 1.1 seconds, for
    // 0.5 between 0.4 and 0.6.
    RunGameSeconds(row.wait - 0.1f);
    EXPECT_EQ(manager.scenesLoading.size(), started) << "still waiting";
    RunGameSeconds(0.2f);
    // Measured against the count at the start, so entries from earlier rows do not matter. When
    // sc_usp_s33 reloads itself the active name is the same before and after, and this count is
    // what proves the reload.
    EXPECT_EQ(manager.scenesLoading.size(), started + 2) << "one unload and one load";
    RunFrames(30);
    EXPECT_EQ(Active(), row.to);
    EXPECT_EQ(manager.generalTransition->LastTrigger(), "fadeOut");
    // An old scene left loaded would make it three.
    EXPECT_EQ(engine::Scenes::LoadedCount(), 2) << "the boot scene and the new one";
  }
  EXPECT_FALSE(music.isBossMusicPlaying) << "the way back to the menu stops boss music";
  EXPECT_TRUE(music.isMenuMusicPlaying);
  EXPECT_TRUE(errors.empty());
}

TEST_F(BootTest, EveryLoadSetsTheStageIndexFromTheNameAndResetsThePitch) {
  GlobalGameManager& manager = Boot();
  auto& caller = engine::Object::Create("caller").AddComponent<SwitchCaller>();
  // The caller starts three switches in a row and must outlive the scenes they unload, as its
  // routines would otherwise end with it.
  caller.GetObject().MakePersistent();
  engine::AudioSource* music = MusicManager::Instance()->audioSrc.Get();

  // Values that no check below expects, so passing means that the load itself wrote the new ones.
  globalVar.stageIndex = 5;
  music->pitch = 0.8f;
  globalVar.defaultPitchModifier = 0.6f;
  caller.StartRoutine(manager.LoadLevel("sc_usp_s33"));
  // One second of waiting and half a second for the load; the later switches wait 0.5 and get 1.0
  // in all.
  RunGameSeconds(1.5f);
  EXPECT_EQ(globalVar.stageIndex, StageIndexOf("usp", "s33"));
  EXPECT_EQ(music->pitch, 1.0f);
  EXPECT_EQ(globalVar.defaultPitchModifier, 1.0f);

  caller.StartRoutine(manager.UnloadAndLoadNext("sc_usp_s33", "sc_usp_BONUS_1"));
  RunGameSeconds(1.0f);
  EXPECT_EQ(Active(), "sc_usp_BONUS_1");
  EXPECT_EQ(globalVar.stageIndex, StageIndexOf("usp", "s33")) << "a bonus scene leaves it";
  caller.StartRoutine(manager.UnloadAndLoadNext("sc_usp_BONUS_1", "sc_m590_WAVES"));
  RunGameSeconds(1.0f);
  EXPECT_EQ(globalVar.stageIndex, StageIndexOf("m590", "WAVES"));
}

TEST(SceneNamesTest, TheStageIndexComesFromTheGunAndStageKeys) {
  struct Row {
    const char* scene;
    std::optional<int> index;
  };
  // Two kinds of miss are kept apart: -1 for a name of gun and stage that is not in the stage
  // order, and no value for a scene that is no ordinary stage, where the index is to be left
  // alone.
  const Row kRows[] = {
      {"sc_usp_s33", StageIndexOf("usp", "s33")},
      {"sc_m590_WAVES", StageIndexOf("m590", "WAVES")},
      {"sc_colt_nothere", -1},
      {"sc_menuMain", std::nullopt},
      {"sc_Endurance1", std::nullopt},
      {"sc_Arena_s1", std::nullopt},
      {"sc_gauntlet_alpha", std::nullopt},
      {"sc_Challenge_c1", std::nullopt},
      {"sc_usp_BONUS_1", std::nullopt},
      {"sc_usp_DummyTesting_NewParts", std::nullopt},
  };
  // The table's expected values come from StageIndexOf too. If it found neither stage, both sides
  // could agree on -1 and prove nothing.
  EXPECT_GE(StageIndexOf("usp", "s33"), 0);
  EXPECT_GE(StageIndexOf("m590", "WAVES"), 0);
  for (const Row& row : kRows) EXPECT_EQ(StageIndexFromSceneName(row.scene), row.index) << row.scene;
}

}  // namespace
}  // namespace game
