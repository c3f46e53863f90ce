#include "content/models/usp_rig.h"

#include "content/models/guns/gun_rig.h"
#include "content/models/model_kit.h"
#include "engine/animation/animator.h"

namespace content::models {
namespace {

using engine::Ease;
using engine::Keyframe;

// Paths from the gun object to what the clips move.
constexpr const char* kRig = "Rig";
constexpr const char* kSlide = "Rig/Holder/usp/SlideCarrier";
constexpr const char* kTrigger = "Rig/Holder/usp/Trigger";
constexpr const char* kTrigger2 = "Rig/Holder/usp/Trigger_var2";
constexpr const char* kMagazine = "Rig/Holder/usp/Magazine";
constexpr const char* kLeftHand = "Rig/Hands/HandLeft";

// The rest pose: the pistol turned a little towards the middle of the view, so its left side and top show.
constexpr Vec3 kRestEuler{-3.0f, -22.0f, -5.0f};
// Lowered out of view, where the gun waits before the stage and goes when holstered.
constexpr Vec3 kLowPosition{0.06f, -0.34f, -0.08f};
constexpr Vec3 kLowEuler{48.0f, -2.0f, -26.0f};
// Turned to show its left side in the middle of the view: the upgrade and end-of-stage pose.
constexpr Vec3 kShowPosition{-0.16f, 0.11f, -0.12f};
constexpr Vec3 kShowEuler{-6.0f, -72.0f, 4.0f};
// Tilted for a reload: magazine well towards the support hand.
constexpr Vec3 kReloadPosition{-0.03f, 0.07f, 0.03f};
constexpr Vec3 kReloadEuler{-12.0f, -40.0f, -25.0f};
// Recoil of one shot from the hip and in the sight (muzzle up, back into the hands).
constexpr Vec3 kKickPosition{0.0f, 0.012f, -0.03f};
constexpr Vec3 kKickEuler{-10.0f, -22.5f, -4.0f};
constexpr Vec3 kIronKickPosition{0.0f, 0.005f, -0.014f};
constexpr Vec3 kIronKickEuler{-5.5f, -22.0f, -5.0f};
constexpr float kTriggerPull = 14.0f;  // degrees about the trigger's pivot
// The support hand's way in a reload, as offsets of its wrist from where it grips: down out of view, under
// the grip with a magazine, onto the slide to rack it.
constexpr Vec3 kHandAway{0.05f, -0.36f, -0.10f};
constexpr Vec3 kHandAwayEuler{0.0f, 0.0f, 0.0f};
constexpr Vec3 kHandUnderGrip = kUspMagazineOut * 0.08f;
constexpr Vec3 kHandOnSlide{0.0f, 0.112f, -0.045f};
constexpr Vec3 kHandRacked{0.0f, 0.112f, -0.077f};
constexpr Vec3 kHandOnSlideEuler{0.0f, 0.0f, -6.0f};

constexpr Vec3 kZero{0.0f};
// Camera distances behind the sights and the hip place, metres.
constexpr float kIronSightDistance = 0.85f;
constexpr float kRedDotDistance = 0.75f;
constexpr Vec3 kHipPlace{-0.13f, 0.04f, -1.2f};
constexpr float kSightLineHeight = 0.0338f;  // tops of the rear ears and of the front blade

std::shared_ptr<engine::AnimationClip> Clip(const char* name, float seconds, bool loop = false) {
  return std::make_shared<engine::AnimationClip>(name, seconds, loop);
}

// The rig moving from one pose to another over the clip.
void Move(engine::AnimationClip& clip, Vec3 fromPos, Vec3 fromEuler, Vec3 toPos, Vec3 toEuler, Ease ease) {
  const float t = clip.Length();
  clip.Track(kRig)
      .Position({{0.0f, fromPos}, {t, toPos, ease}})
      .Rotation({{0.0f, fromEuler}, {t, toEuler, ease}});
}

// One shot: the trigger breaks, the slide cycles and the rig kicks and settles.
void Shot(engine::AnimationClip& clip, Vec3 kickPos, Vec3 kickEuler) {
  const float t = clip.Length();
  clip.Track(kSlide).Position({{0.0f, kZero},
                               {0.012f, kZero},
                               {0.035f, {0, 0, -kUspSlideTravel}, Ease::OutQuad},
                               {0.085f, kZero, Ease::InQuad}});
  for (const char* trigger : {kTrigger, kTrigger2})
    clip.Track(trigger).Rotation(
        {{0.0f, kZero}, {0.012f, {kTriggerPull, 0, 0}}, {0.11f, kZero, Ease::OutQuad}});
  clip.Track(kRig)
      .Position({{0.0f, kZero}, {0.03f, kickPos, Ease::OutQuad}, {t, kZero, Ease::InOutSine}})
      .Rotation({{0.0f, kRestEuler}, {0.03f, kickEuler, Ease::OutQuad}, {t, kRestEuler, Ease::InOutSine}});
}

void Reload(engine::AnimationClip& clip) {
  const float L = clip.Length();
  auto at = [L](float f) { return f * L; };
  const Vec3 out = kUspMagazineOut;
  clip.Track(kRig)
      .Position({{0.0f, kZero},
                 {at(0.10f), kReloadPosition, Ease::OutQuad},
                 {at(0.84f), kReloadPosition},
                 {at(kUspReloadCompleteAt), kZero, Ease::InOutQuad}})
      .Rotation({{0.0f, kRestEuler},
                 {at(0.10f), kReloadEuler, Ease::OutQuad},
                 {at(0.57f), kReloadEuler},
                 {at(0.60f), kReloadEuler + Vec3(-3.0f, 0, 0), Ease::OutQuad},  // the slap that seats it
                 {at(0.66f), kReloadEuler},
                 {at(0.84f), kReloadEuler},
                 {at(kUspReloadCompleteAt), kRestEuler, Ease::InOutQuad}});
  // The spent magazine drops out of view; a fresh one rises with the support hand and seats.
  clip.Track(kMagazine).Position({{0.0f, kZero},
                                  {at(kUspMagOutAt), kZero},
                                  {at(0.20f), out * 0.09f, Ease::OutQuad},
                                  {at(0.32f), out * 0.6f, Ease::InQuad},
                                  {at(0.33f), out * 0.45f},
                                  {at(0.50f), out * 0.07f, Ease::OutCubic},
                                  {at(kUspMagInAt), kZero, Ease::InQuad}});
  clip.Track(kLeftHand)
      .Position({{0.0f, kLeftWrist},
                 {at(0.08f), kLeftWrist},
                 {at(0.30f), kLeftWrist + kHandAway, Ease::InOutQuad},
                 {at(0.50f), kLeftWrist + kHandUnderGrip, Ease::OutCubic},
                 {at(kUspMagInAt), kLeftWrist + out * 0.01f, Ease::InQuad},
                 {at(0.70f), kLeftWrist + kHandOnSlide, Ease::InOutQuad},
                 {at(kUspSlideAt), kLeftWrist + kHandOnSlide},
                 {at(0.79f), kLeftWrist + kHandRacked, Ease::OutQuad},
                 {at(0.84f), kLeftWrist + kHandRacked + Vec3(-0.03f, 0.03f, 0)},
                 {at(0.94f), kLeftWrist, Ease::InOutQuad}})
      .Rotation({{0.0f, kZero},
                 {at(0.08f), kZero},
                 {at(0.30f), kHandAwayEuler, Ease::InOutQuad},
                 {at(0.50f), kZero, Ease::OutCubic},
                 {at(kUspMagInAt), kZero},
                 {at(0.70f), kHandOnSlideEuler, Ease::InOutQuad},
                 {at(0.84f), kHandOnSlideEuler},
                 {at(0.94f), kZero, Ease::InOutQuad}});
  clip.Track(kSlide).Position({{0.0f, kZero},
                               {at(kUspSlideAt), kZero},
                               {at(0.79f), {0, 0, -kUspSlideTravel}, Ease::OutQuad},
                               {at(kUspSlideReleaseAt), {0, 0, -kUspSlideTravel}},
                               {at(0.82f), kZero, Ease::InQuad}});
}

// A reload cut short by a press: whatever is out comes home, the slide is racked, the rig levels.
void Pump(engine::AnimationClip& clip) {
  const float L = clip.Length();
  auto at = [L](float f) { return f * L; };
  clip.Track(kMagazine).Position({{0.0f, kZero}});
  clip.Track(kLeftHand)
      .Position({{0.0f, kLeftWrist + kHandOnSlide},
                 {at(kUspPumpSlideAt), kLeftWrist + kHandOnSlide},
                 {at(0.38f), kLeftWrist + kHandRacked, Ease::OutQuad},
                 {at(0.8f), kLeftWrist, Ease::InOutQuad}})
      .Rotation(
          {{0.0f, kHandOnSlideEuler}, {at(0.45f), kHandOnSlideEuler}, {at(0.8f), kZero, Ease::InOutQuad}});
  clip.Track(kSlide).Position({{0.0f, kZero},
                               {at(kUspPumpSlideAt), kZero},
                               {at(0.38f), {0, 0, -kUspSlideTravel}, Ease::OutQuad},
                               {at(kUspPumpReleaseAt), {0, 0, -kUspSlideTravel}},
                               {at(0.44f), kZero, Ease::InQuad}});
  clip.Track(kRig)
      .Position({{0.0f, kReloadPosition},
                 {at(0.45f), kReloadPosition},
                 {at(kUspPumpCompleteAt), kZero, Ease::InOutQuad}})
      .Rotation({{0.0f, kReloadEuler},
                 {at(0.45f), kReloadEuler},
                 {at(kUspPumpCompleteAt), kRestEuler, Ease::InOutQuad}});
}

void Idle(engine::AnimationClip& clip) {
  const float L = clip.Length();
  clip.Track(kRig)
      .Position(
          {{0.0f, kZero}, {L * 0.5f, {0.0015f, -0.004f, 0.0f}, Ease::InOutSine}, {L, kZero, Ease::InOutSine}})
      .Rotation({{0.0f, kRestEuler},
                 {L * 0.5f, kRestEuler + Vec3(0.6f, 0.3f, 0.4f), Ease::InOutSine},
                 {L, kRestEuler, Ease::InOutSine}});
}

engine::Quat RestRotation() { return engine::QuatFromEuler(kRestEuler); }

}  // namespace

UspClips MakeUspClips() {
  UspClips c;
  c.draw = Clip("anim_draw", kUspDrawSeconds);
  Move(*c.draw, kLowPosition, kLowEuler, kZero, kRestEuler, Ease::OutCubic);
  c.idle = Clip("anim_idle", 3.0f, /*loop=*/true);
  Idle(*c.idle);
  c.fire = Clip("anim_fire", kUspFireSeconds);
  Shot(*c.fire, kKickPosition, kKickEuler);
  c.fire2 = Clip("anim_fire2", kUspFireSeconds);
  Shot(*c.fire2, kKickPosition, kKickEuler);
  c.ironfire = Clip("anim_ironfire", kUspFireSeconds);
  Shot(*c.ironfire, kIronKickPosition, kIronKickEuler);
  c.ironfire2 = Clip("anim_ironfire2", kUspFireSeconds);
  Shot(*c.ironfire2, kIronKickPosition, kIronKickEuler);
  c.reload = Clip("anim_reload", kUspReloadSeconds);
  Reload(*c.reload);
  c.pump2 = Clip("anim_pump2", kUspPumpSeconds);
  Pump(*c.pump2);
  c.holster = Clip("anim_holster", kUspHolsterSeconds);
  Move(*c.holster, kZero, kRestEuler, kLowPosition, kLowEuler, Ease::InQuad);
  c.upgradeon = Clip("anim_upgradeon", kUspUpgradeSeconds);
  Move(*c.upgradeon, kZero, kRestEuler, kShowPosition, kShowEuler, Ease::InOutCubic);
  c.lower = Clip("anim_lower", kUspUpgradeSeconds);
  Move(*c.lower, kShowPosition, kShowEuler, kZero, kRestEuler, Ease::InOutCubic);
  return c;
}

std::shared_ptr<engine::AnimatorController> MakeUspController(const UspClips& c) {
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->AddBool("reloading");
  ctl->AddBool("stageEnd");
  ctl->AddTrigger("upgradeOn");
  for (const auto& clip : {c.draw, c.idle, c.fire, c.fire2, c.ironfire, c.ironfire2, c.reload, c.pump2,
                           c.holster, c.upgradeon, c.lower})
    ctl->AddState(clip->Name(), clip);
  AddGunTransitions(*ctl, "anim_idle");
  return ctl;
}

CameraPlace UspHipPlace() { return {kHipPlace, kZero}; }

CameraPlace UspSightPlace(int sight) {
  const engine::Quat rest = RestRotation();
  const Vec3 along = rest * engine::kForward;
  const Vec3 eye = sight == 1 ? kUspRedDot : Vec3(0.0f, kSightLineHeight, kUspRearSight.z);
  const float back = sight == 1 ? kRedDotDistance : kIronSightDistance;
  return {rest * eye - along * back, engine::EulerFromQuat(rest)};
}

Object& BuildUspRig(Object& parent, const UspMaterials& usp, const HandMaterials& hands,
                    std::shared_ptr<const engine::AnimatorController> controller) {
  Object& root = parent.CreateChild("gun_usp");
  Object& rig = AddPoint(root, "Rig", kZero, kRestEuler);
  BuildUsp(AddPoint(rig, "Holder", kZero), usp);
  BuildHands(rig, hands);

  const CameraPlace hip = UspHipPlace();
  AddPoint(root, "HipPosition", hip.position, hip.eulerDegrees);
  for (int s = 0; s < 3; ++s) {
    const CameraPlace p = UspSightPlace(s);
    AddPoint(root, "SightPosition" + std::to_string(s), p.position, p.eulerDegrees);
  }
  root.AddComponent<engine::Animator>().controller = std::move(controller);
  return root;
}

}  // namespace content::models
