// Contact sheets of the enemies' body: the families and their variations, and the held poses of posed
// ragdolls, written to /tmp/polvar_models/bodies.png and body_poses.png.
#include <string>
#include <vector>

#include "content/models/bodies/body.h"
#include "content/models/bodies/body_animations.h"
#include "engine/animation/animator.h"
#include "engine/ragdoll/ragdoll.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

class BodySheet : public ModelSheetTest {};

// The body standing in `pose`, its limbs placed on the animation.
SheetEntry Entry(std::string name, BodyParams params, std::string pose = "standing") {
  // The builder runs only after this function has returned, so it keeps its own copies of params
  // and pose.
  return {name,
          [params, pose](Object& parent) {
            engine::RagdollRig& rig = BuildBody(parent, params);
            // The limbs are placed by hand below, so the ragdoll must not drive them as well.
            rig.mode = engine::RagdollMode::Disabled;
            auto* anim = rig.animatedRoot->GetComponent<engine::Animator>();
            anim->controller = PosedAnimatorController();
            anim->Play(pose);
            // Advancing by zero seconds puts the pose on the bones without moving it on in time.
            // It has to come before the loop, which reads the bones.
            anim->Advance(0.0f);
            for (auto& m : rig.muscles) {
              const auto& bone = m.bone->GetTransform();
              // A limb's body sits at the limb's centre, not at the bone's origin. An unrotated
              // bone at (0, 1, 0) with its centre at (0, -0.2, 0) puts the body at (0, 0.8, 0).
              m.body->GetTransform().SetPositionAndRotation(
                  bone.Position() + bone.Rotation() * m.centreInBone, bone.Rotation());
            }
          },
          Vec3(0.5f, 0.25f, 1.0f)};
}

TEST_F(BodySheet, TheFamiliesAndTheirVariations) {
  // Each variation starts from the soldier's body, so whatever is not set here looks the same as
  // on the soldier.
  BodyParams giant = SoldierBotBody();
  giant.height = 2.6f;
  giant.bulk = 1.4f;
  giant.primary = {0.75f, 0.18f, 0.16f};
  giant.helmet = HelmetKind::Crest;
  BodyParams sprinter = SoldierBotBody();
  sprinter.height = 1.65f;
  sprinter.bulk = 0.8f;
  sprinter.armour = false;
  sprinter.primary = {0.95f, 0.75f, 0.10f};
  sprinter.helmet = HelmetKind::Cap;
  sprinter.antenna = true;
  BodyParams zombie = SoldierBotBody();
  zombie.primary = {0.35f, 0.65f, 0.25f};
  zombie.visorColor = {1.0f, 0.25f, 0.2f};
  zombie.helmet = HelmetKind::None;
  Sheet("bodies.png",
        {Entry("soldierbot", SoldierBotBody()), Entry("training dummy", TrainingDummyBody()),
         Entry("innocent", InnocentBody()), Entry("giant", giant), Entry("sprinter", sprinter),
         Entry("zombie", zombie)},
        3);
}

TEST_F(BodySheet, TheHeldPoses) {
  std::vector<SheetEntry> entries;
  // Each name serves as the picture's label and goes to the animator unchanged, so it must be a
  // state of the posed controller.
  for (const char* pose :
       {"standing", "sitting", "binoculars", "sitting_beerLeft", "sitting_beerLeft_drink", "standing_hostage",
        "standing_pistol", "ride_donkey", "standing_leaning", "standing_skateboard", "sitting_couch",
        "standing_handsonhip", "prone_pistol", "standing_truck", "crouch_armonleg", "lean_armscross"})
    entries.push_back(Entry(pose, SoldierBotBody(), pose));
  Sheet("body_poses.png", entries, 4);
}

}  // namespace
}  // namespace content::models::testing
