#pragma once
// Gold prices of gun variants and of the guns that can be bought outright. The m14, mp5 and colt cannot
// be bought; the colt has no variants for sale.
#include <array>
#include <cstdint>

namespace game {

struct globalPrice {
  static constexpr int32_t price_gold_usp_jackal = 15;          // usp, variant 1, jackal
  static constexpr int32_t price_gold_usp_thunder = 45;         // usp, variant 2, thunder
  static constexpr int32_t price_gold_m590_rocker = 30;         // m590, variant 1, rocker
  static constexpr int32_t price_gold_m590_viking = 60;         // m590, variant 2, viking
  static constexpr int32_t price_gold_micro_viper = 35;         // micro, variant 1, viper
  static constexpr int32_t price_gold_micro_hellfire = 65;      // micro, variant 2, hellfire
  static constexpr int32_t price_gold_hunter_quillane = 35;     // hunter, variant 1, quillane
  static constexpr int32_t price_gold_hunter_rattlesnake = 60;  // hunter, variant 2, rattlesnake
  static constexpr int32_t price_gold_glock_alpine = 35;        // glock, variant 1, alpine
  static constexpr int32_t price_gold_glock_boss = 65;          // glock, variant 2, boss
  static constexpr int32_t price_gold_m4_warthog = 40;          // m4, variant 1, warthog
  static constexpr int32_t price_gold_m4_fallenking = 70;       // m4, variant 2, fallenking
  static constexpr int32_t price_gold_m14_reaper = 40;          // m14, variant 1, reaper
  static constexpr int32_t price_gold_m14_pharaoh = 70;         // m14, variant 2, pharaoh
  static constexpr int32_t price_gold_cx9_amazon = 35;          // cx9, variant 1, amazon
  static constexpr int32_t price_gold_cx9_junglecat = 65;       // cx9, variant 2, junglecat
  static constexpr int32_t price_gold_mp5_badger = 40;          // mp5, variant 1, badger
  static constexpr int32_t price_gold_mp5_madness = 70;         // mp5, variant 2, madness
  static constexpr int32_t price_gold_gun_usp = 3;              // usp, the gun
  static constexpr int32_t price_gold_gun_m590 = 6;             // m590, the gun
  static constexpr int32_t price_gold_gun_micro = 10;           // micro, the gun
  static constexpr int32_t price_gold_gun_hunter = 30;          // hunter, the gun
  static constexpr int32_t price_gold_gun_glock = 40;           // glock, the gun
  static constexpr int32_t price_gold_gun_m4 = 50;              // m4, the gun
  static constexpr int32_t price_gold_gun_cx9 = 60;             // cx9, the gun

  // The seven gun prices by gun number 0 to 6.
  static constexpr std::array<int32_t, 7> price_gold_guns = {
      price_gold_gun_usp,   price_gold_gun_m590, price_gold_gun_micro, price_gold_gun_hunter,
      price_gold_gun_glock, price_gold_gun_m4,   price_gold_gun_cx9,
  };
};

}  // namespace game
