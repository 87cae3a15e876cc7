#pragma once
// A scene object: name, tag, layer, active flag, a Transform and its components.
//
// Objects are created by scene builders, template builders and Runtime::createObject;
// they are destroyed only by the runtime (at the frame's removal point or when
// their scene unloads). Hold them across frames through Ref<SceneObject>.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Runtime;

class SceneObject {
 public:
  SceneObject(Runtime& runtime, std::string name, std::uint64_t id);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  /// Collision / render layer, 0 … 31.
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every parent active.
  bool activeInHierarchy() const;
  /// Activating runs onCreate (first time only) and onActivate on the components of
  /// every object that becomes active; deactivating runs onDeactivate.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const;
  /// Child object by name (inactive ones too), or "a/b" path.
  SceneObject* findChild(std::string_view path) const;

  /// Adds a component. On a live active object its onCreate and onActivate run at once.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned), hookMaskOf<T>());
    return ref;
  }

  /// First component of type T on this object, or null. The answer is kept per type until
  /// the next component is added (components leave only with their object), so a lookup
  /// repeated every frame casts nothing.
  template <class T>
  T* get() const {
    const std::type_info& type = typeid(T);
    // By address: one type's type_info is one object (per library), and comparing the
    // objects themselves would compare type names.
    for (const TypeHit& h : typeHits_)
      if (h.type == &type) return static_cast<T*>(h.found);
    T* found = nullptr;
    for (const auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    typeHits_.push_back({&type, found});
    return found;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    forEach<T>([&out](T& t) { out.push_back(&t); });
    return out;
  }
  /// `f(T&)` for every component of type T on this object, in order, without building a
  /// list (for lookups done every frame); none at all costs one cached get<T>().
  template <class T, class F>
  void forEach(F&& f) const {
    if (!get<T>()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
  }
  /// First T on this object or below it, depth first.
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = get<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->object().template getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  /// First T on this object or one of its parents.
  template <class T>
  T* getInParent() const {
    for (const SceneObject* o = this; o; o = o->parent())
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// A removal was requested and is due (a delayed removal counts once its time has come).
  bool markedForRemoval() const;
  bool keptAcrossLoads() const;
  Runtime& runtime() const { return *runtime_; }
  std::uint64_t id() const { return id_; }
  const Lifetime& lifetime() const { return lifetime_; }

  /// Called by Transform when the parent changed (activation may change with it);
  /// `formerRoot` is the root of the object's tree before the change.
  void hierarchyChanged(const SceneObject& formerRoot);

 private:
  friend class Runtime;
  friend class Component;
  void attach(std::unique_ptr<Component> c, std::uint8_t hooks);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* c : transform_.children()) c->object().template collect<T>(out, includeInactive);
  }

  struct TypeHit {
    const std::type_info* type;
    void* found;  // the T* get<T>() answered, or null
  };

  Runtime* runtime_;
  mutable std::vector<TypeHit> typeHits_;  // get<T>() answers since the last attach
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool lastActiveInHierarchy_ = false;  // what the components were last told
  bool underConstruction_ = false;      // built by a scene or template; hooks still pending
  bool dying_ = false;                  // in the batch being destroyed
  double removalDue_ = -1.0;            // game time of a requested removal, or -1
  std::uint64_t id_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Lifetime lifetime_;
};

}  // namespace engine
