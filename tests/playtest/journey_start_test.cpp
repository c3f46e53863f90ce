// The journey's first seconds, in process: the boot, the title and the guide's welcome, by touch. Short
// enough for every check, the sanitizers' included; the whole journey runs with the long drives.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/register.h"
#include "engine/scene/scene.h"
#include "error_log.h"
#include "headless_game.h"
#include "journey.h"

namespace playtest::testing {
namespace {

constexpr double kJourneySeconds = 5.0;  // of game time: the boot, the title and the way in

TEST(JourneyStart, TheFirstSecondsOfANewPlayerLogNoError) {
  content::RegisterAll();
  CollectErrors();
  std::string why;
  auto game = HeadlessGame::Boot({.width = 640, .height = 360}, &why);
  ASSERT_TRUE(game) << why;
  std::ostringstream out;
  RunJourney(*game, {.until = "sc_usp_j15", .limitSeconds = kJourneySeconds}, out);
  EXPECT_NE(out.str().find("\"journey\":\"sc_usp_j15\""), std::string::npos) << out.str();
  ASSERT_NE(engine::Scenes::Active(), nullptr);
  EXPECT_NE(engine::Scenes::Active()->Name(), "sc_root") << "the journey did not leave the loading screen";
  EXPECT_TRUE(CollectedErrors().empty()) << out.str();
}

}  // namespace
}  // namespace playtest::testing
