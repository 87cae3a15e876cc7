#pragma once
// The running world: the objects of the current scene and those kept across
// loads, the frame loop, routines, and the platform services.
//
// Order inside one frame (frame(dt)):
//   1. Input is sampled (pressed / released edges hold for this whole frame).
//   2. onFirstFrame of components that became live since the last frame, in creation order.
//   3. Physics steps: while the accumulator holds a fixed step (0.02 s): onPhysicsStep on
//      every live component, one physics step, then that step's contact callbacks.
//   4. onFrame on every live component.
//   5. Routines and delayed calls that are due.
//   6. Animation controllers advance; state-behaviour hooks run.
//   7. Removals that are due take place (onDeactivate, onRemove, routines cancelled).
//   8. A requested scene load happens.
//   9. The frame is drawn (nothing is drawn headless).
//
// Creation: a scene's objects are all built first, then onCreate runs for every active
// object in build order, then onActivate. A spawned copy runs its hooks inside spawn().
// An object built inactive runs onCreate when it is first activated.
//
// There is one runtime per process at a time (Runtime::current()).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Service.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"

namespace engine {

struct RuntimeOptions {
  std::uint64_t seed = 1;
  /// Settings backend; a memory store when null.
  std::unique_ptr<SettingsStore> store;
  /// Input backend; a scripted backend when null.
  std::unique_ptr<InputBackend> inputBackend;
  /// Scenes; the runtime keeps its own copy.
  SceneRegistry scenes;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static Runtime* currentOrNull();

  // Services.
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  /// Frames per second a windowed run paces itself to (0 or less: as fast as vsync allows);
  /// headless runs keep their fixed frame step. It stays set across scene loads.
  int targetFrameRate() const { return time_.targetFrameRate; }
  void setTargetFrameRate(int framesPerSecond) { time_.targetFrameRate = framesPerSecond; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  SettingsStore& store() { return *store_; }
  SceneRegistry& scenes() { return scenes_; }
  template <class T>
  T& addService(std::unique_ptr<T> service) {
    T& ref = *service;
    services_.push_back(std::move(service));
    serviceHits_.clear();
    return ref;
  }
  /// Whether a service draws the scene (false headless).
  bool drawsScene() const {
    for (const auto& s : services_)
      if (s->drawsScene()) return true;
    return false;
  }
  /// The first service of type T, or null. Components ask every frame: the answer for a
  /// type is kept until the next service is added.
  template <class T>
  T* service() const {
    const std::type_info* type = &typeid(T);
    for (const ServiceHit& h : serviceHits_)
      if (h.type == type) return static_cast<T*>(h.found);
    T* found = nullptr;
    for (const auto& s : services_)
      if ((found = dynamic_cast<T*>(s.get()))) break;
    serviceHits_.push_back({type, found});
    return found;
  }

  // Objects.
  /// A new empty object. Inside a scene or template build its hooks wait for the build's end.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  /// Builds a copy of `t` named t.name + "(Clone)" at the placement and runs its creation hooks.
  SceneObject* spawn(const Template& t, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  /// Removes `obj` and its children at the removal point of the frame `delaySeconds` of game
  /// time from now. Find no longer returns it once marked.
  void remove(SceneObject& obj, double delaySeconds = 0.0);
  /// First active object named `name` in hierarchy order (current scene, then kept objects).
  SceneObject* find(std::string_view name) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  /// First component of type T on an active object, in hierarchy order.
  template <class T>
  T* findComponent() const {
    for (const TypedComponent& c : componentsOfType<T>())
      if (c.object->activeInHierarchy() && !c.object->markedForRemoval()) return static_cast<T*>(c.component);
    return nullptr;
  }
  /// Every component of type T on active objects, in hierarchy order (per object, in
  /// attach order). Between changes of the hierarchy this reads a kept list of the T
  /// components instead of visiting every object.
  template <class T>
  std::vector<T*> findAllComponents() const {
    std::vector<T*> out;
    findAllComponents<T>(out);
    return out;
  }
  /// The same into `out` (cleared first), so that a per-frame caller can keep its buffer.
  template <class T>
  void findAllComponents(std::vector<T*>& out) const {
    out.clear();
    for (const TypedComponent& c : componentsOfType<T>())
      if (c.object->activeInHierarchy() && !c.object->markedForRemoval()) out.push_back(static_cast<T*>(c.component));
  }
  /// Keeps a root object (and its children) alive across scene loads.
  void keepAcrossLoads(SceneObject& obj);
  bool isKept(const SceneObject& obj) const;
  /// Every object, current scene first, then kept ones, each tree depth first.
  std::vector<SceneObject*> objects() const { return hierarchy(); }
  /// The same list without a copy; valid until the hierarchy next changes.
  const std::vector<SceneObject*>& hierarchy() const;
  /// Grows whenever an object or component is added or removed, an object is re-parented
  /// or kept across loads: a list built from the hierarchy holds while this is unchanged.
  /// (Activation and pending removals are not counted: filter on them when reading.)
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  /// The watched transforms (Transform::watch) moved since the last take, each once, into
  /// `out` (its old contents swapped out; the list starts afresh).
  void takeMovedWatched(std::vector<Transform*>& out);

  // Scenes.
  /// Requests a load at the end of this frame; an unknown name is logged and ignored.
  void loadScene(std::string_view name);
  /// Loads at once (start-up and tests; never from inside a hook).
  bool loadSceneNow(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  int sceneBuildIndex() const { return sceneIndex_; }
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // The loop.
  /// Runs one frame of `dt` seconds (see the order above).
  void frame(double dt);
  /// Runs frames of `dt` until `seconds` of game time have passed (tests and headless runs).
  void advance(double seconds, double dt = 1.0 / 60.0);
  /// Runs `count` frames of `dt`.
  void frames(int count, double dt = 1.0 / 60.0);

  // Routines and delayed calls (Component forwards here).
  RoutineId startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineId id);
  void stopRoutinesOf(const Component& owner);
  void callAfter(Component& owner, double seconds, std::function<void()> fn);
  void cancelCallsOf(const Component& owner);
  int runningRoutineCount() const { return static_cast<int>(routines_.size()); }

  /// Runs `fn` guarded: an exception is logged with the object's name and swallowed.
  void guarded(const SceneObject* obj, const char* hook, const std::function<void()>& fn);

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  struct RoutineSlot {
    RoutineId id;
    Routine::Handle handle;
    Component* owner;
    std::weak_ptr<char> ownerAlive;
  };
  struct DelayedCall {
    double due;
    std::uint64_t order;
    Component* owner;
    std::weak_ptr<char> ownerAlive;
    std::function<void()> fn;
  };

  // One component of a type, as the kept per-type lists hold it.
  struct TypedComponent {
    SceneObject* object;
    void* component;  // the T*, as dynamic_cast gave it
  };
  struct TypeList {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<TypedComponent> items;
    /// Per dynamic type of a component: the byte offset of its T part from its Component
    /// part (fixed for a most-derived type), or kNotA. Spares a rebuild one dynamic_cast
    /// per component, as spawns and removals rebuild the lists many times a second.
    std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  };
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  template <class T>
  const std::vector<TypedComponent>& componentsOfType() const {
    TypeList& list = typeLists_[&typeid(T)];
    if (list.version != hierarchyVersion_) {
      list.items.clear();
      for (SceneObject* o : hierarchy())
        for (const auto& c : o->components()) {
          Component* base = c.get();
          auto [at, fresh] = list.offsets.try_emplace(&typeid(*base), kNotA);
          if (fresh)
            if (T* t = dynamic_cast<T*>(base))
              at->second = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(base);
          if (at->second != kNotA) list.items.push_back({o, reinterpret_cast<char*>(base) + at->second});
        }
      list.version = hierarchyVersion_;
    }
    return list.items;
  }
  void hierarchyChanged() { ++hierarchyVersion_; }

  void runCreation(std::vector<SceneObject*>& built);
  void componentAttached(SceneObject& obj, Component& c);
  void activationChanged(SceneObject& obj);
  /// Keeps the root lists in step with a re-parent: `formerRoot` is the root of obj's tree before.
  void parentChanged(SceneObject& obj, const SceneObject& formerRoot);
  void setComponentActive(Component& c, bool active);
  void runFirstFrames();
  void forEachLive(const std::vector<Component*>& list, void (Component::*hook)(), const char* hookName);
  void runRoutines();
  void resumeRoutine(RoutineSlot& slot);
  void runDelayedCalls();
  void processRemovals(bool all);
  void doSceneLoad(const std::string& name);
  void collectTree(SceneObject& obj, std::vector<SceneObject*>& out) const;

  Time time_;
  Random random_;
  std::unique_ptr<SettingsStore> store_;
  Input input_;
  SceneRegistry scenes_;
  std::vector<std::unique_ptr<Service>> services_;
  struct ServiceHit {
    const std::type_info* type;
    void* found;  // the T* service<T>() answered, or null
  };
  mutable std::vector<ServiceHit> serviceHits_;

  std::vector<Transform*> movedWatched_;  // declared before owned_: outlives the transforms
  std::vector<std::unique_ptr<SceneObject>> owned_;   // every object, any order
  std::vector<SceneObject*> sceneRoots_;              // current scene's roots, in order
  std::vector<SceneObject*> keptRoots_;               // roots kept across loads
  std::vector<std::vector<SceneObject*>*> buildStack_;  // open scene / template builds
  std::vector<Component*> pendingFirstFrame_;
  std::vector<Component*> live_;                      // started components, creation order
  std::vector<Component*> liveFrame_;                 // those of live_ whose type has onFrame
  std::vector<Component*> liveStep_;                  // those of live_ whose type has onPhysicsStep
  std::vector<SceneObject*> removals_;
  std::vector<RoutineSlot> routines_;
  std::vector<DelayedCall> calls_;
  std::uint64_t hierarchyVersion_ = 0;
  mutable std::uint64_t hierarchyListVersion_ = ~std::uint64_t{0};
  mutable std::vector<SceneObject*> hierarchyList_;  // objects() as of hierarchyListVersion_
  // Keyed by the type's type_info object: hashing a pointer is cheap, where a type_index
  // hashes the type's name. Should one type ever have two such objects (two libraries),
  // each simply keeps its own list.
  mutable std::unordered_map<const std::type_info*, TypeList> typeLists_;
  std::uint64_t nextObjectId_ = 1;
  std::uint64_t nextComponentIndex_ = 1;
  RoutineId nextRoutineId_ = 1;
  std::uint64_t nextCallOrder_ = 1;
  double physicsAccumulator_ = 0.0;
  std::string sceneName_;
  int sceneIndex_ = -1;
  std::string pendingScene_;
  bool quitRequested_ = false;
  bool destroying_ = false;
};

}  // namespace engine
