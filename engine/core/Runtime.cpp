/*
 * Drives a running scene: it owns the objects, calls the hooks of their components and advances
 * time frame by frame. New objects are collected while a template or scene is built and get their
 * creation hooks together; after that, the frame calls their components in a fixed order of
 * phases. Removal is a request that a later phase of the frame settles, which keeps objects
 * allocated while hooks still refer to them. Routines and delayed calls are tied to an owning
 * component and are dropped once it is gone. Every hook may create, remove or deactivate things,
 * so the loops here work on copies, indices or state flags.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Set by the constructor, so the runtime built last is the current one; its destructor clears this
// only if it still points at itself.
Runtime* g_current = nullptr;

// Turns an exception from a hook into a log line, so one failing component does not cut short the
// rest of the frame. `obj` may be null and is then shown as "?".
template <class F>
void guard(const SceneObject* obj, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::error(std::string(hook) + " on \"" + (obj ? obj->name() : std::string("?")) + "\" failed: " + e.what());
  } catch (...) {
    log::error(std::string(hook) + " on \"" + (obj ? obj->name() : std::string("?")) + "\" failed");
  }
}

// Slack for sums of doubles: ten frames of 0.1 add up to 0.9999999999999999, which must still
// count as having reached 1.0.
constexpr double kEpsilon = 1e-9;

}  // namespace

double routineClockNow() { return g_current ? g_current->time().now() : 0.0; }
std::uint64_t routineFrameNow() { return g_current ? g_current->time().frameCount : 0; }

Runtime::Runtime(RuntimeOptions options)
    : random_(options.seed),
      store_(options.store ? std::move(options.store) : std::make_unique<MemorySettingsStore>()),
      input_(std::move(options.inputBackend)),
      scenes_(std::move(options.scenes)) {
  g_current = this;
}

// Teardown uses the normal removal path, so onDeactivate and onRemove still run, and they run
// while the services exist. Routines that are left are destroyed before the objects and services.
Runtime::~Runtime() {
  destroying_ = true;
  std::vector<SceneObject*> roots = sceneRoots_;
  roots.insert(roots.end(), keptRoots_.begin(), keptRoots_.end());
  for (SceneObject* r : roots) {
    // A root may already be queued for removal; the second entry is harmless because
    // processRemovals skips objects already marked dying.
    r->removalDue_ = 0.0;
    removals_.push_back(r);
  }
  processRemovals(true);
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  owned_.clear();
  serviceHits_.clear();
  services_.clear();
  if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::current() {
  if (!g_current) {
    log::error("no engine runtime is running");
    // The function returns a reference, so without a runtime there is nothing valid to hand back.
    std::terminate();
  }
  return *g_current;
}

Runtime* Runtime::currentOrNull() { return g_current; }

void Runtime::guarded(const SceneObject* obj, const char* hook, const std::function<void()>& fn) { guard(obj, hook, fn); }

// --- objects ---

SceneObject& Runtime::createObject(std::string name, SceneObject* parent) {
  owned_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextObjectId_++));
  SceneObject& obj = *owned_.back();
  hierarchyChanged();
  // During a build the object is only recorded in the innermost list; its hooks wait until
  // runCreation gets that list.
  if (!buildStack_.empty()) {
    obj.underConstruction_ = true;
    buildStack_.back()->push_back(&obj);
  }
  // A dying parent is ignored and the object becomes a scene root, since a child linked now would
  // escape the batch that is freeing the parent.
  if (parent && !parent->dying_) {
    obj.transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&obj.transform_);
  } else {
    sceneRoots_.push_back(&obj);
  }
  // Outside a build the object counts as live at once, so componentAttached runs onCreate as soon
  // as a component is added.
  if (!obj.underConstruction_) obj.lastActiveInHierarchy_ = obj.activeInHierarchy();
  return obj;
}

// Builds first, then places the root, then runs the hooks, so onCreate already sees the final
// position. If the builder throws, the part built so far is still placed and created.
SceneObject* Runtime::spawn(const Template& t, Vec3 position, Quat rotation, SceneObject* parent) {
  std::vector<SceneObject*> built;
  buildStack_.push_back(&built);
  SceneObject& root = createObject(t.name + "(Clone)", parent);
  if (t.build) guard(&root, "building template", [&] { t.build(root); });
  // Popped before the hooks run: an object made by an onCreate would otherwise join this finished
  // list and stay under construction.
  buildStack_.pop_back();
  root.transform().setPositionAndRotation(position, rotation);
  runCreation(built);
  return &root;
}

void Runtime::remove(SceneObject& obj, double delaySeconds) {
  const double due = time_.time + std::max(0.0, delaySeconds);
  // The earliest request wins; a negative due time means none was made. At time 10, a delay of 5
  // gives 15; a later call with 2 moves it to 12, and one with 8 (18) changes nothing.
  if (obj.removalDue_ >= 0.0 && obj.removalDue_ <= due) return;
  obj.removalDue_ = due;
  removals_.push_back(&obj);
}

namespace {

// Depth-first search of one tree for an active, unremoved object named `name`.
SceneObject* findIn(SceneObject& o, std::string_view name, bool byTag) {
  // An inactive or removed object hides everything below it. Checking activeSelf is enough, as the
  // search only gets here through active parents.
  if (!o.activeSelf() || o.markedForRemoval()) return nullptr;
  if ((byTag ? o.tag() : o.name()) == name) return &o;
  for (Transform* c : o.transform().children())
    if (SceneObject* f = findIn(c->object(), name, byTag)) return f;
  return nullptr;
}

}  // namespace

SceneObject* Runtime::find(std::string_view name) const {
  // Scene roots are searched first, so a scene object hides a kept one of the same name.
  for (const auto* roots : {&sceneRoots_, &keptRoots_})
    for (SceneObject* r : *roots)
      if (SceneObject* f = findIn(*r, name, false)) return f;
  return nullptr;
}

SceneObject* Runtime::findWithTag(std::string_view tag) const {
  for (const auto* roots : {&sceneRoots_, &keptRoots_})
    for (SceneObject* r : *roots)
      if (SceneObject* f = findIn(*r, tag, true)) return f;
  return nullptr;
}

std::vector<SceneObject*> Runtime::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  // The flat list also holds children of inactive objects, hence the test of activeInHierarchy and
  // not just activeSelf.
  for (SceneObject* o : hierarchy())
    if (o->tag() == tag && o->activeInHierarchy() && !o->markedForRemoval()) out.push_back(o);
  return out;
}

void Runtime::collectTree(SceneObject& obj, std::vector<SceneObject*>& out) const {
  out.push_back(&obj);
  for (Transform* c : obj.transform().children()) collectTree(c->object(), out);
}

const std::vector<SceneObject*>& Runtime::hierarchy() const {
  // The list is rebuilt only when the version has moved on since the last build. Callers get a
  // reference to this cache, so its contents can change with a later call.
  if (hierarchyListVersion_ != hierarchyVersion_) {
    hierarchyList_.clear();
    for (SceneObject* r : sceneRoots_) collectTree(*r, hierarchyList_);
    for (SceneObject* r : keptRoots_) collectTree(*r, hierarchyList_);
    hierarchyListVersion_ = hierarchyVersion_;
  }
  return hierarchyList_;
}

void Runtime::keepAcrossLoads(SceneObject& obj) {
  // Only whole trees are kept, so asking for a child keeps its root and everything under it. A
  // root already kept is left alone.
  SceneObject& root = obj.transform().root().object();
  auto it = std::find(sceneRoots_.begin(), sceneRoots_.end(), &root);
  if (it == sceneRoots_.end()) return;
  sceneRoots_.erase(it);
  keptRoots_.push_back(&root);
  hierarchyChanged();
}

void Runtime::parentChanged(SceneObject& obj, const SceneObject& formerRoot) {
  // An object was a root exactly when its former root is itself. A move from one parent to another
  // changes neither root list.
  const bool wasRoot = &formerRoot == &obj;
  const bool isRoot = obj.transform().parent() == nullptr;
  if (wasRoot == isRoot) return;
  if (wasRoot) {
    std::erase(sceneRoots_, &obj);
    std::erase(keptRoots_, &obj);
    return;
  }
  // Detached: a root of the tree it came from (kept across loads if that one is).
  (isKept(formerRoot) ? keptRoots_ : sceneRoots_).push_back(&obj);
}

bool Runtime::isKept(const SceneObject& obj) const {
  return std::find(keptRoots_.begin(), keptRoots_.end(), &obj) != keptRoots_.end();
}

// --- creation and activation ---

void Runtime::runCreation(std::vector<SceneObject*>& built) {
  // All flags are cleared before the first hook, so a component that a hook attaches to any of
  // these objects is treated as live.
  for (SceneObject* o : built) o->underConstruction_ = false;
  std::vector<SceneObject*> activated;
  for (SceneObject* o : built) {
    // Inactive objects are passed over with their components not yet created; activationChanged
    // brings them back here when they first become active.
    if (o->dying_ || !o->activeInHierarchy()) continue;
    o->lastActiveInHierarchy_ = true;
    activated.push_back(o);
  }
  for (SceneObject* o : activated) {
    // The size is read again on each pass because a hook may add components, which can also move
    // the array.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->created_) continue;
      c->created_ = true;
      pendingFirstFrame_.push_back(c);
      guard(o, "onCreate", [&] { c->onCreate(); });
    }
  }
  // A second pass, so every onCreate of the group has run before this loop calls onActivate, and
  // components can rely on each other's set-up.
  for (SceneObject* o : activated) {
    if (!o->lastActiveInHierarchy_) continue;  // deactivated again by an onCreate
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->created_ && c->enabled_ && !c->notifiedActive_) {
        c->notifiedActive_ = true;
        guard(o, "onActivate", [&] { c->onActivate(); });
      }
    }
  }
}

void Runtime::componentAttached(SceneObject& obj, Component& c) {
  c.creationIndex_ = nextComponentIndex_++;
  hierarchyChanged();
  // Under construction or inactive, the component waits for runCreation; otherwise it gets its
  // creation hooks right here, before the attaching call returns.
  if (obj.underConstruction_ || !obj.lastActiveInHierarchy_) return;
  c.created_ = true;
  pendingFirstFrame_.push_back(&c);
  guard(&obj, "onCreate", [&] { c.onCreate(); });
  if (c.enabled_ && obj.lastActiveInHierarchy_ && !c.notifiedActive_) {
    c.notifiedActive_ = true;
    guard(&obj, "onActivate", [&] { c.onActivate(); });
  }
}

void Runtime::activationChanged(SceneObject& obj) {
  if (obj.underConstruction_ || destroying_) return;
  std::vector<SceneObject*> tree;
  // The tree is copied first because the hooks below may change the children being walked.
  collectTree(obj, tree);
  std::vector<SceneObject*> becameActive;
  for (SceneObject* o : tree) {
    if (o->underConstruction_ || o->dying_) continue;
    const bool now = o->activeInHierarchy();
    if (now == o->lastActiveInHierarchy_) continue;
    if (now) {
      becameActive.push_back(o);
    } else {
      // Stored before the hooks run, so a nested change of activation compares with the new state
      // and does not notify twice.
      o->lastActiveInHierarchy_ = false;
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->notifiedActive_) {
          c->notifiedActive_ = false;
          guard(o, "onDeactivate", [&] { c->onDeactivate(); });
        }
      }
    }
  }
  // Newly active objects go through runCreation, which gives onCreate to components that never had
  // it and only onActivate to the others.
  if (!becameActive.empty()) runCreation(becameActive);
}

void Runtime::setComponentActive(Component& c, bool active) {
  if (active && !c.notifiedActive_) {
    // The flag changes before the hook, so repeated calls stay silent and a hook that switches its
    // component back gets the matching opposite call.
    c.notifiedActive_ = true;
    guard(c.object_, "onActivate", [&] { c.onActivate(); });
  } else if (!active && c.notifiedActive_) {
    c.notifiedActive_ = false;
    guard(c.object_, "onDeactivate", [&] { c.onDeactivate(); });
  }
}

void Runtime::takeMovedWatched(std::vector<Transform*>& out) {
  out.clear();
  // Swapping hands the caller's emptied buffer back for reuse; clearing the queued flag lets each
  // transform be queued again by its next move.
  out.swap(movedWatched_);
  for (Transform* t : out) t->queued_ = false;
}

// --- the frame ---

void Runtime::frame(double dt) {
  time_.frameDelta = dt;
  time_.time += dt;
  ++time_.frameCount;

  input_.sample();  // 1
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->beginFrame(*this);  // by index: a hook may add a service

  runFirstFrames();  // 2

  physicsAccumulator_ += dt;  // 3
  // Physics runs in fixed steps and carries the remainder over. With a step of 0.02 and a frame of
  // 0.05 it runs twice and keeps 0.01. The epsilon may leave the accumulator a hair below zero.
  while (physicsAccumulator_ + kEpsilon >= time_.physicsStep) {
    physicsAccumulator_ -= time_.physicsStep;
    time_.physicsTime += time_.physicsStep;
    ++time_.physicsStepCount;
    time_.inPhysicsStep = true;
    forEachLive(liveStep_, &Component::onPhysicsStep, "onPhysicsStep");
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->physicsStep(*this, time_.physicsStep);
    time_.inPhysicsStep = false;
  }

  forEachLive(liveFrame_, &Component::onFrame, "onFrame");  // 4

  runRoutines();  // 5
  runDelayedCalls();

  for (size_t i = 0; i < services_.size(); ++i) services_[i]->animate(*this, dt);  // 6

  // Removals come after the last gameplay calls and before drawing, so an object due in this frame
  // is not drawn again.
  processRemovals(false);  // 7

  if (!pendingScene_.empty()) {  // 8
    std::string name = std::move(pendingScene_);
    // Cleared before loading, so a loadScene called by a hook of the new scene stays pending for
    // the next frame.
    pendingScene_.clear();
    doSceneLoad(name);
  }

  for (size_t i = 0; i < services_.size(); ++i) services_[i]->draw(*this);  // 9
}

void Runtime::advance(double seconds, double dt) {
  // The end is set slightly early so rounding adds no extra frame: from time 0, advance(1.0, 0.1)
  // stops after ten frames. `dt` must be positive for the end to be reached.
  const double end = time_.time + seconds - kEpsilon;
  while (time_.time < end && !quitRequested_) frame(dt);
}

void Runtime::frames(int count, double dt) {
  for (int i = 0; i < count && !quitRequested_; ++i) frame(dt);
}

void Runtime::runFirstFrames() {
  // The batch is taken out first, so components created by an onFirstFrame hook get their own
  // first frame in the next frame.
  std::vector<Component*> batch = std::move(pendingFirstFrame_);
  pendingFirstFrame_.clear();
  std::vector<Component*> waiting;
  for (size_t i = 0; i < batch.size(); ++i) {
    Component* c = batch[i];
    if (c->object_->dying_) continue;
    // Disabled or inactive components keep waiting; their first frame comes once they are active.
    if (!c->enabled_ || !c->object_->lastActiveInHierarchy_) {
      waiting.push_back(c);
      continue;
    }
    c->started_ = true;
    // Listed before its hook runs, so the component already takes part in this frame's physics
    // steps and onFrame.
    live_.push_back(c);
    if (c->hooks_ & kFrameHook) liveFrame_.push_back(c);
    if (c->hooks_ & kPhysicsStepHook) liveStep_.push_back(c);
    guard(c->object_, "onFirstFrame", [&] { c->onFirstFrame(); });
  }
  // Those still waiting go ahead of the newcomers, which keeps the order of creation.
  waiting.insert(waiting.end(), pendingFirstFrame_.begin(), pendingFirstFrame_.end());
  pendingFirstFrame_ = std::move(waiting);
}

void Runtime::forEachLive(const std::vector<Component*>& list, void (Component::*hook)(), const char* hookName) {
  // Only the components whose type overrides `hook` are listed; the rest would do nothing.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // Checked right before each call, since an earlier hook in the same pass may have disabled or
    // deactivated this component.
    if (!c || !c->enabled_ || !c->object_->lastActiveInHierarchy_ || c->object_->dying_) continue;
    guard(c->object_, hookName, [&] { (c->*hook)(); });
  }
}

// --- routines and delayed calls ---

RoutineId Runtime::startRoutine(Component& owner, Routine routine) {
  // Takes over the coroutine handle, so this runtime must destroy it. The routine is created
  // suspended and runs up to its first wait inside this call; an empty routine gives id 0.
  Routine::Handle h = routine.release();
  if (!h) return 0;
  RoutineSlot slot{nextRoutineId_++, h, &owner, owner.lifetime().token()};
  routines_.push_back(slot);
  resumeRoutine(routines_.back());
  return slot.id;
}

void Runtime::resumeRoutine(RoutineSlot& slotRef) {
  RoutineSlot slot = slotRef;  // the vector may grow while the routine runs
  SceneObject* obj = slot.owner->object_;
  guard(obj, "routine", [&] { slot.handle.resume(); });
  if (slot.handle.done()) {
    // The promise stores an exception instead of letting it leave resume(), so guard does not see
    // it and it is logged here.
    if (auto e = slot.handle.promise().exception) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        log::error("routine on \"" + obj->name() + "\" failed: " + ex.what());
      } catch (...) {
        log::error("routine on \"" + obj->name() + "\" failed");
      }
    }
    for (auto& r : routines_)
      if (r.id == slot.id) r.owner = nullptr;  // finished: collected by the next sweep
  }
}

void Runtime::stopRoutine(RoutineId id) {
  // Only marks the slot. The caller may be the routine itself, and a running coroutine must not be
  // destroyed; a later sweep frees it.
  for (auto& r : routines_)
    if (r.id == id) r.owner = nullptr;
}

void Runtime::stopRoutinesOf(const Component& owner) {
  for (auto& r : routines_)
    if (r.owner == &owner) r.owner = nullptr;
}

void Runtime::runRoutines() {
  // The count is fixed up front: routines started during this pass have already run their first
  // part and wait for the next frame.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineSlot& r = routines_[i];
    if (!r.owner || r.ownerAlive.expired()) continue;
    const auto& p = r.handle.promise();
    // The frame test is strict: nextFrame awaited in frame 7 stores 7 and resumes in frame 8.
    const bool due = p.waitsForFrame ? time_.frameCount > p.wakeFrame : time_.time + kEpsilon >= p.wakeTime;
    if (due) resumeRoutine(routines_[i]);
  }
  // Sweep finished and stopped routines (none of them is running now).
  std::erase_if(routines_, [](RoutineSlot& r) {
    if (r.owner && !r.ownerAlive.expired()) return false;
    r.handle.destroy();
    return true;
  });
}

void Runtime::callAfter(Component& owner, double seconds, std::function<void()> fn) {
  calls_.push_back({time_.now() + std::max(0.0, seconds), nextCallOrder_++, &owner, owner.lifetime().token(), std::move(fn)});
}

void Runtime::cancelCallsOf(const Component& owner) {
  for (auto& c : calls_)
    if (c.owner == &owner) c.owner = nullptr;
}

void Runtime::runDelayedCalls() {
  // Most frames no call is due and none was cancelled: then the list stays as it is.
  const double now = time_.time + kEpsilon;
  if (std::none_of(calls_.begin(), calls_.end(), [now](const DelayedCall& c) {
        return c.due <= now || !c.owner || c.ownerAlive.expired();
      }))
    return;
  std::vector<DelayedCall> due;
  std::vector<DelayedCall> later;
  for (auto& c : calls_) {
    if (!c.owner || c.ownerAlive.expired()) continue;
    (c.due <= now ? due : later).push_back(std::move(c));
  }
  // Stored before any call runs, so a call that schedules another adds to this list and the new
  // one waits for a later frame, even with no delay.
  calls_ = std::move(later);
  // Calls due at the same moment run in the order they were requested; std::sort does not keep
  // that order itself, so `order` decides.
  std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& c : due) {
    if (!c.owner || c.ownerAlive.expired()) continue;
    guard(c.owner->object_, "delayed call", [&] { c.fn(); });
  }
}

// --- removal ---

void Runtime::processRemovals(bool all) {
  // Hooks may request more removals; those already due are handled in the next round of the same
  // call. The limit stops hooks that keep creating and removing objects.
  for (int round = 0; round < 64; ++round) {
    std::vector<SceneObject*> batch;
    std::vector<SceneObject*> keep;
    for (SceneObject* o : removals_) {
      if (o->dying_) continue;
      if (all || o->removalDue_ <= time_.time + kEpsilon) batch.push_back(o);
      else keep.push_back(o);
    }
    removals_ = std::move(keep);
    if (batch.empty()) return;
    // Every object of the batch and everything below it.
    std::vector<SceneObject*> dying;
    for (SceneObject* o : batch) {
      if (o->dying_) continue;
      const size_t start = dying.size();
      collectTree(*o, dying);
      // Marked before any hook runs, so activationChanged skips these objects and createObject no
      // longer accepts them as parents.
      for (size_t i = start; i < dying.size(); ++i) dying[i]->dying_ = true;
    }
    // Ongoing removals of those objects are settled by this batch.
    std::erase_if(removals_, [](SceneObject* o) { return o->dying_; });
    // All onDeactivate calls come before the onRemove calls, and the whole batch is still
    // allocated during both, so hooks can reach each other's objects.
    for (SceneObject* o : dying)
      if (o->lastActiveInHierarchy_)
        for (size_t i = 0; i < o->components_.size(); ++i) {
          Component* c = o->components_[i].get();
          if (c->notifiedActive_) {
            c->notifiedActive_ = false;
            guard(o, "onDeactivate", [&] { c->onDeactivate(); });
          }
        }
    for (SceneObject* o : dying)
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        // A component that never got onCreate gets no onRemove either.
        if (c->created_) guard(o, "onRemove", [&] { c->onRemove(); });
      }
    // Unlink and free.
    hierarchyChanged();
    // The other lists hold raw pointers to these components and must drop them before the objects
    // are freed at the end of the round.
    std::unordered_set<const Component*> gone;
    for (SceneObject* o : dying) {
      for (auto& c : o->components_) gone.insert(c.get());
      Transform* p = o->transform_.parent_;
      // Only a surviving parent needs its child link removed; a dying one is freed along with its
      // children.
      if (p && !p->object().dying_) std::erase(p->children_, &o->transform_);
    }
    std::erase_if(sceneRoots_, [](SceneObject* o) { return o->dying_; });
    std::erase_if(keptRoots_, [](SceneObject* o) { return o->dying_; });
    for (auto* list : {&live_, &liveFrame_, &liveStep_})
      std::erase_if(*list, [&](Component* c) { return gone.count(c) != 0; });
    std::erase_if(pendingFirstFrame_, [&](Component* c) { return gone.count(c) != 0; });
    for (auto& r : routines_)
      if (r.owner && gone.count(r.owner)) r.owner = nullptr;
    std::erase_if(routines_, [](RoutineSlot& r) {
      if (r.owner) return false;
      r.handle.destroy();
      return true;
    });
    for (auto& c : calls_)
      if (c.owner && gone.count(c.owner)) c.owner = nullptr;
    // Frees the objects together with their Lifetime, from which point each Ref to them reads
    // null.
    std::erase_if(owned_, [](const std::unique_ptr<SceneObject>& o) { return o->dying_; });
  }
  log::error("removals keep requesting further removals; stopped after 64 rounds");
}

// --- scenes ---

void Runtime::loadScene(std::string_view name) {
  if (scenes_.indexOf(name) < 0) {
    log::error("unknown scene \"" + std::string(name) + "\"; load ignored");
    return;
  }
  // Only the name is noted, and the swap happens near the end of the frame. Of several valid
  // requests the last one wins; an unknown name leaves an earlier request in place.
  pendingScene_ = std::string(name);
}

// Swaps at once: objects of the old scene are freed before this returns, so the caller must not
// use raw pointers to them afterwards.
bool Runtime::loadSceneNow(std::string_view name) {
  if (scenes_.indexOf(name) < 0) {
    log::error("unknown scene \"" + std::string(name) + "\"; load ignored");
    return false;
  }
  doSceneLoad(std::string(name));
  return true;
}

void Runtime::doSceneLoad(const std::string& name) {
  const SceneRegistry::Entry* entry = scenes_.find(name);
  if (!entry) return;
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->sceneUnloading(*this);
  // Everything of the old scene goes now; delayed removals of kept objects stay pending.
  for (SceneObject* r : sceneRoots_) {
    // Overrides a longer delay requested earlier, so the root is due in the removal pass below.
    r->removalDue_ = 0.0;
    removals_.push_back(r);
  }
  processRemovals(false);
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->sceneCleared(*this);
  sceneName_ = entry->name;
  sceneIndex_ = scenes_.indexOf(name);
  std::vector<SceneObject*> built;
  // The whole scene is one build, so its objects all exist before the first onCreate runs and can
  // find each other.
  buildStack_.push_back(&built);
  const auto build = entry->build;  // the registry may be edited by the builder
  guard(nullptr, ("building scene " + name).c_str(), [&] { build(*this); });
  buildStack_.pop_back();
  runCreation(built);
  // Services hear of the new scene after its creation hooks; its onFirstFrame hooks follow in a
  // later frame.
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->sceneLoaded(*this);
}

}  // namespace engine
