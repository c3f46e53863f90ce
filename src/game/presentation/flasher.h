#pragma once
// Flasher: the one full-screen image of a stage (label "Flasher") and the four ways it flashes: an
// explosion, a destroyed enemy, the boost tint going on and the boost tint going off.
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"

namespace game {

class Flasher : public engine::Component {
 public:
  engine::Handle<engine::Image> img;            // the full-screen image; enabled only while a flash shows
  engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};  // explosions; the plates read it for their own flashes
  engine::Color red{1.0f, 0.15f, 0.1f, 1.0f};   // the boost tint; the plates read it too
  engine::Color blue{0.2f, 0.5f, 1.0f, 1.0f};   // the flash that clears the boost tint
  engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};  // a destroyed enemy

  void Flash_Explosion();  // white from 0.8 to clear in 0.3 s, then the image is disabled
  void Flash_DummyKill();  // black from 0.5 to clear in 0.25 s, then the image is disabled
  void Flash_BoostOn();    // red from full to 0.6 in 0.6 s; the tint stays for the whole boost
  void Flash_BoostOff();   // blue from full to clear in 0.3 s; replaces the boost tint
  void hideImage();        // disables the image

 private:
  // One row of the flash table: what colour, from what alpha to what, how and whether it ends hidden.
  struct FlashStyle;
  void Flash(const FlashStyle& style);
};

}  // namespace game
