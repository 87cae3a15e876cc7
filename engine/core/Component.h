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

  /// The every-frame hooks the runtime calls on this component (FrameHooks bits), asked
  /// once when it goes live. Parts of a scene that never act every frame (renderers,
  /// colliders, bodies, lights, UI parts) opt out, so a scene of many blocks and walls
  /// does not pay two empty calls per piece per frame. A class that overrides onFrame or
  /// onPhysicsStep must say so here when a base of it opted out.
  enum FrameHooks : unsigned { kNoFrameHooks = 0, kOnFrame = 1, kOnPhysicsStep = 2, kAllFrameHooks = 3 };
  virtual unsigned frameHooks() const { return kAllFrameHooks; }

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
  std::uint64_t creationIndex_ = 0;
  Lifetime lifetime_;
};

}  // namespace engine
