#pragma once
// Runs an animation graph on its object.
//
// The graph (shared, read-only) gives the states; the controller keeps this object's
// parameter values, current state and state time. The animation service advances
// every active controller once per frame at the frame's animation point (frame step
// 6), in creation order:
//   1. A requested play(state) (or, on the first advance, the entry state) is entered:
//      onStateExit of the old state's behaviours, onStateEnter of the new one's.
//   2. The state time grows by dt × the state's speed and the clip's pose at that time
//      is applied (a looping clip wraps, another holds its last pose); a clip marked
//      drawnOnly only while a service draws the scene.
//   3. The first transition whose conditions hold fires: exit, enter, the new state's
//      pose at time 0.
//   4. onStateFrame of the current state's behaviours.
// A controller on an inactive object, or disabled, does not advance (its state time
// stands still). Unknown parameter or state names are set-up errors: logged once with
// the object's name, the call does nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationGraph.h"
#include "engine/core/Component.h"

namespace engine::anim {

class AnimationController : public Component {
 public:
  AnimationController() = default;
  explicit AnimationController(GraphPtr graph) { setGraph(std::move(graph)); }

  /// Replaces the graph; parameters take their defaults, the entry state starts on the next advance.
  void setGraph(GraphPtr graph);
  const AnimationGraph* graph() const { return graph_.get(); }

  /// A trigger stays set until a transition uses it or resetTrigger.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  void setBool(std::string_view name, bool value);
  void setFloat(std::string_view name, float value);
  bool getBool(std::string_view name) const;
  float getFloat(std::string_view name) const;
  bool isTriggerSet(std::string_view name) const;

  /// Enters `state` at the next advance, at `normalizedTime` of its clip. Asked for the
  /// current state without a time (negative), it keeps playing where it is.
  void play(std::string_view state, float normalizedTime = -1.0f);

  /// The current state's name; empty before the first advance.
  const std::string& currentStateName() const;
  bool isInState(std::string_view name) const { return currentStateName() == name; }
  /// Seconds in the current state.
  double stateTime() const { return time_; }
  /// State time / clip duration (1 for a state without duration once entered).
  double normalizedTime() const;

  /// One advance by `dt` seconds (tests call it; the animation service passes `drawn`,
  /// whether a service draws the scene, once for all controllers).
  void advance(double dt);
  void advance(double dt, bool drawn);

  void onCreate() override;

 private:
  int param(std::string_view name, ParamType want, const char* what) const;
  void enter(int state, double time);
  bool conditionsHold(const Transition& t) const;
  void applyPose();
  template <class F>
  void eachBehaviour(int state, F&& f);

  GraphPtr graph_;
  std::vector<float> values_;  // per parameter (triggers: 1 = set)
  int current_ = -1;
  double time_ = 0.0;
  int pending_ = -1;
  double pendingTime_ = 0.0;
  bool drawn_ = true;  // this advance's: whether a service draws the scene
  std::vector<TrackCursor> cursors_;  // per track of the current state's clip: its target, found once, and more
};

/// Sets `trigger` on the animation controller of `obj`; a missing controller is a set-up
/// error reported for `who` (see engine/core/Partners.h).
void fireTrigger(const Component& who, const SceneObject& obj, std::string_view trigger);

}  // namespace engine::anim
