#pragma once
// The bases of the long-lived managers. A manager type T derives from GenericSingletonPersistent<T>: the
// first copy to be created becomes T's one instance and survives every scene switch; later copies are
// removed at creation. GenericSingleton<T> finds or makes its instance on first access.
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace game {

template <class T>
class GenericSingletonPersistent : public engine::Component {
 public:
  // The live manager of type T; following it when there is none is a logged error of that callback.
  static engine::Handle<T> Instance() { return instance_; }

  // The creation step. A manager with a creation step of its own runs this one from it.
  void OnCreate() override {
    if (instance_) {
      engine::Destroy(GetObject());
      return;
    }
    instance_ = engine::Handle<T>(static_cast<T*>(this));
    GetObject().MakePersistent();
  }

 private:
  static inline engine::Handle<T> instance_;
};

template <class T>
class GenericSingleton : public engine::Component {
 public:
  // The held instance; else the first T in the loaded scenes; else a new hidden object that carries one.
  static T& Instance() {
    if (T* held = instance_.Get()) return *held;
    const std::vector<T*> found = engine::FindAllOfType<T>(/*includeInactive=*/true);
    if (found.size() > 1)
      engine::LogError("There is more than one " + engine::TypeOf<T>().name + " in the scene.");
    T* instance = found.empty() ? nullptr : found.front();
    if (!instance) {
      engine::Object& holder = engine::Object::Create(engine::TypeOf<T>().name);
      holder.SetHidden(true);
      instance = &holder.AddComponent<T>();
    }
    instance_ = engine::Handle<T>(instance);
    return *instance;
  }

 private:
  static inline engine::Handle<T> instance_;
};

}  // namespace game
