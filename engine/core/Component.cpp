/*
 * Forwards a component's requests to its scene object and, through that, to the runtime, so the
 * component stores no runtime pointer. The calls use object_ without a null check and so need an
 * attached component. Starting a routine or delayed call passes the component along as its owner,
 * and the calls that stop or cancel them all name the same owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }

void Component::setEnabled(bool enabled) {
  // Setting the current value again returns here, so the activation hooks are not run twice.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Otherwise only the flag changes: a component not yet created, on an inactive object or on one
  // still being built is not reported to the runtime.
  if (created_ && object_->activeInHierarchy() && !object_->underConstruction_)
    object_->runtime().setComponentActive(*this, enabled);
}

bool Component::isActiveAndEnabled() const { return enabled_ && created_ && object_->activeInHierarchy(); }

Runtime& Component::runtime() const { return object_->runtime(); }
const Time& Component::time() const { return runtime().time(); }
Input& Component::input() const { return runtime().input(); }
Random& Component::random() const { return runtime().random(); }
SettingsStore& Component::store() const { return runtime().store(); }

SceneObject* Component::find(std::string_view name) const { return runtime().find(name); }
SceneObject* Component::spawn(const Template& t, Vec3 position, Quat rotation, SceneObject* parent) const {
  return runtime().spawn(t, position, rotation, parent);
}
void Component::remove(SceneObject& obj, double delaySeconds) const { runtime().remove(obj, delaySeconds); }
void Component::loadScene(std::string_view name) const { runtime().loadScene(name); }
void Component::quitProgram() const { runtime().quit(); }

RoutineId Component::startRoutine(Routine routine) { return runtime().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { runtime().stopRoutine(id); }
void Component::stopAllRoutines() { runtime().stopRoutinesOf(*this); }
void Component::callAfter(double seconds, std::function<void()> fn) { runtime().callAfter(*this, seconds, std::move(fn)); }
void Component::cancelCalls() { runtime().cancelCallsOf(*this); }

}  // namespace engine
