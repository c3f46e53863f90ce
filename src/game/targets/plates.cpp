/*
 * Breaks plates and ring zones, pays for them, and puts new plates into the stage. A hit on a
 * plate does its bookkeeping, settles the kill while the plate is alive, then hides the whole
 * plate and scatters its pieces. Ring zones follow a similar path, but pay by a table and may
 * silence or break their neighbours. The spawners roll one of four templates; one makes a single
 * plate at start, the other keeps re-arming itself and throws each copy upwards after a short
 * wait.
 */
#include "game/targets/plates.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target_pushes.h"

namespace game {

namespace {
constexpr float kShatterSoundWait = 0.3f;
constexpr float kPieceLife = 3.0f;  // pieces go this long after they fly
constexpr float kPlateLife = 4.0f;  // a broken plate goes this long after its first break
// The scatter of one piece: a push (a, b, c) and two small turns, whole numbers in these ranges.
constexpr int kScatterAMin = -100, kScatterAMax = 99;
constexpr int kScatterBMin = -20, kScatterBMax = 99;
constexpr int kScatterCMin = -10, kScatterCMax = 59;
constexpr int kScatterSpinZMin = -5, kScatterSpinZMax = 4;
constexpr int kScatterSpinXMin = -6, kScatterSpinXMax = 5;
// The launcher: the first plate after 3 to 10 s, each further one 0 to 10 s after the one before.
constexpr float kFirstLaunchMin = 3.0f, kFirstLaunchMax = 10.0f;
constexpr float kNextLaunchMin = 0.0f, kNextLaunchMax = 10.0f;
constexpr float kLaunchWait = 0.05f;
constexpr float kLaunchDrag = 0.8f;
constexpr float kLaunchSideways = 0.1f;  // share of the throw that goes sideways, either way
constexpr float kLaunchMin = 500.0f, kLaunchMax = 700.0f;
constexpr engine::Vec3 kLaunchLift{0.0f, 2.0f, 0.0f};  // a steady upward force, not scaled for slow motion

// One zone of the ring table: points in ordinary stages, cash in bonus stages.
struct RingZonePay {
  // A pointer to member, so one loop can test each zone's flag on the ring that was hit.
  bool RedRing::*flag;
  int points;
  int cash;
};
constexpr RingZonePay kRingZones[] = {
    {&RedRing::Middle, 200, 150},
    {&RedRing::Ring1, 150, 100},
    {&RedRing::Ring2, 100, 50},
    {&RedRing::Ring3, 50, -100},
};

int Whole(int min, int max) { return engine::Engine::Get().Rng().Range(min, max + 1); }

// Switches a piece on, frees it into the world and sends it flying; a piece already gone is skipped.
void ScatterPiece(const engine::ObjectHandle& piece) {
  if (!piece || piece->IsDestroying()) return;
  piece->SetActive(true);
  piece->GetTransform().SetParent(nullptr, true);
  if (auto* body = piece->GetComponent<engine::Rigidbody>()) {
    body->isKinematic = false;
    const float m = globalVar.fixedDeltaTimeForceMultiplier;
    // The ranges lean: b averages 39.5 and c 24.5 while a averages -0.5, so pieces tend to fly up
    // and along +z and spread evenly to both sides.
    body->AddForce(engine::Vec3(float(Whole(kScatterAMin, kScatterAMax)),
                                float(Whole(kScatterBMin, kScatterBMax)),
                                float(Whole(kScatterCMin, kScatterCMax))) *
                   m);
    body->AddTorque(engine::Vec3(0.0f, 0.0f, float(Whole(kScatterSpinZMin, kScatterSpinZMax))) * m);
    body->AddTorque(engine::Vec3(-float(Whole(kScatterSpinXMin, kScatterSpinXMax)), 0.0f, 0.0f) * m);
  }
  engine::Destroy(*piece, kPieceLife);
}

// A copy of the chosen template as a child of `parent`, its own pose taken relative to it.
engine::Object* SpawnTemplate(const PlateTemplates& templates, engine::Component& spawner) {
  const std::string& chosen = templates.Choose(Whole(1, 100));
  if (chosen.empty()) {
    engine::LogError("Plate spawner '{}' rolled a template that is not set; set all four plate templates.",
                     spawner.GetObject().Name());
    return nullptr;
  }
  engine::Transform& at = spawner.GetTransform();
  return engine::Spawn(chosen, at.Position(), at.Rotation(), &at);
}
}  // namespace

// ---- plates ----

void PlateBase::targetHit(engine::Vec3 pos, engine::Vec3, float, float) {
  // Everything down to the alive test runs on every hit, as does the call of Explode at the end;
  // only a hit on a live plate counts a kill.
  CountOperation();
  StartRoutine(playSound());
  CountShotHit();
  Register();
  SetLabel(kRetiredLabel);
  DetachFromParent();
  if (alive) {
    Vibrate();
    // White and red are separate flags, not alternatives. White adds to its counter before the
    // completion check, so that the check comes after this plate is counted, and then pays; red
    // counts its kill without awarding points here.
    if (white && sceneManager) {
      sceneManager->targetHit_plate_white += 1;
      sceneManager->IncrementUniversalHitAndCheckCompletion();
      PayWhite();
      AwardPoints();
    }
    if (red) CountKill(&game::sceneManager::targetHit_plate_red);
  }
  alive = false;
  Explode(pos);
}

void PlateBase::Explode(engine::Vec3) {
  if (plate) plate->SetActive(false);
  for (const auto& piece : explodedParts) ScatterPiece(piece);
  // The plate object stays for 4 s although hidden, which leaves time for the 0.3 s wait in
  // playSound.
  engine::Destroy(GetObject(), kPlateLife);
}

void Plate::Explode(engine::Vec3 pos) {
  if (!isDestroyed) PlateBase::Explode(pos);
}

void PlateBonus::PayWhite() { PayBonusCash(rewardAmount); }

engine::Routine PlateBase::playSound() {
  co_await engine::WaitSeconds{kShatterSoundWait};
  if (shatterSounds.empty()) co_return;
  PlayOnce(shatterSounds[RandomWhole(0, static_cast<int>(shatterSounds.size()) - 1)]);
}

// ---- spawners ----

const std::string& PlateTemplates::Choose(int r) const {
  // The roll runs from 1 to 100 and the shares add up: with 40, 30 and 20, 1 to 40 gives a, 41 to
  // 70 b, 71 to 90 c and the remaining 10 percent d. A share of 0 is never chosen.
  const int a = plate_a_spawn_percent, b = plate_b_spawn_percent, c = plate_c_spawn_percent;
  if (r <= a) return plate_a;
  if (r <= a + b) return plate_b;
  if (r <= a + b + c) return plate_c;
  return plate_d;
}

void PlateBonusSpawner::OnStart() { SpawnTemplate(templates, *this); }

void PlateBonusSpawnerLauncher::OnStart() {
  Invoke<&PlateBonusSpawnerLauncher::SpawnPlate>(
      "SpawnPlate", engine::Engine::Get().Rng().Range(kFirstLaunchMin, kFirstLaunchMax));
}

void PlateBonusSpawnerLauncher::SpawnPlate() {
  const float next = engine::Engine::Get().Rng().Range(kNextLaunchMin, kNextLaunchMax);
  // A failed spawn skips only this launch; the Invoke below still arms the next one.
  if (engine::Object* copy = SpawnTemplate(templates, *this)) {
    copy->GetTransform().SetParent(nullptr, true);
    StartRoutine(LaunchPlateUp(copy));
  }
  Invoke<&PlateBonusSpawnerLauncher::SpawnPlate>("SpawnPlate", next);
}

engine::Routine PlateBonusSpawnerLauncher::LaunchPlateUp(engine::ObjectHandle plate) {
  co_await engine::WaitSeconds{kLaunchWait};
  // Held by handle, so a plate that went away during the wait is noticed here.
  if (!plate) co_return;
  auto& body = plate->AddComponent<engine::Rigidbody>();
  body.drag = kLaunchDrag;
  auto& rng = engine::Engine::Get().Rng();
  const float x = rng.Range(-kLaunchSideways, kLaunchSideways);
  const float z = rng.Range(-kLaunchSideways, kLaunchSideways);
  const float m = rng.Range(kLaunchMin, kLaunchMax);
  // The sideways shares scale with the throw: m 600 and x 0.1 give 60 across and 600 up, so the
  // plate climbs steeply.
  body.AddForce(engine::Vec3(x * m, m, z * m) * globalVar.fixedDeltaTimeForceMultiplier);
  plate->AddComponent<ConstantForce>().force = kLaunchLift;
}

void ConstantForce::OnPhysicsStep() {
  // AddForce acts for one step, so the lift has to be applied again each time.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce(force);
}

// ---- ring zones ----

void RedRing::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountOperation();
  CountShotHit();
  Register();
  SetLabel(kRetiredLabel);
  SpawnMark(fx, pos, norm);
  // A zone that has broken has paid; only the zones still whole can pay.
  if (!alive || isBroken) return;
  Vibrate();
  if (isOneHit) {
    // The other zones are marked dead, so a later shot on them stops at the alive test and pays
    // nothing.
    for (const auto& other : {otherRing1, otherRing2, otherRing3})
      if (other) other->alive = false;
    for (const auto& dead : {redRingMiddle, redRing2}) {
      if (!dead || !deadMaterial) continue;
      if (auto* r = dead->GetComponent<engine::MeshRenderer>()) r->SetMaterial(deadMaterial);
      if (dead->originalPart)
        if (auto* r = dead->originalPart->GetComponent<engine::MeshRenderer>()) r->SetMaterial(deadMaterial);
    }
  }
  const bool bonus = sceneManager && sceneManager->useBonus;
  // A ring pays for each flag it has set. In a bonus stage Ring3 takes 100 away and flashes in the
  // loss colour; in an ordinary stage it gives 50 points.
  for (const RingZonePay& zone : kRingZones) {
    if (!(this->*zone.flag) || !sceneManager) continue;
    if (bonus) {
      sceneManager->IncreaseStatBonusMoney(zone.cash);
      if (hud)
        hud->FlashMoneyMessage(std::to_string(zone.cash),
                               zone.cash > 0 ? kMoneyGainColour : kMoneyLossColour);
    } else {
      sceneManager->stat_points += zone.points;
      if (hudDamageDisplay) hudDamageDisplay->ScoreText(std::to_string(zone.points), false);
      if (hud) hud->ChangeScore();
    }
  }
  if (bonus) {
    // In a bonus stage one hit breaks the neighbours too. Explode itself pays nothing and sets
    // isBroken, so they can't pay later.
    for (const auto& other : {otherRing1, otherRing2, otherRing3})
      if (other) other->Explode(pos);
    if (hud) hud->ChangeBonusMoney(false);
  }
  CountKill(&game::sceneManager::targetHit_redring);
  Explode(pos);
}

void RedRing::Explode(engine::Vec3) {
  if (isBroken) return;
  isBroken = true;
  if (originalPart) {
    // Only drawing and collision are switched off; the part itself stays in the scene.
    if (auto* r = originalPart->GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
    if (auto* c = originalPart->GetComponent<engine::Collider>()) c->SetEnabled(false);
  }
  for (const auto& piece : explodedParts) ScatterPiece(piece);
}

}  // namespace game
