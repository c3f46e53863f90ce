#pragma once
// One rig for every gun but the usp: the gun in the player's gloved hands as the gun camera sees it, with
// the clips that draw, fire, cycle, reload and holster it. A gun's rig is a table row: how its action works
// (a slide or a charging handle that runs back on each shot, a pump or a bolt that the player works after
// each shot, a revolver's hammer and cylinder), how it loads (a magazine, or shell after shell), which of
// its parts the clips move, its poses and timings, and where its sights are. The rig's root is the gun
// object: it carries the animator, the gun camera's places ("HipPosition", "SightPosition0".."2") and, as
// in the usp's rig, the gun's own named points (Muzzle, RearSight, FrontSight, EjectionPort).
//
//   Object& rig = BuildGunRig<Gun>(parent, *FindGunRig("m590"), looks, hands);
#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "content/models/guns/gun_builds.h"
#include "content/models/hands.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"

namespace content::models {

// How the gun cycles between shots.
enum class ActionKind : uint8_t {
  Slide,     // a pistol's slide runs back and home on each shot
  Auto,      // a bolt carrier inside; the charging handle is worked in the reload
  Pump,      // the support hand works the fore-end back and forth after each shot
  Bolt,      // the shooting hand lifts and draws the bolt after each shot
  Revolver,  // the hammer falls and the cylinder turns on each shot
};
// How it is loaded.
enum class LoadingKind : uint8_t {
  Magazine,    // the magazine drops and a fresh one seats
  Shells,      // shell after shell, each insertion its own event, until the tube is full
  ShellsLoop,  // one insertion that the clip repeats until the tube is full
};

struct GunRig {
  std::string_view gun;  // the gun key: its build and its gun object "gun_" + key
  ActionKind action;
  LoadingKind loading;
  std::array<std::string_view, 3> actionParts;    // paths under the model: slides, pumps, bolts, handles
  engine::Vec3 actionTravel;                      // how far they run back (a cylinder: its turn, degrees)
  engine::Vec3 boltLift;                          // a bolt's lift, or a hammer's fall, degrees
  std::array<std::string_view, 3> magazineParts;  // what a reload takes out and puts back
  engine::Vec3 magazineOut;                       // the way out, metres
  engine::Vec3 restEuler;                         // the held pose, turned a little towards the middle
  engine::Vec3 hipPlace;                          // the gun camera at the hip
  engine::Vec3 kickPosition, kickEuler;           // one shot's recoil from the hip (euler added to rest)
  float fireSeconds;                              // a shot's clip; longer than the trigger's rate
  float actionSeconds;                            // the pump's or the bolt's clip
  float reloadSeconds;                            // the reload clip
  int shellInserts;                               // the most shells one reload inserts (Shells)
  engine::Vec3 leftHand, leftHandEuler;           // the support hand's hold, from its pistol grip place
  std::array<engine::Vec3, 3> sightEyes;          // the eye line of sights 0 (iron), 1 and 2 (optics)
  float sightBack;                                // how far behind a sight the gun camera stands
  bool scoped = false;  // a sniper's scope: its view is open whenever the gun is ready
};

// Event times, as fractions of their clip.
inline constexpr float kRigDrawCompleteAt = 0.95f;
inline constexpr float kRigMagOutAt = 0.12f, kRigMagInAt = 0.55f, kRigSlideAt = 0.72f,
                       kRigSlideReleaseAt = 0.8f;
inline constexpr float kRigReloadCompleteAt = 0.96f;
inline constexpr float kRigActionOpenAt = 0.35f, kRigActionBackAt = 0.2f, kRigActionHomeAt = 0.6f,
                       kRigActionCloseAt = 0.85f;
inline constexpr float kRigShellsFrom = 0.06f, kRigShellsTo = 0.86f, kRigShellsPumpAt = 0.9f;
inline constexpr float kRigLoopFrom = 0.125f, kRigLoopInsertAt = 0.86f, kRigLoopTo = 0.875f;
inline constexpr float kRigPumpSlideAt = 0.25f, kRigPumpReleaseAt = 0.4f, kRigPumpCompleteAt = 0.9f;

// The rigs by gun key; null for a gun without one.
const GunRig* FindGunRig(std::string_view key);
std::span<const GunRig> GunRigs();

// The clips of a rig with their tracks and without events, read against the built gun object `root`.
struct RigClips {
  std::shared_ptr<engine::AnimationClip> draw, idle, fire, fire2, ironfire, ironfire2, action, reload, pump2,
      holster, upgradeon, lower;
};
RigClips MakeRigClips(const GunRig& rig, const engine::Object& root);
std::shared_ptr<engine::AnimatorController> MakeRigController(const GunRig& rig, const RigClips& clips);
// The ways between the states that every gun's controller shares, the usp's too: the draw and a lowering
// settle to idle, a shot goes on to `afterShot`, the last round straight into the reload, and a reload
// under way when the stage ends finishes, then shows the gun.
void AddGunTransitions(engine::AnimatorController& ctl, const char* afterShot);

// The clips' events, bound to the handlers of gun class G.
template <class G>
void AddRigEvents(const GunRig& rig, RigClips& c) {
  c.draw->AddEvent<&G::Anim_DrawStart>(0.0f, "Anim_DrawStart");
  // A scoped rifle is made ready by the stage gun itself, a moment after its draw.
  if (!rig.scoped) c.draw->AddEvent<&G::drawComplete>(kRigDrawCompleteAt, "drawComplete");
  const bool manual = rig.action == ActionKind::Pump || rig.action == ActionKind::Bolt;
  if (manual) {
    c.action->AddEvent<&G::Anim_actionStart>(0.0f, "Anim_actionStart");
    c.action->AddEvent<&G::SFX_pump1>(kRigActionBackAt, "SFX_pump1");
    c.action->AddEvent<&G::Anim_actionOpen>(kRigActionOpenAt, "Anim_actionOpen");
    c.action->AddEvent<&G::SFX_pump2>(kRigActionHomeAt, "SFX_pump2");
    c.action->AddEvent<&G::Anim_actionClose>(kRigActionCloseAt, "Anim_actionClose");
  }
  c.reload->AddEvent<&G::Anim_ReloadStart>(0.0f, "Anim_ReloadStart");
  if (rig.loading == LoadingKind::Magazine) {
    c.reload->AddEvent<&G::Gesture_MagOut>(kRigMagOutAt, "Gesture_MagOut");
    c.reload->AddEvent<&G::SFX_magout>(kRigMagOutAt, "SFX_magout");
    c.reload->AddEvent<&G::Gesture_MagIn>(kRigMagInAt, "Gesture_MagIn");
    c.reload->AddEvent<&G::SFX_magin>(kRigMagInAt, "SFX_magin");
    c.reload->AddEvent<&G::Anim_magIn>(kRigMagInAt, "Anim_magIn");
    if (manual) {
      c.reload->AddEvent<&G::SFX_pump1>(kRigSlideAt, "SFX_pump1");
      c.reload->AddEvent<&G::SFX_pump2>(kRigSlideReleaseAt, "SFX_pump2");
      c.reload->AddEvent<&G::Anim_actionReloadComplete>(kRigReloadCompleteAt, "Anim_actionReloadComplete");
    } else {
      c.reload->AddEvent<&G::SFX_slide>(kRigSlideAt, "SFX_slide");
      c.reload->AddEvent<&G::Gesture_SlideRelease>(kRigSlideReleaseAt, "Gesture_SlideRelease");
      c.reload->AddEvent<&G::Anim_slideRelease>(kRigSlideReleaseAt, "Anim_slideRelease");
      c.reload->AddEvent<&G::Anim_reloadComplete>(kRigReloadCompleteAt, "Anim_reloadComplete");
    }
  } else {
    if (rig.loading == LoadingKind::Shells) {
      const float step = (kRigShellsTo - kRigShellsFrom) / static_cast<float>(rig.shellInserts);
      for (int i = 0; i < rig.shellInserts; ++i) {
        const float at = kRigShellsFrom + step * (static_cast<float>(i) + 0.8f);
        c.reload->AddEvent<&G::SFX_magin>(at, "SFX_magin");
        c.reload->AddEvent<&G::Anim_checkMagCount>(at, "Anim_checkMagCount");
      }
    } else {
      c.reload->AddEvent<&G::SFX_magin>(kRigLoopInsertAt, "SFX_magin");
      c.reload->AddEvent<&G::Anim_CheckMagCount_Viking_LastInsert>(kRigLoopInsertAt,
                                                                   "Anim_CheckMagCount_Viking_LastInsert");
    }
    c.reload->AddEvent<&G::SFX_pump1>(kRigShellsPumpAt + 0.01f, "SFX_pump1");
    c.reload->AddEvent<&G::SFX_pump2>(kRigShellsPumpAt + 0.05f, "SFX_pump2");
    c.reload->AddEvent<&G::Anim_reloadComplete>(kRigReloadCompleteAt, "Anim_reloadComplete");
  }
  const bool shells = rig.loading != LoadingKind::Magazine;
  if (shells || manual) {
    c.pump2->AddEvent<&G::SFX_pump1>(kRigPumpSlideAt, "SFX_pump1");
    c.pump2->AddEvent<&G::SFX_pump2>(kRigPumpReleaseAt, "SFX_pump2");
  } else {
    c.pump2->AddEvent<&G::SFX_slide>(kRigPumpSlideAt, "SFX_slide");
    c.pump2->AddEvent<&G::Anim_slideRelease>(kRigPumpReleaseAt, "Anim_slideRelease");
  }
  c.pump2->AddEvent<&G::Anim_reloadComplete>(kRigPumpCompleteAt, "Anim_reloadComplete");
  if (rig.scoped) {
    // The scope view closes while the hands work the gun and opens again when it is ready.
    c.draw->AddEvent<&G::Anim_Sniper_enterScope>(kRigDrawCompleteAt, "Anim_Sniper_enterScope");
    for (engine::AnimationClip* clip : {c.action.get(), c.reload.get(), c.pump2.get()}) {
      clip->AddEvent<&G::Anim_Sniper_exitScope>(0.01f, "Anim_Sniper_exitScope");
      clip->AddEvent<&G::Anim_Sniper_enterScope>(0.99f, "Anim_Sniper_enterScope");
    }
    for (engine::AnimationClip* clip : {c.holster.get(), c.upgradeon.get()})
      clip->AddEvent<&G::Anim_Sniper_exitScope>(0.0f, "Anim_Sniper_exitScope");
  }
}

// The gun camera's places, in the gun object's space: at the hip, and behind sight 0, 1 or 2.
struct RigPlace {
  engine::Vec3 position;
  engine::Vec3 eulerDegrees;
};
RigPlace RigHipPlace(const GunRig& rig);
RigPlace RigSightPlace(const GunRig& rig, int sight);

// Builds the gun object "gun_" + key under `parent` without its animation set: the gun in its hands, the
// camera places and the points.
engine::Object& BuildGunRigObjects(engine::Object& parent, const GunRig& rig, const GunBuild& build,
                                   const game::GunModelMaterials& looks, const HandMaterials& hands);

// The whole first-person gun with its animation set bound to gun class G (on the root's animator).
template <class G>
engine::Object& BuildGunRig(engine::Object& parent, const GunRig& rig, const GunBuild& build,
                            const game::GunModelMaterials& looks, const HandMaterials& hands) {
  engine::Object& root = BuildGunRigObjects(parent, rig, build, looks, hands);
  RigClips clips = MakeRigClips(rig, root);
  AddRigEvents<G>(rig, clips);
  root.AddComponent<engine::Animator>().controller = MakeRigController(rig, clips);
  return root;
}

}  // namespace content::models
