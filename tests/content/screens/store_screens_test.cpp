// The calendar, the store, the operations screen, the progress screen and the mastery prompt after a real
// boot, reached by touch from the main menu at 4:3, 16:9 and 21:9: every button whole on screen, claims
// paid by touch. The pictures go to /tmp/polvar_store/*.png to be judged by eye.

#include <string>

#include "content/screens/menu_scene_fixture.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/economy/daily_rewards.h"
#include "game/economy/sector_mastery.h"
#include "game/economy/store_offers.h"

namespace content::testing {
namespace {

// The store's claims wait on the device clock: it starts on a fixed evening.
class StoreScreensTest : public MenuSceneFixture {
 protected:
  StoreScreensTest() : MenuSceneFixture("store") {}
  void Start(const Aspect& aspect) {
    MenuSceneFixture::Start(aspect, engine::DateTime::FromCivil(2026, 5, 30, 21, 0));
  }
  using MenuSceneFixture::ExpectButtonsOnScreen;
  using MenuSceneFixture::Tap;
  // The shown object of that name, wherever it is.
  engine::Object* Find(const char* name) {
    for (engine::UiRect* rect : engine::FindAllOfType<engine::UiRect>(/*includeInactive=*/false))
      if (rect->GetObject().Name() == name) return &rect->GetObject();
    ADD_FAILURE() << "no shown object " << name;
    return nullptr;
  }
  void Tap(const char* name) {
    if (engine::Object* o = Find(name)) Tap(*o);
  }
  void ExpectButtonsOnScreen(const char* name) {
    if (engine::Object* root = Find(name)) ExpectButtonsOnScreen(*root, name);
  }
};

TEST_F(StoreScreensTest, EveryScreenOpensByTouchFitsEveryAspectAndPaysItsClaims) {
  using game::globalVar;
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Start(aspect);
    ASSERT_EQ(engine::Scenes::Active()->Name(), "sc_menuMain");
    globalVar.tut_first_play = true;
    Tap("Button_Play_SplashScreen");
    Run(0.6f);
    Shot("main");
    ExpectButtonsOnScreen("shortcuts");

    const int money = globalVar.money;
    Tap("Button_Daily_Rewards");
    Run(0.5f);
    Shot("daily");
    ExpectButtonsOnScreen("window");
    Tap("Button_ClaimDaily");
    Run(0.5f);
    EXPECT_EQ(globalVar.money, money + 250);
    Shot("daily_claimed");
    Tap("Button_CloseDaily");
    Run(0.3f);

    Tap("Button_Store");
    Run(0.8f);
    Shot("store_gold");
    ExpectButtonsOnScreen("tabs");
    Tap("Button_TabCash");
    Run(0.8f);
    Shot("store_cash");
    Tap("Button_Instagram");
    Run(1.5f);
    EXPECT_EQ(globalVar.money, money + 1250);
    EXPECT_TRUE(globalVar.isMoneyCollected_Instagram);
    Tap("Button_TabSkins");
    Run(0.8f);
    Shot("store_skins");
    Tap("Button_CloseIAP");
    Run(0.5f);

    Tap("Button_Enter_Operations");
    Run(0.6f);
    Shot("operations");
    ExpectButtonsOnScreen("panel");
    Tap("Tab_ACHIEVEMENTS");
    Run(0.6f);
    Shot("achievements");
    Tap("Button_Close_Operations");
    Run(0.5f);

    Tap("Button_Progress");
    Run(0.5f);
    Shot("progress");
    ExpectButtonsOnScreen("menuProgress");
    Tap("Button_CloseProgress");
    Run(0.3f);

    // The hub's sector-mastered event shows the prompt; here it is shown as that event would.
    const int gold = globalVar.gold;
    engine::FindFirstOfType<game::SectorMasteryPrompt>()->ShowMasteryPrompt(2, "usp", 1);
    Run(0.3f);
    Shot("mastery");
    Tap("Button_CollectSectorMasteryReward");
    Run(0.3f);
    EXPECT_EQ(globalVar.gold, gold + 1);
    Stop();
  }
  for (const std::string& e : errors) ADD_FAILURE() << "logged error: " << e;
}

}  // namespace
}  // namespace content::testing
