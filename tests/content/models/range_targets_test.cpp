// The range targets: each has the parts, bodies, joints and broken looks its target kind reaches for, at a
// believable size; the pins' clips lower, raise and fell them; a sheet shows them whole and broken.
#include <gtest/gtest.h>

#include <functional>

#include "content/models/range_targets.h"
#include "engine/animation/animation_subsystem.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

// Builds the range targets on a plain stage and checks them three ways: by the parts, components
// and bounds present right after building, by poses reached through the animator, and by a picture
// sheet. The fixture's tests run no frame loop; they step the animators by hand with Advance, so
// bodies and joints are inspected here but not simulated. Parts are found by path from the object
// a builder returns, so renaming a child in a model breaks these lookups.
class RangeTargetsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->AddSubsystem<engine::AnimationSubsystem>();
  }
};

// One table drives the checks for every target kind. All rows build onto the same stage without
// being moved apart, which does not matter because nothing steps the physics and the bounds are
// measured per target.
TEST_F(RangeTargetsTest, EachTargetHasItsPartsBodiesAndSize) {
  Object& stage = Object::Create("stage");
  const struct Row {
    // Only labels failures; nothing is looked up by it.
    const char* name;
    // The lambdas bring builders with further optional arguments to one signature. Their
    // spelled-out Object& return type matters: plain deduction would drop the reference and try to
    // return a copy.
    std::function<Object&(Object&)> build;
    const char* shot;  // the object that carries the collider a shot meets
    // Paths from the built root, with a slash stepping down to a child.
    std::vector<const char*> parts;
    // Compared with the bounds of the whole target, not just the plate, which is why the man's row
    // adds his pole.
    float height;  // metres, to within a fifth
    // Whether the shot object must have a Rigidbody. It is checked both ways, so a body that turns
    // up on the pin fails as well.
    bool body;
  } kRows[] = {
      {"pin",
       [](Object& p) -> Object& { return BuildPin(p); },
       "Pin",
       {"Stand", "Pin/Post", "Pin/Plate", "Pin/Marking"},
       kPinHeight,
       false},
      {"popper",
       [](Object& p) -> Object& { return BuildPopper(p); },
       "Paddle",
       {"Base", "Paddle/Plate", "Paddle/Marking"},
       kPopperHeight,
       true},
      {"man",
       [](Object& p) -> Object& { return BuildMan(p); },
       "Man",
       {"Pole/Stake", "Man/Plate", "Man/Marking"},
       kManHeight + kManPoleHeight,
       true},
      {"gong",
       [](Object& p) -> Object& { return BuildGong(p); },
       "Gong",
       {"Frame", "Gong/Plate", "Gong/Boss"},
       1.9f,
       true},
      {"popup",
       [](Object& p) -> Object& { return BuildPopup(p); },
       "Carrier",
       {"Base", "Carrier/Plate", "Carrier/Rings"},
       0.16f,
       true},
      {"bottle",
       [](Object& p) -> Object& { return BuildBottle(p); },
       "",
       {"original/Glass", "original/Label", "Broken0", "Broken2"},
       kBottleHeight,
       true},
      {"whiskey",
       [](Object& p) -> Object& { return BuildWhiskey(p); },
       "",
       {"original/Glass", "original/Label", "Broken0", "Broken2"},
       0.262f,
       true},
      {"can",
       [](Object& p) -> Object& { return BuildCan(p); },
       "",
       {"original/Metal", "original/Label", "destroyed/Metal", "Spray"},
       kCanHeight,
       true},
      {"dynamite",
       [](Object& p) -> Object& { return BuildDynamite(p); },
       "",
       {"Sticks/Stick0", "Sticks/Tape", "Sticks/Fuse", "Explosion"},
       0.1f,
       true},
  };
  for (const Row& row : kRows) {
    Object& target = row.build(stage);
    for (const char* part : row.parts) EXPECT_NE(target.FindChild(part), nullptr) << row.name << " " << part;
    // Tests the first character of the name: a row with an empty name means that the target's root
    // itself carries the collider.
    Object* shot = *row.shot ? target.FindChild(row.shot) : &target;
    // Stops the whole test, since the lines below dereference the pointer; a missing part above
    // only records a failure and goes on.
    ASSERT_NE(shot, nullptr) << row.name;
    EXPECT_NE(shot->GetComponent<engine::Collider>(), nullptr) << row.name;
    EXPECT_EQ(shot->GetComponent<engine::Rigidbody>() != nullptr, row.body) << row.name;
    // The slack scales with the target: a 1.9 m gong may measure from 1.52 to 2.28 m.
    EXPECT_NEAR(WorldBounds(target).Size().y, row.height, row.height * 0.2f) << row.name;
    EXPECT_GT(WorldBounds(target).min.y, -0.01f) << row.name << " sinks into the ground";
  }
  // The message is only built when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RangeTargetsTest, BrokenLooksWaitSwitchedOffWithEveryShardABody) {
  Object& stage = Object::Create("stage");
  Object& bottle = BuildBottle(stage);
  for (int look = 0; look < kBottleBrokenLooks; ++look) {
    Object* broken = bottle.FindChild("Broken" + std::to_string(look));
    ASSERT_NE(broken, nullptr);
    // Reads the look's own switch, so the answer does not depend on whether its parents are
    // active.
    EXPECT_FALSE(broken->ActiveSelf());
    std::vector<engine::Rigidbody*> shards;
    // The look is switched off, so its shards have to be asked for as inactive objects.
    broken->GetComponentsInChildren(shards, /*includeInactive=*/true);
    EXPECT_GE(shards.size(), 8u) << look;
    // Together the shards make the whole bottle.
    EXPECT_NEAR(WorldBounds(*broken, true).Size().y, kBottleHeight, 0.01f);
  }
  Object& can = BuildCan(stage);
  EXPECT_TRUE(can.FindChild("original")->ActiveSelf());
  EXPECT_FALSE(can.FindChild("destroyed")->ActiveSelf());

  // A pop-up lies lowered on a sprung hinge; a gong hangs still from the top of its plate.
  Object& popup = BuildPopup(stage);
  auto* hinge = popup.FindChild("Carrier")->GetComponent<engine::HingeJoint>();
  ASSERT_NE(hinge, nullptr);
  EXPECT_TRUE(hinge->useSpring);
  Object& gong = BuildGong(stage);
  EXPECT_TRUE(gong.FindChild("Gong")->GetComponent<engine::Rigidbody>()->isKinematic);
  // The anchor is in the Gong object's own space: the plate's radius plus 0.2 above its origin.
  EXPECT_NEAR(gong.FindChild("Gong")->GetComponent<engine::HingeJoint>()->anchor.y, kGongRadius + 0.2f,
              1e-4f);
}

TEST_F(RangeTargetsTest, PinClipsLowerRaiseBounceAndFell) {
  Object& stage = Object::Create("stage");
  // Both sides go through the same motions, but the innocent pin's bounce and fall states have
  // other names; the rise shares one name.
  for (Side side : {Side::Hostile, Side::Innocent}) {
    Object& pin = *BuildPin(stage, side).FindChild("Pin");
    auto* anim = pin.GetComponent<engine::Animator>();
    const std::string bounce = side == Side::Innocent ? "target_Steel_N_Bounce" : "bounce";
    const std::string fall = side == Side::Innocent ? "target_Steel_N_Fall" : "fall";
    // Wrapping to the half turn either side of zero lets a nearly upright pin compare with 0: an
    // angle of 359.7 reads as -0.3.
    auto tilt = [&] { return engine::WrapAngle180(pin.GetTransform().LocalEulerAngles().x); };
    // Enters a state and steps it at 60 frames a second, so the pose read afterwards may lie up to
    // about one frame past the time asked for.
    auto play = [&](const std::string& state, float seconds) {
      anim->Play(state);
      for (float t = 0; t < seconds; t += 1.0f / 60.0f) anim->Advance(1.0f / 60.0f);
    };
    // Nothing has been played yet, so this shows the pose of the state the animator starts in.
    anim->Advance(0.1f);
    EXPECT_NEAR(tilt(), 0.0f, 0.5f) << "a pin begins standing";
    // The tilt is read after these steps, so the clip has to stay within a degree of its first
    // pose for the first 0.1 s.
    play("rise", 0.1f);  // lowering a pin: the rise from its start, stopped after 0.1 s
    EXPECT_NEAR(tilt(), kPinLoweredDegrees, 1.0f) << "a lowered pin rests in the rise's first pose";
    play("rise", 0.7f);
    EXPECT_NEAR(tilt(), 0.0f, 0.5f);
    // Stops about four frames in to catch the pin tipped back; the longer play below then checks
    // that it settles upright.
    play(bounce, 0.06f);
    EXPECT_GT(tilt(), 8.0f);
    play(bounce, 0.5f);
    EXPECT_NEAR(tilt(), 0.0f, 0.5f);
    play(fall, 0.8f);
    EXPECT_GT(tilt(), 75.0f);
  }

  // A man that does not fall by physics is thrown back by its hit trigger, its foot staying on the pole.
  Object& man = BuildMan(stage);
  auto& plate = man.FindChild("Man")->GetTransform();
  // A kinematic body is not moved by forces or gravity, which leaves the plate to the animator.
  plate.GetObject().GetComponent<engine::Rigidbody>()->isKinematic = true;
  auto* anim = man.GetComponent<engine::Animator>();
  // Taken before the first Advance, so a waiting state that shifted the plate would show up in the
  // next check.
  const Vec3 standing = plate.Position();
  anim->Advance(0.5f);
  EXPECT_NEAR(glm::distance(plate.Position(), standing), 0.0f, 1e-5f) << "it stands until hit";
  // Goes through the trigger instead of Play, so the transition out of the waiting state is tested
  // along with the clip.
  anim->SetTrigger("isHit");
  for (int i = 0; i < 60; ++i) anim->Advance(1.0f / 60.0f);
  EXPECT_NEAR(engine::WrapAngle180(plate.LocalEulerAngles().x), kManHitDegrees, 1.0f);
  EXPECT_LT(plate.Position().y, standing.y - 0.25f) << "down by the knock-down rule";
  // The foot is half the plate's height below its origin. Turning the plate about that origin
  // alone would lift the foot, so the clip has to move the plate as well as tilt it.
  EXPECT_NEAR(plate.TransformPoint({0, -kManHeight * 0.5f, 0}).y, kManPoleHeight, 0.01f)
      << "its foot stays put";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

class RangeTargetsSheet : public ModelSheetTest {};

TEST_F(RangeTargetsSheet, WholeInnocentAndBroken) {
  auto at = [](Vec3 offset) {
    // The offset is captured by value because the returned lambda outlives the call that made it.
    return [offset](Object& p) { p.GetTransform().SetPosition(p.GetTransform().Position() + offset); };
  };
  const Vec3 front{-0.35f, 0.25f, -1.0f};
  std::vector<SheetEntry> entries = {
      {"pin", [](Object& p) { BuildPin(p); }, front},
      {"innocent pin", [](Object& p) { BuildPin(p, Side::Innocent); }, front},
      {"popper", [](Object& p) { BuildPopper(p); }, front},
      {"innocent popper", [](Object& p) { BuildPopper(p, Side::Innocent); }, front},
      {"man", [](Object& p) { BuildMan(p); }, front},
      {"innocent man", [](Object& p) { BuildMan(p, Side::Innocent); }, front},
      {"gong", [](Object& p) { BuildGong(p); }, front},
      {"popup raised",
       [](Object& p) {
         // Poses the carrier directly at the raised angle instead of setting the hinge's spring
         // target and waiting for it.
         BuildPopup(p).FindChild("Carrier")->GetTransform().SetLocalEulerAngles({kPopupRaisedDegrees, 0, 0});
       },
       front},
      {"bottle", [](Object& p) { BuildBottle(p); }, front},
      {"bottle broken",
       [&](Object& p) {
         at({0, 0.1f, 0})(p);
         Object& b = BuildBottle(p);
         b.FindChild("original")->SetActive(false);
         Object& broken = *b.FindChild("Broken1");
         broken.SetActive(true);
         // Scaling moves each shard outwards from the look's origin, so a shard 0.05 out ends 0.08
         // out.
         for (auto* t : broken.GetTransform().Children())  // spread the shards to see them
           t->SetLocalPosition(t->LocalPosition() * 1.6f);
       },
       front},
      {"whiskey", [](Object& p) { BuildWhiskey(p); }, front},
      {"can", [](Object& p) { BuildCan(p); }, front},
      {"can pierced",
       [](Object& p) {
         Object& c = BuildCan(p);
         // The builder leaves the whole look on and the pierced one off, so both switches must be
         // turned or the two would overlap.
         c.FindChild("original")->SetActive(false);
         c.FindChild("destroyed")->SetActive(true);
       },
       front},
      {"dynamite", [](Object& p) { BuildDynamite(p); }, {-0.8f, 0.6f, -0.6f}},
  };
  Sheet("range_targets.png", entries, 5);
}

}  // namespace
}  // namespace content::models::testing
