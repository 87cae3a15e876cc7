#include "engine/anim/AnimationService.h"

#include <algorithm>

#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"

namespace engine::anim {

AnimationService& AnimationService::of(Runtime& rt) {
  if (auto* s = rt.service<AnimationService>()) return *s;
  return rt.addService(std::make_unique<AnimationService>());
}

void AnimationService::track(AnimationController& c) {
  std::erase_if(controllers_, [](const Ref<AnimationController>& r) { return !r; });
  for (const auto& r : controllers_)
    if (r.get() == &c) return;
  // Kept sorted by creation index: an object built inactive is created late but keeps its place.
  auto at = std::upper_bound(controllers_.begin(), controllers_.end(), c.creationIndex(),
                             [](std::uint64_t idx, const Ref<AnimationController>& r) {
                               return idx < r->creationIndex();
                             });
  controllers_.insert(at, Ref<AnimationController>(c));
}

void AnimationService::animate(Runtime& rt, double dt) {
  std::erase_if(controllers_, [](const Ref<AnimationController>& r) { return !r; });
  // A copy, as a hook may create controllers; taken out of batch_ so that a nested call
  // would simply make its own.
  std::vector<Ref<AnimationController>> batch;
  batch.swap(batch_);
  batch.assign(controllers_.begin(), controllers_.end());
  // The hook's arguments in one place: a lambda of two references is held inside the
  // std::function that guarded() takes, a larger one costs an allocation per controller.
  const struct {
    double dt;
    bool drawn;
  } step{dt, rt.drawsScene()};
  for (const auto& r : batch) {
    AnimationController* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    rt.guarded(&c->object(), "animation", [&c, &step] { c->advance(step.dt, step.drawn); });
  }
  batch.clear();
  batch_.swap(batch);
}

}  // namespace engine::anim
