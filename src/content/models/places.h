#pragma once
// The places stages are played in, seen from a player who stands at the origin and looks along +z: ground
// detail close by, a middle distance, and a skyline that melts into the haze. Surroundings are muted so
// that the saturated targets stand out. Building a place also sets the sky, haze and sun it is lit by.
//
//   range   a firing line with a bench and sandbags, dirt lanes with distance boards, an earth backstop
//           and side berms, trees beyond, and a mountain range on the horizon
//   farm    a pasture with a fence, hay bales and a crate table close by, a barn, silo and windmill in the
//           middle distance, ploughed fields, trees and low hills behind
//   quarry  a rocky floor between terraced stone walls      desert     sand, cacti and mesas
//   snowfield  snow, fences and laden pines                  forest     a clearing in dense woods
//   warehouse  an indoor hall of block walls and trusses      dockyard   containers, a crane and the water
//
// A place's name is its layout with an optional lighting after an underscore: "day" (the default), "dusk",
// "overcast" or "night" (floodlit): "range", "farm_dusk", "warehouse_night".
//
// Each place marks where things go: "PlayerSpot" (the firing position on the ground) and "Targets_Near",
// "Targets_Mid", "Targets_Far" (the middle of flat, open ground at about 10, 25 and 40 m).
#include <span>
#include <string_view>

#include "engine/scene/object.h"

namespace content::models {

// Distances from the player to the marked target areas, metres.
inline constexpr float kTargetsNear = 10.0f;
inline constexpr float kTargetsMid = 25.0f;
inline constexpr float kTargetsFar = 40.0f;

engine::Object& BuildRange(engine::Object& parent, std::string_view lighting = "day");
engine::Object& BuildFarm(engine::Object& parent, std::string_view lighting = "day");

// The layouts and the lightings that place names are made of.
std::span<const std::string_view> PlaceLayouts();
std::span<const std::string_view> PlaceLightings();

// A place by its name (layout[_lighting]); an unknown name logs how to mend it and builds the range.
engine::Object& BuildPlace(engine::Object& parent, std::string_view name);

}  // namespace content::models
