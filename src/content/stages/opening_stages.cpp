// The usp's four opening stages, each a stage-kit scene with its script, its guide appearances and the
// hints that point at the controls it teaches.
#include "content/stages/opening_stages.h"

#include <memory>
#include <string>
#include <vector>

#include "content/models/model_kit.h"
#include "content/prefabs/target_prefabs.h"
#include "content/screens/guide.h"
#include "content/screens/stage_animations.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "content/stages/enemy_stages.h"
#include "content/stages/robot_ground.h"
#include "content/stages/stage_kit.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/enemies/dummy_navigation.h"
#include "game/enemies/waves.h"
#include "game/guns/boost.h"
#include "game/guns/touch_move.h"
#include "game/presentation/guide.h"
#include "game/presentation/hud.h"
#include "game/presentation/menu_briefing.h"
#include "game/presentation/tutorial_progress.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/boost_tutorial.h"
#include "game/stage/scripts/guided_stages.h"
#include "game/stage/scripts/training_stage.h"
#include "game/stage/stage_base.h"
#include "game/targets/pins_and_men.h"

namespace content::stages {
namespace {

namespace w = widgets;
namespace c = theme::colour;
namespace pf = prefabs;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using game::JonesGui;
using screens::GuideButton;
using screens::GuideDesign;
using screens::GuideEnd;
using screens::GuidePlace;
using T = game::DummyType;

// Scene heights are measured from the eye, which sits at y = 0, so the floor lies at minus the eye
// height. Robots, their goals and the helicopter's path take their y from this constant; a plain 0
// would leave robots floating level with the player's eyes.
constexpr float kGround = -kEyeHeight;

std::shared_ptr<engine::AudioClip> Sound(std::string_view name) {
  return engine::Resources::Load<engine::AudioClip>(SoundPath(name));
}

// What every tutorial stage adds to the kit: its interface parts found, the briefing card kept out of
// sight (the guide begins these stages, not Ready), and a canvas for the guide over everything.
struct Tutorial {
  // The struct owns none of the interface parts. The members below are references into the scene's
  // objects, so a Tutorial is for use while the scene is being built, and scripts are given the
  // addresses of the objects themselves, not of this struct.
  StageScene stage;
  Object& gui;
  game::HUD& hud;
  game::MenuBriefing& briefing;
  Object& card;
  Object& guides;
};

// Wraps the stage kit's scene for the guided stages. It relies on the kit's gui holding a HUD, a
// MenuBriefing and a briefing card: all three are dereferenced unchecked, so a kit change that
// drops one breaks the three stages built through here.
Tutorial BuildTutorialStage(engine::Scene& scene, const StageSettings& settings) {
  StageScene stage = BuildStageScene(scene, settings);
  Object& gui = *stage.controller.gui.Get();
  game::HUD& hud = *gui.GetComponentInChildren<game::HUD>(true);
  game::MenuBriefing& briefing = *gui.GetComponentInChildren<game::MenuBriefing>(true);
  // The card is looked up before the briefing's own link to it is cleared below. Afterwards this
  // reference is the way to reach it, and it is what the stage scripts receive as their
  // briefingContent.
  Object& card = *briefing.briefingMenu_content.Get();
  card.SetActive(false);
  // Without a card Ready goes straight to the countdown; time keeps running for the guide meanwhile.
  briefing.briefingMenu_content = {};
  briefing.BoostStore = {};
  briefing.isStopTimeScale = false;
  return {stage, gui, hud, briefing, card, screens::BuildGuideCanvas(scene)};
}

// The stage script's links that every guided script shares.
game::GuidedStageRefs Refs(const Tutorial& t) {
  // Fills in the links to the stage, not the guides: the Jones and anim_Jones slots are left for
  // the caller, since guides are built later. Assign the result to a script before filling those
  // slots, because the assignment replaces the whole struct.
  game::GuidedStageRefs r;
  r.sceneManager = &t.stage.controller;
  r.touchMove = &t.stage.aim;
  r.briefingContent = &t.card;
  r.menuBriefing = &t.briefing;
  return r;
}

// A hint that points at a control: a bright tag with an arrow, hidden until its lesson.
Object& Hint(Object& parent, const char* name, const char* text, w::Spot at, Icon arrow = Icon::Play) {
  // The 400 wide label starts 26 in, so it ends at 426 of the 520 wide tag. The 56 wide icon with
  // its 22 inset needs the last 78, which leaves 16 between them. A longer text needs a wider tag,
  // not just a wider label.
  w::PanelWidget p = w::MakePanel(parent, name, {520.0f, 96.0f}, at);
  p.fill.color = c::kAccent;
  w::MakeLabel(p.root, "text", text, theme::font::kBody, c::kTextDark, {400.0f, 80.0f},
               {{0.0f, 0.5f}, {26.0f, 0.0f}}, engine::TextAnchor::MiddleLeft, true);
  w::MakeIcon(p.root, "arrow", arrow, 56.0f, c::kTextDark, {{1.0f, 0.5f}, {-22.0f, 0.0f}});
  p.root.SetActive(false);
  return p.root;
}

// A lesson card in the middle of the screen: a title and a line.
w::PanelWidget LessonCard(Object& parent, const char* name, const char* title, const char* line, float y) {
  w::PanelWidget p = w::MakePanel(parent, name, {1100.0f, 280.0f}, {{0.5f, 0.5f}, {0.0f, y}});
  w::MakeLabel(p.root, "title", title, theme::font::kTitle, c::kAccent, {1000.0f, 80.0f},
               {{0.5f, 1.0f}, {0.0f, -30.0f}}, engine::TextAnchor::MiddleCenter, true);
  engine::Text& text = w::MakeLabel(p.root, "line", line, theme::font::kBody, c::kText, {1000.0f, 90.0f},
                                    {{0.5f, 1.0f}, {0.0f, -130.0f}});
  text.wrap = true;
  p.root.SetActive(false);
  return p;
}

// The tutorial's progress bar at the top left: a title, the bar, its text and a check mark.
template <class Bar>
Object& ProgressBar(Object& gui, const char* title) {
  // Bar is the stage's own progress component. It needs the members slider_progress, txt_progress
  // and img_checkmark, which are linked here to the widgets just made; a type without them does
  // not compile.
  Object& frame = gui.CreateChild("ProgressFrame");
  theme::ApplySafeFrame(frame.AddComponent<engine::UiRect>());
  // Anchor {1, 1} with no offset puts the panel in the upper right corner of the safe frame.
  w::PanelWidget p =
      w::MakePanel(frame, "Progress", {560.0f, 150.0f}, {{1.0f, 1.0f}, {}});  // away from pause
  w::MakeLabel(p.root, "title", title, theme::font::kSmall, c::kTextDim, {400.0f, 40.0f},
               {{0.0f, 1.0f}, {30.0f, -22.0f}}, engine::TextAnchor::MiddleLeft, true);
  auto& bar = p.root.AddComponent<Bar>();
  bar.slider_progress = &w::MakeProgressBar(p.root, "slider", {380.0f, 30.0f}, c::kAccent, 0.0f,
                                            {{0.0f, 0.0f}, {30.0f, 34.0f}});
  bar.txt_progress =
      &w::MakeLabel(p.root, "txt_progress", "", theme::font::kHeading, c::kText, {120.0f, 60.0f},
                    {{1.0f, 0.0f}, {-30.0f, 20.0f}}, engine::TextAnchor::MiddleRight, true);
  engine::Image& mark =
      w::MakeIcon(p.root, "img_checkmark", Icon::Check, 56.0f, c::kCash, {{1.0f, 1.0f}, {-24.0f, -14.0f}});
  // The mark is hidden by its alpha, not by switching its object off, so showing it means raising
  // the alpha. SetActive would have no visible effect on it.
  mark.color.a = 0.0f;
  bar.img_checkmark = &mark;
  // This is the panel, not the frame around it. Callers switch it off until the lessons begin, and
  // the empty frame stays active behind it.
  return p.root;
}

// An animator on `o` playing `clip` from the start; the clip's events pace the stage.
engine::Animator& StageAnimation(Object& o, std::shared_ptr<engine::AnimationClip> clip) {
  // The controller gets a single state named after the clip. The clips built in this file call
  // methods of a stage script, so add that script to the same object first, as the callers do.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(clip->Name(), clip);
  auto& anim = o.AddComponent<engine::Animator>();
  anim.controller = controller;
  return anim;
}

// The HUD's fire, reload and sight presses also reach a tutorial script, after the HUD has acted.
template <auto Fire, auto Reload, auto Iron, class Script>
void ForwardPresses(game::HUD& hud, Script& script) {
  // Fire is taken from onPressed, the others from onClick, so the script hears of a shot when the
  // finger goes down and of a reload or sight change when the tap completes. An object without a
  // Button is skipped, but the HUD's references themselves must be set.
  if (engine::Button* b = hud.Button_Fire->GetComponent<engine::Button>())
    b->onPressed.Subscribe<Fire>(&script);
  // Reload and sight exist twice on the HUD, and both copies are subscribed, so a lesson is passed
  // whichever one the player taps.
  for (const game::HUD::ObjectRef& o : {hud.Button_Reload, hud.Button_Reload_left})
    if (engine::Button* b = o->GetComponent<engine::Button>()) b->onClick.Subscribe<Reload>(&script);
  for (const game::HUD::ObjectRef& o : {hud.Button_Iron, hud.Button_Iron_left})
    if (engine::Button* b = o->GetComponent<engine::Button>()) b->onClick.Subscribe<Iron>(&script);
}

// The closing guide of a tutorial stage: on to the next stage, or back to the menu.
GuideDesign ClosingGuide(const char* name, std::vector<screens::GuideLine> lines) {
  // The speech ends in Wait, so it stays up until one of the two buttons is pressed. The lines are
  // moved in, while the name is passed on as a bare pointer and should be a string literal, as it
  // is at both calls.
  return {.name = name,
          .speech = {
              .state = std::string(game::kSpeechEnd),
              .lines = std::move(lines),
              .buttons = {{"Button_NextStage", "NEXT STAGE", &JonesGui::JonesStageEndTutorialLoadNext, true},
                          {"Button_GuideMenu", "MENU", &JonesGui::Button_TutorialPassed, false}},
              .end = GuideEnd::Wait}};
}

// ---- j15: the training stage ----

struct PinSpot {
  // This is a key as well as a label: BuildTrainingStage picks the script's handle by comparing
  // it, so renaming a pin here means changing the comparison there too.
  const char* name;
  float x, z;
};
constexpr PinSpot kTrainingPins[] = {
    {"pin_1", -1.4f, 8.0f},  {"pin_2", 0.0f, 8.5f},    {"pin_3", 1.4f, 8.0f},  {"pin_1b", -2.4f, 11.0f},
    {"pin_2b", 2.4f, 11.0f}, {"pin_1c", -0.8f, 22.0f}, {"pin_2c", 0.8f, 14.0f}};

// The pacing of the lessons: each stop waits for the script to play the animation on.
std::shared_ptr<engine::AnimationClip> TrainingClip() {
  // Events are placed by their share of the clip's length, from 0 to 1, and at() converts from
  // seconds: 1.3 s of 6 s becomes about 0.217. Changing kLength therefore keeps the times in
  // seconds, as long as they stay within the new length.
  constexpr float kLength = 6.0f;
  auto clip = std::make_shared<engine::AnimationClip>("training", kLength, false);
  const auto at = [](float seconds) { return seconds / kLength; };
  clip->AddEvent<&game::stage_usp_15::Anim_Stop>(0.0f, "Anim_Stop");  // until the device is held
  clip->AddEvent<&game::stage_usp_15::Analytics_Jones_1>(at(0.2f), "Analytics_Jones_1");
  clip->AddEvent<&game::stage_usp_15::Anim_Stop>(at(0.3f), "Anim_Stop");  // until the first pins are down
  // When the script plays on from the stop at 0.3 s, one second passes before the reload lesson
  // appears. The stop 0.1 s later then holds the clip while the player works through it.
  clip->AddEvent<&game::stage_usp_15::ShowTutorialReload>(at(1.3f), "ShowTutorialReload");
  clip->AddEvent<&game::stage_usp_15::Anim_Stop>(at(1.4f), "Anim_Stop");  // until the reload pins are down
  // No stop follows in the clip from here on. Once the reload pins are down it runs from 1.4 s to
  // its end, raising the second phase at 2.4 s and the sight lesson 0.1 s later.
  clip->AddEvent<&game::stage_usp_15::TargetPhase2B>(at(2.4f), "TargetPhase2B");
  clip->AddEvent<&game::stage_usp_15::ShowTutorialIron>(at(2.5f), "ShowTutorialIron");
  clip->AddEvent<&game::stage_usp_15::Analytics_Jones_2>(at(5.0f), "Analytics_Jones_2");
  return clip;
}

// Builds the scene around one script object. The script component comes first, because the HUD
// presses, the lesson buttons and the guides made afterwards all store its address. The settings
// carry no quota; the script and the closing guide bring this stage to its end.
void BuildTrainingStage(engine::Scene& scene) {
  Tutorial t = BuildTutorialStage(scene, {.place = "range", .lengthSeconds = 60.0f});
  t.hud.isTutorialStage = true;
  t.stage.aim.isTutorialStage = true;

  Object& o = scene.CreateObject("stage_usp_15");
  auto& source = o.AddComponent<engine::AudioSource>();
  auto& training = o.AddComponent<game::stage_usp_15>();
  StageAnimation(o, TrainingClip());
  training.audioSrc = &source;
  training.sceneManager = &t.stage.controller;
  training.touchMove = &t.stage.aim;
  training.briefingContent = &t.card;
  training.menuBriefing = &t.briefing;
  training.sfx_ui_slide = Sound("sfx_ui_menu");
  training.sfx_popup = Sound("sfx_ui_message");
  training.sfx_chime = Sound("sfx_ui_star3");
  ForwardPresses<&game::stage_usp_15::Button_TutorialShoot, &game::stage_usp_15::Button_TutorialReload,
                 &game::stage_usp_15::Button_TutorialIron>(t.hud, training);

  for (const PinSpot& spot : kTrainingPins) {
    Object* pin = PlaceTarget({pf::kPin, spot.x, spot.z});
    // A pin that could not be placed leaves its handle in the script empty, and the others are
    // still linked. A placed one must contain a Pin component, since the pointer below is used
    // unchecked.
    if (!pin) continue;
    pin->SetName(spot.name);
    auto* p = pin->GetComponentInChildren<game::Pin>(true);
    // This is set on all placed pins, the first three included, so none of them is standing when
    // the stage opens and Jones is still talking.
    p->isStartDown = true;
    const std::string_view n = spot.name;
    // The chain yields a reference to one of the script's own handles, so the assignment below
    // writes straight into the script. For "pin_1b" the first three comparisons fail, the fourth
    // matches and training.pin_1b is filled. The last branch takes whatever name is left, so an
    // eighth pin without its own comparison would overwrite pin_2c.
    engine::Handle<game::Pin>& slot = n == "pin_1"    ? training.pin_1
                                      : n == "pin_2"  ? training.pin_2
                                      : n == "pin_3"  ? training.pin_3
                                      : n == "pin_1b" ? training.pin_1b
                                      : n == "pin_2b" ? training.pin_2b
                                      : n == "pin_1c" ? training.pin_1c
                                                      : training.pin_2c;
    slot = p;
  }

  Object& hud = t.hud.GetObject();
  // The lessons hang below the HUD's object and so disappear with it when the HUD is switched off.
  // The progress bar and the completion banner are children of the gui root instead and do not
  // depend on the HUD being shown.
  Object& lessons = hud.CreateChild("Lessons");
  theme::ApplySafeFrame(lessons.AddComponent<engine::UiRect>());
  w::PanelWidget hold = LessonCard(lessons, "hud_tutorial0", "HOLD YOUR PHONE SIDEWAYS",
                                   "Your left thumb aims, your right thumb fires.", 80.0f);
  training.hud_tutorial0 = &hold.root;
  // The button is a child of the card but is switched off separately and handed over through its
  // own link. Showing the card alone does not show it, which lets the script hold it back for a
  // while.
  w::ButtonWidget holdOn =
      w::MakeButton(hold.root, "go_TapHoldDeviceContinue", {.label = "GOT IT", .width = 360.0f},
                    {{0.5f, 0.0f}, {0.0f, -60.0f}});
  holdOn.button.onClick.Subscribe<&game::stage_usp_15::Button_TapHoldDevice>(&training);
  holdOn.button.GetObject().SetActive(false);
  training.go_TapHoldDeviceContinue = &holdOn.button.GetObject();

  // Here the instruction is itself the button: the player drags to try the aim, then taps the text
  // to confirm. There is no card behind it, so the range stays in view meanwhile.
  w::ButtonWidget aim = w::MakeButton(
      lessons, "hud_tutorial1",
      {.label = "DRAG TO AIM, THEN TAP HERE", .style = &theme::kSecondaryButton, .width = 900.0f},
      {{0.5f, 1.0f}, {0.0f, -60.0f}});
  aim.button.onClick.Subscribe<&game::stage_usp_15::Button_Tutorial1>(&training);
  aim.button.GetObject().SetActive(false);
  training.hud_tutorial1 = &aim.button.GetObject();

  training.hud_button_Reload = t.hud.Button_Reload;
  training.hud_button_Iron = t.hud.Button_Iron;
  // The three hints are placed from the lower right corner by fixed offsets chosen to sit beside
  // the HUD's controls. They do not follow those controls, so moving a HUD button means adjusting
  // its hint here.
  training.hud_button_Fire_Tut =
      &Hint(lessons, "hud_button_Fire_Tut", "TAP TO FIRE", {{1.0f, 0.0f}, {-360.0f, 120.0f}});
  training.hud_button_Reload_Tut =
      &Hint(lessons, "hud_button_Reload_Tut", "TAP TO RELOAD", {{1.0f, 0.0f}, {-640.0f, 90.0f}});
  training.hud_button_Iron_Tut =
      &Hint(lessons, "hud_button_Iron_Tut", "TAP FOR THE SIGHT", {{1.0f, 0.0f}, {-560.0f, 310.0f}});

  training.Progress = &ProgressBar<game::progress_usp15>(t.gui, "TRAINING");
  training.Progress->SetActive(false);

  w::PanelWidget done =
      w::MakePanel(t.gui, "TrainingComplete", {900.0f, 150.0f}, {{0.5f, 0.5f}, {0.0f, 260.0f}});
  w::MakeLabel(done.root, "text", "TRAINING COMPLETE", theme::font::kTitle, c::kAccent, {860.0f, 110.0f}, {},
               engine::TextAnchor::MiddleCenter, true);
  // The banner borrows the out-of-time animation. It is held back twice, by a disabled animator
  // and an inactive panel, so both have to be switched on for it to play. The script's handle is
  // to the animator, from which it can reach the panel.
  auto& banner = done.root.AddComponent<engine::Animator>();
  banner.controller = screens::OutOfTimeAnimation();
  banner.SetEnabled(false);
  done.root.SetActive(false);
  training.anim_OutOfTime = &banner;

  // This speech has no buttons. Its end value, StageTutorialStart, is what hands over to the
  // lessons, and that needs the stage15 link set below.
  screens::Guide welcome =
      screens::BuildGuide(t.guides, {.name = "Jones",
                                     .speech = {.state = "jones_ui_start",
                                                .lines = {{"Welcome to the range, recruit! I'm Jones."},
                                                          {"I'll teach you to shoot. It takes a minute."}},
                                                .end = GuideEnd::StageTutorialStart}});
  welcome.gui.stage15 = &training;
  welcome.gui.sceneManager = &t.stage.controller;
  training.Jones = &welcome.root;
  training.anim_Jones1 = &welcome.anim;

  screens::Guide closing = screens::BuildGuide(
      t.guides, ClosingGuide("Jones_End", {{"Sharp shooting! Aim, fire, reload, sight: you've got it all."},
                                           {"Next, targets that walk. Ready?"}}));
  // The closing guide's buttons lead out of the stage, so it is given the scene manager but no
  // link to the training script.
  closing.gui.sceneManager = &t.stage.controller;
  training.Jones_End = &closing.gui;
}

// ---- s50: the SoldierBot introduction ----

// One robot of a group: where it stands, its template, and whether it walks at the player.
struct Bot {
  float x, z;
  T type;
  // A robot that does not walk is still given a target: its own post, the spot it is spawned on.
  bool walks = false;
};
constexpr Bot kGroup1[] = {
    {-3.0f, 16.0f, T::WALK_1}, {-1.0f, 17.0f, T::WALK_1}, {1.0f, 17.0f, T::WALK_1}, {3.0f, 16.0f, T::WALK_1}};
// The groups add up to the counts noted in SoldierClip: 4 robots in the first, 6 with this one, 8
// with the third and 10 with the fourth. Resizing a group shifts those totals, so the script's
// counts and Jones's "Ten down!" have to change with it.
constexpr Bot kGroup2[] = {{-1.5f, 13.0f, T::WALK_15}, {1.5f, 13.0f, T::WALK_15}};
constexpr Bot kGroup3[] = {{-4.0f, 26.0f, T::SLOW_1, true}, {4.0f, 26.0f, T::SLOW_1, true}};
// The order matters here. Group reports the last robot it makes, and BuildSoldierStage takes that
// one as the runner, so the RUN_1 entry must stay at the end.
constexpr Bot kGroup4[] = {{-2.0f, 20.0f, T::WALK_1}, {2.0f, 20.0f, T::RUN_1}};
constexpr Vec3 kRunawayPoint{12.0f, kGround, 34.0f};  // the runner makes for the far corner
constexpr Vec3 kBotsGoal{0.0f, kGround, 6.0f};        // walkers stop short of the player

// A group of robots, switched off until the script shows it (the first group stands from the start).
Object& Group(engine::Scene& scene, const char* name, std::span<const Bot> bots, bool shown,
              game::DummyNavigation** last = nullptr) {
  // The group object is left at the origin, so the positions given to its children are also scene
  // positions. The goal is made for each group, even one in which nobody walks.
  Object& group = scene.CreateObject(name);
  Object& goal = group.CreateChild("goal");
  goal.GetTransform().SetPosition(kBotsGoal);
  for (const Bot& bot : bots) {
    Object& post = group.CreateChild("post");
    post.GetTransform().SetPosition({bot.x, kGround, bot.z});
    // The half turn makes the robot face back up the range, towards the player.
    Object* made = engine::Spawn(game::DummyPrefabPath(bot.type), {bot.x, kGround, bot.z},
                                 engine::QuatFromEuler({0.0f, 180.0f, 0.0f}), &group.GetTransform());
    if (!made) continue;
    if (auto* nav = made->GetComponentInChildren<game::DummyNavigation>(true)) {
      nav->agentTarget = bot.walks ? &goal : &post;
      // Overwritten for each robot made, so the caller ends up with the final one. If none could
      // be made, the caller's variable keeps the value it came with, which is why it should start
      // as null.
      if (last) *last = nav;
    }
  }
  group.SetActive(shown);
  return group;
}

std::shared_ptr<engine::AnimationClip> SoldierClip() {
  // Works like TrainingClip, with times in seconds divided by the length. The events of one beat
  // sit 0.01 s apart so that they fire in a fixed order: speech, then analytics, then the stop.
  // The stop must come last, or the events after it would wait for the next release.
  constexpr float kLength = 12.0f;
  auto clip = std::make_shared<engine::AnimationClip>("soldierbots", kLength, false);
  const auto at = [](float seconds) { return seconds / kLength; };
  using S = game::stage_usp_s50;
  clip->AddEvent<&S::StartJones>(0.0f, "StartJones");
  clip->AddEvent<&S::Analytics_Jones_1>(at(0.01f), "Analytics_Jones_1");
  clip->AddEvent<&S::Anim_Stop>(at(0.02f), "Anim_Stop");  // 4 robots
  clip->AddEvent<&S::StartJones2>(at(1.0f), "StartJones2");
  clip->AddEvent<&S::Analytics_Jones_2>(at(1.01f), "Analytics_Jones_2");
  clip->AddEvent<&S::Anim_Stop>(at(1.02f), "Anim_Stop");  // 6
  clip->AddEvent<&S::StartJones3>(at(2.0f), "StartJones3");
  clip->AddEvent<&S::Analytics_Jones_3>(at(2.01f), "Analytics_Jones_3");
  clip->AddEvent<&S::Anim_Stop>(at(2.02f), "Anim_Stop");  // 8
  clip->AddEvent<&S::Anim_SpawnGroup4>(at(3.0f), "Anim_SpawnGroup4");
  clip->AddEvent<&S::Anim_Stop>(at(3.01f), "Anim_Stop");  // 9: the last one runs
  clip->AddEvent<&S::Analytics_Jones_4>(at(4.0f), "Analytics_Jones_4");
  // After the last stop the clip runs on for 7.99 s, from 3.01 to 11.0, before the closing speech.
  // That is the time the player has for the runner, as no further stop waits for the tenth robot.
  clip->AddEvent<&S::StartJones4>(at(11.0f), "StartJones4");
  return clip;
}

void BuildSoldierStage(engine::Scene& scene) {
  Tutorial t = BuildTutorialStage(scene, {.place = "range", .lengthSeconds = 60.0f});
  BuildRangeWalkway(scene);
  Object& o = scene.CreateObject("stage_usp_s50");
  auto& s50 = o.AddComponent<game::stage_usp_s50>();
  StageAnimation(o, SoldierClip());
  // This has to come before the guides are linked below, since it replaces refs as a whole and
  // would wipe the slots already filled.
  s50.refs = Refs(t);
  s50.Progress = &ProgressBar<game::progress_usp50>(t.gui, "SOLDIERBOTS");
  s50.Progress->SetActive(false);
  // The returned group is not kept: it stands from the start, so the script has nothing to switch
  // on. The other three are handed over hidden.
  Group(scene, "TargetsGroup1", kGroup1, true);
  s50.TargetsGroup2 = &Group(scene, "TargetsGroup2", kGroup2, false);
  s50.TargetsGroup3 = &Group(scene, "TargetsGroup3", kGroup3, false);
  game::DummyNavigation* runner = nullptr;
  s50.TargetsGroup4 = &Group(scene, "TargetsGroup4", kGroup4, false, &runner);
  s50.dummyNavigation = runner;
  // The escape point is an object of its own outside the groups, so the runner can be given it as
  // a new target in place of its post.
  Object& away = scene.CreateObject("dummyNavTarget");
  away.GetTransform().SetPosition(kRunawayPoint);
  s50.dummyNavTarget = &away;

  // The first speech opens the stage with a button and dims the view. The other two come up
  // between groups, so they sit at the top without dimming and leave the range visible.
  const GuideDesign designs[] = {
      {.name = "Jones1",
       .speech = {.state = std::string(game::kSpeechSoldierIntro),
                  .lines = {{"These are SoldierBots. They don't bite... yet."},
                            {"Knock all four down. One shot each!"}},
                  .buttons = {{"Button_Begin", "LET'S GO", &JonesGui::Button_StageBegin_USP50}}}},
      {.name = "Jones2",
       .speech = {.state = std::string(game::kSpeechBetween),
                  .lines = {{"These two are tougher. Aim for the head: it hurts more!"}}},
       .place = GuidePlace::Top,
       .dims = false},
      {.name = "Jones3",
       .speech = {.state = std::string(game::kSpeechBetween),
                  .lines = {{"Now they're walking. Lead them a little and keep calm."}},
                  .buttons = {{"Button_GuidePlay", "BRING THEM ON", &JonesGui::Button_Anim_Play}}},
       .place = GuidePlace::Top,
       .dims = false},
  };
  for (size_t i = 0; i < std::size(designs); ++i) {
    screens::Guide g = screens::BuildGuide(t.guides, designs[i]);
    g.gui.stage_s50 = &s50;
    g.gui.sceneManager = &t.stage.controller;
    // Slot i holds speech i + 1, so Jones1 goes into slot 0. The array's order is therefore the
    // order of the speeches, and slot 3 is kept for the closing guide, which is built separately
    // below.
    s50.refs.Jones[i] = &g.root;
    s50.refs.anim_Jones[i] = &g.anim;
  }
  screens::Guide closing = screens::BuildGuide(
      t.guides, ClosingGuide("Jones4", {{"Ten down! The SoldierBots know your name now."},
                                        {"Next they come at you. Stop them before they reach you!"}}));
  closing.gui.sceneManager = &t.stage.controller;
  s50.refs.Jones[3] = &closing.root;
  s50.refs.anim_Jones[3] = &closing.anim;
}

// ---- s51: the first stage on the player's own ----

constexpr Wave kLineWaves[] = {
    {2, 4, T::SLOW_1, "", ""},
    {3, 6, T::SLOW_1, "", ""},
};

// This stage uses the plain stage kit instead of BuildTutorialStage, so it keeps its briefing card
// and the usual Ready start, and has no guide or script of its own.
void BuildLineStage(engine::Scene& scene) {
  // The quota is computed from the wave table, so editing the waves moves the goal with them. The
  // array is static so that it outlives this call; a local one would be gone once the scene is
  // built.
  static const Quota kQuotas[] = {{&game::stage_base::targetHit_dummy, Total(kLineWaves)}};
  StageScene stage = BuildStageScene(
      scene, {.place = "range", .lengthSeconds = 30.0f, .failText = "They reached you", .quotas = kQuotas});
  BuildBossWaves(scene, *stage.controller.gui.Get(), kLineWaves);
  BuildEnding(scene, *stage.controller.gui.Get(), 0);
}

// ---- sBOSS12: the boss stage and the boost ----

constexpr Wave kBossWaves[] = {
    {2, 3, T::SLOW_1, "WAVE 1", "Here they come"},
    {3, 6, T::SLOW_1, "WAVE 2", "Boost, and take your time"},
    {1, 1, T::SLOW_30, "THE BIG ONE", "Slow, and hard to stop"},
};

// The ending: drums, the helicopter rising behind the range, a blast, and the guide's last word.
std::shared_ptr<engine::AnimationClip> ChopperClip() {
  // Two time scales meet in this clip: track keys are given in plain seconds up to kLength, while
  // events go through at() and are shares of it. If the length changes, the tracks' last keys have
  // to be moved by hand.
  constexpr float kLength = 7.0f;
  auto clip = std::make_shared<engine::AnimationClip>("chopper", kLength, false);
  const auto at = [](float seconds) { return seconds / kLength; };
  using S = game::stage_usp_s52;
  // The helicopter waits 6 below the floor, out of sight, climbs 15 to reach 9 above it at 3 s,
  // then sweeps left and closer until 5 s. The blast at 4.5 s falls within that sweep, and the
  // last leg carries it off to the side.
  clip->Track("Creeper").Position({{0.0f, {6.0f, kGround - 6.0f, 40.0f}},
                                   {3.0f, {6.0f, kGround + 9.0f, 36.0f}, engine::Ease::OutSine},
                                   {5.0f, {-4.0f, kGround + 11.0f, 30.0f}, engine::Ease::InOutSine},
                                   {7.0f, {-30.0f, kGround + 18.0f, 40.0f}, engine::Ease::InSine}});
  clip->Track("Creeper").Rotation(
      {{0.0f, {0.0f, 200.0f, 0.0f}}, {5.0f, {8.0f, 250.0f, -6.0f}}, {7.0f, {0.0f, 270.0f, -14.0f}}});
  clip->AddEvent<&S::Analytics_Jones1>(at(0.05f), "Analytics_Jones1");
  clip->AddEvent<&S::Anim_SFX_Drums>(at(0.1f), "Anim_SFX_Drums");
  clip->AddEvent<&S::Analytics_Jones3>(at(2.0f), "Analytics_Jones3");
  clip->AddEvent<&S::Anim_SFX_Explosion>(at(4.5f), "Anim_SFX_Explosion");
  clip->AddEvent<&S::StartJones4>(at(5.2f), "StartJones4");
  // Stops just short of the end, after the closing speech has been started at 5.2 s. The final
  // keys at 7.0 s are approached but not quite reached.
  clip->AddEvent<&S::Anim_Stop>(at(6.9f), "Anim_Stop");
  return clip;
}

// A low-poly helicopter of boxes: body, tail, skids and a rotor.
Object& BuildChopper(Object& parent) {
  // The name must match the clip's "Creeper" tracks, and the parent must be the object that
  // carries the animator, or the clip finds nothing to move.
  Object& chopper = parent.CreateChild("Creeper");
  const auto box = [&](const char* name, Vec3 at, Vec3 size, engine::Color colour) {
    models::AddPart(chopper, name, engine::meshkit::BevelBox(size, 0.06f), models::Paint(name, colour), at);
  };
  constexpr engine::Color kHull = engine::Color::Hex(0x2f3a2a), kGlass = engine::Color::Hex(0x8fc7e8);
  box("hull", {0.0f, 0.0f, 0.0f}, {2.2f, 1.6f, 3.4f}, kHull);
  box("glass", {0.0f, 0.2f, 1.6f}, {1.8f, 1.0f, 0.6f}, kGlass);
  // The nose points along +z. The tail is 3.6 long around z = -3.2, so it runs from -5.0 to -1.4
  // and sinks 0.3 into the hull, whose back is at -1.7. Without that overlap a gap would show
  // between them.
  box("tail", {0.0f, 0.3f, -3.2f}, {0.4f, 0.4f, 3.6f}, kHull);
  box("fin", {0.0f, 0.9f, -4.8f}, {0.15f, 1.2f, 0.6f}, kHull);
  box("skidLeft", {-0.9f, -1.1f, 0.0f}, {0.12f, 0.12f, 3.2f}, engine::Color::Hex(0x1d1d1d));
  box("skidRight", {0.9f, -1.1f, 0.0f}, {0.12f, 0.12f, 3.2f}, engine::Color::Hex(0x1d1d1d));
  box("rotor", {0.0f, 1.05f, 0.0f}, {7.0f, 0.06f, 0.3f}, engine::Color::Hex(0x111111));
  // The same point as the clip's first position key. The animator starts disabled, so until it is
  // enabled this line is what keeps the helicopter below the floor, and the matching values avoid
  // a jump when it starts.
  chopper.GetTransform().SetPosition({6.0f, kGround - 6.0f, 40.0f});
  return chopper;
}

void BuildBoostBossStage(engine::Scene& scene) {
  // No quota: the guide, not the last robot, ends this stage.
  Tutorial t =
      BuildTutorialStage(scene, {.place = "range", .lengthSeconds = 40.0f, .failText = "They reached you"});
  t.stage.controller.isBoss = true;
  game::DummyBossManager& waves = BuildBossWaves(scene, t.gui, kBossWaves);
  // Holds the robots back while Jones gives his introduction. The script has the manager and
  // starts the waves once the player is ready.
  waves.isStartWaveAutomatically = false;
  BuildEnding(scene, t.gui, 0);

  Object& o = scene.CreateObject("stage_usp_s52");
  o.AddComponent<engine::AudioSource>();
  auto& s52 = o.AddComponent<game::stage_usp_s52>();
  s52.Creeper = &BuildChopper(o);
  auto& anim = StageAnimation(o, ChopperClip());
  // Unlike in the other guided stages, the clip must not run from the start: its drums, blast and
  // closing speech belong after the last wave. The script gets the animator to enable it then.
  anim.SetEnabled(false);
  s52.anim = &anim;
  // Taken from the same table as the waves, so the script's idea of a cleared squad follows any
  // change to them.
  s52.TotalDummies = Total(kBossWaves);
  s52.dummyBossManager = &waves;
  s52.canvasBriefing = {};
  s52.briefingContent = &t.card;
  s52.menuBriefing = &t.briefing;
  s52.sfx_drums = Sound("sfx_ui_drums_gauntlet");
  s52.sfx_explosion = Sound("sfx_ui_rumble_hostile");
  s52.HUD = &t.hud.GetObject();
  s52.crosshair = t.hud.crosshair;
  // The camera holder is looked up by label and may be absent, in which case the script's link
  // stays unset.
  if (engine::Object* camera = engine::FindWithLabel("camPlayerHolder")) s52.Camera = camera;

  game::BoostManager& boost = *t.gui.GetComponentInChildren<game::BoostManager>(true);
  boost.isTutorialBoost = true;
  s52.lesson.sceneManager = &t.stage.controller;
  s52.lesson.touchMove = &t.stage.aim;
  s52.lesson.boostManager = &boost;
  s52.lesson.btn_hide = {t.hud.Button_Fire, t.hud.Button_Reload, t.hud.Button_Iron, t.hud.Button_Pause,
                         t.hud.Button_Reset};
  Object& hud = t.hud.GetObject();
  Object& lessons = hud.CreateChild("Lessons");
  theme::ApplySafeFrame(lessons.AddComponent<engine::UiRect>());
  w::ButtonWidget big =
      w::MakeButton(lessons, "btn_boost2", {.label = "BOOST", .icon = Icon::Boost, .width = 520.0f},
                    {{0.5f, 0.5f}, {0.0f, -200.0f}});
  // The large lesson button calls the same method as a normal boost press, so the player gets the
  // real boost and not a separate tutorial effect.
  big.button.onClick.Subscribe<&game::BoostManager::ButtonBoost>(&boost);
  big.button.GetObject().SetActive(false);
  s52.lesson.btn_boost2 = &big.button.GetObject();
  s52.gui_Tutorial_1 =
      &Hint(lessons, "gui_Tutorial_1", "TAP TO SLOW TIME", {{0.5f, 0.5f}, {0.0f, -80.0f}}, Icon::Boost);

  const GuideDesign intro{
      .name = "Jones1",
      .speech = {.state = "jones_ui_usp50_2",
                 .lines = {{"Here comes a whole squad. Don't let them reach you!"},
                           {"I've got a trick for you when it gets busy."}},
                 .buttons = {{"Button_Begin", "READY", &JonesGui::Button_StageBegin_USP52}}}};
  // This guide has no button of its own and waits: the way on is the BOOST button in the middle of
  // the screen. It therefore sits at the top and does not dim what the player has to press.
  const GuideDesign boostLesson{
      .name = "Jones2",
      .speech = {.state = "jones_ui_usp52_2",
                 .lines = {{"Too many? Press BOOST: time slows down and your shots hit twice as hard!",
                            false}},
                 .end = GuideEnd::Wait},
      .place = GuidePlace::Top,
      .dims = false};
  const GuideDesign after{
      .name = "Jones3",
      .speech = {.state = "jones_ui_usp50_2",
                 .lines = {{"Squad cleared! You're a natural."}, {"Wait... do you hear that?"}},
                 .buttons = {{"Button_GuidePlay", "LOOK", &JonesGui::Button_StageBegin_USP52_End}}}};
  // Built by hand instead of through ClosingGuide, because this is the last opening stage: the one
  // way on is the menu, with no next-stage button.
  const GuideDesign last{
      .name = "Jones4",
      .speech = {.state = "joens_ui_end_chopper",
                 .lines = {{"Their chopper is down. Training is over, soldier!"},
                           {"Upgrade your gun between stages. The real fight starts now."}},
                 .buttons = {{"Button_GuideMenu", "TO THE MENU", &JonesGui::JonesStageEnd}},
                 .end = GuideEnd::Wait}};
  const GuideDesign* designs[] = {&intro, &boostLesson, &after, &last};
  // Position in the array decides the slot in the script, so the order must stay introduction,
  // boost lesson, squad cleared, ending. All four guides are linked to the script here, and the
  // last one's JonesGui is handed over as well.
  for (size_t i = 0; i < 4; ++i) {
    screens::Guide g = screens::BuildGuide(t.guides, *designs[i]);
    g.gui.stage_s52 = &s52;
    g.gui.sceneManager = &t.stage.controller;
    s52.Jones[i] = &g.root;
    s52.anim_Jones[i] = &g.anim;
    if (i == 3) s52.jonesGui = &g.gui;
  }
}

}  // namespace

// Ties each scene name to its builder by index: 0 training, 1 SoldierBots, 2 the line stage, 3 the
// boss. Reordering kOpeningScenes without these lines would open the wrong stage under a name. The
// builders are passed as functions, so nothing is built at this point.
void RegisterOpeningStages() {
  engine::Scenes::Register(std::string(kOpeningScenes[0]), BuildTrainingStage);
  engine::Scenes::Register(std::string(kOpeningScenes[1]), BuildSoldierStage);
  engine::Scenes::Register(std::string(kOpeningScenes[2]), BuildLineStage);
  engine::Scenes::Register(std::string(kOpeningScenes[3]), BuildBoostBossStage);
}

}  // namespace content::stages
