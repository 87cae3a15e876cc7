/*
 * Carries out the state changes of a scene object and passes each one on to the runtime, which
 * holds the root lists, the hierarchy version and the hooks. Whether an object is active or kept
 * is worked out by walking the parent chain at each call, so no stored flag needs refreshing.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

SceneObject::SceneObject(Runtime& runtime, std::string name, std::uint64_t id)
    : runtime_(&runtime), name_(std::move(name)), id_(id), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    log::warnOnce("layer:" + name_, "object \"" + name_ + "\": layer " + std::to_string(layer) + " is outside 0 … 31");
    return;
  }
  if (layer_ == layer) return;
  layer_ = layer;
  transform_.noteMoved();  // a watcher may sort by layer
}

bool SceneObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->object().activeSelf_) return false;
  return true;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  runtime_->activationChanged(*this);
}

SceneObject* SceneObject::parent() const { return transform_.parent() ? &transform_.parent()->object() : nullptr; }

SceneObject* SceneObject::findChild(std::string_view path) const {
  Transform* t = transform_.find(path);
  return t ? &t->object() : nullptr;
}

bool SceneObject::keptAcrossLoads() const { return runtime_->isKept(const_cast<SceneObject&>(*this).transform().root().object()); }

void SceneObject::attach(std::unique_ptr<Component> c, std::uint8_t hooks) {
  Component& ref = *c;
  ref.object_ = this;
  ref.hooks_ = hooks;
  // A remembered null from get<T>() would hide the new component. Owner and hook mask are set
  // first because componentAttached may run onCreate at once.
  typeHits_.clear();
  components_.push_back(std::move(c));
  runtime_->componentAttached(*this, ref);
}

void SceneObject::hierarchyChanged(const SceneObject& formerRoot) {
  // Root lists are mended before the version grows, so lists rebuilt for the new version start
  // from the right roots.
  runtime_->parentChanged(*this, formerRoot);
  runtime_->hierarchyChanged();
  runtime_->activationChanged(*this);
}

}  // namespace engine

namespace engine {
bool SceneObject::markedForRemoval() const {
  // The slack absorbs rounding in summed frame times: due 2.0 already counts at 1.9999999999.
  return dying_ || (removalDue_ >= 0.0 && removalDue_ <= runtime_->time().time + 1e-9);
}
}  // namespace engine
