/*
 * Keeps parameters, states and transitions in vectors and hands out positions as indices, by which
 * controllers address states and parameter values. Nothing is removed or reordered, so an index
 * stays valid while the graph grows. Lookups by name return the first match, or -1.
 */
#include "engine/anim/AnimationGraph.h"

namespace engine::anim {

// Declaring a name again replaces its type and default in place, so its index holds.
AnimationGraph& AnimationGraph::param(std::string name, ParamType type, float value) {
  for (Parameter& p : params_)
    if (p.name == name) {
      p.type = type;
      p.defaultValue = value;
      return *this;
    }
  params_.push_back({std::move(name), type, value});
  return *this;
}

AnimationGraph& AnimationGraph::trigger(std::string name) { return param(std::move(name), ParamType::Trigger, 0.0f); }
AnimationGraph& AnimationGraph::boolean(std::string name, bool initial) {
  return param(std::move(name), ParamType::Bool, initial ? 1.0f : 0.0f);
}
AnimationGraph& AnimationGraph::number(std::string name, float initial) {
  return param(std::move(name), ParamType::Float, initial);
}

int AnimationGraph::addState(std::string name, ClipPtr clip, float speed) {
  states_.push_back({std::move(name), std::move(clip), speed, {}, {}});
  return static_cast<int>(states_.size()) - 1;
}

// An unknown `from` throws through at(); `to` is stored unchecked, so it may name a state added
// later.
Transition& AnimationGraph::addTransition(int from, int to) {
  Transition t;
  t.target = to;
  auto& list = states_.at(static_cast<size_t>(from)).transitions;
  list.push_back(t);
  return list.back();
}

Transition& AnimationGraph::addAnyStateTransition(int to) {
  Transition t;
  t.target = to;
  any_.push_back(t);
  return any_.back();
}

// Null is dropped here because the controller dereferences each behaviour without a test.
void AnimationGraph::addBehaviour(int s, std::shared_ptr<StateBehaviour> b) {
  if (b) states_.at(static_cast<size_t>(s)).behaviours.push_back(std::move(b));
}

int AnimationGraph::stateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimationGraph::parameterIndex(std::string_view name) const {
  for (size_t i = 0; i < params_.size(); ++i)
    if (params_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine::anim
