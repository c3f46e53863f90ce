#pragma once
// The physical range targets and the props that answer shots, as prefabs whole and ready to shoot: the
// model, its target kind with every field the kind reads, its sound source and clips, its marks and
// pieces. A stage places one in a line:
//
//   engine::Spawn(prefabs::kBowlingPin, {0.3f, 0.0f, 8.0f}, engine::IdentityQuat());
//
// Each stands on its origin and faces a shooter who looks along +z, upright kinds with the x angle their
// knock-down window reads as standing. Apples sit on the stand prefab (kStandHeight up).
#include <string_view>

namespace content::prefabs {

inline constexpr std::string_view kBowlingPin = "Targets/bowling_pin";
inline constexpr std::string_view kPuck = "Targets/puck";
inline constexpr std::string_view kInnocentPuck = "Targets/innocent_puck";
inline constexpr std::string_view kPlateWhite = "Targets/plate_white";
inline constexpr std::string_view kPlateRed = "Targets/plate_red";
inline constexpr std::string_view kPlateBonus = "Targets/plate_bonus";         // a loose white disc
inline constexpr std::string_view kPlateBonusRed = "Targets/plate_bonus_red";  // a loose red disc
inline constexpr std::string_view kPlateSpawner = "Targets/plate_spawner";     // a stake that grows a plate
inline constexpr std::string_view kPlateLauncher = "Targets/plate_launcher";   // a trap that throws them
inline constexpr std::string_view kRing = "Targets/ring";
inline constexpr std::string_view kApple = "Targets/apple";
inline constexpr std::string_view kWatermelon = "Targets/watermelon";
inline constexpr std::string_view kBasketball = "Targets/basketball";
inline constexpr std::string_view kSoccerball = "Targets/soccerball";
inline constexpr std::string_view kChicken = "Targets/chicken";
inline constexpr std::string_view kGoat = "Targets/goat";
inline constexpr std::string_view kPig = "Targets/pig";
inline constexpr std::string_view kDonkey = "Targets/donkey";
inline constexpr std::string_view kTurkey = "Targets/turkey";
inline constexpr std::string_view kWarp = "Targets/warp";
inline constexpr std::string_view kCrate = "Props/crate";
inline constexpr std::string_view kConcrete = "Props/concrete";
inline constexpr std::string_view kMetalSign = "Props/metal_sign";
inline constexpr std::string_view kBarrel = "Props/barrel";
inline constexpr std::string_view kGlassPane = "Props/glass_pane";
inline constexpr std::string_view kTyres = "Props/tyres";
inline constexpr std::string_view kPlanks = "Props/planks";
inline constexpr std::string_view kTruck = "Props/truck";
inline constexpr std::string_view kRopeBarrier = "Props/rope_barrier";
inline constexpr std::string_view kDoor = "Props/door";
inline constexpr std::string_view kFence = "Props/fence";
inline constexpr std::string_view kTower = "Props/tower";
inline constexpr std::string_view kBerm = "Props/berm";                 // the earth bank behind a range
inline constexpr std::string_view kSkyWall = "Props/sky_wall";          // an unseen backstop, 60 m wide
inline constexpr std::string_view kStageSounds = "Props/stage_sounds";  // the sound board of animation events
inline constexpr std::string_view kWindArea = "Props/wind_area";        // blows along +x over a 6 m square

// Registers every prefab above and their sounds.
void RegisterTargetPrefabsA();

}  // namespace content::prefabs
