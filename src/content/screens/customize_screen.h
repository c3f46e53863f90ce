#pragma once
// The usp customisation screen, entered from photo mode: the categories of the usp's skins and parts, and
// a category's items in a close view of the part.
namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace game {
class MenuPhoto;
class menuManager;
}  // namespace game

namespace content::models {
struct Armoury;
}  // namespace content::models

namespace content {

// Builds the screen under the menu canvas, hidden, with its way in on photo mode's interface.
engine::Object& BuildCustomizeScreen(engine::Object& canvas, game::menuManager& hub, game::MenuPhoto& photo,
                                     engine::Camera& camera, const models::Armoury& armoury);

}  // namespace content
