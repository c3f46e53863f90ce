// The full-screen flashes and the floating numbers: what shows, for how long, and from where.
#include <array>
#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "game/presentation/flasher.h"
#include "game/presentation/hud_damage_display.h"
#include "presentation_fixture.h"

namespace game {
namespace {

using engine::Vec2;

// Checks the timing of screen flashes and of pooled floating numbers by advancing frames and
// reading colours, positions and scales. The first fixture gives Flasher a single image that all
// flashes share, so a new flash has to take over from the one still running. The second builds a
// HUDDamageDisplay with its text pool and one score text, both reused in the same way. Many checks
// therefore ask that the end of an old animation leaves the new one alone.
class FlasherTest : public testing::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    engine::Object& o = canvas->CreateChild("Flasher");
    image = &o.AddComponent<engine::Image>();
    // Off at first, so that the image being on is the flash's doing.
    image->SetEnabled(false);
    flasher = &o.AddComponent<Flasher>();
    flasher->img = image;
  }
  engine::Image* image = nullptr;
  Flasher* flasher = nullptr;
};

TEST_F(FlasherTest, EachFlashStartsAtItsAlphaAndEndsAsItsRowSays) {
  Flasher& f = *flasher;
  struct Row {
    std::function<void()> flash;
    engine::Color colour;
    float alphaAtOnce, alphaAtEnd, seconds;
    bool enabledAtEnd;
  };
  // The boost tint stays on at 0.6 until something replaces it. Switching the boost off fades to 0
  // but leaves the image enabled, unlike the explosion and the kill, which disable it.
  const Row rows[] = {
      {[&f] { f.Flash_Explosion(); }, f.white, 0.8f, 0.0f, 0.3f, false},
      {[&f] { f.Flash_DummyKill(); }, f.black, 0.5f, 0.0f, 0.25f, false},
      {[&f] { f.Flash_BoostOn(); }, f.red, 1.0f, 0.6f, 0.6f, true},
      {[&f] { f.Flash_BoostOff(); }, f.blue, 1.0f, 0.0f, 0.3f, true},
  };
  for (const Row& row : rows) {
    row.flash();
    EXPECT_TRUE(image->Enabled());
    EXPECT_FLOAT_EQ(image->color.a, row.alphaAtOnce);
    EXPECT_FLOAT_EQ(image->color.r, row.colour.r);
    EXPECT_FLOAT_EQ(image->color.b, row.colour.b);
    // A tenth of a second beyond the row's length makes sure that the fade has ended.
    RunSeconds(row.seconds + 0.1f);
    EXPECT_NEAR(image->color.a, row.alphaAtEnd, 1e-4f);
    EXPECT_EQ(image->Enabled(), row.enabledAtEnd);
  }
}

TEST_F(FlasherTest, AnExplosionDuringABoostReplacesTheTintAndTakesTheImageAway) {
  // The tint needs 0.6 seconds to settle; after one second it rests at its lasting alpha.
  flasher->Flash_BoostOn();
  RunSeconds(1.0f);
  ASSERT_NEAR(image->color.a, 0.6f, 1e-4f);
  flasher->Flash_Explosion();
  EXPECT_FLOAT_EQ(image->color.r, flasher->white.r);
  EXPECT_FLOAT_EQ(image->color.g, flasher->white.g);
  RunSeconds(0.5f);
  EXPECT_FALSE(image->Enabled());
  // A further second, in case something left over from the boost switches the image on again.
  RunSeconds(1.0f);
  EXPECT_FALSE(image->Enabled()) << "the boost tint must not come back by itself";
}

TEST_F(FlasherTest, AFlasherWithoutAnImageSaysHowToMendIt) {
  flasher->img = nullptr;
  // Without an image the call must report an error and return, not reach through the null handle.
  flasher->Flash_Explosion();
  EXPECT_TRUE(LoggedErrorContaining("set its img"));
}

class DamageDisplayTest : public testing::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    engine::Object& layer = canvas->CreateChild("damageDisplay");
    layer.AddComponent<engine::UiRect>();
    layer.SetActive(false);  // its creation step waits for the fields, as in a scene recipe
    display = &layer.AddComponent<HUDDamageDisplay>();
    for (int i = 0; i < kDamageTextPoolSize; ++i) {
      // The temporary string lives until the end of this statement, so its c_str() is valid during
      // the call. The names count from 1, the arrays from 0.
      engine::Text& t = MakeText(layer, ("text" + std::to_string(i + 1)).c_str(), kFirstSpot);
      display->texts[i] = &t;
      // Text and rect of a slot share one index, which the tests rely on when they read a number
      // and then its place.
      display->rects[i] = &t.Rect();
    }
    engine::Text& score = MakeText(layer, "scoreText", {0, 200});
    display->text_Score = &score;
    display->go_scoreText = &score.GetObject();
    layer.SetActive(true);
    Run(1);
  }
  // The spot a slot's number started from, read back one frame after it was shown.
  int SpotOf(int slot) {
    const Vec2 p = display->rects[slot - 1]->AnchoredPosition();
    const Vec2 spots[3] = {display->textPos1, display->textPos2, display->textPos3};
    int nearest = 0;
    for (int i = 1; i < 3; ++i)
      if (glm::distance(p, spots[i]) < glm::distance(p, spots[nearest])) nearest = i;
    return nearest;
  }
  static constexpr Vec2 kFirstSpot{0.0f, 0.0f};
  HUDDamageDisplay* display = nullptr;
};

TEST_F(DamageDisplayTest, WakingParksThePoolOffScreenAndSetsTheThreeSpots) {
  // The texts were made at the first spot, so the display must note that spot before it moves them
  // away. The other two spots lie 3 to the left and 3 to the right of it.
  for (auto& rect : display->rects) EXPECT_EQ(rect->AnchoredPosition(), Vec2(-1000.0f, -1000.0f));
  EXPECT_EQ(display->textPos2, kFirstSpot - Vec2(3.0f, 0.0f));
  EXPECT_EQ(display->textPos3, kFirstSpot + Vec2(3.0f, 0.0f));
}

TEST_F(DamageDisplayTest, QuickNumbersRotateOverTheSpotsAndASlowOneStartsAtTheFirst) {
  RunSeconds(1.0f);  // more than half a second since the application started
  std::array<int, 7> spots{};
  for (int i = 0; i < 7; ++i) {
    display->DamageText("42", false);
    spots[i] = display->currentPosIndex;
    RunSeconds(0.05f);
  }
  // After the first number the spots repeat as 1, 0, 2, so the middle spot comes up most often,
  // and two quick numbers in a row do not share one.
  EXPECT_EQ(spots, (std::array<int, 7>{0, 1, 0, 2, 1, 0, 2}));
  // Longer than the half second that separates quick numbers from slow ones, so the rotation
  // starts over.
  RunSeconds(0.6f);
  display->DamageText("42", false);
  EXPECT_EQ(display->currentPosIndex, 0);
}

TEST_F(DamageDisplayTest, ANumberFliesIntoItsSpotsRangeAndIsParkedWhenDone) {
  RunSeconds(1.0f);
  // True makes the number larger and yellow, 25 against 20 and white for the false call below.
  display->DamageText("17", true);
  engine::Text& text = *display->texts[0];
  EXPECT_EQ(text.text, "17");
  EXPECT_FLOAT_EQ(text.fontSize, 25.0f);
  EXPECT_EQ(text.color, engine::Color(1, 1, 0, 1));
  // The goal is drawn within a range, so the test checks the limits: the lower one may be reached,
  // the upper one not.
  const Vec2 target = display->travelPosition;
  EXPECT_GE(target.x, -15.0f);
  EXPECT_LT(target.x, 15.0f);
  EXPECT_GE(target.y, 70.0f);
  EXPECT_LT(target.y, 120.0f);
  RunSeconds(0.3f);
  EXPECT_GT(display->rects[0]->AnchoredPosition().y, 0.0f) << "on its way up";
  RunSeconds(0.2f);
  EXPECT_EQ(display->rects[0]->AnchoredPosition(), Vec2(-1000.0f, -1000.0f));

  // Slot 0 is parked and free again, yet the next number takes slot 1: slots are used in turn.
  display->DamageText("3", false);
  EXPECT_FLOAT_EQ(display->texts[1]->fontSize, 20.0f);
  EXPECT_EQ(display->texts[1]->color, engine::Color(1, 1, 1, 1));
}

TEST_F(DamageDisplayTest, TheTwentyFirstNumberTakesOverSlotOneAndRestartsIt) {
  RunSeconds(1.0f);
  // All twenty are shown without a frame between them, so every slot is busy and textNum has
  // wrapped round to 1.
  for (int i = 1; i <= 20; ++i) display->DamageText(std::to_string(i), false);
  EXPECT_EQ(display->textNum, 1);
  RunSeconds(0.2f);
  display->DamageText("21", false);
  EXPECT_EQ(display->texts[0]->text, "21");
  EXPECT_NEAR(display->rects[0]->GetTransform().LocalScale().x, 0.2f, 1e-4f) << "its scale starts again";
  // Half a second after number 1 but only 0.3 after number 21: the old flight would be over now,
  // the new one is not.
  RunSeconds(0.3f);
  EXPECT_NE(display->rects[0]->AnchoredPosition(), Vec2(-1000.0f, -1000.0f))
      << "the old number's end must not park the new one";
  // Half a second after number 21, the slot is parked by its own flight.
  RunSeconds(0.2f);
  EXPECT_EQ(display->rects[0]->AnchoredPosition(), Vec2(-1000.0f, -1000.0f));
}

TEST_F(DamageDisplayTest, AScorePopUpRisesAndHidesAndANewOneRestartsIt) {
  engine::Object& score = *display->go_scoreText;
  const float home = display->pos_scoreText.y;
  display->ScoreText("100", false);
  EXPECT_TRUE(score.ActiveSelf());
  EXPECT_EQ(display->text_Score->text, "100");
  RunSeconds(0.3f);
  // Begun 0.3 seconds into the first pop-up, while the text is off its home place and still
  // rising.
  display->ScoreText("50", true);
  EXPECT_FLOAT_EQ(score.GetTransform().Position().y, home) << "restarts from home";
  EXPECT_NEAR(score.GetTransform().LocalScale().x, 0.1f, 1e-4f);
  // The first pop-up would be over by now, 0.6 seconds after its start; the second is halfway.
  RunSeconds(0.3f);
  EXPECT_TRUE(score.ActiveSelf()) << "the first pop-up's end must not hide the second";
  RunSeconds(0.3f);
  EXPECT_FALSE(score.ActiveSelf());
  // Measured from home and not from where the first was interrupted, so the rise is 100 and does
  // not add up.
  EXPECT_NEAR(score.GetTransform().Position().y, home + 100.0f, 1e-3f);
}

}  // namespace
}  // namespace game
