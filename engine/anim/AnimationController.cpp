/*
 * Drives one object through the states of a shared animation graph. The setters and play only
 * record parameter values or a pending state; advance does the switching, timing and posing.
 * Behaviour hooks run in the middle of an advance and may call play or setGraph, so advance tests
 * the graph and the pending state again after them. values_ runs parallel to the graph's
 * parameters and cursors_ to the tracks of the current state's clip, so each is reset along with
 * what it follows.
 */
#include "engine/anim/AnimationController.h"

#include <cmath>

#include "engine/anim/AnimationService.h"
#include "engine/core/Log.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"

namespace engine::anim {
namespace {

const char* typeName(ParamType t) {
  switch (t) {
    case ParamType::Trigger: return "trigger";
    case ParamType::Bool: return "bool";
    case ParamType::Float: return "float";
  }
  return "?";
}

// currentStateName returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;

}  // namespace

void AnimationController::onCreate() { AnimationService::of(runtime()).track(*this); }

// Drops the old state without running its exit hooks: with current_ at -1, the next enter sees no
// state to leave.
void AnimationController::setGraph(GraphPtr graph) {
  graph_ = std::move(graph);
  values_.clear();
  if (graph_)
    for (const Parameter& p : graph_->parameters()) values_.push_back(p.type == ParamType::Trigger ? 0.0f : p.defaultValue);
  current_ = -1;
  time_ = 0.0;
  cursors_.clear();
  pending_ = graph_ && !graph_->states().empty() ? graph_->entryState() : -1;
  pendingTime_ = 0.0;
}

// Gives the parameter's index, or -1 without a graph or for an unknown name or another type;
// setters then do nothing and getters return false or 0.
int AnimationController::param(std::string_view name, ParamType want, const char* what) const {
  // Called by game components every frame: the owner's name is only copied for a warning.
  if (!graph_) {
    const std::string& owner = object().name();
    log::warnOnce("anim.nograph." + owner, "animation controller on \"" + owner + "\" has no graph");
    return -1;
  }
  const int i = graph_->parameterIndex(name);
  if (i < 0 || graph_->parameters()[static_cast<size_t>(i)].type != want) {
    const std::string& owner = object().name();
    log::warnOnce("anim.param." + owner + "." + std::string(name),
                  std::string(what) + " \"" + std::string(name) + "\" on \"" + owner + "\": no " + typeName(want) +
                      " parameter of that name");
    return -1;
  }
  return i;
}

void AnimationController::setTrigger(std::string_view name) {
  if (int i = param(name, ParamType::Trigger, "setTrigger"); i >= 0) values_[static_cast<size_t>(i)] = 1.0f;
}
void AnimationController::resetTrigger(std::string_view name) {
  if (int i = param(name, ParamType::Trigger, "resetTrigger"); i >= 0) values_[static_cast<size_t>(i)] = 0.0f;
}
void AnimationController::setBool(std::string_view name, bool value) {
  if (int i = param(name, ParamType::Bool, "setBool"); i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
void AnimationController::setFloat(std::string_view name, float value) {
  if (int i = param(name, ParamType::Float, "setFloat"); i >= 0) values_[static_cast<size_t>(i)] = value;
}
bool AnimationController::getBool(std::string_view name) const {
  const int i = param(name, ParamType::Bool, "getBool");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}
float AnimationController::getFloat(std::string_view name) const {
  const int i = param(name, ParamType::Float, "getFloat");
  return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}
bool AnimationController::isTriggerSet(std::string_view name) const {
  const int i = param(name, ParamType::Trigger, "isTriggerSet");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

void AnimationController::play(std::string_view name, float normalizedTime) {
  const int s = graph_ ? graph_->stateIndex(name) : -1;
  if (s < 0) {
    log::warnOnce("anim.state." + object().name() + "." + std::string(name),
                  "play \"" + std::string(name) + "\" on \"" + object().name() + "\": no such state");
    return;
  }
  if (normalizedTime < 0.0f) {
    if (s == current_ && pending_ < 0) return;  // already playing it: carry on
    normalizedTime = 0.0f;
  }
  // A later request before the next advance replaces this one, so only the last is entered.
  pending_ = s;
  pendingTime_ = normalizedTime;
}

const std::string& AnimationController::currentStateName() const {
  return graph_ && current_ >= 0 ? graph_->states()[static_cast<size_t>(current_)].name : kNoState;
}

// Not wrapped for loops: 5 s into a 2 s clip gives 2.5. Without a duration it is 1, so an exit
// time of 1 is met at once.
double AnimationController::normalizedTime() const {
  if (!graph_ || current_ < 0) return 0.0;
  const double d = graph_->states()[static_cast<size_t>(current_)].duration();
  return d > 0.0 ? time_ / d : 1.0;
}

template <class F>
void AnimationController::eachBehaviour(int state, F&& f) {
  // The graph is shared and read-only, so the list cannot change under us; stop if a
  // hook moved the controller to another state (play() from a hook, setGraph).
  const GraphPtr keep = graph_;
  for (const auto& b : keep->states()[static_cast<size_t>(state)].behaviours) {
    // Looks for a swapped graph only; the callback of step 4 in advance tests for a pending state
    // itself.
    if (graph_ != keep) return;
    runtime().guarded(&object(), "state behaviour", [&] { f(*b); });
  }
}

// Exit hooks still see the old state as current, enter hooks already the new one with its time
// set. Entering the state that is already current only moves the time and runs no hooks.
void AnimationController::enter(int state, double t) {
  const int old = current_;
  if (old >= 0 && old != state) eachBehaviour(old, [&](StateBehaviour& b) { b.onStateExit(*this, object()); });
  current_ = state;
  time_ = t;
  // Cursors are matched to tracks by index, so old ones would steer the new clip's tracks to the
  // former clip's targets.
  if (old != state) cursors_.clear();
  if (old != state) eachBehaviour(state, [&](StateBehaviour& b) { b.onStateEnter(*this, object()); });
}

bool AnimationController::conditionsHold(const Transition& t) const {
  for (const Condition& c : t.conditions) {
    const int i = graph_->parameterIndex(c.parameter);
    if (i < 0) {
      log::warnOnce("anim.cond." + object().name() + "." + c.parameter,
                    "animation graph on \"" + object().name() + "\": transition on unknown parameter \"" + c.parameter + "\"");
      return false;
    }
    const float v = values_[static_cast<size_t>(i)];
    switch (c.mode) {
      case ConditionMode::If: if (v == 0.0f) return false; break;
      case ConditionMode::IfNot: if (v != 0.0f) return false; break;
      case ConditionMode::Greater: if (!(v > c.threshold)) return false; break;
      case ConditionMode::Less: if (!(v < c.threshold)) return false; break;
    }
  }
  // The small margin absorbs rounding: ten steps of 0.1 s add up to slightly less than 1 in a
  // double, yet must meet an exit time of 1 on a 1 s clip.
  if (t.hasExitTime && normalizedTime() + 1e-9 < t.exitTime) return false;
  return true;
}

void AnimationController::applyPose() {
  const State& s = graph_->states()[static_cast<size_t>(current_)];
  if (!s.clip || (s.clip->drawnOnly && !drawn_)) return;
  const double d = s.clip->duration;
  double t = time_;
  // At 5 s a 2 s clip is sampled at 1 s if it loops and at 2 s if not. time_ itself keeps growing,
  // as exit times count whole passes.
  if (d <= 0.0) t = 0.0;
  else if (s.clip->loop && (t >= d || t <= -d)) t = std::fmod(t, d);  // within one pass fmod(t, d) is t
  else t = std::min(t, d);
  s.clip->apply(object(), static_cast<float>(t), cursors_);
}

void AnimationController::advance(double dt) { advance(dt, runtime().drawsScene()); }

void AnimationController::advance(double dt, bool drawn) {
  if (!graph_ || graph_->states().empty()) return;
  drawn_ = drawn;
  const GraphPtr keep = graph_;  // a hook may replace the graph; finish this advance on the old one safely

  // 1. A requested state (or the entry state).
  if (pending_ >= 0) {
    const int s = pending_;
    // Cleared before entering, so that a play() from a hook stays as a new request for the next
    // advance.
    pending_ = -1;
    const double d = graph_->states()[static_cast<size_t>(s)].duration();
    // From a fraction to seconds: 0.5 of a 2 s clip starts at 1 s. Step 2 still adds this
    // advance's time before the first pose.
    enter(s, pendingTime_ * d);
    if (graph_ != keep || current_ < 0) return;
  }

  // 2. Time and pose.
  const State& cur = graph_->states()[static_cast<size_t>(current_)];
  time_ += dt * cur.speed;
  applyPose();
  if (graph_ != keep) return;

  // 3. At most one transition.
  const Transition* fire = nullptr;
  for (const Transition& t : graph_->anyStateTransitions())
    if (t.target != current_ && conditionsHold(t)) {
      fire = &t;
      break;
    }
  if (!fire)
    for (const Transition& t : cur.transitions)
      if (conditionsHold(t)) {
        fire = &t;
        break;
      }
  // A target outside the state list changes nothing: its triggers stay set and no other transition
  // is tried in this advance.
  if (fire && fire->target >= 0 && fire->target < static_cast<int>(graph_->states().size())) {
    // Used up before the state is entered, so a trigger that a hook sets again survives for the
    // next advance.
    for (const Condition& c : fire->conditions) {
      const int i = graph_->parameterIndex(c.parameter);
      if (i >= 0 && graph_->parameters()[static_cast<size_t>(i)].type == ParamType::Trigger) values_[static_cast<size_t>(i)] = 0.0f;
    }
    const int target = fire->target;
    if (target == current_) {
      time_ = 0.0;  // a state's transition to itself starts it over
    } else {
      enter(target, 0.0);
    }
    // With another state already requested, the pose and frame hooks of this one are skipped.
    if (graph_ != keep || pending_ >= 0) return;
    applyPose();
    if (graph_ != keep) return;
  }

  // 4. Every frame of the current state.
  const int s = current_;
  eachBehaviour(s, [&](StateBehaviour& b) {
    if (current_ == s && pending_ < 0) b.onStateFrame(*this, object());
  });
}

}  // namespace engine::anim

namespace engine::anim {

// Only sets the flag; the state changes at the controller's next advance at the earliest.
void fireTrigger(const Component& who, const SceneObject& obj, std::string_view trigger) {
  if (auto* anim = partnerOn<AnimationController>(who, obj)) anim->setTrigger(trigger);
}

}  // namespace engine::anim
