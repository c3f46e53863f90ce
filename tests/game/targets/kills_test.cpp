// Every kind counts its first counted hit the same way: its own counter, the universal hit, the shot hit,
// the points of a stage that counts them, and retirement. Innocents count a penalty and no universal hit.
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animator.h"
#include "engine/platform/services.h"
#include "game/targets/explosives.h"
#include "game/targets/pins_and_men.h"
#include "game/targets/popups_gongs_buttons.h"
#include "game/targets/shatter_targets.h"
#include "targets_fixture.h"

namespace game {
namespace {

using MakeFn = std::function<Target&(testing::TargetsTest&)>;

// An animator that knows every state the pins play; its clips hold the pose.
std::shared_ptr<engine::AnimatorController> PinController() {
  // The states are added with no clip (nullptr), so playing one changes which state is current but
  // brings no animation data. The tests that use this need only the state names to exist.
  auto c = std::make_shared<engine::AnimatorController>();
  for (const char* s :
       {"rise", "bounce", "fall", "target_Steel_N_Bounce", "target_Steel_N_Fall", "TargetButton"})
    c->AddState(s, nullptr);
  return c;
}

// Adds an Animator to the target's own object, gives it a fresh PinController and links it through
// the target's anim field. T must have such a field. The same target comes back, so a call can
// wrap MakeTarget in one expression.
template <class T>
T& WithAnimator(T& t) {
  auto& a = t.GetObject().template AddComponent<engine::Animator>();
  a.controller = PinController();
  t.anim = a;
  return t;
}

// One kind of target, the way to build it and what a single hit must leave behind. The counter is
// a pointer to a member of sceneManager, so one test body can read a different counter for each
// row through stage->*row.counter.
struct KillRow {
  const char* kind;
  MakeFn make;
  HitCounter counter;
  int shotHits;   // stat_shotHit after the hit
  int points;     // stat_points after the hit, in a stage that counts points
  bool retires;   // label "Untagged" and not alive afterwards
  bool vibrates;  // a kill that shakes the device, where the player allows it
  friend void PrintTo(const KillRow& r, std::ostream* os) { *os << r.kind; }
};

class KillTest : public testing::TargetsTest, public ::testing::WithParamInterface<KillRow> {};

TEST_P(KillTest, FirstHitCountsTheKindOnce) {
  const KillRow& row = GetParam();
  // The points column holds only in a stage that counts points. The flag must be set before the
  // shot, since the points are read straight after it.
  stage->usePoints = true;
  globalVar.isVibrateOn = true;
  Target& t = row.make(*this);
  // One frame runs between building the target and shooting it, so the shot meets a target that
  // has been through its first frame.
  Run(1);
  Shoot(t);
  // The setting lives in globalVar and not in the fixture's stage, so it is switched off as soon
  // as the shot has been fired, before any of the checks.
  globalVar.isVibrateOn = false;
  // The cast relies on the fixture running the engine with RecordingServices. The check is for an
  // exact count, so a kind that shakes the device twice for one hit fails as well.
  EXPECT_EQ(static_cast<engine::RecordingServices&>(engine->Services()).vibrations, row.vibrates ? 1 : 0)
      << row.kind;
  EXPECT_EQ(stage->*row.counter, 1) << row.kind;
  EXPECT_EQ(stage->targetHit_universal, 1) << row.kind;
  EXPECT_EQ(stage->stat_shotHit, row.shotHits) << row.kind;
  EXPECT_EQ(stage->stat_points, row.points) << row.kind;
  EXPECT_TRUE(t.hitTarget) << row.kind << " registers the hit";
  // The conditional guards front(), which must not be called on an empty list. When there are
  // errors, the first one is shown in the failure message.
  EXPECT_TRUE(errors.empty()) << row.kind << ": " << (errors.empty() ? "" : errors.front());
  if (row.retires) {
    EXPECT_FALSE(t.alive) << row.kind;
    EXPECT_EQ(t.GetObject().Label(), "Untagged") << row.kind;
  } else {
    // A kind that does not retire keeps the label "target". Its alive flag is left unchecked here,
    // because a pop-up that was shot is down and not alive although it is never retired.
    EXPECT_EQ(t.GetObject().Label(), "target") << row.kind;
  }
}

TEST_P(KillTest, SecondHitCountsNoSecondKill) {
  const KillRow& row = GetParam();
  // The rows are told apart by their counter, not by their name, so any further row that uses one
  // of these two counters is skipped as well. GTEST_SKIP returns from the test body, so nothing is
  // built or shot.
  if (row.counter == &sceneManager::targetHit_button || row.counter == &sceneManager::targetHit_popup)
    GTEST_SKIP() << "buttons and pop-ups are counted again by design";
  Target& t = row.make(*this);
  Run(1);
  // Both shots are fired with no frame between them. The second must already find the target
  // counted by the first, not rely on an update to retire it.
  Shoot(t);
  Shoot(t);
  EXPECT_EQ(stage->*row.counter, 1) << row.kind;
  EXPECT_EQ(stage->targetHit_universal, 1) << row.kind;
}

template <class T>
MakeFn Plain() {
  // Returns a function instead of a target because the row tables are built during static
  // initialization, before any fixture, stage or engine exists. The target is made only when a
  // test passes itself in as f.
  return [](testing::TargetsTest& f) -> Target& {
    return f.template MakeTarget<T>(engine::TypeOf<T>().name.c_str());
  };
}

// Builds a plate and its carrier, links them in both directions and raises the plate, since a
// lowered plate counts no kill.
MakeFn RaisedPopup() {
  return [](testing::TargetsTest& f) -> Target& {
    auto& plate = f.MakeTarget<PopupTarget>("plate");
    engine::Object& carrier = engine::Object::Create("carrier");
    auto& base = carrier.AddComponent<PopupTargetBase>();
    base.target = plate;
    plate.ptb = base;
    plate.GetObject().AddComponent<engine::HingeJoint>();
    base.hj = plate.GetObject().GetComponent<engine::HingeJoint>();
    // A plate is lowered by its start-up, so that frame has to pass before popUpTarget. Raising
    // first would be undone by the test's own Run(1), and the hit would then count nothing.
    f.Run(1);
    base.popUpTarget();
    return plate;
  };
}

// Each row reads: kind, maker, counter, shot hits, points, retires, vibrates. Popper and Dynamite
// earn no points, and the button is the one row whose hit is no shot hit. Whiskey shares the
// counter of Bottle, so both rows expect targetHit_bottle to be 1.
const KillRow kKillRows[] = {
    {"Pin", [](testing::TargetsTest& f) -> Target& { return WithAnimator(f.MakeTarget<Pin>("pin")); },
     &sceneManager::targetHit_pin, 1, 100, true, true},
    {"Popper", Plain<Popper>(), &sceneManager::targetHit_popper, 1, 0, true, true},
    {"Man", Plain<Man>(), &sceneManager::targetHit_man, 1, 100, true, true},
    {"Gong", Plain<Gong>(), &sceneManager::targetHit_gong, 1, 100, true, false},
    {"PopupTarget", RaisedPopup(), &sceneManager::targetHit_popup, 1, 100, false, true},
    {"target_Button",
     [](testing::TargetsTest& f) -> Target& {
       auto& b = f.MakeTarget<target_Button>("button");
       WithAnimator(b);
       // The button has an animator field of its own beside the anim field that WithAnimator
       // fills. Both are made to refer to the same component.
       b.animator = b.anim;
       return b;
     },
     &sceneManager::targetHit_button, 0, 100, false, false},
    {"Bottle", Plain<Bottle>(), &sceneManager::targetHit_bottle, 1, 100, true, false},
    {"Whiskey", Plain<Whiskey>(), &sceneManager::targetHit_bottle, 1, 100, true, false},
    {"GlassCircle", Plain<GlassCircle>(), &sceneManager::targetHit_glass_circle1, 1, 100, true, true},
    {"Can", Plain<Can>(), &sceneManager::targetHit_can, 1, 100, true, false},
    {"Dynamite", Plain<Dynamite>(), &sceneManager::targetHit_dynamite, 1, 0, true, true},
};

// GoogleTest builds the test names from these strings, so every kind in the table must be unique
// and consist of letters, digits and underscores. A duplicate or a space is rejected when the
// tests are registered.
INSTANTIATE_TEST_SUITE_P(Kinds, KillTest, ::testing::ValuesIn(kKillRows),
                         [](const auto& info) { return std::string(info.param.kind); });

// The innocent counterpart of KillRow. It needs no retirement column, because each row is expected
// to be dead after its hits.
struct InnocentRow {
  const char* kind;
  MakeFn make;
  HitCounter counter;
  int points;  // an innocent pin still pays its points
  friend void PrintTo(const InnocentRow& r, std::ostream* os) { *os << r.kind; }
};

class InnocentTest : public testing::TargetsTest, public ::testing::WithParamInterface<InnocentRow> {};

TEST_P(InnocentTest, CountsAPenaltyAndNoUniversalHit) {
  const InnocentRow& row = GetParam();
  stage->usePoints = true;
  Target& t = row.make(*this);
  Run(1);
  Shoot(t);
  // The second shot checks that the penalty is counted once: the counter must stand at 1 after two
  // hits, and an innocent pin must still have 100 points, not 200.
  Shoot(t);
  EXPECT_EQ(stage->*row.counter, 1) << row.kind;
  EXPECT_EQ(stage->targetHit_universal, 0) << row.kind;
  // One sum covers the ordinary counters of the four kinds in the table, so a hit booked under the
  // wrong kind is caught too.
  EXPECT_EQ(stage->targetHit_pin + stage->targetHit_man + stage->targetHit_gong + stage->targetHit_popper, 0)
      << row.kind << " counts no kill";
  EXPECT_EQ(stage->stat_points, row.points) << row.kind;
  EXPECT_FALSE(t.alive) << row.kind;
}

template <class T>
MakeFn InnocentOf() {
  return [](testing::TargetsTest& f) -> Target& {
    auto& t = f.template MakeTarget<T>("innocent");
    // The flag is set before the target's first frame, so both its start-up and the shots see an
    // innocent target.
    t.Innocent = true;
    return t;
  };
}

// A target is innocent either by the flag on an ordinary kind or by a type of its own, and both
// ways share a counter. They differ for pins: a Pin with the flag pays its 100 points, while an
// InnocentPin pays none.
const InnocentRow kInnocentRows[] = {
    {"Pin",
     [](testing::TargetsTest& f) -> Target& {
       auto& p = WithAnimator(f.MakeTarget<Pin>("pin"));
       p.Innocent = true;
       return p;
     },
     &sceneManager::targetHit_innocentPin, 100},
    {"InnocentPin",
     [](testing::TargetsTest& f) -> Target& { return WithAnimator(f.MakeTarget<InnocentPin>("pin")); },
     &sceneManager::targetHit_innocentPin, 0},
    {"Man", InnocentOf<Man>(), &sceneManager::targetHit_innocentMan, 0},
    {"InnocentMan", Plain<InnocentMan>(), &sceneManager::targetHit_innocentMan, 0},
    {"Gong", InnocentOf<Gong>(), &sceneManager::targetHit_innocentGong, 0},
    {"Popper", InnocentOf<Popper>(), &sceneManager::targetHit_innocentPopper, 0},
};

INSTANTIATE_TEST_SUITE_P(Kinds, InnocentTest, ::testing::ValuesIn(kInnocentRows),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace game
