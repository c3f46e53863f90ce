// The ride stages, one row each: where it is played, its script, the groups of targets that ride the
// carriage one behind the other, and the stops of the ride. Group i rides kGroupGap * i metres behind the
// first, so the stop that shows it stands the carriage at Show(i); each stop may call one of the script's
// events as the carriage gets there, which is where the script holds the ride.
#include "content/stages/scripted_rides.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/stages/scripted_stages.h"
#include "content/stages/stage_kit.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/animated_scripts.h"
#include "game/stage/stage_base.h"

namespace content::stages {
namespace {

namespace pf = prefabs;
using engine::Object;
using game::stage_base;

constexpr std::string_view kCarriage = "Carriage";
constexpr float kGroupGap = 24.0f;  // metres between groups on the carriage: one group in view at a time
constexpr float kOffstage = kGroupGap;
constexpr float kOnStand = pf::kStandHeight;
constexpr float kStandSpacing = 0.45f;
constexpr float kRideSeconds = 2.6f;  // from one group to the next
constexpr std::string_view kInnocentHit = "Never shoot the wrong target";

// Where the carriage stands to show group `i` in front of the player.
constexpr float Show(int i) { return -kGroupGap * static_cast<float>(i); }

// ---- what rides: small rows and stands of targets, relative to their group's middle ----

template <size_t N>
using Targets = std::array<Placement, N>;

// `n` of a prefab across `spacing` apart, centred, `z` ahead.
template <size_t N>
constexpr Targets<N> Line(std::string_view prefab, float z, float spacing, float y = 0.0f) {
  Targets<N> out{};
  for (size_t i = 0; i < N; ++i)
    out[i] = {prefab, (static_cast<float>(i) - 0.5f * static_cast<float>(N - 1)) * spacing, z, y};
  return out;
}

// A stand at (x, z) with `N` of a prefab on it.
template <size_t N>
constexpr Targets<N + 1> OnStand(std::string_view prefab, float x, float z) {
  Targets<N + 1> out{};
  out[0] = {pf::kStand, x, z};
  for (size_t i = 0; i < N; ++i)
    out[i + 1] = {prefab, x + (static_cast<float>(i) - 0.5f * static_cast<float>(N - 1)) * kStandSpacing, z,
                  kOnStand};
  return out;
}

template <size_t A, size_t B>
constexpr Targets<A + B> Join(const Targets<A>& a, const Targets<B>& b) {
  Targets<A + B> out{};
  for (size_t i = 0; i < A; ++i) out[i] = a[i];
  for (size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

// ---- the ride ----

using EventAdder = void (*)(engine::AnimationClip& clip, float normalizedTime, const char* name);

// Adds the script event `Method` to a clip.
template <auto Method>
void On(engine::AnimationClip& clip, float normalizedTime, const char* name) {
  clip.AddEvent<Method>(normalizedTime, name);
}

// One stop of the ride.
struct Stop {
  float seconds;               // the ride from the stop before (or from home)
  float x;                     // where the carriage stands, metres right of its place in the stage
  EventAdder event = nullptr;  // the script's event as the carriage gets there
  const char* eventName = "";  // its name, as the clip calls it
  engine::Ease ease = engine::Ease::InOutSine;
};

constexpr size_t kMaxGroups = 6;

struct RideStage {
  std::string_view scene;
  game::AnimatedStageScript& (*add)(Object&);
  StageSettings settings;
  std::array<std::span<const Placement>, kMaxGroups> groups;  // what rides, group by group
  std::span<const Stop> stops;
  int32_t total = 0;           // the scene's win total; 0 keeps the script's
  float home = kOffstage;      // where the carriage waits before the ride
  bool waitsForStage = false;  // the animator stays off until the script starts it with the stage
  void (*wire)(game::AnimatedStageScript&) = nullptr;  // what else the script is given
};

template <class Script>
game::AnimatedStageScript& Add(Object& o) {
  return o.AddComponent<Script>();
}

// The clip of a ride: the carriage's keys from home through every stop, and the stops' events.
std::shared_ptr<const engine::AnimatorController> RideController(const RideStage& stage) {
  float length = 0.0f;
  for (const Stop& stop : stage.stops) length += stop.seconds;
  auto clip = std::make_shared<engine::AnimationClip>("ride", length, false);
  std::vector<engine::Keyframe<engine::Vec3>> keys{{0.0f, {stage.home, 0.0f, 0.0f}}};
  float at = 0.0f;
  for (const Stop& stop : stage.stops) {
    at += stop.seconds;
    keys.push_back({at, {stop.x, 0.0f, 0.0f}, stop.ease});
    if (stop.event) stop.event(*clip, at / length, stop.eventName);
  }
  clip->Track(kCarriage).Position(keys);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("ride", clip);
  return controller;
}

// ---- the stages ----

using G17 = game::stage_glock_s17;
using S3 = game::stage_usp_s3;
using G4 = game::stage_glock_s4;
using M3 = game::stage_m590_s3;
using MJ3 = game::stage_micro_j3;
using J12 = game::stage_usp_j12;
using J9 = game::stage_usp_j9;
using MJ5 = game::stage_micro_j5;
using P19 = game::stage_mp5_j19;
using G15 = game::stage_glock_s15;
using J6 = game::stage_usp_j6;
using S15 = game::stage_usp_s15;
using S16 = game::stage_usp_s16;
using S2 = game::stage_usp_s2;
using S6 = game::stage_usp_s6;
using S12 = game::stage_usp_s12;

// The men that walk in, wait for the first two to fall, walk off one way and back the other, and stop.
constexpr Stop kWalkPast[] = {
    {3.0f, 0.0f, On<&G17::anim_event1>, "anim_event1", engine::Ease::OutCubic},
    {5.0f, -6.0f},
    {6.0f, 6.0f},
    {3.0f, 0.0f, On<&G17::anim_end1>, "anim_end1"},
};
constexpr Stop kWalkPastUsp[] = {
    {2.6f, 0.0f, On<&S3::anim_event1>, "anim_event1", engine::Ease::OutCubic},
    {4.0f, -5.0f},
    {5.0f, 5.0f},
    {2.6f, 0.0f, On<&S3::anim_end1>, "anim_end1"},
};
constexpr auto kGlockS17Men = Line<6>(pf::kMan, 15.0f, 1.6f);
constexpr auto kUspS3Men = Join(Line<3>(pf::kMan, 11.0f, 2.2f), Line<3>(pf::kMan, 14.0f, 2.2f));

// glock s4: two rows of white plates, then the pins that win it.
constexpr auto kGlockS4Plates1 = Line<3>(pf::kPlateWhite, 11.0f, 1.6f);
constexpr auto kGlockS4Plates2 = Line<3>(pf::kPlateWhite, 13.0f, 2.4f);
constexpr auto kGlockS4Pins = Line<5>(pf::kPin, 16.0f, 1.3f);
constexpr Stop kGlockS4Stops[] = {
    {kRideSeconds, Show(0), On<&G4::anim_event1>, "anim_event1", engine::Ease::OutCubic},
    {kRideSeconds, Show(1), On<&G4::anim_event2>, "anim_event2"},
    {kRideSeconds, Show(2)},
};

// m590 s3: four men close in, a hostage at each end.
constexpr Placement kM590S3Men[] = {
    {pf::kInnocentMan, -4.4f, 8.0f}, {pf::kMan, -2.4f, 8.0f}, {pf::kMan, -0.8f, 8.0f},
    {pf::kMan, 0.8f, 8.0f},          {pf::kMan, 2.4f, 8.0f},  {pf::kInnocentMan, 4.4f, 8.0f},
};
constexpr Stop kM590S3Stops[] = {
    {kRideSeconds, Show(0), On<&M3::anim_event1>, "anim_event1", engine::Ease::OutCubic}};

// The three-course rides that wait for the stage: pins, then cans on stands, then gongs.
template <class Script>
constexpr Stop kThreeCourses[] = {
    {0.05f, kOffstage, On<&Script::start_wait>, "start_wait"},
    {kRideSeconds, Show(0), On<&Script::anim_event1>, "anim_event1", engine::Ease::OutCubic},
    {kRideSeconds, Show(1), On<&Script::anim_event2>, "anim_event2"},
    {kRideSeconds, Show(2)},
};
constexpr auto kMicroJ3Pins = Line<4>(pf::kPin, 10.0f, 1.3f);
constexpr auto kMicroJ3Cans = Join(Join(OnStand<4>(pf::kCan, -2.6f, 9.0f), OnStand<3>(pf::kCan, 0.0f, 9.0f)),
                                   OnStand<3>(pf::kCan, 2.6f, 9.0f));
constexpr auto kMicroJ3Gongs = Line<5>(pf::kGong, 12.0f, 1.6f);
constexpr auto kUspJ12Pins = Line<2>(pf::kPin, 11.0f, 1.6f);
constexpr auto kUspJ12Cans = OnStand<4>(pf::kCan, 0.0f, 9.0f);
constexpr auto kUspJ12Gongs = Line<4>(pf::kGong, 15.0f, 1.8f);
constexpr auto kUspJ9Pins = Line<3>(pf::kPin, 12.0f, 1.5f);
constexpr auto kUspJ9Cans = Join(OnStand<4>(pf::kCan, -1.4f, 9.0f), OnStand<4>(pf::kCan, 1.4f, 10.5f));
constexpr auto kUspJ9Gongs = Join(Line<3>(pf::kGong, 14.0f, 2.0f), Line<3>(pf::kGong, 18.0f, 2.4f));

// micro j5: men in growing crowds, hostages among the later ones, a gong behind the last.
constexpr auto kMicroJ5One = Line<1>(pf::kMan, 9.0f, 0.0f);
constexpr auto kMicroJ5Three = Line<3>(pf::kMan, 10.0f, 1.5f);
constexpr Placement kMicroJ5Four[] = {
    {pf::kMan, -3.0f, 10.0f}, {pf::kMan, -1.5f, 11.0f}, {pf::kInnocentMan, 0.0f, 12.5f},
    {pf::kMan, 1.5f, 11.0f},  {pf::kMan, 3.0f, 10.0f},
};
constexpr Placement kMicroJ5Eight[] = {
    {pf::kMan, -4.2f, 10.0f},         {pf::kMan, -3.0f, 12.0f}, {pf::kMan, -1.8f, 10.0f},
    {pf::kInnocentMan, -0.6f, 12.0f}, {pf::kMan, 0.6f, 10.0f},  {pf::kInnocentMan, 1.8f, 12.0f},
    {pf::kMan, 3.0f, 10.0f},          {pf::kMan, 4.2f, 12.0f},  {pf::kMan, 0.0f, 14.0f},
    {pf::kMan, -2.4f, 14.0f},
};
constexpr Placement kMicroJ5Last[] = {
    {pf::kMan, -3.0f, 11.0f}, {pf::kMan, -1.0f, 11.0f}, {pf::kInnocentMan, 0.0f, 12.5f},
    {pf::kMan, 1.0f, 11.0f},  {pf::kMan, 3.0f, 11.0f},  {pf::kGong, 0.0f, 16.0f},
};
constexpr Stop kMicroJ5Stops[] = {
    {kRideSeconds, Show(0), On<&MJ5::anim_event1>, "anim_event1", engine::Ease::OutCubic},
    {kRideSeconds, Show(1), On<&MJ5::anim_event2>, "anim_event2"},
    {kRideSeconds, Show(2), On<&MJ5::anim_event3>, "anim_event3"},
    {kRideSeconds, Show(3), On<&MJ5::anim_event4>, "anim_event4"},
    {kRideSeconds, Show(4)},
};

// mp5 j19: six crowds of men at middle range, the gong with the last.
constexpr auto kMp5J19A = Line<4>(pf::kMan, 13.0f, 1.8f);
constexpr auto kMp5J19B = Join(Line<2>(pf::kMan, 13.0f, 3.0f), Line<2>(pf::kMan, 16.0f, 1.5f));
constexpr Placement kMp5J19C[] = {
    {pf::kMan, -2.0f, 14.0f}, {pf::kInnocentMan, 0.0f, 14.0f}, {pf::kMan, 2.0f, 14.0f}};
constexpr Placement kMp5J19D[] = {{pf::kMan, -3.0f, 14.0f},
                                  {pf::kInnocentMan, -1.0f, 15.0f},
                                  {pf::kMan, 1.0f, 15.0f},
                                  {pf::kMan, 3.0f, 14.0f}};
constexpr auto kMp5J19E = Line<3>(pf::kMan, 16.0f, 2.2f);
constexpr Placement kMp5J19F[] = {{pf::kMan, -3.3f, 14.0f},        {pf::kMan, -1.1f, 15.0f},
                                  {pf::kInnocentMan, 0.0f, 13.0f}, {pf::kMan, 1.1f, 15.0f},
                                  {pf::kMan, 3.3f, 14.0f},         {pf::kGong, 0.0f, 19.0f}};
constexpr Stop kMp5J19Stops[] = {
    {kRideSeconds, Show(0), On<&P19::anim_phase1>, "anim_phase1", engine::Ease::OutCubic},
    {kRideSeconds, Show(1), On<&P19::anim_phase2>, "anim_phase2"},
    {kRideSeconds, Show(2), On<&P19::anim_phase3>, "anim_phase3"},
    {kRideSeconds, Show(3), On<&P19::anim_phase4>, "anim_phase4"},
    {kRideSeconds, Show(4), On<&P19::anim_phase5>, "anim_phase5"},
    {kRideSeconds, Show(5), On<&P19::anim_Stop>, "anim_Stop"},
};

// glock s15: pins, a few more at each stop and further off; the checker wins at the last of them.
constexpr auto kGlockS15A = Line<1>(pf::kPin, 12.0f, 0.0f);
constexpr auto kGlockS15B = Line<2>(pf::kPin, 13.0f, 2.0f);
constexpr auto kGlockS15C = Line<2>(pf::kPin, 15.0f, 1.2f);
constexpr auto kGlockS15D = Line<2>(pf::kPin, 17.0f, 3.2f);
constexpr auto kGlockS15E = Line<4>(pf::kPin, 18.0f, 1.5f);
constexpr auto kGlockS15F = Line<3>(pf::kPin, 20.0f, 2.4f);
constexpr Quota kGlockS15Quotas[] = {{&stage_base::targetHit_pin, 14}};
constexpr Stop kGlockS15Stops[] = {
    {kRideSeconds, Show(0), On<&G15::anim_event0>, "anim_event0", engine::Ease::OutCubic},
    {kRideSeconds, Show(1), On<&G15::anim_event1>, "anim_event1"},
    {kRideSeconds, Show(2), On<&G15::anim_event2>, "anim_event2"},
    {kRideSeconds, Show(3), On<&G15::anim_event3>, "anim_event3"},
    {kRideSeconds, Show(4), On<&G15::anim_event4>, "anim_event4"},
    {kRideSeconds, Show(5), On<&G15::anim_event5>, "anim_event5"},
};

// usp j6: gongs and pins, each stop held until its own number of hits; the checker wins at the last.
constexpr auto kUspJ6A = Line<3>(pf::kGong, 13.0f, 2.0f);
constexpr auto kUspJ6B = Join(Line<2>(pf::kPin, 11.0f, 1.4f), Line<2>(pf::kGong, 15.0f, 3.4f));
constexpr auto kUspJ6C = Line<3>(pf::kPin, 12.0f, 1.3f);
constexpr auto kUspJ6D = Join(Line<2>(pf::kGong, 13.0f, 3.6f), Line<2>(pf::kGong, 17.0f, 1.6f));
constexpr auto kUspJ6E = Join(Line<2>(pf::kPin, 11.0f, 3.0f), Line<2>(pf::kGong, 16.0f, 1.4f));
constexpr Quota kUspJ6Quotas[] = {{&stage_base::targetHit_gong, 11}, {&stage_base::targetHit_pin, 7}};
constexpr Stop kUspJ6Stops[] = {
    {kRideSeconds, Show(0), On<&J6::anim_event1>, "anim_event1", engine::Ease::OutCubic},
    {kRideSeconds, Show(1), On<&J6::anim_event2>, "anim_event2"},
    {kRideSeconds, Show(2), On<&J6::anim_event3>, "anim_event3"},
    {kRideSeconds, Show(3), On<&J6::anim_event4>, "anim_event4"},
    {kRideSeconds, Show(4)},
};
void WireUspJ6(game::AnimatedStageScript& script) {
  // The hits that release each stop: the targets of the group held there.
  static_cast<J6&>(script).TargetTotalForAnimPhaseArray = {3, 4, 3, 4};
}

// usp s15: pins with blue pins among them, starting with the stage.
constexpr auto kUspS15A = Line<2>(pf::kPin, 11.0f, 2.0f);
constexpr Placement kUspS15B[] = {{pf::kPin, -0.9f, 12.0f}, {pf::kInnocentPin, 0.9f, 12.0f}};
constexpr Placement kUspS15C[] = {{pf::kPin, -2.4f, 12.0f},
                                  {pf::kInnocentPin, -0.8f, 12.0f},
                                  {pf::kPin, 0.8f, 12.0f},
                                  {pf::kPin, 2.4f, 13.0f}};
constexpr Placement kUspS15D[] = {
    {pf::kInnocentPin, -1.2f, 13.0f}, {pf::kPin, 0.0f, 14.0f}, {pf::kInnocentPin, 1.2f, 13.0f}};
constexpr Placement kUspS15E[] = {{pf::kPin, -2.0f, 13.0f},
                                  {pf::kInnocentPin, -0.7f, 13.0f},
                                  {pf::kPin, 0.7f, 14.0f},
                                  {pf::kPin, 2.0f, 13.0f}};
constexpr Placement kUspS15F[] = {
    {pf::kPin, -1.6f, 15.0f}, {pf::kInnocentPin, 0.0f, 15.0f}, {pf::kPin, 1.6f, 15.0f}};
constexpr Stop kUspS15Stops[] = {
    {kRideSeconds, Show(0), On<&S15::anim_event1>, "anim_event1", engine::Ease::OutCubic},
    {kRideSeconds, Show(1), On<&S15::anim_event2>, "anim_event2"},
    {kRideSeconds, Show(2), On<&S15::anim_event3>, "anim_event3"},
    {kRideSeconds, Show(3), On<&S15::anim_event4>, "anim_event4"},
    {kRideSeconds, Show(4), On<&S15::anim_event5>, "anim_event5"},
    {kRideSeconds, Show(5), On<&S15::anim_stop>, "anim_stop"},
};

// usp s16: one long pass of pins and blue pins from right to left, with no stop; too few down at its end
// fails the stage.
constexpr Placement kUspS16Pins[] = {
    {pf::kPin, -6.0f, 13.0f}, {pf::kPin, -4.5f, 13.0f}, {pf::kInnocentPin, -3.0f, 13.0f},
    {pf::kPin, -1.5f, 13.0f}, {pf::kPin, 0.0f, 13.0f},  {pf::kInnocentPin, 1.5f, 13.0f},
    {pf::kPin, 3.0f, 13.0f},  {pf::kPin, 4.5f, 13.0f},  {pf::kInnocentPin, 6.0f, 13.0f},
    {pf::kPin, 7.5f, 13.0f},
};
constexpr float kUspS16Pass = 16.0f;
constexpr Stop kUspS16Stops[] = {{kUspS16Pass, -20.0f, On<&S16::anim_end>, "anim_end", engine::Ease::Linear}};
constexpr Quota kUspS16Quotas[] = {{&stage_base::targetHit_pin, 7}};

// usp s2: eight pins in one long line, held twice on the way in.
constexpr auto kUspS2Pins = Line<8>(pf::kPin, 12.0f, 1.5f);
constexpr Stop kUspS2Stops[] = {
    {2.5f, 4.0f, On<&S2::anim_event1>, "anim_event1", engine::Ease::OutCubic},
    {2.5f, -4.0f, On<&S2::anim_event2>, "anim_event2"},
    {2.5f, 0.0f},
};

// usp s6: men, gongs, men.
constexpr auto kUspS6Men1 = Line<3>(pf::kMan, 12.0f, 2.0f);
constexpr Placement kUspS6Gongs[] = {
    {pf::kGong, -3.0f, 14.0f}, {pf::kGong, -1.5f, 17.0f}, {pf::kGong, 0.0f, 14.0f},
    {pf::kGong, 1.5f, 17.0f},  {pf::kGong, 3.0f, 14.0f},
};
constexpr auto kUspS6Men2 = Join(Line<2>(pf::kMan, 13.0f, 4.0f), Line<1>(pf::kMan, 16.0f, 0.0f));
constexpr Stop kUspS6Stops[] = {
    {kRideSeconds, Show(0), On<&S6::anim_event1>, "anim_event1", engine::Ease::OutCubic},
    {kRideSeconds, Show(1), On<&S6::anim_event2>, "anim_event2"},
    {kRideSeconds, Show(2), On<&S6::anim_event3>, "anim_event3"},
};

// usp s12: six gongs slide in and hold.
constexpr Placement kUspS12Gongs[] = {
    {pf::kGong, -3.0f, 15.0f}, {pf::kGong, -1.8f, 19.0f}, {pf::kGong, -0.6f, 15.0f},
    {pf::kGong, 0.6f, 19.0f},  {pf::kGong, 1.8f, 15.0f},  {pf::kGong, 3.0f, 19.0f},
};
constexpr Stop kUspS12Stops[] = {{2.5f, 0.0f, On<&S12::anim_event1>, "anim_event1", engine::Ease::OutCubic}};

constexpr std::string_view kTooFew = "Too many got away";

// clang-format off
const RideStage kRideStages[] = {
    {"sc_glock_s17", Add<G17>, {.place = "quarry_overcast", .lengthSeconds = 22.0f, .failText = kTooFew},
     {kGlockS17Men}, kWalkPast, 6},
    {"sc_usp_s3", Add<S3>, {.place = "desert", .lengthSeconds = 20.0f, .failText = kTooFew},
     {kUspS3Men}, kWalkPastUsp, 6},
    {"sc_glock_s4", Add<G4>, {.place = "dockyard", .lengthSeconds = 20.0f},
     {kGlockS4Plates1, kGlockS4Plates2, kGlockS4Pins}, kGlockS4Stops, 5},
    {"sc_m590_s3", Add<M3>, {.place = "warehouse", .lengthSeconds = 10.0f, .failText = kInnocentHit},
     {kM590S3Men}, kM590S3Stops, 4},
    {"sc_micro_j3", Add<MJ3>, {.place = "dockyard", .lengthSeconds = 22.0f},
     {kMicroJ3Pins, kMicroJ3Cans, kMicroJ3Gongs}, kThreeCourses<MJ3>},
    {"sc_usp_j12", Add<J12>, {.place = "farm", .lengthSeconds = 20.0f},
     {kUspJ12Pins, kUspJ12Cans, kUspJ12Gongs}, kThreeCourses<J12>, 10},
    {"sc_usp_j9", Add<J9>, {.place = "farm_overcast", .lengthSeconds = 26.0f},
     {kUspJ9Pins, kUspJ9Cans, kUspJ9Gongs}, kThreeCourses<J9>, 17},
    {"sc_micro_j5", Add<MJ5>, {.place = "snowfield_overcast", .lengthSeconds = 26.0f, .failText = kInnocentHit},
     {kMicroJ5One, kMicroJ5Three, kMicroJ5Four, kMicroJ5Eight, kMicroJ5Last}, kMicroJ5Stops},
    {"sc_mp5_j19", Add<P19>, {.place = "forest", .lengthSeconds = 28.0f, .failText = kInnocentHit},
     {kMp5J19A, kMp5J19B, kMp5J19C, kMp5J19D, kMp5J19E, kMp5J19F}, kMp5J19Stops},
    {"sc_glock_s15", Add<G15>, {.place = "range", .lengthSeconds = 26.0f, .quotas = kGlockS15Quotas},
     {kGlockS15A, kGlockS15B, kGlockS15C, kGlockS15D, kGlockS15E, kGlockS15F}, kGlockS15Stops},
    {"sc_usp_j6", Add<J6>, {.place = "warehouse", .lengthSeconds = 28.0f, .quotas = kUspJ6Quotas},
     {kUspJ6A, kUspJ6B, kUspJ6C, kUspJ6D, kUspJ6E}, kUspJ6Stops, 0, kOffstage, false, WireUspJ6},
    {"sc_usp_s15", Add<S15>, {.place = "warehouse_overcast", .lengthSeconds = 26.0f, .failText = kInnocentHit},
     {kUspS15A, kUspS15B, kUspS15C, kUspS15D, kUspS15E, kUspS15F}, kUspS15Stops, 12, kOffstage, true},
    {"sc_usp_s16", Add<S16>,
     {.place = "forest", .lengthSeconds = 16.0f, .failText = kTooFew, .quotas = kUspS16Quotas},
     {kUspS16Pins}, kUspS16Stops, 7, 20.0f, true},
    {"sc_usp_s6", Add<S6>, {.place = "forest_dusk", .lengthSeconds = 22.0f},
     {kUspS6Men1, kUspS6Gongs, kUspS6Men2}, kUspS6Stops, 11},
    {"sc_usp_s12", Add<S12>, {.place = "range", .lengthSeconds = 12.0f}, {kUspS12Gongs}, kUspS12Stops, 6, 16.0f},
    // Every pin must fall; its holds open at three and six pins.
    {"sc_usp_s2", Add<S2>, {.place = "range", .lengthSeconds = 16.0f}, {kUspS2Pins}, kUspS2Stops, 8, 16.0f},
};
// clang-format on

void BuildRideStage(engine::Scene& scene, const RideStage& stage) {
  StageSettings settings = stage.settings;
  settings.gunNum = GunOfScene(stage.scene);
  StageScene kit = BuildStageScene(scene, settings);
  Object& holder = scene.CreateObject("stage");
  Object& carriage = holder.CreateChild(std::string(kCarriage));
  carriage.GetTransform().SetLocalPosition({stage.home, 0.0f, 0.0f});
  for (size_t g = 0; g < stage.groups.size(); ++g)
    for (const Placement& p : stage.groups[g])
      engine::Spawn(p.prefab, {p.x + kGroupGap * static_cast<float>(g) + stage.home, p.y - kEyeHeight, p.z},
                    engine::QuatFromEuler({0.0f, p.yaw, 0.0f}), &carriage.GetTransform());
  auto& animator = holder.AddComponent<engine::Animator>();
  animator.controller = RideController(stage);
  if (stage.waitsForStage) animator.SetEnabled(false);
  game::AnimatedStageScript& script = stage.add(holder);
  script.sceneManager = &kit.controller;
  script.anim = animator;
  if (stage.total > 0) script.targetTotal = stage.total;
  if (stage.wire) stage.wire(script);
}

std::vector<std::string_view> AllScenes() {
  std::vector<std::string_view> scenes;
  for (const RideStage& s : kRideStages) scenes.push_back(s.scene);
  return scenes;
}

}  // namespace

void RegisterRideStages() {
  for (const RideStage& stage : kRideStages)
    engine::Scenes::Register(std::string(stage.scene),
                             [&stage](engine::Scene& scene) { BuildRideStage(scene, stage); });
}

std::span<const std::string_view> RideStageScenes() {
  static const std::vector<std::string_view> scenes = AllScenes();
  return scenes;
}

}  // namespace content::stages
