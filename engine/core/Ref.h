#pragma once
// Weak references to scene objects and components.
//
// Every SceneObject and Component owns a Lifetime. A Ref<T> keeps only a weak
// token of it, so it reads null as soon as the thing it points at is destroyed
// (an object is destroyed at the removal point of the frame, or when its scene
// unloads). Keep Refs across frames; keep raw pointers for one call only.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  std::weak_ptr<char> token() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

class Component;

/// The Lifetime of an object or component. Components are asked through the base, so a
/// component with a field of the same name (ParticleEffect::lifetime) can still be referred to.
template <class T, class Base = Component>
const Lifetime& lifetimeOf(const T& target) {
  if constexpr (std::is_base_of_v<Base, T>)
    return static_cast<const Base&>(target).lifetime();
  else
    return target.lifetime();
}

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) token_ = lifetimeOf(*p).token();
  }
  Ref(T& p) : Ref(&p) {}
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The target, or null once it is gone.
  T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() {
    ptr_ = nullptr;
    token_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
