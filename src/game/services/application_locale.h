#pragma once
// The language codes the game knows. English is the one ever chosen.
#include <string_view>

namespace game {

struct ApplicationLocale {
  static constexpr std::string_view EN = "EN";
  static constexpr std::string_view CS = "CS";
  static constexpr std::string_view FR = "FR";
  static constexpr std::string_view DE = "DE";
  static constexpr std::string_view SK = "SK";
};

}  // namespace game
