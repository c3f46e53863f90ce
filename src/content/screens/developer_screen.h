#pragma once
// The settings screen's developer page: switches for developer features, unlocks, gifts, time stamps set
// back and the warp presets. Reached from the developer button that developer mode shows.
namespace engine {
class Object;
}
namespace game {
class MenuSettings;
}

namespace content {

// The developer page inside `body`, hidden; sets the screen's DeveloperSettings and WarpScreen.
engine::Object& BuildDeveloperPage(engine::Object& body, engine::Object& canvas,
                                   game::MenuSettings& settings);

}  // namespace content
