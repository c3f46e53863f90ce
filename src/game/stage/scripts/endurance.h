#pragma once
// The endurance run: groups of targets come up one after the other, each until the universal hits meet
// its quota; after the last group a gold section pays out gold bars, the fifth of which leads to the
// cash-out on the endurance panel. The first run plays a short fixed order; later runs draw their
// groups at random, never one twice.
//
//   run.Targets = {group1, group2, ...};   // one object per group
//   run.TargetTotalHits = {3, 5, ...};     // the hits that clear each group
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
class Rigidbody;
}  // namespace engine

namespace game {

class EnduranceGUI;
class Pin;
class PopupTarget;
class PopupTargetBase;
class sceneManager;

class stage_Endurance1 final : public engine::Component {
 public:
  static constexpr float kCheckRate = 1.0f;       // game seconds between group checks
  static constexpr float kNextGroupDelay = 1.5f;  // a cleared group to the next draw, and draw to spawn
  static constexpr float kBadGuysDelay = 0.2f;
  static constexpr float kLidDelay = 0.25f;
  static constexpr int kBadGuyGroup = 12;  // the group that raises the pop-up enemies
  static constexpr int kFirstPlaySpawns = 3;
  static constexpr int kGoldBars = 5;
  // Whole-number draws from the first bound toward the second (excluded), times the force multiplier.
  struct Push {
    int from, to;
  };
  static constexpr Push kLidUp{150, 250}, kLidForward{-75, -100}, kLidRight{-50, 50};
  static constexpr Push kLidTorqueForward{-50, 50}, kLidTorqueRight{-100, -150};
  static constexpr Push kBarUp{100, 250}, kBarForward{15, 50}, kBarRight{-50, 50};
  static constexpr Push kBarTorqueForward{-50, 50}, kBarTorqueRight{-100, -150}, kBarTorqueUp{-50, -150};

  engine::Handle<game::sceneManager> sceneManager;  // the controller (scene-set)
  engine::Handle<engine::AudioSource> audioSrc;
  std::shared_ptr<engine::AudioClip> sfx_hide, sfx_spawn, sfx_goldpop, sfx_lidpop;

  std::vector<engine::Handle<engine::Object>> Targets;  // the groups
  std::vector<int32_t> TargetTotalHits;                 // universal hits that clear each group
  std::vector<int32_t> FirstPlayTargetWaves;            // the first run's group order
  int firstPlayTargetWaveIndex = 0;
  int targetsIndex = -1;      // the group up, or -1 before the first
  std::set<int> TargetsUsed;  // groups shown this run
  bool isLive = false;        // a group is up and counting

  std::vector<engine::Handle<Pin>> pinArray;                     // lowered at every group
  std::vector<engine::Handle<PopupTargetBase>> badguybaseArray;  // raised with group 12
  std::vector<engine::Handle<PopupTarget>> badguyArray;

  int TotalSpawns = 0;
  int TotalSpawnsMax = 10;  // 3 on the first run

  engine::Handle<engine::Object> GoldStage, Lid;
  std::array<engine::Handle<engine::Object>, kGoldBars> GoldBar;  // GoldBar[0] is the first bar
  bool isGoldSection = false;
  int currentGoldBar = 1;

  engine::Handle<EnduranceGUI> EnduranceGui;  // the endurance panel (scene-set)

  void OnStart() override;
  // The controller's call on every universal hit: in the gold section, pops the next gold bar.
  void IncrementTargetHit();
  // Delayed calls of the run's steps.
  void SetNewSpawnPhase();       // hides the groups and draws the next one
  void CheckForNewPhaseStart();  // the group check: a cleared group leads to the next draw
  void SpawnPhase();             // shows the drawn group, or starts the gold section after the last
  void PopLid();                 // the gold section's lid flies off
  void SetBadGuys();             // raises the pop-up enemies

 private:
  // The next group: the first run's fixed order, else a random one of those not shown yet; -1 when
  // none is left.
  int DrawGroup();
  void StartGoldSection();
  void PopGoldBar();
  void ShowOnly(int group);  // every group hidden but this one (none for -1)
  // A whole-number draw of a push, times the force multiplier.
  float Draw(Push push) const;
};

}  // namespace game
