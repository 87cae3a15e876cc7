#pragma once
// Base of everything that lives on a scene object.
//
// The runtime calls the hooks at fixed points of the frame (see Runtime.h):
//   onCreate      once, when the object is first active (after the whole scene or
//                 template is built)
//   onActivate    every time the component becomes active (after onCreate)
//   onFirstFrame  once, at the start of the first frame it is live
//   onPhysicsStep every fixed physics step (0.02 s)
//   onFrame       every frame
//   onDeactivate  every time it stops being active (also before removal)
//   onRemove      once, before the object is destroyed
// Contact hooks are called by the physics service after each step. Exceptions
// thrown by a hook are caught and logged; they never cross the frame.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Runtime;
class Input;
class Random;
class SettingsStore;
class Collider;
struct Collision;
struct Template;
struct Time;

/// The per-frame hooks a component type may have; the runtime calls each hook only on
/// the components whose type overrides it (see hookMaskOf).
enum ComponentHook : std::uint8_t { kFrameHook = 1, kPhysicsStepHook = 2 };

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  /// Disabling runs onDeactivate and stops frame and step hooks; enabling runs onActivate.
  void setEnabled(bool enabled);
  /// Enabled, created and on an active object.
  bool isActiveAndEnabled() const;

  virtual void onCreate() {}
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onActivate() {}
  virtual void onDeactivate() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollision(const Collision&) {}
  virtual void onRemove() {}

  // The running world.
  Runtime& runtime() const;
  const Time& time() const;
  Input& input() const;
  Random& random() const;
  SettingsStore& store() const;

  SceneObject* find(std::string_view name) const;
  SceneObject* spawn(const Template& t, Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
  void remove(SceneObject& obj, double delaySeconds = 0.0) const;
  void loadScene(std::string_view name) const;
  /// Ends the program after this frame (the window closes; a headless run ends with
  /// exit code 0, writing its requested state dump first).
  void quitProgram() const;

  /// Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  /// Calls `fn` after `seconds` of game time, unless this component is gone by then.
  void callAfter(double seconds, std::function<void()> fn);
  /// Cancels every pending callAfter of this component.
  void cancelCalls();

  const Lifetime& lifetime() const { return lifetime_; }
  std::uint64_t creationIndex() const { return creationIndex_; }
  bool created() const { return created_; }

 private:
  friend class Runtime;
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool notifiedActive_ = false;  // onActivate ran without a matching onDeactivate
  std::uint8_t hooks_ = kFrameHook | kPhysicsStepHook;  // which per-frame hooks the type overrides
  std::uint64_t creationIndex_ = 0;
  Lifetime lifetime_;
};

/// The per-frame hooks type T overrides, known at compile time: a hook T inherits
/// unchanged from Component names Component's own function. A hook T hides from the
/// check (not public) counts as overridden, so it is always called.
template <class T>
constexpr std::uint8_t hookMaskOf() {
  std::uint8_t mask = 0;
  if constexpr (requires { &T::onFrame; }) {
    if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Component::*)()>) mask |= kFrameHook;
  } else {
    mask |= kFrameHook;
  }
  if constexpr (requires { &T::onPhysicsStep; }) {
    if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>) mask |= kPhysicsStepHook;
  } else {
    mask |= kPhysicsStepHook;
  }
  return mask;
}

}  // namespace engine
