/*
 * Gives the economy tests a running engine whose boot scene is built in code instead of loaded
 * from data. SetUp starts the base fixture and play subsystems, loads the save, registers
 * BuildRoot under a scene name, loads that scene and steps one frame so that the components' start
 * code has run before a test body begins. Tests then reach the bar and the message centre through
 * Bar and Centre, and move time on with Run, which steps whole frames. TearDown turns errors
 * logged during the test into failures and ends the tweens before the base fixture goes.
 */
#pragma once
// The state fixture with tweens, animation and silent audio running, a loaded (empty) save so that the
// wallet's saves are stored, and a boot scene that holds a bare top bar and message centre: plain objects
// and labels standing in for the screens' looks.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/core/state_fixture.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"

namespace game::testing {

class EconomyTest : public StateTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    StateTest::SetUp();
    AddPlaySubsystems();
    ASSERT_TRUE(globalVar.LoadGame());  // no file: a first launch, after which saves are stored
    globalVar.tut_first_play = true;
    engine::Scenes::Register("sc_economy_root", [this](engine::Scene& s) { BuildRoot(s); });
    engine::Scenes::LoadNow("sc_economy_root");
    engine->Frame(kFrame);
  }
  void TearDown() override {
    for (const std::string& e : errors) ADD_FAILURE() << "logged error: " << e;
    engine::Tween::KillAll();
    StateTest::TearDown();
  }

  // Steps whole 1/60 s frames. The 1e-4 slack absorbs float drift in the running sum: Run(0.2f)
  // stops after 12 frames instead of adding a 13th when the sum lands just under 0.2, and
  // Run(kFrame) is one frame.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) engine->Frame(kFrame);
  }
  // Bar and Centre dereference the singleton's handle directly, so they need the boot scene to be
  // loaded, which holds from the end of SetUp.
  TopBar& Bar() { return *TopBar::Instance().Get(); }
  MessageCenter& Centre() { return *MessageCenter::Instance().Get(); }

  // A child with a rectangle, optionally switched off.
  static engine::Object& Child(engine::Object& parent, const char* name, bool active = true) {
    engine::Object& o = parent.CreateChild(name);
    o.AddComponent<engine::UiRect>();
    o.SetActive(active);
    return o;
  }
  static engine::Text& Label(engine::Object& parent, const char* name) {
    return Child(parent, name).AddComponent<engine::Text>();
  }

 private:
  void BuildRoot(engine::Scene& s) {
    engine::Object& barObject = s.CreateObject("TopBar");
    barObject.AddComponent<engine::UiRect>();
    auto& canvas = barObject.AddComponent<engine::Canvas>();
    auto& bar = barObject.AddComponent<TopBar>();
    bar.content = canvas;
    bar.rect_top = Child(barObject, "rect_top").GetComponent<engine::UiRect>();
    bar.rect_top->SetAnchoredPosition({0.0f, -60.0f});
    bar.txt_Money = Label(barObject, "txt_Money");
    bar.txt_Gold = Label(barObject, "txt_Gold");
    bar.txt_Shards = Label(barObject, "txt_Shards");
    bar.txt_Energy = Label(barObject, "txt_Energy");
    bar.txt_moneyadder = Label(barObject, "txt_moneyadder");
    bar.txt_goldadder = Label(barObject, "txt_goldadder");
    bar.txt_shardsadder = Label(barObject, "txt_shardsadder");
    bar.txt_Boost = Label(barObject, "txt_Boost");
    bar.icon_Energy = Child(barObject, "icon_Energy");
    bar.icon_EnergyUnlimited = Child(barObject, "icon_EnergyUnlimited", false);
    bar.BoostTopbar = Child(barObject, "BoostTopbar", false);
    bar.BoostRefill = Child(barObject, "BoostRefill", false);
    bar.BoostRefill->GetTransform().SetPosition({400.0f, 300.0f, 0.0f});
    bar.BoostIsFull = Child(barObject, "BoostIsFull", false);

    engine::Object& centreObject = s.CreateObject("MessageCenter");
    centreObject.AddComponent<engine::AudioSource>();
    auto& centre = centreObject.AddComponent<MessageCenter>();
    // Simple is built switched on, so a test that finds it off after the first frame knows that
    // the centre's own start hid it.
    centre.Simple = Child(centreObject, "Simple");
    centre.txt_simple = Label(*centre.Simple, "txt_simple");
    centre.rect_simple = centre.Simple->GetComponent<engine::UiRect>();
    centre.Dropdown = Child(centreObject, "Dropdown", false);
    // The centre takes this as the banner's resting place (DropdownPos) when it starts, so the
    // position has to be set during the build.
    centre.Dropdown->GetTransform().SetPosition({200.0f, 900.0f, 0.0f});
    centre.txt_dropdown_title = Label(*centre.Dropdown, "title");
    centre.txt_dropdown_body = Label(*centre.Dropdown, "body");
    // Pairs of member pointers let one body wire three popups. The list compiles because the
    // tuples share one type: the popup fields match, the rect fields match, and the names decay to
    // const char*.
    for (auto [popup, rect, name] :
         {std::tuple{&MessageCenter::Gold, &MessageCenter::rect_gold, "Gold"},
          std::tuple{&MessageCenter::Shards, &MessageCenter::rect_shards, "Shards"},
          std::tuple{&MessageCenter::Money, &MessageCenter::rect_money, "Money"}}) {
      engine::Object& o = Child(centreObject, name);
      centre.*popup = o;
      centre.*rect = Child(o, "rect").GetComponent<engine::UiRect>();
      // Gold stays on for the same reason as Simple: the start is expected to switch it off.
      // Shards and Money begin hidden.
      if (popup != &MessageCenter::Gold) o.SetActive(false);
    }
    // This must follow the loop, since centre.Money is empty until the loop assigns it.
    centre.Button_FreeMoney = Child(*centre.Money, "Button_FreeMoney");
    centre.Message_Keycards = Child(centreObject, "Message_Keycards", false);
    centre.image_Keycard = Child(*centre.Message_Keycards, "image").AddComponent<engine::Image>();
    // The celebrations' states, with empty clips: what they show is the boot scene's content.
    auto celebrations = std::make_shared<engine::AnimatorController>();
    // State names are read from the centre's own fields, so the controller keeps matching when a
    // name there changes.
    for (const std::string* state :
         {&centre.anim_juice_master, &centre.anim_juice_pass, &centre.anim_newsector, &centre.anim_newgun,
          &centre.anim_newskin, &centre.anim_newkeycard, &centre.anim_challengecomplete})
      celebrations->AddState(*state, std::make_shared<engine::AnimationClip>(*state, 1.0f, false));
    auto& animator = centreObject.AddComponent<engine::Animator>();
    animator.controller = celebrations;
    centre.anim = animator;
    // 4410 samples at 44100 Hz in one channel make a clip of 0.1 s.
    centre.sfx_message = engine::AudioClip::Make("message", std::vector<float>(4410, 0.1f), 1, 44100);
    centre.sfx_achievement = engine::AudioClip::Make("achievement", std::vector<float>(4410, 0.1f), 1, 44100);
  }
};

}  // namespace game::testing
