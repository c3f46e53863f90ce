#pragma once
// Photo mode's interface: drag to orbit, zoom in and out, take a picture, and back to the main menu.
namespace engine {
class Camera;
class Object;
}  // namespace engine
namespace game {
class AudioManager;
class menuManager;
}  // namespace game
namespace content::models {
struct Armoury;
}

namespace content {

// Photo mode over `canvas`, hidden; sets the hub's menuPhoto and MenuPhoto.
engine::Object& BuildPhotoScreen(engine::Object& canvas, game::menuManager& hub, game::AudioManager* board,
                                 engine::Camera& camera, const models::Armoury& armoury);

}  // namespace content
