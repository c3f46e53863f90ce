#pragma once
// HUDDamageDisplay: the floating numbers of the HUD. A central pop-up shows the points of a hit; the damage
// of each hit on an enemy body flies off from a pool of 20 texts used in turn, and numbers that follow each
// other closely start from three different spots so that a burst stays readable.
#include <array>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace game {

inline constexpr int kDamageTextPoolSize = 20;

class HUDDamageDisplay : public engine::Component {
 public:
  // ---- set by the scene ----
  std::array<engine::Handle<engine::Text>, kDamageTextPoolSize> texts;    // the pool: text1 to text20
  std::array<engine::Handle<engine::UiRect>, kDamageTextPoolSize> rects;  // their rectangles: rect1 to rect20
  engine::Handle<engine::Text> text_Score;                                // the central score text
  engine::Handle<engine::Object> go_scoreText;                            // and its object

  // ---- kept by the display ----
  engine::Vec3 pos_scoreText{0.0f};  // world position of the score pop-up when the display woke
  engine::Vec2 textPos1{0.0f}, textPos2{0.0f}, textPos3{0.0f};  // the three start spots
  int currentPosIndex = 0;                                      // the start spot last chosen, 0-2
  std::array<float, 3> millisecondsSinceLastHit{};  // game times (ms) of the last three numbers, a ring
  int hitTimerCount = 0;                            // ring index of the number being shown
  engine::Vec2 travelPosition{0.0f};                // where the number being shown flies to
  int textNum = 1;                                  // the pool slot used next, 1-20

  void OnCreate() override;

  // Shows the points just scored in the central pop-up, restarting it; isCrit changes nothing.
  void ScoreText(const std::string& scoreString, bool isCrit);
  // Throws the damage of one hit as a floating number, yellow and larger when isCrit.
  void DamageText(const std::string& scoreString, bool isCrit);

 private:
  void ShowInSlot(int slot, const std::string& scoreString, bool isCrit);
  engine::Vec2 ChooseStartSpot();  // advances the spot by how closely hits follow; sets travelPosition
};

}  // namespace game
