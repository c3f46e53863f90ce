// The usp in hands: its clips call the gun's handlers at their times, in order, the state machine flows
// from the draw and the last shot on by itself, and the views from the gun camera's places show the gun.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/models/usp_rig.h"
#include "engine/animation/animation_subsystem.h"
#include "engine/animation/animator.h"
#include "game/guns/gun.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

// Stands in for the stage gun: records which handler ran when, and holds the draw as the gun does.
class HandlerLog : public engine::Component {
 public:
  struct Call {
    std::string name;
    float at;  // seconds since the state was played
  };
  std::vector<Call> calls;
  float now = 0.0f;
  bool holdDraw = false;

  void Note(const char* name) { calls.push_back({name, now}); }
  void Anim_DrawStart() {
    Note("Anim_DrawStart");
    if (holdDraw) GetObject().GetComponent<engine::Animator>()->speed = 0.0f;
  }
  void drawComplete() { Note("drawComplete"); }
  void Anim_ReloadStart() { Note("Anim_ReloadStart"); }
  void Gesture_MagOut() { Note("Gesture_MagOut"); }
  void SFX_magout() { Note("SFX_magout"); }
  void Gesture_MagIn() { Note("Gesture_MagIn"); }
  void SFX_magin() { Note("SFX_magin"); }
  void Anim_magIn() { Note("Anim_magIn"); }
  void SFX_slide() { Note("SFX_slide"); }
  void Gesture_SlideRelease() { Note("Gesture_SlideRelease"); }
  void Anim_slideRelease() { Note("Anim_slideRelease"); }
  void Anim_reloadComplete() { Note("Anim_reloadComplete"); }
};

constexpr float kStep = 1.0f / 120.0f;

class UspRigTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->AddSubsystem<engine::AnimationSubsystem>();
    Object& stage = Object::Create("stage");
    gun = &BuildUspRig(stage, MakeUspMaterials(), MakeHandMaterials(), UspController<HandlerLog>());
    log = &gun->AddComponent<HandlerLog>();
    anim = gun->GetComponent<engine::Animator>();
  }
  // Steps the animator by hand for `seconds`, keeping the log's clock.
  void Play(float seconds) {
    for (float t = 0.0f; t < seconds; t += kStep) {
      anim->Advance(kStep);
      log->now += kStep;
    }
  }
  void Restart(const char* state) {
    anim->Play(state);
    log->calls.clear();
    log->now = 0.0f;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& c : log->calls) out.push_back(c.name);
    return out;
  }
  float TimeOf(const std::string& name) const {
    for (auto& c : log->calls)
      if (c.name == name) return c.at;
    ADD_FAILURE() << name << " never ran";
    return -1.0f;
  }

  Object* gun = nullptr;
  HandlerLog* log = nullptr;
  engine::Animator* anim = nullptr;
};

TEST_F(UspRigTest, HasEveryStateTheGunPlaysAndItsCameraPlaces) {
  for (const char* state :
       {"anim_draw", "anim_idle", "anim_reload", "anim_pump2", "anim_fire", "anim_fire2", "anim_ironfire",
        "anim_ironfire2", "anim_holster", "anim_upgradeon", "anim_lower"})
    EXPECT_TRUE(anim->HasState(state)) << state;
  for (const char* p : {"HipPosition", "SightPosition0", "SightPosition1", "SightPosition2", "Rig/Holder/usp",
                        "Rig/Hands/HandRight/Gloves", "Rig/Hands/HandLeft/Gloves_Left"})
    EXPECT_NE(gun->FindChild(p), nullptr) << p;
  anim->SetBool("reloading", true);
  anim->SetBool("stageEnd", false);
  anim->SetTrigger("upgradeOn");
  EXPECT_TRUE(errors.empty()) << errors.front();

  // Each sight place looks along the bore from behind the pistol, close enough for the sights to fill it,
  // with the sight picture in the middle of the view: the front blade's top under the rear notch's, or the
  // red dot, on the line of sight.
  const auto& usp = gun->FindChild("Rig/Holder/usp")->GetTransform();
  const Vec3 muzzle = usp.TransformPoint(kUspMuzzle);
  const Vec3 frontSight = usp.TransformPoint({0, 0.0343f, 0.086f});
  const Vec3 rearNotch = usp.TransformPoint({0, kUspRearSight.y, kUspRearSight.z});
  for (int s = 0; s < 3; ++s) {
    const auto& eye = gun->FindChild("SightPosition" + std::to_string(s))->GetTransform();
    EXPECT_GT(glm::dot(glm::normalize(muzzle - eye.Position()), eye.Forward()), 0.998f) << s;
    EXPECT_LT(glm::distance(eye.Position(), muzzle), 1.2f) << s;
    auto offLine = [&](Vec3 p) {  // degrees between the view's axis and a point
      return engine::AngleBetween(eye.Forward(), p - eye.Position());
    };
    if (s == 1) {
      EXPECT_LT(offLine(gun->FindDescendant("RedDot")->GetTransform().Position()), 0.05f);
    } else {
      EXPECT_LT(offLine(frontSight), 0.15f) << s;
      EXPECT_LT(offLine(rearNotch), 0.25f) << s;
    }
  }
}

TEST_F(UspRigTest, TheDrawHoldsAtItsStartAndReportsWhenReady) {
  log->holdDraw = true;
  Play(0.5f);
  ASSERT_EQ(Names(), std::vector<std::string>{"Anim_DrawStart"});
  EXPECT_EQ(anim->CurrentStateInfo().name, "anim_draw");

  anim->speed = 1.0f;  // the stage draws
  log->now = 0.0f;
  Play(kUspDrawSeconds + 0.2f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Anim_DrawStart", "drawComplete"}));
  EXPECT_NEAR(TimeOf("drawComplete"), kUspDrawCompleteAt * kUspDrawSeconds, 2 * kStep);
  EXPECT_EQ(anim->CurrentStateInfo().name, "anim_idle");
}

TEST_F(UspRigTest, TheReloadCallsItsHandlersAtTheirTimesInOrder) {
  Restart("anim_reload");
  Play(kUspReloadSeconds + 0.2f);
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"Anim_ReloadStart", "Gesture_MagOut", "SFX_magout", "Gesture_MagIn",
                                      "SFX_magin", "Anim_magIn", "SFX_slide", "Gesture_SlideRelease",
                                      "Anim_slideRelease", "Anim_reloadComplete"}));
  const struct {
    const char* name;
    float at;
  } kTimes[] = {{"Anim_ReloadStart", kUspReloadStartAt},
                {"SFX_magout", kUspMagOutAt},
                {"Anim_magIn", kUspMagInAt},
                {"SFX_slide", kUspSlideAt},
                {"Anim_slideRelease", kUspSlideReleaseAt},
                {"Anim_reloadComplete", kUspReloadCompleteAt}};
  for (auto& row : kTimes) EXPECT_NEAR(TimeOf(row.name), row.at * kUspReloadSeconds, 2 * kStep) << row.name;
  EXPECT_EQ(anim->CurrentStateInfo().name, "anim_idle");

  // The magazine is out of the grip between the release and the seating, and home again after.
  Restart("anim_reload");
  const auto& mag = gun->FindChild("Rig/Holder/usp/Magazine")->GetTransform();
  Play(0.5f * (kUspMagOutAt + kUspMagInAt) * kUspReloadSeconds);
  EXPECT_GT(glm::length(mag.LocalPosition()), 0.05f);
  Play(0.5f * kUspReloadSeconds);
  EXPECT_LT(glm::length(mag.LocalPosition()), 0.001f);
}

TEST_F(UspRigTest, TheLastShotGoesOnIntoTheReloadAndAStageEndShowsTheGunAfterIt) {
  for (const char* lastShot : {"anim_fire2", "anim_ironfire2"}) {
    Restart(lastShot);
    Play(kUspFireSeconds + 0.15f);
    EXPECT_EQ(anim->CurrentStateInfo().name, "anim_reload") << lastShot;
    EXPECT_EQ(Names(), std::vector<std::string>{"Anim_ReloadStart"}) << lastShot;
  }
  // A shot that leaves rounds settles back to idle; the slide is home again.
  Restart("anim_fire");
  Play(0.03f);
  const auto& slide = gun->FindChild("Rig/Holder/usp/SlideCarrier")->GetTransform();
  EXPECT_LT(slide.LocalPosition().z, -0.5f * kUspSlideTravel);
  Play(kUspFireSeconds + 0.15f);
  EXPECT_EQ(anim->CurrentStateInfo().name, "anim_idle");
  EXPECT_NEAR(slide.LocalPosition().z, 0.0f, 1e-4f);

  Restart("anim_reload");
  anim->SetBool("stageEnd", true);
  Play(kUspReloadSeconds + 0.2f);
  EXPECT_EQ(anim->CurrentStateInfo().name, "anim_upgradeon");

  // A reload cut short by a press racks the slide and reports completion.
  Restart("anim_pump2");
  Play(kUspPumpSeconds + 0.1f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"SFX_slide", "Anim_slideRelease", "Anim_reloadComplete"}));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UspRigTest, TheClipsBindToTheStageGunsOwnHandlers) {
  const auto controller = UspController<game::Gun>();
  std::map<std::string, std::vector<std::string>> events;  // by state
  for (const auto& state : controller->Layers()[0].states)
    if (state.clip)
      for (const auto& e : state.clip->Events()) events[state.name].push_back(e.name);
  using Names = std::vector<std::string>;
  EXPECT_EQ(events["anim_draw"], (Names{"Anim_DrawStart", "drawComplete"}));
  EXPECT_EQ(events["anim_reload"], (Names{"Anim_ReloadStart", "Gesture_MagOut", "SFX_magout", "Gesture_MagIn",
                                          "SFX_magin", "Anim_magIn", "SFX_slide", "Gesture_SlideRelease",
                                          "Anim_slideRelease", "Anim_reloadComplete"}));
  EXPECT_EQ(events["anim_pump2"], (Names{"SFX_slide", "Anim_slideRelease", "Anim_reloadComplete"}));
  EXPECT_EQ(events.size(), 3u) << "shots, holster and the upgrade view carry no events";
}

class UspRigSheet : public ModelSheetTest {};

// Builds the rig held at a moment of a state; the pictures are taken from the gun camera's places.
SheetEntry Moment(std::string name, const char* state, float normalizedTime, CameraPlace place, float fov,
                  const UspMaterials& usp, const HandMaterials& hands, int variant = 0) {
  return {std::move(name),
          [=](Object& p) {
            p.GetTransform().SetPosition(p.GetTransform().Position() + Vec3(0, 1.5f, 0));
            Object& rig = BuildUspRig(p, usp, hands, UspController<HandlerLog>());
            rig.AddComponent<HandlerLog>();
            auto* anim = rig.GetComponent<engine::Animator>();
            anim->Play(state, 0, normalizedTime);
            anim->speed = 0.0f;
            if (variant != 0) {
              for (const char* n : {"Slide", "Frame", "Barrel"}) rig.FindDescendant(n)->SetActive(false);
              const std::string suffix = "_var" + std::to_string(variant);
              for (const char* n : {"Slide", "Frame", "Barrel"})
                rig.FindDescendant(n + suffix)->SetActive(true);
            }
          },
          {},
          fov,
          std::make_pair(place.position, place.eulerDegrees)};
}

TEST_F(UspRigSheet, FromTheHipAndTheSightsThroughTheReload) {
  const UspMaterials usp = MakeUspMaterials();
  const HandMaterials hands = MakeHandMaterials();
  const CameraPlace hip = UspHipPlace();
  const float fov = kUspGunCameraFov;
  Sheet("usp_rig.png",
        {Moment("idle", "anim_idle", 0.0f, hip, fov, usp, hands),
         Moment("fired", "anim_fire", 0.14f, hip, fov, usp, hands),
         Moment("sight", "anim_idle", 0.0f, UspSightPlace(0), kUspGunCameraFov + 2.0f, usp, hands),
         Moment("magout", "anim_reload", 0.24f, hip, fov, usp, hands),
         Moment("magin", "anim_reload", 0.52f, hip, fov, usp, hands),
         Moment("racked", "anim_reload", 0.78f, hip, fov, usp, hands),
         Moment("reddot", "anim_idle", 0.0f, UspSightPlace(1), kUspGunCameraFov + 2.0f, usp, hands, 1),
         Moment("show", "anim_upgradeon", 1.0f, hip, fov, usp, hands),
         Moment("drawing", "anim_draw", 0.5f, hip, fov, usp, hands)},
        3, /*ground=*/false);
}

}  // namespace
}  // namespace content::models::testing
