/*
 * Every hit runs through one targetHit per kind, which updates the counters, takes health where
 * the kind uses it, and starts a delayed clip. The last hit clears `alive` and hands over to
 * Explode for fruit or Pop for balls. `alive` is the gate: a later hit still reaches the shot
 * counters, but the kill, the points and the burst happen once. Fruit swaps its whole model for
 * loose pieces and is destroyed after 4 s, while a ball is flattened where it is and not destroyed
 * here.
 */
#include "game/targets/fruit_balls.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "game/presentation/hud.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target_pushes.h"

namespace game {

namespace {
constexpr float kSoundWait = 0.1f;
constexpr int kPushMin = 50, kPushMax = 74;  // a shot pushes by a whole number in this range
constexpr float kHangingPush = 3.0f;         // a hanging melon swings this much harder
constexpr int kMelonBonusCash = 100;
constexpr float kAppleTilt = -90.0f;  // an apple lies on its side, turned about its core at random
constexpr float kBounceWait = 0.05f;
constexpr float kOnGround = 0.05f;  // moved less than this in the wait: still on the ground
constexpr int kBounceMin = 50, kBounceMax = 99;
// The burst of one piece: a push and two small turns, drawn in these ranges.
constexpr engine::Vec3 kBurstMin{-1.0f, -0.2f, -0.1f};
constexpr engine::Vec3 kBurstMax{1.0f, 1.0f, 0.6f};
constexpr float kBurstSpinZ = 0.05f, kBurstSpinX = 0.06f;
constexpr float kPieceLife = 2.0f;
constexpr float kFruitLife = 4.0f;
// A flat ball: its bounce, its grip, and how far it sinks.
constexpr float kBasketFlatBounce = 0.0f, kSoccerFlatBounce = 0.1f, kFlatFriction = 1.0f;
constexpr float kBasketFlatShrink = 5.0f;   // radius and height divided by this
constexpr float kSoccerFlatHeight = 0.25f;  // height times this
constexpr float kFlatTime = 1.5f;
}  // namespace

// ---- shared ----

engine::Routine FruitBallTarget::playSound(std::string_view type) {
  // `type` is a view that is read only after this wait, so the text behind it must outlive the
  // routine; the callers here pass string literals. Any word other than "hit" or "die" ends
  // silently.
  co_await engine::WaitSeconds{kSoundWait};
  const auto* list = type == "hit" ? &hitSounds : type == "die" ? &dieSounds : nullptr;
  // Each list is drawn over its own length, so a short death list never reads past its end.
  if (!list || list->empty()) co_return;
  PlayOnce((*list)[RandomWhole(0, static_cast<int>(list->size()) - 1)]);
}

void FruitBallTarget::FaceRandomWay() {
  const float x = float(RandomWhole(0, 359)), y = float(RandomWhole(0, 359)), z = float(RandomWhole(0, 359));
  GetTransform().SetEulerAngles({x, y, z});
}

void Fruit::Explode(engine::Vec3) {
  if (engine::ObjectHandle whole = Whole()) whole->SetActive(false);
  auto& rng = engine::Engine::Get().Rng();
  const float m = globalVar.fixedDeltaTimeForceMultiplier;
  for (const auto& piece : explodedParts) {
    if (!piece || piece->IsDestroying()) continue;  // a later hit finds the pieces of the first gone
    piece->SetActive(true);
    // The piece leaves the fruit before it is thrown, so it moves by itself and keeps its own 2 s
    // life instead of sharing that of the fruit.
    piece->GetTransform().SetParent(nullptr, true);
    if (auto* body = piece->GetComponent<engine::Rigidbody>()) {
      const engine::Vec3 push{rng.Range(kBurstMin.x, kBurstMax.x), rng.Range(kBurstMin.y, kBurstMax.y),
                              rng.Range(kBurstMin.z, kBurstMax.z)};
      body->AddForce(push * m);
      body->AddTorque(engine::Vec3(0.0f, 0.0f, rng.Range(-kBurstSpinZ, kBurstSpinZ)) * m);
      body->AddTorque(engine::Vec3(-rng.Range(-kBurstSpinX, kBurstSpinX), 0.0f, 0.0f) * m);
    }
    engine::Destroy(*piece, kPieceLife);
  }
  // The emptied fruit stays for 4 s, well past the 0.1 s that the death clip routine started on it
  // has to wait.
  engine::Destroy(GetObject(), kFruitLife);
}

// ---- Apple ----

void Apple::OnStart() {
  Target::OnStart();
  GetTransform().SetEulerAngles({kAppleTilt, 0.0f, float(RandomWhole(0, 359))});
}

// An apple never looks at its health: the first hit while it is alive kills it. A shot into an
// apple already burst still counts as a shot hit and registers, but adds no operation, mark, sound
// or pay.
void Apple::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountShotHit();
  Register();
  if (!alive) return;
  CountOperation();
  SpawnMark(fx, pos, norm);
  StartRoutine(playSound("die"));
  Vibrate();
  CountKill(&game::sceneManager::targetHit_apple);
  AwardPoints();
  PayEnduranceCash();
  alive = false;
  Explode(pos);
}

// ---- Watermelon ----

void Watermelon::OnStart() {
  Target::OnStart();
  if (isRandomlyRotated) FaceRandomWay();
}

// Unlike the apple, the melon counts the operation before the `alive` test, so hits after the
// burst count too. With a health of 3, the first two live hits push it and play a hit clip; the
// third also pushes it, then pays and bursts it.
void Watermelon::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountOperation();
  CountShotHit();
  Register();
  health -= 1;
  if (!alive) return;
  // A standing melon is pushed by 50 to 74, a hanging one by 150 to 222.
  const float h = isHanging ? kHangingPush : 1.0f;
  PushAt(rb, AimForward(camTarget) * float(RandomWhole(kPushMin, kPushMax)) * h, pos);
  SpawnMark(fx, pos, norm);
  if (health >= 1) {
    StartRoutine(playSound("hit"));
    return;
  }
  StartRoutine(playSound("die"));
  Vibrate();
  CountKill(&game::sceneManager::targetHit_watermelon);
  PayBonusCash(kMelonBonusCash);
  AwardPoints();
  alive = false;
  Explode(pos);
}

// ---- balls ----

void Ball::OnStart() {
  Target::OnStart();
  FaceRandomWay();
}

void Ball::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  // The operation is counted at most once per hit, on one side of the `alive` test: here for a
  // ball whose flat hits count, below for one whose flat hits do not.
  if (CountsFlatHits()) CountOperation();
  CountShotHit();
  Register();
  health -= 1;
  if (!alive) return;
  if (!CountsFlatHits()) CountOperation();
  // The height is noted before the shot's push, so the later test measures what that push did to
  // the ball.
  BounceIfOnGround();
  PushAt(rb, AimForward(camTarget) * float(RandomWhole(kPushMin, kPushMax)), pos);
  SpawnMark(fx, pos, norm);
  if (health > 0) {
    StartRoutine(playSound("hit"));
    return;
  }
  StartRoutine(playSound("die"));
  Vibrate();
  CountKill(Counter());
  AwardPoints();
  alive = false;
  Pop();
}

void Ball::BounceIfOnGround() {
  yPosition = GetTransform().Position().y;
  Invoke<&Ball::BounceIfOnGroundHelper>("BounceIfOnGroundHelper", kBounceWait);
}

void Ball::BounceIfOnGroundHelper() {
  // The ball gets an upward kick only if its height changed by less than 0.05 during the wait.
  // Noted at 0.30 and now at 0.33, it is kicked by 50 to 99; now at 0.36, it has already left the
  // ground and is left alone.
  const float y = GetTransform().Position().y;
  if (yPosition > y - kOnGround && yPosition < y + kOnGround)
    PushAt(rb, engine::Vec3(0.0f, float(RandomWhole(kBounceMin, kBounceMax)), 0.0f),
           GetTransform().Position());
}

HitCounter Basketball::Counter() const { return &game::sceneManager::targetHit_basketball; }
HitCounter Soccerball::Counter() const { return &game::sceneManager::targetHit_soccerball; }

void Basketball::Pop() {
  if (auto* sphere = GetComponent<engine::SphereCollider>()) {
    sphere->material.bounciness = kBasketFlatBounce;
    sphere->material.friction = kFlatFriction;
    // This divides the current radius, so a second call would shrink it again; the `alive` gate in
    // targetHit keeps it to one. A radius of 0.5 becomes 0.1.
    sphere->radius /= kBasketFlatShrink;
  }
  const engine::Vec3 s = GetTransform().LocalScale();
  engine::Tween::Scale(GetTransform(), engine::Vec3(s.x, s.y / kBasketFlatShrink, s.z), kFlatTime)
      .SetOwner(*this);
}

void Soccerball::Pop() {
  // Any collider shape will do here, because only its material changes and its size is left alone.
  // The height shrinks to a quarter, against a fifth for the basketball.
  if (auto* collider = GetComponent<engine::Collider>()) {
    collider->material.bounciness = kSoccerFlatBounce;
    collider->material.friction = kFlatFriction;
  }
  const engine::Vec3 s = GetTransform().LocalScale();
  engine::Tween::Scale(GetTransform(), engine::Vec3(s.x, s.y * kSoccerFlatHeight, s.z), kFlatTime)
      .SetOwner(*this);
}

}  // namespace game
