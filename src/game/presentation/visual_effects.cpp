/*
 * Plays short sprite effects and steady turns on the objects they are attached to. The sprite
 * effects set their starting look when created, hand the motion to tweens and arrange their own
 * removal, so nobody has to follow them up. Longer motions are chained by giving the second tween
 * a delay equal to the length of the first, and the two numbers must be changed together. The
 * turning components work in physics steps instead and share TurnStep, apart from the wheel, which
 * edits its angles directly.
 */
#include "game/presentation/visual_effects.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/stage/scene_manager.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

namespace {

constexpr float kFullTurn = 360.0f;
// Corresponds to a move of 0.00001 units in one frame.
constexpr float kWalkingEpsilon = 1e-10f;  // squared distance below which the player stood still

engine::Random& Rng() { return engine::Engine::Get().Rng(); }

// Turns the object about its depth axis by a random angle, so that no two sprites look alike.
void RandomDepthTurn(engine::Object& object) {
  object.GetTransform().Rotate(Vec3(0.0f, 0.0f, Rng().Range(0.0f, kFullTurn)));
}

// Fades a sprite renderer's colour to `alpha`; it ends with the renderer.
Tween Fade(engine::MeshRenderer& sprite, float alpha, float seconds) {
  // The tween's functions use the handle without testing it, which holds because SetOwner ends the
  // tween together with the renderer. Only alpha changes; the colour's other parts are read back
  // each time.
  const engine::Handle<engine::MeshRenderer> target(&sprite);
  return Tween::To<float>([target] { return target->GetColor().a; },
                          [target](float a) { target->SetColor(target->GetColor().WithAlpha(a)); }, alpha,
                          seconds)
      .SetOwner(sprite);
}

// A scale with a flat depth: sprites keep a depth scale of 1 so that their matrices stay invertible.
Vec3 Flat(float x, float y) { return Vec3(x, y, 1.0f); }
// Width and height are drawn separately, so the sprite usually starts a little stretched.
Vec3 RandomFlat(float min, float max) { return Flat(Rng().Range(min, max), Rng().Range(min, max)); }

}  // namespace

// ---- muzzle flash ----

namespace {
constexpr float kBigFlashScale = 0.75f, kFlashEndScale = 0.5f, kFlashSeconds = 0.06f;
constexpr float kEffectLifetime = 1.5f;
}  // namespace

void fx_muzzleFlash::OnCreate() {
  RandomDepthTurn(GetObject());
  if (engine::Object* f = flash.Get()) {
    // Has to come before the shrinking tween, which starts from the scale it finds: a big flash
    // goes from 0.75 to 0.5.
    if (Big) f->GetTransform().SetLocalScale(Vec3(kBigFlashScale));
    if (suppressed) {
      engine::Destroy(*f);
    } else {
      // The callback runs later, when the effect may already be gone, so it holds a handle and
      // tests it instead of keeping a plain pointer.
      const engine::Handle<fx_muzzleFlash> self(this);
      Tween::Scale(f->GetTransform(), kFlashEndScale, kFlashSeconds)
          .SetEase(Ease::OutQuad)
          .OnComplete([self] {
            if (self) self->muzzleFin();
          });
    }
  }
  if (engine::Object* s = smoke1.Get()) {
    if (engine::MeshRenderer* sprite = smoke1sprite.Get())
      Fade(*sprite, 0.0f, 0.7f).SetEase(Ease::OutQuad).SetId("smoke1");
    Tween::Scale(s->GetTransform(), 0.5f, 0.4f).SetEase(Ease::OutQuad);
    // Takes over at 0.4 seconds, just as the first scale tween ends, and finishes at 0.6. The
    // drift lasts a full second and then removes the puff.
    Tween::Scale(s->GetTransform(), 0.7f, 0.2f).SetEase(Ease::InSine).SetDelay(0.4f);
    const engine::Handle<fx_muzzleFlash> self(this);
    Tween::LocalMove(s->GetTransform(), Vec3(0.0f, 0.0f, 1.0f), 1.0f)
        .SetEase(Ease::OutSine)
        .OnComplete([self] {
          if (self) self->smoke1Fin();
        });
  }
  if (engine::Object* s = smoke2.Get()) {
    if (engine::MeshRenderer* sprite = smoke2sprite.Get())
      Fade(*sprite, 0.0f, 0.6f).SetEase(Ease::OutSine).SetDelay(0.2f);
    Tween::Scale(s->GetTransform(), 0.5f, 0.2f).SetEase(Ease::OutQuad);
    Tween::Scale(s->GetTransform(), 0.6f, 0.5f).SetEase(Ease::InSine).SetDelay(0.2f);
  }
  // Must outlast the longest motion above, the one-second drift of the first puff. The second puff
  // is not removed separately and goes with the whole effect.
  Invoke<&fx_muzzleFlash::remover>("remover", kEffectLifetime);
}

void fx_muzzleFlash::HideFlash() {
  if (engine::Object* f = flash.Get()) f->SetActive(false);
}
void fx_muzzleFlash::muzzleFin() {
  if (engine::Object* f = flash.Get()) engine::Destroy(*f);
}
void fx_muzzleFlash::smoke1Fin() {
  if (engine::Object* s = smoke1.Get()) engine::Destroy(*s);
}
void fx_muzzleFlash::remover() { engine::Destroy(GetObject()); }

// ---- tracer ----

void fx_tracer::OnCreate() {
  RandomDepthTurn(GetObject());
  const engine::Handle<fx_tracer> self(this);
  // Shrinks to a tenth within 0.2 seconds, and the end of that tween is what triggers the removal.
  Tween::Scale(GetTransform(), 0.1f, 0.2f).SetEase(Ease::OutFlash).OnComplete([self] {
    if (self) self->remover();
  });
}

void fx_tracer::remover() {
  // The kill cam may ride on the tracer; it must outlive it.
  if (engine::Camera* cam = GetObject().GetComponentInChildren<engine::Camera>(/*includeInactive=*/true))
    cam->GetTransform().SetParent(nullptr);
  GetObject().SetActive(false);
  engine::Destroy(GetObject());
}

// ---- dust puff ----

namespace {
constexpr float kPuffDepth = -0.1f;
constexpr float kDustLifetime = 5.0f;
}  // namespace

void fx_dustPuff::OnCreate() {
  // Mirrored so that puffs from the same template differ.
  GetTransform().SetLocalScale(Flat(-1.0f, 1.0f));
  if (engine::Object* impact = fx_impact.Get()) {
    engine::Transform& t = impact->GetTransform();
    t.SetLocalScale(RandomFlat(0.1f, 0.4f));
    ranX = Rng().Range(0.7f, 1.2f);
    ranY = Rng().Range(0.7f, 1.2f);
    Tween::Scale(t, Flat(ranX, ranY), 0.2f).SetEase(Ease::OutFlash);
    if (engine::MeshRenderer* sprite = fx_impact_renderer.Get())
      Fade(*sprite, 0.0f, 0.3f).SetEase(Ease::OutSine).SetDelay(0.2f);
  }
  if (engine::Object* tower = fx_tower.Get()) {
    engine::Transform& t = tower->GetTransform();
    t.SetLocalScale(RandomFlat(0.1f, 0.4f));
    // Drawn anew for the tower, replacing the impact's values. They are stored because the second
    // tween needs the same pair: a width of 0.8 is reached first and then swells slowly to 0.96.
    ranX = Rng().Range(0.5f, 1.0f);
    ranY = Rng().Range(0.6f, 1.1f);
    Tween::Scale(t, Flat(ranX, ranY), 0.25f).SetEase(Ease::OutFlash);
    Tween::Scale(t, Flat(1.2f * ranX, 1.2f * ranY), 3.0f).SetEase(Ease::InQuint).SetDelay(0.25f);
    if (engine::MeshRenderer* sprite = fx_tower_renderer.Get())
      Fade(*sprite, 0.0f, 3.0f).SetEase(Ease::InSine).SetDelay(0.25f);
  }
  if (engine::Object* puff = fx_puff1.Get()) Puff(*puff, fx_puff1_renderer.Get(), 1.2f, 0.25f);
  if (engine::Object* puff = fx_puff2.Get()) Puff(*puff, fx_puff2_renderer.Get(), 1.0f, 0.3f);
  // The slowest part, the tower, is finished after 0.25 + 3 = 3.25 seconds, so nothing is cut
  // short.
  engine::Destroy(GetObject(), kDustLifetime);
}

// Works for both puffs, with `maxScale` also choosing the timing: the first passes 1.2 and moves
// for 0.2 seconds while growing for 0.25, the second passes 1.0 and takes 0.3 for both. The sprite
// may be null, which only skips the fade.
void fx_dustPuff::Puff(engine::Object& puff, engine::MeshRenderer* sprite, float maxScale, float seconds) {
  engine::Transform& t = puff.GetTransform();
  t.SetLocalScale(RandomFlat(0.1f, 0.4f));
  t.SetLocalPosition(Vec3(0.0f, 0.0f, kPuffDepth));
  const float s = Rng().Range(0.5f, maxScale);
  Tween::Scale(t, Flat(s, s), seconds).SetEase(Ease::OutFlash);
  // The first puff moves faster than it grows; the second takes the same time for both.
  const float moveSeconds = maxScale > 1.0f ? 0.2f : seconds;
  // The target keeps the starting depth, so the puff drifts sideways and up without changing its
  // layer.
  const Vec3 to(Rng().Range(-0.25f, 0.25f), Rng().Range(1.0f, 2.2f), kPuffDepth);
  Tween::LocalMove(t, to, moveSeconds).SetEase(Ease::OutFlash);
  if (sprite) Fade(*sprite, 0.0f, 0.2f).SetEase(Ease::InSine).SetDelay(0.1f);
}

// ---- smoke ring ----

void fx_SmokeRing::OnCreate() {
  if (engine::Object* puff = puff1.Get()) {
    engine::Transform& t = puff->GetTransform();
    t.SetLocalScale(Flat(0.1f, 0.1f));
    if (engine::MeshRenderer* sprite = puff1sprite.Get())
      Fade(*sprite, 0.0f, 0.8f).SetEase(Ease::InQuad).SetId("smoke1");
    Tween::Scale(t, 0.7f, 0.3f).SetEase(Ease::OutQuad);
    Tween::Scale(t, 0.8f, 0.5f).SetEase(Ease::InQuad).SetDelay(0.3f);
  }
  // Growth and fade both end at 0.8 seconds, shortly before the ring is removed.
  engine::Destroy(GetObject(), 1.0f);
}

void fx_SmokeRing::remover() { engine::Destroy(GetObject()); }

// ---- timed removal and pulsing ----

void destroyer::OnCreate() { engine::Destroy(GetObject(), delay); }

namespace {
constexpr float kPulseScale = 1.1f;
constexpr int kPulsePasses = 999;
}  // namespace

void GrowShrink::OnCreate() {
  // Yoyo runs alternate passes backwards, so a full pulse takes twice ShrinkTime. With the default
  // of 2 seconds, 999 passes last 1998 seconds.
  Tween::Scale(GetTransform(), kPulseScale, ShrinkTime)
      .SetEase(shrinkEase)
      .SetLoops(kPulsePasses, engine::LoopType::Yoyo);
}

// ---- turning ----

void TurnStep(engine::Component& self, TurnAxis axis, float degrees) {
  const Vec3 turn = axis == TurnAxis::Side       ? Vec3(degrees, 0.0f, 0.0f)
                    : axis == TurnAxis::Vertical ? Vec3(0.0f, degrees, 0.0f)
                                                 : Vec3(0.0f, 0.0f, degrees);
  // Self space makes the turn follow the object's present orientation rather than the scene's
  // axes.
  self.GetTransform().Rotate(turn, engine::Space::Self);
}

void Rotator::OnPhysicsStep() {
  if (rotate) TurnStep(*this, TurnAxis::Depth, rotationSpeed);
}

void RotateCamera::OnStart() {
  if (engine::Object* found = engine::FindWithLabel("sceneManager"))
    sceneManager = found->GetComponent<game::sceneManager>();
}

void RotateCamera::OnPhysicsStep() {
  const game::sceneManager* sm = sceneManager.Get();
  // Without a controller the test fails and the camera simply keeps turning.
  if (sm && sm->stageEnded) return;
  // At a time scale of 0.2 the default 0.5 degrees becomes 0.1 a step, and at 0 the camera stands
  // still.
  TurnStep(*this, TurnAxis::Vertical, rotationSpeed * engine::Time::Scale());
}

void RotateObject::OnPhysicsStep() { TurnStep(*this, TurnAxis::Side, rotationSpeed * engine::Time::Scale()); }

void RotateObject_UI::OnPhysicsStep() {
  TurnStep(*this, TurnAxis::Depth, rotationSpeed * engine::Time::Scale());
}

void rotateWheelEffect::OnPhysicsStep() {
  Vec3 euler = GetTransform().LocalEulerAngles();
  // Fixed at one degree and not multiplied by the time scale, unlike the turns above that use it.
  euler.x += isRightSideWheel ? 1.0f : -1.0f;
  GetTransform().SetLocalEulerAngles(euler);
}

// ---- random look and walking ----

void spriteRandomizer::OnCreate() {
  // An empty list has no valid index, so the object keeps the material it already has.
  if (sprites.empty()) {
    engine::LogError("spriteRandomizer on '{}' has no sprites: give it the looks to choose from.",
                     GetObject().Name());
    return;
  }
  // Used directly as an index, so this relies on the integer Range leaving out its upper end.
  rand = Rng().Range(0, static_cast<int>(sprites.size()));
  if (engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>())
    renderer->SetMaterial(sprites[rand]);
}

void AnimatePlayerWalking::OnFrame() {
  const engine::Object* p = player.Get();
  engine::Animator* anim = walkingAnimator.Get();
  if (!p || !anim) return;
  const Vec3 pos = p->GetTransform().Position();
  const Vec3 d = pos - prevPos;
  anim->SetBool("isWalking", glm::dot(d, d) >= kWalkingEpsilon);
  // Stored on every completed frame, moving or not, so the next difference covers one frame's
  // movement only.
  prevPos = pos;
}

}  // namespace game
