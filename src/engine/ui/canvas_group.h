#pragma once
// Fades and locks a branch of the interface. Groups nest: alphas multiply, and a branch is interactable
// or catches touches only where every group above it agrees.
#include "engine/scene/component.h"

namespace engine {

class Object;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;    // buttons, sliders and scroll views beneath respond
  bool blocksRaycasts = true;  // graphics beneath catch touches at all

  // What the enabled groups on an object and above it make of it.
  static float AlphaAt(const Object& object);
  static bool InteractableAt(const Object& object);
  static bool BlocksRaycastsAt(const Object& object);
};

}  // namespace engine
