#pragma once
// The usp customisation screen: the categories of the usp's skins and parts, a close view of the chosen
// category with its items, and an answer to a choice (a sound, a camera punch and the model dressed again
// from its saved levels, so that a choice changes no state).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Object;
class Text;
}  // namespace engine

namespace game {

class GunModel;

class customize_usp : public engine::Component {
 public:
  static constexpr int kItemButtons = 11;  // the most items a category lists
  static constexpr int kSpots = 5;         // camera spots: skins, sight, barrel, trigger, light
  static constexpr float kPunchFov = 5.0f;
  static constexpr float kPunchSeconds = 0.2f;
  static constexpr float kMoveSeconds = 0.1f;

  engine::Handle<engine::Camera> cam;
  engine::Handle<GunModel> gun;  // the usp's model
  engine::Handle<engine::Object> Category, Item;
  engine::Handle<engine::Text> txt_Title;
  std::array<engine::Handle<engine::Object>, kSpots> cameraPositions;
  std::vector<engine::Handle<engine::Object>> itemButtons, itemLocks;
  std::shared_ptr<engine::AudioClip> sfx_spray, sfx_screw;
  // Item counts of each category; only their lengths are read.
  std::vector<int> lock_Skin1 = std::vector<int>(11), lock_Skin2 = std::vector<int>(11),
                   lock_Skin3 = std::vector<int>(11), lock_Sight = std::vector<int>(8),
                   lock_Barrel = std::vector<int>(3), lock_Trigger = std::vector<int>(3),
                   lock_Light = std::vector<int>(3);

  std::string category;  // "skin1" ... "light"
  float camFov = 60.0f;  // the camera's when the screen starts

  void OnStart() override;

  void Skin1();
  void Skin2();
  void Skin3();
  void Sight();
  void Barrel();
  void Trigger();
  void Light();
  void CategoryMenu();       // back to the list of categories
  void ChangePart(int num);  // an item is chosen
  void ChangeSkin1(int num);
  void ChangeSkin2(int num);
  void ChangeSkin3(int num);
  void ChangeSight(int num);
  void ChangeBarrel(int num);
  void ChangeTrigger(int num);
  void ChangeLight(int num);
  void ChangeAttachments();  // the camera punch

 private:
  void Open(const char* name, const std::vector<int>& items, bool punch);
  void ChangeCategory();
  void MoveCamera(int spot);
  void Dress(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Handle<engine::AudioSource> source_;
};

}  // namespace game
