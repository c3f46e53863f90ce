/*
 * Assembles the object tree that the HUD works on, so tests can drive it without a scene file.
 * `MakeController` comes first, `Build` fills the HUD's references under a given interface object,
 * and `Wake` activates the result; between these steps a test sets whatever the HUD should find
 * when it wakes. The rig only points at objects the engine holds and destroys none of them, so a
 * test that builds several rigs has to remove the objects itself.
 */
#pragma once
// A stage controller and a HUD with every object it refers to, both layouts and all three message slots,
// built switched off and woken once its fields are set, as a scene recipe would.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/flasher.h"
#include "game/presentation/hud.h"
#include "game/stage/scene_manager.h"

namespace game::testing {

// The pointers stay null until `MakeController` and `Build` have run, and they dangle once their
// objects are destroyed.
struct HudRig {
  engine::Object* stage = nullptr;
  sceneManager* sm = nullptr;
  engine::Object* hudObject = nullptr;
  HUD* hud = nullptr;

  // The controller first, so that tests can set its flags before the HUD wakes.
  void MakeController() {
    stage = &engine::Object::Create("stage");
    // `Build` gives the HUD no pointer to this controller, so the label and the name are what a
    // lookup can go by.
    stage->SetLabel("sceneManager");
    sm = &stage->AddComponent<sceneManager>();
  }

  // Each child gets a rect here, because interface components placed on it, such as the message
  // texts, are positioned through one.
  static engine::Object& Child(engine::Object& parent, const char* name) {
    engine::Object& o = parent.CreateChild(name);
    o.AddComponent<engine::UiRect>();
    return o;
  }
  static engine::Handle<engine::Text> TextChild(engine::Object& parent, const char* name) {
    return &Child(parent, name).AddComponent<engine::Text>();
  }

  // Builds the HUD under `gui`; it wakes when `Wake` switches it on.
  void Build(engine::Object& gui) {
    hudObject = &Child(gui, "HUD");
    hudObject->SetLabel("HUD");
    // Has to come before the HUD component is added: on an active object it could wake while its
    // references are still empty.
    hudObject->SetActive(false);
    // `Build` never sets `audioSrc`, which the tests read, so the HUD has to pick this source up
    // from its own object.
    hudObject->AddComponent<engine::AudioSource>();
    hud = &hudObject->AddComponent<HUD>();
    HUD& h = *hud;
    h.canvasGroup = &hudObject->AddComponent<engine::CanvasGroup>();
    // The flasher and the briefing are siblings of the HUD, not children. Switching off or
    // destroying `hudObject` leaves them in place.
    engine::Object& flash = Child(gui, "Flasher");
    auto& flashImage = flash.AddComponent<engine::Image>();
    auto& flasher = flash.AddComponent<Flasher>();
    flasher.img = &flashImage;
    h.Flasher = &flasher;
    h.menuBriefing = &Child(gui, "Briefing");
    h.menuBriefing->SetActive(false);
    // The crosshair hangs under the HUD and not under `Buttons`, so hiding the buttons does not
    // hide it through the hierarchy; it has to be switched separately.
    h.crosshair = &Child(*hudObject, "crosshair");
    h.crosshair->AddComponent<engine::Image>();

    engine::Object& buttons = Child(*hudObject, "Buttons");
    h.Buttons = &buttons;
    // Buttons that differ by hand sit under one of these two parents, so showing a layout is a
    // matter of one switch. Pause, reset and hide belong to both layouts and go directly under
    // `Buttons`.
    engine::Object& right = Child(buttons, "Right_Handed");
    engine::Object& left = Child(buttons, "Left_Handed");
    h.Right_Handed = &right;
    h.Left_Handed = &left;
    h.Button_Fire = &Child(right, "Button_Fire");
    h.Button_Reload = &Child(right, "Button_Reload");
    h.Button_Reload_left = &Child(left, "Button_Reload_left");
    h.Button_Iron = &Child(right, "Button_Iron");
    h.Button_Iron_left = &Child(left, "Button_Iron_left");
    // The picture is a child of its button, so a press can shrink it without scaling the button
    // itself.
    h.Button_Reload_Image = &Child(*h.Button_Reload, "Image");
    h.Button_Reload_Image_left = &Child(*h.Button_Reload_left, "Image");
    h.Button_Iron_Image = &Child(*h.Button_Iron, "Image");
    h.Button_Iron_Image_left = &Child(*h.Button_Iron_left, "Image");
    h.Button_Boost = &Child(right, "Button_Boost");
    h.Button_Boost_left = &Child(left, "Button_Boost_left");
    h.Button_Pause = &Child(buttons, "Button_Pause");
    h.Button_Reset = &Child(buttons, "Button_Reset");
    h.Button_HideHud = &Child(buttons, "Button_HideHud");
    h.Button_Prompts = &Child(right, "Button_Prompts");
    h.Button_Prompts_left = &Child(left, "Button_Prompts_left");
    h.Informations = &Child(*hudObject, "Informations");

    // Points at the HUD's own fields, so one loop can fill the three counters and each set of
    // references stays together.
    struct CounterRefs {
      HUD::ObjectRef* counter;
      HUD::ObjectRef* mover;
      engine::Handle<engine::Text>* text;
      const char* name;
    };
    for (const CounterRefs& c : {CounterRefs{&h.Points, &h.mover_Points, &h.txt_Points, "Points"},
                                 CounterRefs{&h.Money, &h.mover_Money, &h.txt_Money, "Money"},
                                 CounterRefs{&h.Gold, &h.mover_Gold, &h.txt_Gold, "Gold"}}) {
      engine::Object& counter = Child(*hudObject, c.name);
      engine::Object& mover = Child(counter, "mover");
      // A height other than zero exposes a bounce that is measured from the origin instead of from
      // the resting place.
      mover.GetTransform().SetLocalPosition({0.0f, 400.0f, 0.0f});
      *c.counter = &counter;
      *c.mover = &mover;
      *c.text = TextChild(mover, "txt");
    }
    h.txt_mag = TextChild(right, "txt_mag");
    h.txt_mag_left = TextChild(left, "txt_mag_left");
    h.iconLowMag = &Child(right, "iconLowMag");
    h.iconLowMag_left = &Child(left, "iconLowMag_left");

    h.txt_Message1 = TextChild(*hudObject, "Message1");
    h.txt_Message2 = TextChild(*hudObject, "Message2");
    h.txt_Message3 = TextChild(*hudObject, "Message3");
    // The rects come from the texts, so the three texts must exist first.
    h.rect_Messsage1 = &h.txt_Message1->Rect();
    h.rect_Messsage2 = &h.txt_Message2->Rect();
    h.rect_Messsage3 = &h.txt_Message3->Rect();
    // Three different heights keep the slots apart, so a message that moves the wrong slot shows
    // in its position.
    h.rect_Messsage1->SetAnchoredPosition({0.0f, 200.0f});
    h.rect_Messsage2->SetAnchoredPosition({0.0f, 150.0f});
    h.rect_Messsage3->SetAnchoredPosition({0.0f, 100.0f});
    h.damageDisplay = &Child(*hudObject, "damageDisplay");

    engine::Object& timer = Child(*hudObject, "timer");
    h.timerGO = &timer;
    h.txt_Timer = TextChild(timer, "txt_Timer");
    h.txt_Timer_Low = TextChild(timer, "txt_Timer_Low");
    // The two timer texts take turns; only the normal one is on at the start.
    h.txt_Timer_Low->GetObject().SetActive(false);
  }

  void Wake() { hudObject->SetActive(true); }

  // False also when a parent is off, unlike `ActiveSelf`, which looks at the object's own switch
  // alone.
  static bool Active(const HUD::ObjectRef& o) { return o->ActiveInHierarchy(); }
};

}  // namespace game::testing
