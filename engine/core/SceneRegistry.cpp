/*
 * Keeps one entry per scene name in a vector whose positions serve as scene indices. Lookups by
 * name scan it in order, then go through the range-checked access by index.
 */
#include "engine/core/SceneRegistry.h"

namespace engine {

int SceneRegistry::add(std::string name, Builder build) {
  const int known = indexOf(name);
  // A known name keeps its index and takes the new builder: re-adding the second of three scenes
  // returns 1 and the size stays 3.
  if (known >= 0) {
    entries_[static_cast<size_t>(known)].build = std::move(build);
    entries_[static_cast<size_t>(known)].placeholder = false;
    return known;
  }
  entries_.push_back({std::move(name), std::move(build), false});
  return static_cast<int>(entries_.size()) - 1;
}

int SceneRegistry::addPlaceholder(std::string name, Builder build) {
  const int index = add(std::move(name), std::move(build));
  // Set after add(), which clears the flag, so a built scene re-added here becomes a placeholder.
  entries_[static_cast<size_t>(index)].placeholder = true;
  return index;
}

void SceneRegistry::addAll(const SceneRegistry& other) {
  for (const Entry& e : other.entries_) {
    if (e.placeholder)
      addPlaceholder(e.name, e.build);
    else
      add(e.name, e.build);
  }
}

bool SceneRegistry::isBuilt(std::string_view name) const {
  const Entry* e = find(name);
  return e && !e->placeholder;
}

int SceneRegistry::indexOf(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return -1;
}

// An unknown name gives -1, which at() turns into null.
const SceneRegistry::Entry* SceneRegistry::find(std::string_view name) const { return at(indexOf(name)); }

const SceneRegistry::Entry* SceneRegistry::at(int index) const {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<size_t>(index)];
}

}  // namespace engine
