#include "content/stages/campaign/campaign_stages.h"

#include <algorithm>
#include <set>
#include <string>

#include "content/stages/campaign/robot_waves.h"
#include "content/stages/stage_kit.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/core/global_var.h"
#include "game/data/gun_keys.h"
#include "game/guns/gun_spawner.h"
#include "game/guns/touch_move.h"
#include "game/stage/scene_manager.h"
#include "game/targets/floating.h"
#include "game/targets/plates.h"
#include "game/targets/wind_warp.h"

namespace content::stages::campaign {
namespace {

constexpr std::string_view kOutOfTime = "Out of time";
constexpr std::string_view kInnocentHit = "Never shoot a blue target";
constexpr std::string_view kReachedYou = "They reached you";
constexpr int kAllOfThem = 100;      // per cent
constexpr float kSlowClimb = 0.15f;  // of a let-go balloon's lift: about a quarter of a metre a second

std::string_view FailText(const CampaignRow& row, const Layout& layout) {
  if (layout.robots) return kReachedYou;
  if (HasInnocents(row.setUp)) return kInnocentHit;
  return row.timeToFail > 0.0f ? kOutOfTime : std::string_view("Stage failed");
}

// The gun a stage is played with: the one its name gives ("sc_" + gun key + "_" + stage key), else (a
// challenge or a mode's scene) the gun the player has chosen.
int GunOf(std::string_view scene) {
  constexpr std::string_view kPrefix = "sc_";
  if (scene.starts_with(kPrefix)) {
    const std::string_view rest = scene.substr(kPrefix.size());
    const int gun = game::GunNumberOf(rest.substr(0, rest.find('_')));
    if (gun >= 0) return gun;
  }
  return std::clamp(game::globalVar.gunNum, 0, game::kGunCount - 1);
}

// What a row's targets need beyond their prefab. A row asks for a number of white plates, so the stakes it
// plants grow white ones only (the red plates it spares are staked among them). Balloons let go from the
// ground rise through the countdown: they climb slowly enough to be still in view, and within reach, when
// the stage begins.
void FitToTheRow(engine::Object* placed) {
  if (!placed) return;
  if (auto* stake = placed->GetComponentInChildren<game::PlateBonusSpawner>(true))
    stake->templates.plate_a_spawn_percent = kAllOfThem;
  if (auto* rising = placed->GetComponentInChildren<game::FloatingUpBalloon>(true))
    rising->liftForce *= kSlowClimb;
  if (auto* prize = placed->GetComponentInChildren<game::FloatingBonusBalloon>(true))
    prize->liftForce *= kSlowClimb;
}

// A placed warp portal carries the player's view to the layout's warp point, and its lamps glow by their
// distance from the player.
void WireWarp(engine::Scene& scene, const StageScene& stage, engine::Object* placed, float ahead) {
  if (!placed) return;
  auto* warp = placed->GetComponentInChildren<game::WarpPlayer>(true);
  if (!warp) return;
  engine::Object& point = scene.CreateObject("WarpPoint");
  point.GetTransform().SetPosition({0.0f, 0.0f, ahead});
  warp->player = stage.aim.cam;
  warp->warpPosition = &point;
  if (auto* lamps = placed->GetComponentInChildren<game::WarpLightManager>(true))
    lamps->player = stage.aim.cam;
}

}  // namespace

const CampaignRow* FindCampaignRow(std::string_view scene) {
  const auto rows = CampaignRows();
  const auto it = std::lower_bound(rows.begin(), rows.end(), scene,
                                   [](const CampaignRow& r, std::string_view s) { return r.scene < s; });
  return it != rows.end() && it->scene == scene ? &*it : nullptr;
}

void BuildCampaignStage(engine::Scene& scene, const CampaignRow& row) {
  const Layout layout = LayOut(row.setUp, row.values);
  StageScene stage = BuildStageScene(scene, {.place = row.place,
                                             .lengthSeconds = row.lengthSeconds,
                                             .scoreStar1 = row.scoreStar1,
                                             .scoreStar3 = row.scoreStar3,
                                             .timeToFail = row.timeToFail,
                                             .failText = FailText(row, layout),
                                             .quotas = layout.quotas,
                                             .gunNum = GunOf(row.scene)});
  for (const Placement& p : layout.placements) {
    engine::Object* placed = PlaceTarget(p);
    FitToTheRow(placed);
    if (layout.warpAhead > 0.0f) WireWarp(scene, stage, placed, layout.warpAhead);
  }
  if (layout.robots) BuildRobotWaves(scene, stage, row.setUp, row.values);
}

namespace {
std::set<std::string_view>& RegisteredRows() {
  static std::set<std::string_view> names;
  return names;
}
}  // namespace

// The colt's scenes are not formed: the gun has no statistics (no pellet leaves it), no prices and no
// place among the guns a player can own, so none of its stages could be reached or won.
constexpr std::string_view kNoStagesGun = "sc_colt_";

void RegisterCampaignStages() {
  for (const CampaignRow& row : CampaignRows()) {
    const std::string name(row.scene);
    if (engine::Scenes::IsRegistered(name)) continue;
    if (name.starts_with(kNoStagesGun)) continue;
    engine::Scenes::Register(name, [&row](engine::Scene& scene) { BuildCampaignStage(scene, row); });
    RegisteredRows().insert(row.scene);
  }
}

bool IsCampaignStage(std::string_view scene) { return RegisteredRows().contains(scene); }

}  // namespace content::stages::campaign
