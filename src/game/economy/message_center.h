#pragma once
// MessageCenter: the long-lived notice service of the boot scene. It shows a one-line popup, a title and
// body banner that slides in from the left, the three shortage popups whose buttons lead to the store
// screen, the keycard-won popup and the celebration animations. Its popups live in the boot scene, so a
// notice raised just before a scene switch stays on screen across it. Every animation runs on real time,
// so notices play normally while a stage is paused or in slow motion; only a waiting banner's retry
// counts game time.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "game/core/generic_singleton.h"
#include "game/data/enumerations.h"

namespace engine {
class Animator;
class Image;
class Object;
class Sprite;
class Text;
class UiRect;
}  // namespace engine

namespace game {

class MessageCenter final : public GenericSingletonPersistent<MessageCenter> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr float kSimplePopScale = 1.2f;  // the one-line popup pops in from this scale
  static constexpr float kSimplePopSeconds = 0.3f;
  static constexpr float kDropdownOffset = 900.0f;  // the banner waits this far left of its place
  static constexpr float kDropdownInSeconds = 0.5f;
  static constexpr float kDropdownStaySeconds = 3.0f;  // from the request to the start of the slide-out
  static constexpr float kDropdownOutSeconds = 1.0f;
  static constexpr float kDropdownRetrySeconds = 3.0f;  // game time between tries of a waiting banner
  static constexpr float kPopupStartScale = 0.9f;       // shortage and keycard popups pop from here
  static constexpr float kPopupSeconds = 0.35f;

  // ---- scene fields (the boot scene sets them) ----
  engine::Handle<engine::Object> Simple;       // the one-line popup; hidden at start
  engine::Handle<engine::Text> txt_simple;     // its text
  engine::Handle<engine::UiRect> rect_simple;  // the part of it that pops
  engine::Handle<engine::Object> Dropdown;     // the sliding banner
  engine::Vec3 DropdownPos{0.0f};              // the banner's resting place (screen_place.h), taken at start
  engine::Handle<engine::Text> txt_dropdown_title;  // the banner's title
  engine::Handle<engine::Text> txt_dropdown_body;   // the banner's body
  engine::Handle<engine::Object> Gold;              // the not-enough-gold popup; hidden at start
  engine::Handle<engine::UiRect> rect_gold;         // its popping part
  engine::Handle<engine::Object> Shards;            // the not-enough-shards popup
  engine::Handle<engine::UiRect> rect_shards;       // its popping part
  engine::Handle<engine::Object> Money;             // the not-enough-cash popup
  engine::Handle<engine::UiRect> rect_money;        // its popping part
  engine::Handle<engine::Object> Button_FreeMoney;  // the free-cash button of the cash popup; hidden at start
  engine::Handle<engine::Object> Message_Keycards;  // the keycard-won popup
  engine::Handle<engine::Image> image_Keycard;      // the card picture in it
  std::shared_ptr<engine::Sprite> sprite_keycard1;  // basic card
  std::shared_ptr<engine::Sprite> sprite_keycard2;  // advanced card
  std::shared_ptr<engine::Sprite> sprite_keycard3;  // all-access card
  Clip sfx_message;                                 // the notice sound
  Clip sfx_achievement;                             // the achievement banner's sound
  engine::Handle<engine::AudioSource> audioSrc;     // taken from the message centre's own object at start
  engine::Handle<engine::Animator> anim;            // plays the celebration states
  std::string anim_juice_master = "juice_master";
  std::string anim_juice_pass = "juice_pass";
  std::string anim_newsector = "juice_newsector";
  std::string anim_newgun = "juice_newgun";
  std::string anim_newskin = "juice_newskin";
  std::string anim_newkeycard = "juice_newkeycard";
  std::string anim_challengecomplete = "juice_challengecomplete";

  bool isMessageDropdownActive = false;  // a banner is sliding in, on screen or sliding out

  void OnStart() override;

  // One-line popup; a second call replaces the text and restarts the pop. It stays until CloseSimple.
  void MessageSimple(std::string_view str);
  void CloseSimple();  // hides the popup and empties its text
  // The banner, on screen for 4 s of real time; while one is busy the request retries every 3 s.
  void MessageDropdown(std::string title, std::string body, MessageType messageType);
  // Waits `delay` seconds of game time, then MessageDropdown.
  engine::Routine MessageDropdownWait(std::string title, std::string body, float delay,
                                      MessageType messageType);
  void MessageGold();             // not-enough-gold popup
  void MessageShards();           // not-enough-shards popup
  void MessageMoney();            // not-enough-cash popup, with the free-cash button while a gift is left
  void MessageKeycardUnlocked();  // the keycard-won popup with the card of globalVar.NewKeycardNum
  void CloseGold();
  void CloseShards();
  void CloseMoney();
  void CloseKeycards();
  void Button_Gold();    // closes the gold popup and opens the store on its gold tab
  void Button_Shards();  // closes the shards popup and opens the store on its skins tab
  void Button_Money();   // closes the cash popup and opens the store on its cash tab

  // Celebrations: each plays its state from the start on layer 0.
  void Juice_Master();
  void Juice_Pass();
  void Juice_NewSector();
  void Juice_NewGun();
  void Juice_NewSkin();
  void Juice_NewKeycard();
  void Juice_ChallengeComplete();

 private:
  void PlaySound(const Clip& clip);
  void PopUp(engine::Handle<engine::Object> popup, engine::Handle<engine::UiRect> rect, const char* tweenId,
             bool killFirst);
  void Celebrate(const std::string& state);
};

}  // namespace game
