#pragma once
// Position, rotation and scale of an object, nested under its parent's.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Object;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& GetObject() const { return *owner_; }

  // World pose.
  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(Quat q);
  void SetPositionAndRotation(Vec3 p, Quat q);
  Vec3 EulerAngles() const;  // degrees, read back in 0..360
  void SetEulerAngles(Vec3 degrees);
  Vec3 LossyScale() const;  // world scale, ignoring skew

  // Pose relative to the parent.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  // Axes in world space.
  Vec3 Forward() const;
  Vec3 Right() const;
  Vec3 Up() const;
  void SetForward(Vec3 forward);  // turns so that the forward axis points along `forward`

  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const;  // rotation only
  Vec3 InverseTransformDirection(Vec3 world) const;
  Vec3 TransformVector(Vec3 local) const;  // rotation and scale

  void Translate(Vec3 delta, Space space = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 target, Vec3 up = kUp);

  // Hierarchy. Re-parenting keeps the world pose unless told otherwise; a null parent makes a root.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Child by name, or by a path of names separated by "/"; null when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  Transform& Root();

  // Bumped whenever the world pose of this transform may have changed (its own or an ancestor's).
  uint32_t ChangeStamp() const { return changeStamp_; }

 private:
  friend class Object;
  friend struct Core;
  void Invalidate();  // world matrix and every descendant's is stale

  Object* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  mutable Mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
  uint32_t changeStamp_ = 1;
};

}  // namespace engine
