/*
 * Holds a pose relative to the parent and derives the world pose from it on demand. Setters store
 * local values and mark the transform and its descendants dirty; the next LocalToWorld rebuilds
 * the cached matrix, going up through the parents as far as needed. World-space setters first
 * convert their input into the parent's space and then use the local ones. Rotation and LossyScale
 * are not cached but composed up the parent chain at each call.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace engine {

void Transform::Invalidate() {
  // A dirty transform's descendants are dirty too, so the walk can stop here.
  if (worldDirty_) return;
  worldDirty_ = true;
  // Rises once per change from clean to dirty, not once per setter call: two moves of a clean
  // transform with no matrix read between them add 1.
  ++changeStamp_;
  for (Transform* c : children_) c->Invalidate();
}

Mat4 Transform::LocalToWorld() const {
  if (worldDirty_) {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5,0,0), the point (1,0,0) goes to (2,0,0) and then (7,0,0).
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    // The parent is brought up to date before this one is marked clean, so a clean transform never
    // sits under a dirty one. Invalidate relies on that when it stops early.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

// Inverted anew at each call. Every scale up the chain must be nonzero, as a zero leaves the
// matrix without an inverse.
Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? Vec3(parent_->WorldToLocal() * Vec4(p, 1.0f)) : p);
}

Quat Transform::Rotation() const {
  return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quat q) {
  // Solves parent * local = q for local: under a parent turned 30 degrees about an axis, a world
  // turn of 90 about the same axis is stored as 60.
  SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * q) : glm::normalize(q));
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }
void Transform::SetEulerAngles(Vec3 d) { SetRotation(QuatFromEuler(d)); }

// A product per axis that ignores rotation, so it is only approximate for a rotated child under an
// unevenly scaled parent.
Vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  Invalidate();
}
void Transform::SetLocalRotation(Quat q) {
  // Rotate multiplies onto the stored value again and again; normalising keeps rounding errors
  // from building up.
  localRotation_ = glm::normalize(q);
  Invalidate();
}
Vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(Vec3 d) { SetLocalRotation(QuatFromEuler(d)); }
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Invalidate();
}

Vec3 Transform::Forward() const { return Rotation() * kForward; }
Vec3 Transform::Right() const { return Rotation() * kRight; }
Vec3 Transform::Up() const { return Rotation() * kUp; }
void Transform::SetForward(Vec3 f) { SetRotation(LookRotation(f, kUp)); }

Vec3 Transform::TransformPoint(Vec3 p) const { return Vec3(LocalToWorld() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(Vec3 p) const { return Vec3(WorldToLocal() * Vec4(p, 1.0f)); }
Vec3 Transform::TransformDirection(Vec3 d) const { return Rotation() * d; }
Vec3 Transform::InverseTransformDirection(Vec3 d) const { return glm::inverse(Rotation()) * d; }
// The zero w drops the translation but keeps scale: under scale 2 a unit vector comes out with
// length 2, where TransformDirection gives 1.
Vec3 Transform::TransformVector(Vec3 v) const { return Vec3(LocalToWorld() * Vec4(v, 0.0f)); }

void Transform::Translate(Vec3 delta, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vec3 euler, Space space) {
  const Quat r = QuatFromEuler(euler);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * Rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat r = AngleAxis(degrees, axis);
  // Turns the offset from the point, then the orientation by the same amount: half a turn about
  // the Y axis through the origin takes (1,0,0) to (-1,0,0).
  SetPosition(point + r * (Position() - point));
  SetRotation(r * Rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  const Vec3 d = target - Position();
  // A target within about a millionth of a unit gives no usable direction, so the rotation stays.
  if (glm::dot(d, d) > 1e-12f) SetRotation(LookRotation(d, up));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so parenting to itself is refused here as well.
  if (parent && parent->IsChildOf(*this)) {
    LogError("cannot parent '{}' under its own descendant '{}'", owner_->Name(), parent->owner_->Name());
    return;
  }
  // Read before the parent changes, while the old chain still defines the world pose.
  const Vec3 worldPos = Position();
  const Quat worldRot = Rotation();
  const Vec3 worldScale = LossyScale();
  owner_->Reparent(parent);
  if (keepWorldPose) {
    if (parent) {
      localPosition_ = Vec3(parent->WorldToLocal() * Vec4(worldPos, 1.0f));
      localRotation_ = glm::normalize(glm::inverse(parent->Rotation()) * worldRot);
      const Vec3 ps = parent->LossyScale();
      // World scale 6 under a parent of scale 3 is stored as 2; an axis on which the parent's
      // scale is 0 gets 0 instead of a division by zero.
      localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                         ps.z != 0 ? worldScale.z / ps.z : 0);
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  worldDirty_ = false;  // force the walk below to reach every descendant
  Invalidate();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    LogError("'{}' has no child {} (it has {})", owner_->Name(), index, ChildCount());
    return nullptr;
  }
  return children_[index];
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// The index counts places after this one is taken out: in A, B, C, moving A to 1 gives B, A, C.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

// Relies on the clamp to bring the huge index down to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes one name per level, as in "arm/hand", and follows the first child that matches without
// trying later ones of the same name. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->owner_->Name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine
