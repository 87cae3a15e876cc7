#pragma once
// The hub's events: a list of listeners called in the order they were added. Listeners
// are plain functions; one that refers to scene objects holds them through engine::Ref
// and checks them, since it may be called after they are gone.

#include <functional>
#include <utility>
#include <vector>

namespace Pellwick::ArcadeGame::WingDrift {

template <class... Args>
class GameEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  /// Calls every listener; listeners added during the call wait for the next one.
  void Invoke(Args... args) const {
    const auto now = listeners_;
    for (const auto& l : now) l(args...);
  }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

 private:
  std::vector<Listener> listeners_;
};

/// An event without argument.
using Event = GameEvent<>;
/// An event carrying a flag (pause on / off).
using BoolEvent = GameEvent<bool>;
/// An event carrying a number (the new score).
using IntEvent = GameEvent<int>;

}  // namespace Pellwick::ArcadeGame::WingDrift
