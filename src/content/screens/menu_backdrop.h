#pragma once
// The world behind the menu: the armoury with the carousel guns on their plinths, and the menu camera,
// which stands at the origin at eye height, so the menu scene starts well framed wherever the hub puts
// the camera back.
#include "content/models/armoury.h"

namespace engine {
class Camera;
class Object;
class Scene;
}  // namespace engine

namespace content {

struct MenuBackdrop {
  engine::Object& guns;    // the gun stands
  engine::Camera& camera;  // the menu camera ("MainCamera")
  models::Armoury armoury;
};

MenuBackdrop BuildMenuBackdrop(engine::Scene& scene);

}  // namespace content
