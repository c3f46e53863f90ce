#pragma once
// The gun model classes: one component on each displayed gun model (the menu screens' models and the gun
// objects of a stage). A model shows its gun's working variant by switching the variant's sub-objects on
// and the others off, and the working level of each part kind it shows by its meshes' materials: base at
// level 0, a tintable material in the level's colour at levels 1 to 6 (1 green, 2 white, 3 blue, 4 purple,
// 5 orange, 6 red), gold at level 7. It reads globalVar.partUpgradeLevelsUnsaved, never the saved levels,
// so a menu previews a level by writing it there and calling ChangeAttachments. The classes share one
// mechanism, GunModel, and differ only in their tables (gun_model_tables.h).
//
//   game::gun_m4& model = object.AddComponent<game::gun_m4>();
//   model.materials = m4Looks;  // every material its table names
//   model.color_green = ...;    // the seven level colours
//   globalVar.partUpgradeLevelsUnsaved.At(PartUpgradeTypes::VARIANT)[5] = 2;
//   model.ChangeAttachments();
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "game/guns/bullet_change.h"
#include "game/guns/gun_model_tables.h"

namespace engine {
struct Material;
}

namespace game {

// A model's materials by name: every name its table gives.
using GunModelMaterials = std::map<std::string, std::shared_ptr<engine::Material>, std::less<>>;

// The dressing shared by every gun model class.
class GunModel : public engine::Component {
 public:
  bool isGunMenu = false;                     // the model stands on a menu screen
  engine::Handle<BulletChange> bulletChange;  // the menu's bullet display, if the model has one
  engine::Color color_green{0, 0, 0, 0}, color_white{0, 0, 0, 0}, color_blue{0, 0, 0, 0},
      color_purple{0, 0, 0, 0}, color_orange{0, 0, 0, 0}, color_red{0, 0, 0, 0}, color_grey{0, 0, 0, 0};
  GunModelMaterials materials;  // the base, tintable and level-7 looks its table names

  void OnEnable() override;  // the first time: the start steps of the table

  // Dresses the whole model from the working levels of its gun: variant objects, then each part kind.
  void ChangeAttachments();
  // The upper or the lower skin of the model's gun, with its tint when the tint flag is set.
  void ChangeSkinUpper();
  void ChangeSkinLower();

  // The gun number whose working levels and skins the model reads.
  int GunNumber() const { return table_->gunNum; }
  const GunModelTable& Table() const { return *table_; }

 protected:
  explicit GunModel(const GunModelTable& table) : table_(&table) {}
  // Whether the model stands on a menu (the hunter keeps this in a field of its own).
  virtual bool MenuModel() const { return isGunMenu; }
  // The m590's shell display around its bullets.
  virtual void BeforeBullets() {}
  virtual void AfterBullets(int /*variant*/) {}

  engine::Color color{0, 0, 0, 0};  // the working colour; kept between parts and between calls
  bool changeMaterial = false;      // whether the part being dressed takes its tintable material

  std::shared_ptr<engine::Material> Look(std::string_view name) const;  // a logged error when missing
  engine::Object* Part(std::string_view name) const;                    // ... the same for objects
  int Level(PartUpgradeTypes kind) const;
  void PickLevelColor(int level);  // levels 1 to 6; 0 gives grey

 private:
  void SetVariantObjects(int variant);
  void DressKind(PartUpgradeTypes kind, int variant);
  void DressBullets(int variant);
  void DressRow(const PartLookRow& row, int level);
  void ApplySkin(bool upper);

  const GunModelTable* table_;
  bool started_ = false;
};

class gun_usp final : public GunModel {
 public:
  gun_usp() : GunModel(kGunUspTable) {}
};

class gun_m590 final : public GunModel {
 public:
  gun_m590() : GunModel(kGunM590Table) {}
  engine::ObjectHandle part_shot;                      // the shell of the menu's shell display
  std::vector<engine::ObjectHandle> part_shotPellets;  // its pellets, at least as many as the most pellets

 protected:
  void BeforeBullets() override;
  void AfterBullets(int variant) override;
};

class gun_micro final : public GunModel {
 public:
  gun_micro() : GunModel(kGunMicroTable) {}
};

class gun_hunter final : public GunModel {
 public:
  gun_hunter() : GunModel(kGunHunterTable) {}
  bool isGunInMenu = false;  // the hunter's menu flag: only then are its bullets and display dressed

 protected:
  bool MenuModel() const override { return isGunInMenu; }
};

class gun_glock final : public GunModel {
 public:
  gun_glock() : GunModel(kGunGlockTable) {}
};

class gun_m4 final : public GunModel {
 public:
  gun_m4() : GunModel(kGunM4Table) {}
};

class gun_cx9 final : public GunModel {
 public:
  gun_cx9() : GunModel(kGunCx9Table) {}
};

class gun_m14 final : public GunModel {
 public:
  gun_m14() : GunModel(kGunM14Table) {}
};

class gun_mp5 final : public GunModel {
 public:
  gun_mp5() : GunModel(kGunMp5Table) {}
  void ChangeSkin() {}  // the mp5 shows no skins
};

// The colt's model: no parts to dress and no skins; it never changes.
class gun_colt final : public engine::Component {};

// Adds the model class of gun `gunNum` (0 usp ... 9 colt) to `object`. Null for the colt, whose class
// dresses nothing, and for a number outside the ten (a logged error).
GunModel* AddGunModel(engine::Object& object, int gunNum);
// Marks a model as standing on a menu, where it dresses its bullet display (the hunter's own flag included).
void SetMenuModel(GunModel& model, bool menu);

}  // namespace game
