#pragma once
// The simple quota stages: each is judged by one short rule on the controller's hit counters (enough of
// one kind, none of a forbidden kind, an animal knocked over without a can touched, the first shot, or
// only the white plates of a random white-and-red set). Every stage has a script of its own, named after
// gun and stage key; the counting rules share one mechanism and a table, the rest are a few lines each.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class Object;
class Rigidbody;
}  // namespace engine

namespace game {

class EagleFactory;
class sceneManager;

inline constexpr const char* kQuotaObjective = "Hit 5 Steel Gongs as fast as possible!";

// A counting rule: once the sum of its counters reaches the script's total, the stage ends as `win` says.
struct CountRule {
  int32_t sceneManager::*counters[4];  // summed; unused ones null
  bool win;
};

// The mechanism of the counting stages: the rule is tested every physics step while live.
class CountRuleScript : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  bool live = true;                                 // cleared when it ends the stage

  void OnStart() override;
  void OnPhysicsStep() override;

 protected:
  explicit CountRuleScript(const CountRule& rule) : rule_(&rule) {}
  // The count that ends the stage.
  virtual int32_t Total() const = 0;

 private:
  const CountRule* rule_;
};

// A counting stage whose total is its targetTotal.
class TargetTotalScript : public CountRuleScript {
 public:
  int32_t targetTotal;  // the count that ends the stage

 protected:
  TargetTotalScript(const CountRule& rule, int32_t total) : CountRuleScript(rule), targetTotal(total) {}
  int32_t Total() const override { return targetTotal; }
};

// Gongs.
class stage_usp_s1 final : public CountRuleScript {
 public:
  int32_t gongTotal = 5;                    // gongs that win
  std::string objective = kQuotaObjective;  // shown by no screen
  stage_usp_s1();

 protected:
  int32_t Total() const override { return gongTotal; }
};
// clang-format off
class stage_usp_s10 final : public TargetTotalScript { public: std::string objective = kQuotaObjective; stage_usp_s10(); };
class stage_usp_s11 final : public TargetTotalScript { public: std::string objective = kQuotaObjective; stage_usp_s11(); };
class stage_usp_s8 final : public TargetTotalScript { public: std::string objective = kQuotaObjective; stage_usp_s8(); };
class stage_usp_s5 final : public TargetTotalScript {
 public:
  engine::Handle<engine::Animator> anim;  // the stage's animation; the script leaves it alone
  int32_t animPhase = 0;                  // kept for the animation's events; read by nothing
  stage_usp_s5();
  void anim_event1() {}
};
class stage_m590_s2 final : public TargetTotalScript { public: stage_m590_s2(); };
// clang-format on
// Hitting the pig fails; the stage is won by the scene's other rules.
class stage_m590_j1 final : public CountRuleScript {
 public:
  stage_m590_j1();

 protected:
  int32_t Total() const override { return 1; }
};

// Once the eagle boss has been hit, every escort the factory has made must be down.
class stage_m590_j13 final : public engine::Component {
 public:
  engine::Handle<EagleFactory> eagleFactory;        // the boss's escort factory (scene-set)
  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  bool live = true;

  void OnPhysicsStep() override;
};

// Hitting an apple fails, in every frame it holds.
class stage_usp_s24 final : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)

  void OnFrame() override;
};

// The first shot decides: won if it brought the glass circles to the total, failed otherwise.
class stage_usp_s9 final : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  engine::Handle<engine::Animator> anim;            // stopped when the shot decides
  int32_t targetTotal = 5;                          // glass circles the one shot must break
  std::string objective = kQuotaObjective;          // shown by no screen
  bool live = true;

  void OnPhysicsStep() override;
};

// Loose pallets pressed down along their own axis, and an animal to knock over without touching a can.
class PalletStageScript : public engine::Component {
 public:
  static constexpr float kPalletPush = 45.0f;  // newtons down each pallet's own up axis

  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  int32_t targetTotal = 2;                          // kept for the scene; no rule reads it
  bool live = true;

  void OnPhysicsStep() override;

 protected:
  PalletStageScript(int32_t sceneManager::*knockdowns, int32_t needed, bool pushWhenEnded)
      : knockdowns_(knockdowns), needed_(needed), pushWhenEnded_(pushWhenEnded) {}
  // The pallets with the rigid bodies the start step took.
  virtual void Push() = 0;
  static engine::Handle<engine::Rigidbody> BodyOf(const engine::Handle<engine::Object>& pallet);
  static void PushDown(const engine::Handle<engine::Rigidbody>& body);

 private:
  int32_t sceneManager::*knockdowns_;
  int32_t needed_;
  bool pushWhenEnded_;
};

class stage_m590_s4 final : public PalletStageScript {
 public:
  engine::Handle<engine::Object> pallet;  // the loose pallet (scene-set)
  engine::Handle<engine::Rigidbody> rb;   // its body, taken at start

  stage_m590_s4();
  void OnStart() override;

 protected:
  void Push() override;
};

class stage_m590_s5 final : public PalletStageScript {
 public:
  engine::Handle<engine::Object> pallet, pallet2, pallet3, pallet4;  // the loose pallets (scene-set)
  engine::Handle<engine::Rigidbody> rb, rb2, rb3, rb4;               // their bodies, taken at start

  stage_m590_s5();
  void OnStart() override;

 protected:
  void Push() override;
};

// White and red plates drawn at random when the stage loads; a red plate hit fails, every frame.
class PlateDrawScript : public engine::Component {
 public:
  static constexpr float kWhiteChance = 0.6f;  // the share of places that show their white plate
  static constexpr int32_t kPlatePoints = 100;

  engine::Handle<game::sceneManager> sceneManager;          // the stage controller (scene-set)
  std::vector<engine::Handle<engine::Object>> whitePlates;  // one per place (scene-set)
  std::vector<engine::Handle<engine::Object>> redPlates;    // the red plate of the same place
  int32_t PlatesToWin = 0;                                  // the white plates drawn
  engine::Handle<engine::Animator> anim;                    // the script's own object's, taken at start

  void OnStart() override;
  void OnFrame() override;
  void animPlay();  // the animation runs
  void animStop();  // the animation holds (called by the animation)

 protected:
  explicit PlateDrawScript(bool winsOnWhite) : winsOnWhite_(winsOnWhite) {}
  // The star scores once another white plate has been drawn.
  virtual void ScoreWhite(game::sceneManager& controller) = 0;

 private:
  void ShowPlace(size_t index, bool white);
  bool winsOnWhite_;
};

// Stars from the draw: the master score is 100 a white plate.
class stage_usp_s25 final : public PlateDrawScript {
 public:
  stage_usp_s25() : PlateDrawScript(false) {}

 protected:
  void ScoreWhite(game::sceneManager& controller) override;
};

// Every white plate drawn must be hit; the scene's master score rises by 100 a white plate.
class stage_glock_s20 final : public PlateDrawScript {
 public:
  stage_glock_s20() : PlateDrawScript(true) {}

 protected:
  void ScoreWhite(game::sceneManager& controller) override;
};

}  // namespace game
