/*
 * Animates guns from a table of numbers: it builds the object tree of a rig, computes twelve clips
 * for it and joins them in a state machine. BuildGunRigObjects has to run first, since
 * MakeRigClips reads the rest positions of the gun's parts from the tree; MakeRigController then
 * takes the finished clips. Clips reach objects by path and states go by clip name, so the strings
 * in the builder, the clips and the transitions have to agree. The ready pose is the rig at
 * position zero with its rest angles, and the clips leave from it or return to it so that they
 * join without a jump.
 */
#include "content/models/guns/gun_rig.h"

#include <string>

#include "content/models/model_kit.h"
#include "engine/base/log.h"

namespace content::models {
namespace {

using engine::Ease;

// Serves as the rig's rest position and as the rest angles of moving parts. The rig's own rest
// angles are restEuler, not this.
constexpr Vec3 kZero{0.0f};
// Lowered out of view, where the gun waits before the stage and goes when holstered.
constexpr Vec3 kLowPosition{0.06f, -0.36f, -0.10f};
// These angles are absolute, so every gun waits at the same tilt. The show and reload turns below
// are added to the gun's rest angles instead.
constexpr Vec3 kLowEuler{48.0f, -2.0f, -26.0f};
// Turned to show its left side in the middle of the view: the upgrade and end-of-stage pose.
constexpr Vec3 kShowPosition{-0.18f, 0.10f, 0.05f};
constexpr Vec3 kShowEulerTurn{-4.0f, -55.0f, 6.0f};
// Tilted for a reload: the magazine well or the loading port towards the support hand.
constexpr Vec3 kReloadPosition{-0.03f, 0.06f, 0.02f};
constexpr Vec3 kReloadTurn{-12.0f, -18.0f, -22.0f};
constexpr Vec3 kShellPortTurn{-8.0f, -10.0f, 28.0f};  // rolled to show the loading port underneath
// Only x is read, as the single factor handed to Shot.
constexpr Vec3 kIronKickShare{0.5f};                  // the sight's kick is half the hip's
// The support hand's way in a reload: down out of view, then up under the gun.
constexpr Vec3 kHandAway{0.05f, -0.34f, -0.10f};
constexpr Vec3 kHandAtPort{0.01f, 0.02f, 0.10f};
constexpr float kBlend = 0.06f;
constexpr float kIdleSeconds = 3.0f, kDrawSeconds = 0.45f, kHolsterSeconds = 0.4f, kShowSeconds = 0.6f;
// Length of the cut-short clip, and also of the action clip for guns that have no manual action.
constexpr float kPumpSeconds = 0.5f;

// Paths start below the object that BuildGunRigObjects returns, so renaming "Rig" or "Hands" there
// would leave these tracks without a target.
constexpr const char* kRigPath = "Rig";
constexpr const char* kLeftHandPath = "Rig/Hands/HandLeft";

// clang-format off
constexpr GunRig kRigs[] = {
    {"m590", ActionKind::Pump, LoadingKind::Shells,
     {"Varaint0/PUMP_var0", "Varaint1/PUMP_var1", "Varaint2/PUMP_var2"}, {0, 0, -0.075f}, {}, {}, {},
     {-2, -9, -4}, {-0.17f, 0.10f, -1.5f}, {0, 0.02f, -0.06f}, {-9, 0, 1}, 0.6f, 0.55f, 7.9f, 18,
     {0.045f, 0.05f, 0.34f}, {0, 0, -10},
     {{{0, 0.040f, -0.07f}, {0, 0.058f, -0.04f}, {0, 0.058f, -0.04f}}}, 0.30f},
    {"m590_var2", ActionKind::Pump, LoadingKind::ShellsLoop,
     {"Varaint0/PUMP_var0", "Varaint1/PUMP_var1", "Varaint2/PUMP_var2"}, {0, 0, -0.075f}, {}, {}, {},
     {-2, -9, -4}, {-0.17f, 0.10f, -1.5f}, {0, 0.02f, -0.06f}, {-9, 0, 1}, 0.6f, 0.55f, 0.6f, 1,
     {0.045f, 0.05f, 0.34f}, {0, 0, -10},
     {{{0, 0.040f, -0.07f}, {0, 0.058f, -0.04f}, {0, 0.058f, -0.04f}}}, 0.30f},
    {"micro", ActionKind::Auto, LoadingKind::Magazine, {"ChargingKnob"}, {0, 0, -0.05f}, {},
     {"Magazine", "variant2/Magazine2"}, {0, -0.26f, -0.05f},
     {-3, -16, -5}, {-0.14f, 0.05f, -1.25f}, {0, 0.006f, -0.02f}, {-4, 0, 0}, 0.12f, 0.0f, 1.8f, 0,
     {}, {}, {{{0, 0.042f, -0.09f}, {0, 0.056f, -0.01f}, {0, 0.042f, -0.09f}}}, 0.8f},
    {"hunter", ActionKind::Bolt, LoadingKind::Magazine, {"Variant0/Bolt0", "Variant1/Bolt1", "Variant2/Bolt2"},
     {0, 0, -0.07f}, {0, 0, 65}, {"Variant0/Magazine0", "Variant1/Magazine1", "Variant2/Magazine2"},
     {0, -0.2f, 0}, {-2, -8, -4}, {-0.17f, 0.11f, -1.55f}, {0, 0.02f, -0.07f}, {-10, 0, 0}, 0.3f, 0.8f, 2.4f,
     0, {0.048f, 0.034f, 0.30f}, {0, 0, -8},
     {{{0, 0.048f, -0.16f}, {0, 0.048f, -0.16f}, {0, 0.048f, -0.16f}}}, 0.26f, /*scoped=*/true},
    {"glock", ActionKind::Slide, LoadingKind::Magazine, {"Variant1/SlideCarrier", "Variant2/SlideCarrier2"},
     {0, 0, -0.032f}, {}, {"Magazine", "Variant2/Magazine2"}, {0, -0.29f, -0.06f},
     {-3, -22, -5}, {-0.13f, 0.04f, -1.2f}, {0, 0.012f, -0.03f}, {-10, -0.5f, 1}, 0.22f, 0.0f, 1.9f, 0,
     {}, {}, {{{0, 0.034f, -0.084f}, {0, 0.045f, -0.05f}, {0, 0.045f, -0.05f}}}, 0.85f},
    {"m4", ActionKind::Auto, LoadingKind::Magazine, {"Varaint1/ChargingHandle"}, {0, 0, -0.06f}, {},
     {"Magazine"}, {0, -0.25f, 0.02f},
     {-2, -9, -4}, {-0.24f, 0.12f, -1.5f}, {0, 0.006f, -0.025f}, {-3, 0, 0}, 0.1f, 0.0f, 2.0f, 0,
     {0.048f, 0.06f, 0.30f}, {0, 0, -10}, {{{0, 0.066f, -0.08f}, {0, 0.066f, -0.075f}, {0, 0.068f, -0.14f}}},
     0.30f},
    {"cx9", ActionKind::Auto, LoadingKind::Magazine, {"ChargingHandle"}, {0, 0, -0.05f}, {},
     {"part_mag1", "part_mag2"}, {0, -0.22f, -0.04f},
     {-2, -10, -4}, {-0.17f, 0.10f, -1.5f}, {0, 0.01f, -0.04f}, {-6, 0, 0}, 0.25f, 0.0f, 1.9f, 0,
     {0.048f, 0.05f, 0.20f}, {0, 0, -10}, {{{0, 0.066f, -0.09f}, {0, 0.072f, -0.05f}, {0, 0.077f, -0.02f}}},
     0.30f},
    {"m14", ActionKind::Auto, LoadingKind::Magazine, {"ActionRod"}, {0, 0, -0.06f}, {}, {"Magazine"},
     {0, -0.22f, 0}, {-2, -8, -4}, {-0.24f, 0.13f, -1.55f}, {0, 0.015f, -0.06f}, {-8, 0, 0}, 0.3f, 0.0f, 2.2f, 0,
     {0.048f, 0.05f, 0.28f}, {0, 0, -8}, {{{0, 0.062f, -0.15f}, {0, 0.062f, -0.17f}, {0, 0.062f, -0.18f}}},
     0.26f},
    {"mp5", ActionKind::Auto, LoadingKind::Magazine, {"CockingHandle"}, {0, 0, -0.07f}, {},
     {"part_mag0", "part_mag2"}, {0, -0.2f, 0.03f},
     {-2, -10, -4}, {-0.16f, 0.09f, -1.4f}, {0, 0.005f, -0.02f}, {-3, 0, 0}, 0.1f, 0.0f, 2.0f, 0,
     {0.048f, 0.05f, 0.18f}, {0, 0, -10}, {{{0, 0.058f, -0.11f}, {0, 0.078f, -0.06f}, {0, 0.058f, -0.11f}}},
     0.30f},
    {"colt", ActionKind::Revolver, LoadingKind::Magazine, {"Cylinder", "Hammer"}, {0, 0, 60}, {-40, 0, 0},
     {"Cylinder"}, {-0.035f, -0.01f, 0},
     {-3, -22, -5}, {-0.13f, 0.04f, -1.2f}, {0, 0.02f, -0.03f}, {-14, 0, 2}, 0.3f, 0.0f, 2.2f, 0,
     {}, {}, {{{0, 0.028f, -0.03f}, {0, 0.028f, -0.03f}, {0, 0.028f, -0.03f}}}, 0.85f},
};
// clang-format on

std::shared_ptr<engine::AnimationClip> Clip(const char* name, float seconds, bool loop = false) {
  return std::make_shared<engine::AnimationClip>(name, seconds, loop);
}

// Decides both whether the action clip gets any movement and whether a shot leads into it. The two
// uses have to agree, or a shot would lead to an empty clip.
bool Manual(const GunRig& rig) { return rig.action == ActionKind::Pump || rig.action == ActionKind::Bolt; }

// What a clip moves, read from the built gun object: each part's rest pose.
struct Moving {
  // The path starts with "Rig/", and rest is a local position. Tracks hold full local positions,
  // so each offset is added to rest before it becomes a key.
  std::string path;
  Vec3 rest;
};
// Parts keep the order of the gun's row, which Shot relies on for a revolver. The hand's pose is
// computed from the rig and not read from an object.
struct RigParts {
  std::vector<Moving> action, magazines;
  Vec3 leftHand, leftHandEuler;
};

// Needs the finished tree. For the build key "m590" a part's path becomes
// "Rig/Holder/m590/Varaint0/PUMP_var0". A part that is not found is logged and left out, so the
// clips simply have no track for it.
RigParts ReadParts(const GunRig& rig, const Object& root, const GunBuild& build) {
  RigParts parts;
  const std::string model = std::string("Rig/Holder/") + std::string(build.key) + "/";
  auto read = [&](std::span<const std::string_view> paths, std::vector<Moving>& out) {
    for (std::string_view p : paths) {
      // Rows name at most three parts and some name fewer, which leaves empty entries.
      if (p.empty()) continue;
      const std::string path = model + std::string(p);
      if (const Object* o = root.FindChild(path))
        out.push_back({path, o->GetTransform().LocalPosition()});
      else
        engine::LogError("Gun rig {}: no part {}; name it in the gun's pieces", rig.gun, path);
    }
  };
  read(rig.actionParts, parts.action);
  read(rig.magazineParts, parts.magazines);
  // The same sum that BuildGunRigObjects gives the hand object. If the two differed, the hand
  // would jump as soon as a clip took hold of it.
  parts.leftHand = kLeftWrist + rig.leftHand;
  parts.leftHandEuler = rig.leftHandEuler;
  return parts;
}

// Runs over the whole clip with one key at each end, so position and rotation arrive together.
void Move(engine::AnimationClip& clip, Vec3 fromPos, Vec3 fromEuler, Vec3 toPos, Vec3 toEuler, Ease ease) {
  const float t = clip.Length();
  clip.Track(kRigPath)
      .Position({{0.0f, fromPos}, {t, toPos, ease}})
      .Rotation({{0.0f, fromEuler}, {t, toEuler, ease}});
}

// One shot: the rig kicks and settles; a slide or a cylinder cycles with it.
void Shot(engine::AnimationClip& clip, const GunRig& rig, const RigParts& parts, float share) {
  // The share scales the kick but not the rest angles: a pitch kick of -9 over a rest of -2 peaks
  // at -11 with share 1 and at -6.5 with share 0.5.
  const float t = clip.Length();
  const Vec3 kick = rig.kickPosition * share, turn = rig.restEuler + rig.kickEuler * share;
  // Key times here are seconds, not shares of the length as in the reloads, so the kick is equally
  // sharp for every gun. The clip has to last longer than 0.03, than 0.085 for a slide and than
  // 0.12 for a revolver, or keys would fall past its end.
  clip.Track(kRigPath)
      .Position({{0.0f, kZero}, {0.03f, kick, Ease::OutQuad}, {t, kZero, Ease::InOutSine}})
      .Rotation({{0.0f, rig.restEuler}, {0.03f, turn, Ease::OutQuad}, {t, rig.restEuler, Ease::InOutSine}});
  // A slide waits 0.012 s, is back at 0.035 s and home at 0.085 s. An Auto gun gets no track here,
  // so its handle stays still while firing.
  if (rig.action == ActionKind::Slide) {
    for (const Moving& m : parts.action)
      clip.Track(m.path).Position({{0.0f, m.rest},
                                   {0.012f, m.rest},
                                   {0.035f, m.rest + rig.actionTravel, Ease::OutQuad},
                                   {0.085f, m.rest, Ease::InQuad}});
  } else if (rig.action == ActionKind::Revolver && parts.action.size() >= 2) {
    // For a revolver actionTravel is an angle, not a distance. At 60 degrees a shot turns the
    // cylinder by a sixth, so starting again from zero on the next shot goes unnoticed if the
    // cylinder repeats every sixth. The row has to name the cylinder first and the hammer second;
    // with either missing, both stay still.
    clip.Track(parts.action[0].path).Rotation({{0.0f, kZero}, {0.12f, rig.actionTravel, Ease::InOutQuad}});
    // Here boltLift is the cocked angle: the hammer starts there, has fallen by 0.02 s and is
    // cocked again when the clip ends, ready for the next shot.
    clip.Track(parts.action[1].path)
        .Rotation({{0.0f, rig.boltLift}, {0.02f, kZero, Ease::InQuad}, {t, rig.boltLift, Ease::InOutQuad}});
  }
}

// A pump worked back and home, or a bolt lifted, drawn, pushed home and turned down.
void Action(engine::AnimationClip& clip, const GunRig& rig, const RigParts& parts) {
  // Key times are shares of the length, so a row can change how long the action takes without
  // changing its rhythm. The four kRigAction times have to rise from back to open, home and close.
  const float L = clip.Length();
  auto at = [L](float f) { return f * L; };
  for (const Moving& m : parts.action) {
    const Vec3 back = m.rest + rig.actionTravel;
    clip.Track(m.path).Position({{0.0f, m.rest},
                                 {at(kRigActionBackAt), m.rest},
                                 {at(kRigActionOpenAt), back, Ease::OutQuad},
                                 {at(kRigActionHomeAt), back},
                                 {at(kRigActionCloseAt), m.rest, Ease::InOutQuad}});
    // The bolt is fully lifted before it is drawn and stays up until 0.1 after it starts home,
    // then turns down as it arrives. Home and close therefore have to lie more than 0.1 apart.
    if (rig.action == ActionKind::Bolt)
      clip.Track(m.path).Rotation({{0.0f, kZero},
                                   {at(kRigActionBackAt), rig.boltLift, Ease::OutQuad},
                                   {at(kRigActionHomeAt + 0.1f), rig.boltLift},
                                   {at(kRigActionCloseAt), kZero, Ease::InQuad}});
  }
  // The hand takes the pump's travel at the pump's times, which keeps it on the grip. A bolt
  // leaves this hand where it rests.
  if (rig.action == ActionKind::Pump)
    clip.Track(kLeftHandPath)
        .Position({{0.0f, parts.leftHand},
                   {at(kRigActionBackAt), parts.leftHand},
                   {at(kRigActionOpenAt), parts.leftHand + rig.actionTravel, Ease::OutQuad},
                   {at(kRigActionHomeAt), parts.leftHand + rig.actionTravel},
                   {at(kRigActionCloseAt), parts.leftHand, Ease::InOutQuad}});
  // A slight extra tilt, greatest at 0.4 of the clip, so the whole gun gives a little under the
  // pull.
  const Vec3 tilt = rig.restEuler + Vec3(-3.0f, 0.0f, 4.0f);
  clip.Track(kRigPath)
      .Position({{0.0f, kZero},
                 {at(0.4f), Vec3(0.0f, -0.01f, -0.015f), Ease::OutQuad},
                 {L, kZero, Ease::InOutSine}})
      .Rotation(
          {{0.0f, rig.restEuler}, {at(0.4f), tilt, Ease::OutQuad}, {L, rig.restEuler, Ease::InOutSine}});
}

// Four sets of tracks share one timeline: the rig tilts and levels, the magazine drops and
// returns, the hand follows it, and the action is worked last. The times are shares of the clip
// and depend on each other, so moving one key means checking the other tracks.
void MagazineReload(engine::AnimationClip& clip, const GunRig& rig, const RigParts& parts) {
  const float L = clip.Length();
  auto at = [L](float f) { return f * L; };
  const Vec3 out = rig.magazineOut;
  const Vec3 tilt = rig.restEuler + kReloadTurn;
  clip.Track(kRigPath)
      .Position({{0.0f, kZero},
                 {at(0.10f), kReloadPosition, Ease::OutQuad},
                 {at(0.86f), kReloadPosition},
                 {at(kRigReloadCompleteAt), kZero, Ease::InOutQuad}})
      .Rotation({{0.0f, rig.restEuler},
                 {at(0.10f), tilt, Ease::OutQuad},
                 {at(0.54f), tilt},
                 {at(0.57f), tilt + Vec3(-3.0f, 0, 0), Ease::OutQuad},  // the slap that seats it
                 {at(0.63f), tilt},
                 {at(0.86f), tilt},
                 {at(kRigReloadCompleteAt), rig.restEuler, Ease::InOutQuad}});
  // One object plays both the old and the new magazine. With an out offset of -0.25 in y it goes
  // to -0.05, falls to -0.35, comes back to -0.25 within 0.01 of the clip and rises through
  // -0.0375 to rest. All listed magazines move, whichever variant is shown.
  for (const Moving& m : parts.magazines)
    clip.Track(m.path).Position({{0.0f, m.rest},
                                 {at(kRigMagOutAt), m.rest},
                                 {at(0.20f), m.rest + out * 0.2f, Ease::OutQuad},
                                 {at(0.32f), m.rest + out * 1.4f, Ease::InQuad},
                                 {at(0.33f), m.rest + out},
                                 {at(0.48f), m.rest + out * 0.15f, Ease::OutCubic},
                                 {at(kRigMagInAt), m.rest, Ease::InQuad}});
  // The hand drops out of view while the magazine falls. At 0.48 it is at 0.2 of the out offset,
  // close to the magazine's 0.15, and both arrive at kRigMagInAt, so the hand seems to push it in.
  // It is back at its rest place by 0.90.
  clip.Track(kLeftHandPath)
      .Position({{0.0f, parts.leftHand},
                 {at(0.08f), parts.leftHand},
                 {at(0.30f), kLeftWrist + kHandAway, Ease::InOutQuad},
                 {at(0.48f), kLeftWrist + out * 0.2f, Ease::OutCubic},
                 {at(kRigMagInAt), kLeftWrist, Ease::InQuad},
                 {at(0.90f), parts.leftHand, Ease::InOutQuad}})
      .Rotation({{0.0f, parts.leftHandEuler},
                 {at(0.30f), kZero, Ease::InOutQuad},
                 {at(0.80f), kZero},
                 {at(0.90f), parts.leftHandEuler, Ease::InOutQuad}});
  // The action is worked to chamber the first round: a slide or handle runs back and home, a bolt cycles.
  for (const Moving& m : parts.action) {
    // A revolver's actionTravel is in degrees; used as a distance, 60 would throw the part far
    // away. Its cylinder has already swung out as the magazine.
    if (rig.action == ActionKind::Revolver) break;
    clip.Track(m.path).Position({{0.0f, m.rest},
                                 {at(kRigSlideAt), m.rest},
                                 {at(0.77f), m.rest + rig.actionTravel, Ease::OutQuad},
                                 {at(kRigSlideReleaseAt), m.rest + rig.actionTravel},
                                 {at(0.83f), m.rest, Ease::InQuad}});
    // The bolt is up by 0.72, before the draw ends at 0.77, and turns down only once it is home at
    // 0.83.
    if (rig.action == ActionKind::Bolt)
      clip.Track(m.path).Rotation({{0.0f, kZero},
                                   {at(0.68f), kZero},
                                   {at(0.72f), rig.boltLift, Ease::OutQuad},
                                   {at(0.83f), rig.boltLift},
                                   {at(0.87f), kZero, Ease::InQuad}});
  }
}

// Shells through the loading port: the gun rolls to show it, the support hand goes there and feeds, and
// at the end the pump is worked.
void ShellReload(engine::AnimationClip& clip, const GunRig& rig, const RigParts& parts) {
  // The hand dips into the port once per clip, however many shells the gun takes. The pump stroke
  // at the end is part of the looped form as well.
  const float L = clip.Length();
  auto at = [L](float f) { return f * L; };
  const bool loop = rig.loading == LoadingKind::ShellsLoop;
  // The two forms differ only in when feeding starts and stops. The pump and the levelling keep
  // the same shares of the clip in both.
  const float from = loop ? kRigLoopFrom : kRigShellsFrom, to = loop ? kRigLoopTo : kRigShellsTo;
  const Vec3 tilt = rig.restEuler + kShellPortTurn;
  clip.Track(kRigPath)
      .Position({{0.0f, kZero},
                 {at(from), kReloadPosition, Ease::OutQuad},
                 {at(kRigShellsPumpAt), kReloadPosition},
                 {at(kRigReloadCompleteAt), kZero, Ease::InOutQuad}})
      .Rotation({{0.0f, rig.restEuler},
                 {at(from), tilt, Ease::OutQuad},
                 {at(kRigShellsPumpAt), tilt},
                 {at(kRigReloadCompleteAt), rig.restEuler, Ease::InOutQuad}});
  const Vec3 port = kLeftWrist + kHandAtPort;
  // The middle of the feeding span, where the hand is lowest: from 0.2 to 0.6 would put it at 0.4.
  const float mid = (from + to) * 0.5f;
  // The hand has to be back on the pump by kRigShellsPumpAt, because from there it makes the
  // pump's stroke with the same offset and times. In an 8 s clip the pull of 0.03 lasts 0.24 s, in
  // a 0.6 s clip 0.018 s.
  clip.Track(kLeftHandPath)
      .Position({{0.0f, parts.leftHand},
                 {at(from), port, Ease::InOutQuad},
                 {at(mid), port + Vec3(0.0f, -0.03f, -0.02f), Ease::InOutSine},
                 {at(to), port, Ease::InOutSine},
                 {at(kRigShellsPumpAt), parts.leftHand, Ease::InOutQuad},
                 {at(kRigShellsPumpAt + 0.03f), parts.leftHand + rig.actionTravel, Ease::OutQuad},
                 {at(kRigShellsPumpAt + 0.06f), parts.leftHand, Ease::InQuad}})
      .Rotation({{0.0f, parts.leftHandEuler},
                 {at(from), kZero, Ease::InOutQuad},
                 {at(to), kZero},
                 {at(kRigShellsPumpAt), parts.leftHandEuler, Ease::InOutQuad}});
  // These keys match the hand's last three; change them together or the hand slides off the pump.
  for (const Moving& m : parts.action)
    clip.Track(m.path).Position({{0.0f, m.rest},
                                 {at(kRigShellsPumpAt), m.rest},
                                 {at(kRigShellsPumpAt + 0.03f), m.rest + rig.actionTravel, Ease::OutQuad},
                                 {at(kRigShellsPumpAt + 0.06f), m.rest, Ease::InQuad}});
}

// A reload cut short by a press: whatever is out comes home, the action is worked, the rig levels.
void CutShort(engine::AnimationClip& clip, const GunRig& rig, const RigParts& parts) {
  // Begins in the reload's tilt and not in the ready pose, since the gun is in the middle of a
  // reload when this plays.
  const float L = clip.Length();
  auto at = [L](float f) { return f * L; };
  // A single key at time zero holds the magazine at rest for the whole clip, wherever the reload
  // had left it.
  for (const Moving& m : parts.magazines) clip.Track(m.path).Position({{0.0f, m.rest}});
  for (const Moving& m : parts.action) {
    // As in the full reload, a revolver's travel is an angle and must not be used as a distance.
    if (rig.action == ActionKind::Revolver) break;
    clip.Track(m.path).Position({{0.0f, m.rest},
                                 {at(kRigPumpSlideAt), m.rest},
                                 {at(0.33f), m.rest + rig.actionTravel, Ease::OutQuad},
                                 {at(kRigPumpReleaseAt), m.rest + rig.actionTravel},
                                 {at(0.46f), m.rest, Ease::InQuad}});
  }
  // Two equal keys hold the hand at rest, so it does not stay where the reload had taken it.
  clip.Track(kLeftHandPath)
      .Position({{0.0f, parts.leftHand}, {at(0.8f), parts.leftHand}})
      .Rotation({{0.0f, parts.leftHandEuler}, {at(0.8f), parts.leftHandEuler}});
  // The tilt is held until 0.45, by which time the action is almost home at 0.46, and only then
  // does the gun level.
  clip.Track(kRigPath)
      .Position({{0.0f, kReloadPosition},
                 {at(0.45f), kReloadPosition},
                 {at(kRigPumpCompleteAt), kZero, Ease::InOutQuad}})
      .Rotation({{0.0f, rig.restEuler + kReloadTurn},
                 {at(0.45f), rig.restEuler + kReloadTurn},
                 {at(kRigPumpCompleteAt), rig.restEuler, Ease::InOutQuad}});
}

void Idle(engine::AnimationClip& clip, const GunRig& rig) {
  // The last keys equal the first, so the loop restarts without a jump.
  const float L = clip.Length();
  clip.Track(kRigPath)
      .Position(
          {{0.0f, kZero}, {L * 0.5f, {0.0015f, -0.004f, 0.0f}, Ease::InOutSine}, {L, kZero, Ease::InOutSine}})
      .Rotation({{0.0f, rig.restEuler},
                 {L * 0.5f, rig.restEuler + Vec3(0.6f, 0.3f, 0.4f), Ease::InOutSine},
                 {L, rig.restEuler, Ease::InOutSine}});
}

}  // namespace

std::span<const GunRig> GunRigs() { return kRigs; }

// Matches the whole key, so "m590" and "m590_var2" find different rows. Returns null for an
// unknown key; otherwise the pointer is into the static table and stays valid.
const GunRig* FindGunRig(std::string_view key) {
  for (const GunRig& r : kRigs)
    if (r.gun == key) return &r;
  return nullptr;
}

RigClips MakeRigClips(const GunRig& rig, const Object& root) {
  // Cuts the key at the first underscore, so "m590_var2" uses the build of "m590". A key without
  // one is kept whole, since find then returns npos.
  const GunBuild* build = FindGunBuild(rig.gun.substr(0, rig.gun.find('_')));
  // Without a build the clips are still made, but no gun part moves and the hand's rest pose is
  // all zero.
  RigParts parts = build ? ReadParts(rig, root, *build) : RigParts{};
  RigClips c;
  c.draw = Clip("anim_draw", kDrawSeconds);
  Move(*c.draw, kLowPosition, kLowEuler, kZero, rig.restEuler, Ease::OutCubic);
  c.idle = Clip("anim_idle", kIdleSeconds, /*loop=*/true);
  Idle(*c.idle, rig);
  c.fire = Clip("anim_fire", rig.fireSeconds);
  Shot(*c.fire, rig, parts, 1.0f);
  // Moves exactly like anim_fire. It needs its own name because the controller sends it on to the
  // reload.
  c.fire2 = Clip("anim_fire2", rig.fireSeconds);
  Shot(*c.fire2, rig, parts, 1.0f);
  c.ironfire = Clip("anim_ironfire", rig.fireSeconds);
  Shot(*c.ironfire, rig, parts, kIronKickShare.x);
  c.ironfire2 = Clip("anim_ironfire2", rig.fireSeconds);
  Shot(*c.ironfire2, rig, parts, kIronKickShare.x);
  c.action = Clip("anim_action", Manual(rig) ? rig.actionSeconds : kPumpSeconds);
  // Other guns keep an action clip without tracks, so the controller can add the same states for
  // every gun.
  if (Manual(rig)) Action(*c.action, rig, parts);
  c.reload = Clip("anim_reload", rig.reloadSeconds);
  if (rig.loading == LoadingKind::Magazine)
    MagazineReload(*c.reload, rig, parts);
  else
    ShellReload(*c.reload, rig, parts);
  c.pump2 = Clip("anim_pump2", kPumpSeconds);
  CutShort(*c.pump2, rig, parts);
  c.holster = Clip("anim_holster", kHolsterSeconds);
  Move(*c.holster, kZero, rig.restEuler, kLowPosition, kLowEuler, Ease::InQuad);
  c.upgradeon = Clip("anim_upgradeon", kShowSeconds);
  Move(*c.upgradeon, kZero, rig.restEuler, kShowPosition, rig.restEuler + kShowEulerTurn, Ease::InOutCubic);
  c.lower = Clip("anim_lower", kShowSeconds);
  // Starts at the pose where anim_upgradeon ends and runs the way back, so the two have to use the
  // same show pose.
  Move(*c.lower, kShowPosition, rig.restEuler + kShowEulerTurn, kZero, rig.restEuler, Ease::InOutCubic);
  return c;
}

std::shared_ptr<engine::AnimatorController> MakeRigController(const GunRig& rig, const RigClips& c) {
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->AddBool("reloading");
  ctl->AddBool("stageEnd");
  ctl->AddTrigger("upgradeOn");
  // Every clip has to be set, because its name is read here. That name becomes the state's name,
  // which the transitions refer to as text.
  for (const auto& clip : {c.draw, c.idle, c.fire, c.fire2, c.ironfire, c.ironfire2, c.action, c.reload,
                           c.pump2, c.holster, c.upgradeon, c.lower})
    ctl->AddState(clip->Name(), clip);
  // A manual action is worked after every shot; other guns are ready again at once.
  AddGunTransitions(*ctl, Manual(rig) ? "anim_action" : "anim_idle");
  // Closes the round of a manual gun: shot, action, idle. The shot leads to anim_action only when
  // Manual is true.
  ctl->AddTransition("anim_action", "anim_idle").ExitTime(1.0f).Duration(kBlend);
  return ctl;
}

// The state given as afterShot follows an ordinary shot, at the hip or through the sight. Every
// transition waits for the end of its clip, so none of them cuts a movement short.
void AddGunTransitions(engine::AnimatorController& ctl, const char* afterShot) {
  ctl.AddTransition("anim_draw", "anim_idle").ExitTime(1.0f).Duration(kBlend);
  ctl.AddTransition("anim_fire", afterShot).ExitTime(1.0f).Duration(kBlend);
  ctl.AddTransition("anim_ironfire", afterShot).ExitTime(1.0f).Duration(kBlend);
  // The second pair of shot clips skips afterShot and goes straight to the reload, for manual guns
  // as well.
  ctl.AddTransition("anim_fire2", "anim_reload").ExitTime(1.0f).Duration(kBlend);
  ctl.AddTransition("anim_ironfire2", "anim_reload").ExitTime(1.0f).Duration(kBlend);
  for (const char* reload : {"anim_reload", "anim_pump2"}) {
    // With stageEnd set, both transitions come due at the same moment; the one with the condition
    // is added ahead of the plain one.
    ctl.AddTransition(reload, "anim_upgradeon").When("stageEnd").ExitTime(1.0f).Duration(kBlend);
    ctl.AddTransition(reload, "anim_idle").ExitTime(1.0f).Duration(kBlend);
  }
  // No transition added here leaves anim_upgradeon or anim_holster, or enters anim_lower, so time
  // alone does not bring about those changes.
  ctl.AddTransition("anim_lower", "anim_idle").ExitTime(1.0f).Duration(kBlend);
}

RigPlace RigHipPlace(const GunRig& rig) { return {rig.hipPlace, kZero}; }

// Gives the place of the eye for a sight, relative to the rig's root. An index outside 0 to 2 is
// clamped, so 5 uses the last sight and -1 the first.
RigPlace RigSightPlace(const GunRig& rig, int sight) {
  // The eye point is given in the gun's space, but the gun hangs under a rig turned by restEuler,
  // so the point has to be turned the same way. Without that the eye would miss the sights.
  const engine::Quat rest = engine::QuatFromEuler(rig.restEuler);
  const Vec3 along = rest * engine::kForward;
  const Vec3 eye = rig.sightEyes[static_cast<size_t>(std::clamp(sight, 0, 2))];
  // From the turned point the eye moves back along the bore. With no rest turn, an eye at {0,
  // 0.04, -0.07} and a sightBack of 0.3 give z -0.37. The rest angles are returned too, so the
  // view runs along the bore.
  return {rest * eye - along * rig.sightBack, engine::EulerFromQuat(rest)};
}

// The gun and the hands both hang under "Rig", so one track moves them together. The caller's
// parent gets a child named after the whole rig key, such as "gun_m590_var2", while the gun inside
// goes by its build.
Object& BuildGunRigObjects(Object& parent, const GunRig& rig, const GunBuild& build,
                           const game::GunModelMaterials& looks, const HandMaterials& hands) {
  Object& root = parent.CreateChild("gun_" + std::string(rig.gun));
  // The rest angles are set here as well, so the gun is posed correctly before any clip plays.
  Object& holderRig = AddPoint(root, "Rig", kZero, rig.restEuler);
  BuildGun(AddPoint(holderRig, "Holder", kZero), build, looks);
  BuildHands(holderRig, hands);
  Object* left = holderRig.FindChild("Hands/HandLeft");
  if (left) {
    // The rest pose that ReadParts computes for the clips; change both together.
    left->GetTransform().SetLocalPosition(kLeftWrist + rig.leftHand);
    left->GetTransform().SetLocalEulerAngles(rig.leftHandEuler);
  }
  const RigPlace hip = RigHipPlace(rig);
  // The hip and sight points hang under the root and not under "Rig", so the kick and the reload
  // tilt do not move them.
  AddPoint(root, "HipPosition", hip.position, hip.eulerDegrees);
  // Three points, matching the range that RigSightPlace clamps to.
  for (int s = 0; s < 3; ++s) {
    const RigPlace p = RigSightPlace(rig, s);
    AddPoint(root, "SightPosition" + std::to_string(s), p.position, p.eulerDegrees);
  }
  return root;
}

}  // namespace content::models
