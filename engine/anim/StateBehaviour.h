#pragma once
// Code attached to a state of an animation graph. The controller calls it at the
// frame's animation point: onStateEnter when the state is entered, onStateFrame on
// every advance while it is the current state (the entering one included, after
// onStateEnter), onStateExit when it is left. Hooks are guarded: a throwing hook is
// logged and the controller carries on.
//
// A behaviour object belongs to the graph, which copies of a template may share: keep
// per-object state in components, not in the behaviour.

namespace engine {
class SceneObject;
}

namespace engine::anim {

class AnimationController;

class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void onStateEnter(AnimationController&, SceneObject&) {}
  virtual void onStateFrame(AnimationController&, SceneObject&) {}
  virtual void onStateExit(AnimationController&, SceneObject&) {}
};

}  // namespace engine::anim
