#pragma once
// The usp in the player's gloved hands as the gun camera sees it, and the clips that draw, fire, reload and
// holster it. The rig's root is the gun object: it carries the animator, and the gun's camera places.
//
//   gun_usp                    animator; the stage gun sits at world zero
//     Rig                      the whole view: draws, recoils, tilts for a reload, holsters
//       Holder/usp             the pistol (see usp.h)
//       Hands/HandRight, Hands/HandLeft
//     HipPosition, SightPosition0..2   where the gun camera stands at the hip and in each sight
//
// Clip events call the stage gun's handlers by name; the gun class is a template argument, so the clips
// bind to it at compile time without this layer knowing it:
//
//   auto controller = UspController<Gun>();
//   BuildUspRig(parent, usp, hands, controller);
#include <memory>

#include "content/models/hands.h"
#include "content/models/usp.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"

namespace content::models {

// Event times, as fractions of their clip.
inline constexpr float kUspDrawStartAt = 0.0f;      // anim_draw: held here until the stage draws
inline constexpr float kUspDrawCompleteAt = 0.95f;  // anim_draw: ready to fire
inline constexpr float kUspReloadStartAt = 0.0f;    // anim_reload
inline constexpr float kUspMagOutAt = 0.12f;        // anim_reload: the release is pressed, the magazine drops
inline constexpr float kUspMagInAt = 0.58f;         // anim_reload: the new magazine seats
inline constexpr float kUspSlideAt = 0.74f;         // anim_reload: the support hand racks the slide
inline constexpr float kUspSlideReleaseAt = 0.80f;  // anim_reload: the slide runs home
inline constexpr float kUspReloadCompleteAt = 0.96f;  // anim_reload: back on target
inline constexpr float kUspPumpSlideAt = 0.25f;       // anim_pump2: a cut-short reload racks the slide
inline constexpr float kUspPumpReleaseAt = 0.40f;     // anim_pump2
inline constexpr float kUspPumpCompleteAt = 0.90f;    // anim_pump2

// Clip lengths in seconds.
inline constexpr float kUspDrawSeconds = 0.45f;
inline constexpr float kUspFireSeconds = 0.22f;
inline constexpr float kUspReloadSeconds = 1.9f;
inline constexpr float kUspPumpSeconds = 0.5f;
inline constexpr float kUspHolsterSeconds = 0.4f;
inline constexpr float kUspUpgradeSeconds = 0.6f;

// The clips, with their tracks and without events.
struct UspClips {
  std::shared_ptr<engine::AnimationClip> draw, idle, fire, fire2, ironfire, ironfire2, reload, pump2, holster,
      upgradeon, lower;
};
UspClips MakeUspClips();

// The state machine over the clips: the states the stage gun plays by name ("anim_draw" first, where the
// gun waits lowered), their ways back to idle, and the parameters "reloading", "stageEnd", "upgradeOn".
std::shared_ptr<engine::AnimatorController> MakeUspController(const UspClips& clips);

// The clips' events, bound to the handlers of gun class G.
template <class G>
void AddUspEvents(UspClips& c) {
  c.draw->AddEvent<&G::Anim_DrawStart>(kUspDrawStartAt, "Anim_DrawStart");
  c.draw->AddEvent<&G::drawComplete>(kUspDrawCompleteAt, "drawComplete");
  c.reload->AddEvent<&G::Anim_ReloadStart>(kUspReloadStartAt, "Anim_ReloadStart");
  c.reload->AddEvent<&G::Gesture_MagOut>(kUspMagOutAt, "Gesture_MagOut");
  c.reload->AddEvent<&G::SFX_magout>(kUspMagOutAt, "SFX_magout");
  c.reload->AddEvent<&G::Gesture_MagIn>(kUspMagInAt, "Gesture_MagIn");
  c.reload->AddEvent<&G::SFX_magin>(kUspMagInAt, "SFX_magin");
  c.reload->AddEvent<&G::Anim_magIn>(kUspMagInAt, "Anim_magIn");
  c.reload->AddEvent<&G::SFX_slide>(kUspSlideAt, "SFX_slide");
  c.reload->AddEvent<&G::Gesture_SlideRelease>(kUspSlideReleaseAt, "Gesture_SlideRelease");
  c.reload->AddEvent<&G::Anim_slideRelease>(kUspSlideReleaseAt, "Anim_slideRelease");
  c.reload->AddEvent<&G::Anim_reloadComplete>(kUspReloadCompleteAt, "Anim_reloadComplete");
  c.pump2->AddEvent<&G::SFX_slide>(kUspPumpSlideAt, "SFX_slide");
  c.pump2->AddEvent<&G::Anim_slideRelease>(kUspPumpReleaseAt, "Anim_slideRelease");
  c.pump2->AddEvent<&G::Anim_reloadComplete>(kUspPumpCompleteAt, "Anim_reloadComplete");
}

// The whole animation set of the usp for gun class G.
template <class G>
std::shared_ptr<const engine::AnimatorController> UspController() {
  UspClips clips = MakeUspClips();
  AddUspEvents<G>(clips);
  return MakeUspController(clips);
}

// Where the gun camera stands, in the gun object's space: at the hip, and behind each sight (0 iron
// sights, 1 the red dot, 2 the iron sights over the suppressor). Gun-camera field of view to frame them.
inline constexpr float kUspGunCameraFov = 17.0f;
struct CameraPlace {
  engine::Vec3 position;
  engine::Vec3 eulerDegrees;
};
CameraPlace UspHipPlace();
CameraPlace UspSightPlace(int sight);

// Builds the first-person usp under `parent`: the pistol in its hands, the animator on the root with
// `controller`, and the camera places as points.
engine::Object& BuildUspRig(engine::Object& parent, const UspMaterials& usp, const HandMaterials& hands,
                            std::shared_ptr<const engine::AnimatorController> controller);

}  // namespace content::models
