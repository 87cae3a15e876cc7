#pragma once
// An animation graph built in code: parameters, states with clips and behaviours,
// and transitions between states.
//
// The first state added is the entry state. A transition fires when all its
// conditions hold and, if it has an exit time, the state's normalized time (time /
// clip duration, counting whole passes of a looping clip) has reached it. Transitions
// of the "any state" list are checked before the current state's own, each list in
// the order added; at most one transition fires per advance. Triggers a firing
// transition tests are used up. Transitions are instant (no blending).

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateBehaviour.h"

namespace engine::anim {

enum class ParamType { Trigger, Bool, Float };

struct Parameter {
  std::string name;
  ParamType type = ParamType::Trigger;
  float defaultValue = 0.0f;  ///< bools: 0 or 1
};

enum class ConditionMode {
  If,       ///< trigger set, or bool true
  IfNot,    ///< bool false
  Greater,  ///< float > threshold
  Less,     ///< float < threshold
};

struct Condition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct Transition {
  int target = -1;  ///< state index
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  ///< normalized time

  Transition& when(std::string trigger) { return whenIs(std::move(trigger), ConditionMode::If); }
  Transition& whenIs(std::string parameter, ConditionMode mode, float threshold = 0.0f) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
  }
  /// Fires once the state has run `normalizedTime` of its clip (1 = the clip's end).
  Transition& atExitTime(float normalizedTime = 1.0f) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
  }
};

struct State {
  std::string name;
  ClipPtr clip;  ///< may be null: a state that sets nothing and lasts no time
  float speed = 1.0f;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
  std::vector<Transition> transitions;

  float duration() const { return clip ? clip->duration : 0.0f; }
};

class AnimationGraph {
 public:
  // Building.
  AnimationGraph& trigger(std::string name);
  AnimationGraph& boolean(std::string name, bool initial = false);
  AnimationGraph& number(std::string name, float initial = 0.0f);
  /// Adds a state (the first one is the entry state); returns its index.
  int addState(std::string name, ClipPtr clip = nullptr, float speed = 1.0f);
  State& state(int index) { return states_.at(static_cast<size_t>(index)); }
  /// Adds a transition from state `from` to state `to`; returns it for its conditions
  /// (the reference holds until the next transition is added).
  Transition& addTransition(int from, int to);
  /// A transition checked in every state (except from `to` itself).
  Transition& addAnyStateTransition(int to);
  void addBehaviour(int state, std::shared_ptr<StateBehaviour> b);
  void setEntryState(int index) { entry_ = index; }

  // Reading.
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& anyStateTransitions() const { return any_; }
  const std::vector<Parameter>& parameters() const { return params_; }
  int entryState() const { return entry_; }
  int stateIndex(std::string_view name) const;
  int parameterIndex(std::string_view name) const;

 private:
  AnimationGraph& param(std::string name, ParamType type, float value);
  std::vector<Parameter> params_;
  std::vector<State> states_;
  std::vector<Transition> any_;
  int entry_ = 0;
};

using GraphPtr = std::shared_ptr<const AnimationGraph>;

}  // namespace engine::anim
