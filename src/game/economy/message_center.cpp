/*
 * Raises the game's notices by switching scene objects on and animating them with tweens. A popup
 * plays its sound, starts slightly off its full size, eases to it and then stays until a close
 * method hides it. The banner is the one notice that ends by itself: isMessageDropdownActive keeps
 * it to one request at a time, and later requests wait in routines that call back into
 * MessageDropdown. OnStart has to run before the first banner, because it records the resting
 * place that both slides are measured from.
 */
#include "game/economy/message_center.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/economy/screen_place.h"
#include "game/economy/store_link.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

void MessageCenter::OnStart() {
  audioSrc = GetObject().GetComponent<engine::AudioSource>();
  // Taken before any slide has moved the banner; read during a slide, the place would include part
  // of the offset.
  if (Dropdown) DropdownPos = PlaceOf(*Dropdown);
  if (Simple) Simple->SetActive(false);
  if (Gold) Gold->SetActive(false);
  if (Button_FreeMoney) Button_FreeMoney->SetActive(false);
}

void MessageCenter::PlaySound(const Clip& clip) {
  // Without a source or a clip the notice still shows, just silently.
  if (engine::AudioSource* src = audioSrc.Get(); src && clip) src->PlayOneShot(clip);
}

void MessageCenter::MessageSimple(std::string_view str) {
  PlaySound(sfx_message);
  Simple->SetActive(true);
  txt_simple->text = std::string(str);
  // A pop still running from the previous message would go on driving the same scale, so it is
  // stopped by its id first.
  Tween::Kill("rect_simpleShrink");
  engine::Transform& rect = rect_simple->GetTransform();
  rect.SetLocalScale(Vec3(kSimplePopScale));
  Tween::Scale(rect, 1.0f, kSimplePopSeconds).SetEase(Ease::OutCirc).SetId("rect_simpleShrink").SetRealTime();
}

void MessageCenter::CloseSimple() {
  Simple->SetActive(false);
  txt_simple->text.clear();
}

void MessageCenter::MessageDropdown(std::string title, std::string body, MessageType messageType) {
  // Waiting requests keep no order. At normal speed, with a banner raised at 0 s, a request at 0.5
  // s retries at 3.5 s, finds it busy and waits until 6.5 s, while one made at 1.5 s retries at
  // 4.5 s and goes first.
  if (isMessageDropdownActive) {
    StartRoutine(MessageDropdownWait(std::move(title), std::move(body), kDropdownRetrySeconds, messageType));
    return;
  }
  PlaySound(messageType == MessageType::ACHIEVEMENT ? sfx_achievement : sfx_message);
  isMessageDropdownActive = true;
  txt_dropdown_title->text = std::move(title);
  txt_dropdown_body->text = std::move(body);

  Tween::Kill("dropdownPopin");
  engine::Object& banner = *Dropdown;
  // With a resting x of 200 the banner starts from and leaves to x = -700.
  const Vec3 away = DropdownPos - Vec3(kDropdownOffset, 0.0f, 0.0f);
  SetPlace(banner, away);
  banner.SetActive(true);
  MovePlace(banner, DropdownPos, kDropdownInSeconds)
      .SetEase(Ease::OutCirc)
      .SetId("dropdownPopin")
      .SetRealTime();
  // The completion runs seconds later, so it holds a handle it can test rather than a bare this.
  engine::Handle<MessageCenter> self(this);
  // Queued at once with a delay instead of being chained to the slide-in: in by 0.5 s, at rest
  // until 3 s, gone at 4 s, when the flag frees the banner.
  MovePlace(banner, away, kDropdownOutSeconds)
      .SetEase(Ease::InCirc)
      .SetDelay(kDropdownStaySeconds)
      .SetRealTime()
      .OnComplete([self] {
        if (!self) return;
        self->isMessageDropdownActive = false;
        if (self->Dropdown) self->Dropdown->SetActive(false);
      });
}

engine::Routine MessageCenter::MessageDropdownWait(std::string title, std::string body, float delay,
                                                   MessageType messageType) {
  co_await engine::WaitSeconds{delay};
  // Passes the busy check again, so a request may wait several rounds.
  MessageDropdown(std::move(title), std::move(body), messageType);
}

// The popups scale flat, keeping a depth scale of 1: a zero depth would leave their rectangles without an
// inverse, and touches could not find their buttons.
void MessageCenter::PopUp(engine::Handle<engine::Object> popup, engine::Handle<engine::UiRect> rect,
                          const char* tweenId, bool killFirst) {
  if (killFirst) Tween::Kill(tweenId);
  engine::Transform& t = rect->GetTransform();
  // The start scale is set before the popup is switched on, so it does not appear at its old size
  // first.
  t.SetLocalScale(Vec3(kPopupStartScale, kPopupStartScale, 1.0f));
  popup->SetActive(true);
  Tween::Scale(t, Vec3(1.0f), kPopupSeconds).SetEase(Ease::OutBack).SetId(tweenId).SetRealTime();
}

void MessageCenter::MessageGold() {
  engine::Log("MSG GOLD");
  PlaySound(sfx_message);
  PopUp(Gold, rect_gold, "goldScale", true);
}

void MessageCenter::MessageShards() {
  PlaySound(sfx_message);
  PopUp(Shards, rect_shards, "shardsScale", true);
}

void MessageCenter::MessageMoney() {
  PlaySound(sfx_message);
  const bool giftLeft = !globalVar.isMoneyCollected_Instagram || !globalVar.isMoneyCollected_Quillane ||
                        !globalVar.isMoneyCollected_Dravik;
  if (giftLeft && Button_FreeMoney) Button_FreeMoney->SetActive(true);
  PopUp(Money, rect_money, "moneyScale", true);
}

void MessageCenter::MessageKeycardUnlocked() {
  PlaySound(sfx_message);
  const std::shared_ptr<engine::Sprite> cards[] = {sprite_keycard1, sprite_keycard2, sprite_keycard3};
  // Card numbers count from 1: number 2 takes cards[1], the advanced card. Any other number leaves
  // the picture as it was.
  if (globalVar.NewKeycardNum >= 1 && globalVar.NewKeycardNum <= 3)
    image_Keycard->sprite = cards[globalVar.NewKeycardNum - 1];
  engine::Transform& t = Message_Keycards->GetTransform();
  t.SetLocalScale(Vec3(kPopupStartScale, kPopupStartScale, 1.0f));
  Message_Keycards->SetActive(true);
  // The cash popup's id, without a kill first: the two never show together.
  Tween::Scale(t, Vec3(1.0f), kPopupSeconds).SetEase(Ease::OutBack).SetId("moneyScale").SetRealTime();
}

void MessageCenter::CloseGold() { Gold->SetActive(false); }
void MessageCenter::CloseShards() { Shards->SetActive(false); }
void MessageCenter::CloseMoney() { Money->SetActive(false); }
void MessageCenter::CloseKeycards() { Message_Keycards->SetActive(false); }

void MessageCenter::Button_Gold() {
  // The popup would outlive the scene switch and cover the store, so it is closed first.
  CloseGold();
  StoreLink::Open(StoreTab::Gold);
}

void MessageCenter::Button_Shards() {
  CloseShards();
  StoreLink::Open(StoreTab::Skins);
}

void MessageCenter::Button_Money() {
  CloseMoney();
  StoreLink::Open(StoreTab::Cash);
}

void MessageCenter::Celebrate(const std::string& state) { anim->Play(state, 0, 0.0f); }

void MessageCenter::Juice_Master() { Celebrate(anim_juice_master); }
void MessageCenter::Juice_Pass() { Celebrate(anim_juice_pass); }
void MessageCenter::Juice_NewSector() { Celebrate(anim_newsector); }
void MessageCenter::Juice_NewGun() { Celebrate(anim_newgun); }
void MessageCenter::Juice_NewSkin() { Celebrate(anim_newskin); }
void MessageCenter::Juice_NewKeycard() { Celebrate(anim_newkeycard); }
void MessageCenter::Juice_ChallengeComplete() { Celebrate(anim_challengecomplete); }

}  // namespace game
