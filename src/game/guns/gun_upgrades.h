#pragma once
// A gun's statistics from its part levels. Nothing stores them: they are the field-by-field sum of one table
// row per part kind at the level that part has, recomputed whenever a caller needs them.
#include <cstdint>

namespace game {

// The statistics the stage gun plays with.
class GunUpgradeStatsCode {
 public:
  GunUpgradeStatsCode() = default;
  GunUpgradeStatsCode(float power, float damage, float accuracy, float fireRate, float recoil,
                      float reloadSpeed, int32_t magCap, int32_t shotNum, float weight, float bulletRadius,
                      float stability, int32_t bulletSpeed);

  float Power() const { return power_; }                // force of a hit
  float Damage() const { return damage_; }              // damage of a hit
  int32_t BulletSpeed() const { return bulletSpeed_; }  // projectile speed, units per second
  float Accuracy() const { return accuracy_; }          // half-width of the spread; larger is wilder
  float BulletRadius() const { return bulletRadius_; }  // swept-sphere radius in boss stages
  float FireRate() const { return fireRate_; }          // seconds between shots; smaller is faster
  float Recoil() const { return recoil_; }              // view kick per shot, degrees
  float ReloadSpeed() const { return reloadSpeed_; }    // animation speed of reloads and actions
  float Weight() const { return weight_; }              // aiming sway weight
  float Stability() const { return stability_; }        // scope steadiness
  int32_t MagCap() const { return magCap_; }            // rounds in a full magazine
  int32_t ShotNum() const { return shotNum_; }          // pellets per shot

  friend bool operator==(const GunUpgradeStatsCode&, const GunUpgradeStatsCode&) = default;

 private:
  float power_ = 0, damage_ = 0;
  int32_t bulletSpeed_ = 0;
  float accuracy_ = 0, bulletRadius_ = 0, fireRate_ = 0, recoil_ = 0, reloadSpeed_ = 0, weight_ = 0,
        stability_ = 0;
  int32_t magCap_ = 0, shotNum_ = 0;
};

// The statistics the upgrade screen's bars show. FireRate here is shots per second: larger is faster.
class GunUpgradeStatsVisual {
 public:
  GunUpgradeStatsVisual() = default;
  GunUpgradeStatsVisual(float power, float damage, float accuracy, float fireRate, float recoil,
                        float reloadSpeed, int32_t magCap, int32_t shotNum, float weight, int32_t stability,
                        int32_t bulletSpeed);

  float Power() const { return power_; }
  float Damage() const { return damage_; }
  float BulletSpeed() const { return bulletSpeed_; }
  float Accuracy() const { return accuracy_; }
  float FireRate() const { return fireRate_; }
  float Recoil() const { return recoil_; }
  float ReloadSpeed() const { return reloadSpeed_; }
  float Weight() const { return weight_; }
  float Stability() const { return stability_; }
  int32_t MagCap() const { return magCap_; }
  int32_t ShotNum() const { return shotNum_; }

  friend bool operator==(const GunUpgradeStatsVisual&, const GunUpgradeStatsVisual&) = default;

 private:
  float power_ = 0, damage_ = 0, bulletSpeed_ = 0, accuracy_ = 0, fireRate_ = 0, recoil_ = 0,
        reloadSpeed_ = 0, weight_ = 0, stability_ = 0;
  int32_t magCap_ = 0, shotNum_ = 0;
};

// Computes the play statistics of the current gun (globalVar.gunNum) once, when it is made; make a new one
// for fresh numbers.
class GunUpgradesCode {
 public:
  GunUpgradesCode();  // runs SetGunUpgradeStats

  const GunUpgradeStatsCode& gunUpgradeStatsCode() const { return stats_; }
  void gunUpgradeStatsCode(const GunUpgradeStatsCode& stats) { stats_ = stats; }

  // The record at the current gun's working part levels.
  void SetGunUpgradeStats();
  // The record of the current gun at the given levels.
  void GetGunUpgradeStats(int bulletLevel, int magazineLevel, int barrelLevel, int triggerLevel,
                          int componentsLevel, int shotNumLevel, int stockLevel, int weightLevel,
                          int actionLevel, int variantLevel);

 private:
  GunUpgradeStatsCode stats_;
};

// Computes the displayed statistics of the current gun on request.
class GunUpgradesVisual {
 public:
  const GunUpgradeStatsVisual& gunUpgradeStatsVisual() const { return stats_; }
  void gunUpgradeStatsVisual(const GunUpgradeStatsVisual& stats) { stats_ = stats; }

  // The record at the current gun's working part levels.
  void SetGunUpgradeVisual();
  // The record at the given levels (the upgrade screen's preview of one part at another level).
  void SetGunUpgradeVisualCustom(int bulletLevel, int magazineLevel, int barrelLevel, int triggerLevel,
                                 int componentsLevel, int shotNumLevel, int stockLevel, int weightLevel,
                                 int actionLevel, int variantLevel);
  void GetGunUpgradeStats(int bulletLevel, int magazineLevel, int barrelLevel, int triggerLevel,
                          int componentsLevel, int shotNumLevel, int stockLevel, int weightLevel,
                          int actionLevel, int variantLevel);

 private:
  GunUpgradeStatsVisual stats_;
};

}  // namespace game
