#pragma once
// The interface's icons, drawn in code from distance-field shapes and painted anti-aliased into white
// bitmaps with grey shading, so one icon takes any colour through its image's tint and stays crisp.
//
//   image.sprite = IconSprite(Icon::GoldCoin);
//   image.color = theme::colour::kGold;
#include <memory>
#include <string_view>

#include "engine/ui/sprite.h"

namespace content {

enum class Icon {
  Pause,
  Play,
  Close,
  Back,
  Check,
  Star,
  StarEmpty,
  Lock,
  Gear,
  Cash,
  GoldCoin,
  Shard,
  Reload,
  Crosshair,
  Fire,
  Boost,
  Energy,
  Chest,
  MapPin,
  Arrow,
  Plus,
  Video,
  Gun,
  GoldBar,
  Sight,
  Infinity,
  Count
};

// Pixels on a side of every painted icon: big enough to stay sharp on a 4K screen's largest button.
inline constexpr int kIconPixels = 128;

// The icon's sprite, painted on first use and shared after.
std::shared_ptr<engine::Sprite> IconSprite(Icon icon);
// Paints an icon into a square bitmap of `pixels` on a side: white-to-grey shades, coverage as alpha.
engine::Bitmap PaintIcon(Icon icon, int pixels = kIconPixels);
// The icon's name, for logs and contact sheets.
std::string_view IconName(Icon icon);

}  // namespace content
