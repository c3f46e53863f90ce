#pragma once
// The result screens of a stage's interface: "--SCORE_MENU--" with its score rows, the total bar and its
// star marks, the reward badges, the collect button and doubling offer, the bonus meter and the ways on;
// and "--BONUS_SCORE_MENU--", the bonus stage's pay-out. The stage's interface builder places both under
// its canvas, where the stage controller finds them by name.

namespace engine {
class Object;
}

namespace game {
class ScoreMenu;
class ScoreMenuBonus;
}  // namespace game

namespace content {

inline constexpr const char* kScoreMenuName = "--SCORE_MENU--";
inline constexpr const char* kBonusScoreMenuName = "--BONUS_SCORE_MENU--";

// The result screen under `gui` (a scaled canvas), switched off until the stage is won.
game::ScoreMenu& BuildScoreMenu(engine::Object& gui);
// The bonus result under `gui`, switched off until the bonus stage ends.
game::ScoreMenuBonus& BuildBonusScoreMenu(engine::Object& gui);

}  // namespace content
