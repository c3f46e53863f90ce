#pragma once
// The world behind the menu: the range seen from its firing line, with the current gun on a display stand
// on the shooting bench, lit by the range's sun. The menu camera stands at the origin at eye height, so
// the menu scene starts well framed wherever the hub puts the camera back.
namespace engine {
class Camera;
class Object;
class Scene;
}  // namespace engine

namespace content {

struct MenuBackdrop {
  engine::Object& guns;    // the gun stands
  engine::Camera& camera;  // the menu camera ("MainCamera")
};

MenuBackdrop BuildMenuBackdrop(engine::Scene& scene);

}  // namespace content
