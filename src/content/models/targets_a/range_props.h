#pragma once
// The props and scenery that answer shots, each standing on its origin and facing a shooter who looks
// along +z: a cardboard box, a concrete barrier, a steel sign, a plastic barrel, a glass pane in a frame, a
// stack of tyres, a plank wall, a pickup truck, a beam hung on two ropes, a door in its frame, a board
// fence and a board tower, a windsock, and a warp portal. The object that is shot carries the collider.
//
//   crate      Crate (body, kinematic)        concrete  Concrete     metal  Sign (Metal plate on posts)
//   barrel     Barrel (body, kinematic)       glass     Frame, Glass  tyres  Tyres
//   planks     Planks                          truck     Truck (body paint; Wheels, Cab)
//   barrier    Gallows (Base: Rope0/Segment0..n, Rope1/...), Beam (body)
//   door       Frame, Door (hinge at its left edge; animator "open")
//   fence      Post0, Post1, Board0..n (bodies with fixed joints to the posts)
//   tower      Board0..n (bodies stacked on the ground)
//   windsock   Pole, Sock             warp  Portal (Ring, Glow), Lamp0..1      berm  Berm
#include <memory>

#include "content/models/model_kit.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/material.h"

namespace content::models {

inline constexpr int kFenceBoards = 4;
inline constexpr int kTowerBoards = 8;
inline constexpr int kRopeSegments = 4;
inline constexpr int kWarpLamps = 2;

engine::Object& BuildCrate(engine::Object& parent);
engine::Object& BuildConcreteBarrier(engine::Object& parent);
engine::Object& BuildSteelSign(engine::Object& parent);
engine::Object& BuildBarrel(engine::Object& parent);
engine::Object& BuildGlassPane(engine::Object& parent);
engine::Object& BuildTyres(engine::Object& parent);
engine::Object& BuildPlanks(engine::Object& parent);
engine::Object& BuildTruck(engine::Object& parent);
// The three paints a truck takes one of.
std::shared_ptr<engine::Material> TruckPaint(int index);
engine::Object& BuildRopeBarrier(engine::Object& parent);
engine::Object& BuildDoor(engine::Object& parent);
std::shared_ptr<const engine::AnimatorController> DoorController();
engine::Object& BuildFence(engine::Object& parent);
engine::Object& BuildTower(engine::Object& parent);
engine::Object& BuildWindsock(engine::Object& parent);
// An earth bank 4 m wide and 1.2 m high, the kind that stops shots behind a range.
engine::Object& BuildBerm(engine::Object& parent);
engine::Object& BuildWarpPortal(engine::Object& parent);

}  // namespace content::models
