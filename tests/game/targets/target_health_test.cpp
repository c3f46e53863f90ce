// Health of targets and enemy bodies, and the bars above them: the arithmetic of each kind of health,
// what the bar shows and when, and how each bar follows its body.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/enemies/enemy_health.h"
#include "game/targets/target_health.h"
#include "targets_fixture.h"

namespace game {
namespace {

// The smallest kind with health: every shot takes one point.
class HealthProbe : public TargetHealth {
 public:
  void targetHit(engine::Vec3, engine::Vec3, float, float) override { modifyHealth(1, false, true); }
  void ReactToExplosion(float, engine::Vec3) override {}
};

class HealthTest : public testing::TargetsTest {
 protected:
  // A bar of type B on a world canvas, a child of `body`, with its fill image.
  template <class B>
  B& MakeBar(engine::Object& body, engine::Vec3 at, engine::Object* follows = nullptr) {
    // Built switched off, so that its set-up runs with every field set, as in a prefab.
    engine::Object& o = body.CreateChild("Bar");
    o.SetActive(false);
    o.GetTransform().SetPosition(at);
    o.AddComponent<engine::Canvas>().mode = engine::CanvasMode::World;
    o.AddComponent<engine::UiRect>();
    engine::Object& fill = o.CreateChild("Fill");
    fill.AddComponent<engine::UiRect>();
    auto& image = fill.AddComponent<engine::Image>();
    image.type = engine::ImageType::Filled;
    B& bar = o.AddComponent<B>();
    bar.foregroundImage = &image;
    bar.targetTransform = follows ? follows : &body;
    o.SetActive(true);
    return bar;
  }
  void Frames(int n) { Run(n, 1.0f / 60.0f); }
};

TEST_F(HealthTest, EachKindOfHealthReportsItsFractionAndANoMaximumReportsZero) {
  struct Case {
    int max, damage;
    int targetLeft;  // after a further hidden point: a target's health stops at 0
    float targetReport;
    int enemyLeft;  // a body's health runs below 0
    float enemyReport;
  };
  const Case cases[] = {
      {3, 5, 0, 0.0f, -3, -2.0f / 3.0f},
      {4, 1, 2, 0.75f, 2, 0.75f},
      {0, 1, 0, 0.0f, -2, 0.0f},  // no maximum: nothing divides by zero
  };
  for (const Case& c : cases) {
    auto& target = MakeTarget<HealthProbe>("t");
    engine::Object& body = engine::Object::Create("body");
    auto& enemy = body.AddComponent<Health>();
    target.SetHealth(c.max);
    enemy.SetHealth(c.max);
    std::vector<float> targetReports, enemyReports;
    target.OnHealthPercentChanged.Subscribe([&](float f) { targetReports.push_back(f); });
    enemy.OnHealthPercentChanged.Subscribe([&](float f) { enemyReports.push_back(f); });
    target.modifyHealth(c.damage, true, true);
    enemy.modifyHealth(c.damage, true, true);
    target.modifyHealth(1, false, false);  // a hidden change lowers the health and reports nothing
    enemy.modifyHealth(1, false, false);
    SCOPED_TRACE(c.max);
    EXPECT_EQ(target.currentHealth, c.targetLeft);
    EXPECT_EQ(enemy.currentHealth, c.enemyLeft);
    ASSERT_EQ(targetReports.size(), 1u);
    ASSERT_EQ(enemyReports.size(), 1u);
    EXPECT_FLOAT_EQ(targetReports[0], c.targetReport);
    EXPECT_FLOAT_EQ(enemyReports[0], c.enemyReport);
  }
}

TEST_F(HealthTest, EnablingFillsTheHealthAgain) {
  engine::Object& body = engine::Object::Create("body");
  auto& enemy = body.AddComponent<Health>();
  enemy.maxHealth = 10;
  body.SetActive(false);
  body.SetActive(true);
  EXPECT_EQ(enemy.currentHealth, 10);
  enemy.modifyHealth(4, false, false);
  body.SetActive(false);
  body.SetActive(true);
  EXPECT_EQ(enemy.currentHealth, 10);
}

TEST_F(HealthTest, TheBarShowsAtTheFirstReportEasesInGameTimeChangesColourAndHidesWhenEmpty) {
  auto& target = MakeTarget<HealthProbe>("t");
  target.SetHealth(10);
  auto& bar = MakeBar<TargetHealthBar>(target.GetObject(), {0, 1.5f, 0});
  Frames(1);
  engine::Image& fill = *bar.foregroundImage;
  EXPECT_FALSE(bar.GetObject().ActiveSelf()) << "hidden until the first change";

  const engine::Color start = fill.color;
  target.modifyHealth(4, false, true);  // to 0.6
  EXPECT_TRUE(bar.GetObject().ActiveSelf());
  Frames(6);  // 0.1 s of 0.2
  EXPECT_NEAR(fill.fillAmount, 0.8f, 0.04f);
  Frames(8);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.6f);
  EXPECT_EQ(fill.color, start) << "above one half the scene's colour stays";

  target.modifyHealth(3, false, true);  // to 0.3: yellow on the way, and it stays
  Frames(14);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.3f);
  EXPECT_EQ(fill.color, engine::Color(1, 1, 0, 1));
  target.modifyHealth(1, false, true);  // to 0.2: red
  Frames(14);
  EXPECT_EQ(fill.color, engine::Color(1, 0, 0, 1));

  // Slow motion stretches the easing in real time.
  engine::Time::SetScale(0.5f);
  target.modifyHealth(1, false, true);  // to 0.1
  Frames(13);
  EXPECT_GT(fill.fillAmount, 0.1f + 0.01f);
  Frames(14);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.1f);
  engine::Time::SetScale(1.0f);

  target.modifyHealth(5, false, true);  // to 0: the bar empties and hides
  Frames(14);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.0f);
  EXPECT_FALSE(bar.GetObject().ActiveSelf());

  // From an empty fill a report lands at once, with no easing.
  target.SetHealth(10);
  target.modifyHealth(5, false, true);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.5f);
}

TEST_F(HealthTest, TheTargetBarFloatsHalfAUnitAboveAndTheEnemyBarKeepsItsHeightAndEases) {
  auto& target = MakeTarget<HealthProbe>("t", {0, 1, 0}, false);
  target.SetHealth(2);
  auto& targetBar = MakeBar<TargetHealthBar>(target.GetObject(), {0, 3, 0});
  engine::Object& body = engine::Object::Create("body");
  body.GetTransform().SetPosition({5, 0, 0});
  auto& enemy = body.AddComponent<Health>();
  enemy.SetHealth(2);
  engine::Object& head = body.CreateChild("Head");  // the point it follows, which sways on the body
  head.GetTransform().SetPosition({5, 0, 0});
  auto& enemyBar = MakeBar<HealthBar>(body, {5, 2, 0}, &head);
  Frames(1);
  EXPECT_FLOAT_EQ(enemyBar.healthBarHeight, 2.0f);
  target.modifyHealth(1, false, true);
  enemy.modifyHealth(1, false, true);
  Frames(1);
  EXPECT_NEAR(targetBar.GetTransform().Position().y, 1.5f, 1e-4f);

  // Far from its place the bar jumps there; near it, it closes a quarter of the gap each frame.
  head.GetTransform().SetPosition({5, 3, 0});
  Frames(1);
  EXPECT_NEAR(enemyBar.GetTransform().Position().y, 5.0f, 1e-4f);
  head.GetTransform().SetPosition({5, 3.8f, 0});
  Frames(1);
  EXPECT_NEAR(enemyBar.GetTransform().Position().y, 5.2f, 1e-4f);
}

}  // namespace
}  // namespace game
