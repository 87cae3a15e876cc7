#pragma once
// How a component finds its partners in the running scene: an object by name, a child
// below an object by name (or "a/b" path), a component by type on an object.
//
// A partner that is not there is a set-up error of the scene data. It is reported once
// per asking object, asking component and missing partner, as one warning that names
// all three ("'GameManager' (GameManager2): no object \"AudioManager\""), and the
// lookup returns null; the caller then does nothing for that call. No component writes
// its own warning: lookups that may legitimately come back empty use the plain finders
// (Component::find, SceneObject::findChild / get) instead.
//
//   auto* board = engine::partner<sound::AudioManager>(*this, "AudioManager");
//   auto* text  = engine::partnerIn<ui::Text>(*this, panel, "Title");
//   if (!board || !text) return;

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// The readable class name of a type_info, without its namespaces ("GameManager2").
std::string shortTypeName(const std::type_info& type);
template <class T>
std::string shortTypeName() {
  return shortTypeName(typeid(T));
}

/// Reports a set-up error of the scene data for `who` once: a warning naming `who`'s
/// object and component, then `what` ("no object \"X\"", "no ball template").
void setupError(const Component& who, std::string_view what);
/// The same for shared rules that run outside a component and were handed a value the
/// scene data should not give (a seat outside 1 … 8): `where` names the rule.
void setupError(std::string_view where, std::string_view what);

/// The object `name` of the running scene or the kept objects (see Runtime::find).
SceneObject* partnerObject(const Component& who, std::string_view name);
/// The child `path` of `parent`, inactive children too.
SceneObject* partnerChild(const Component& who, const SceneObject& parent, std::string_view path);

/// The first component of type T on `obj`.
template <class T>
T* partnerOn(const Component& who, const SceneObject& obj) {
  if (T* t = obj.get<T>()) return t;
  setupError(who, "no " + shortTypeName<T>() + " on \"" + obj.name() + "\"");
  return nullptr;
}

/// The first T on the object `name`.
template <class T>
T* partner(const Component& who, std::string_view name) {
  SceneObject* obj = partnerObject(who, name);
  return obj ? partnerOn<T>(who, *obj) : nullptr;
}

/// The first T on the child `path` of `parent`.
template <class T>
T* partnerIn(const Component& who, const SceneObject& parent, std::string_view path) {
  SceneObject* obj = partnerChild(who, parent, path);
  return obj ? partnerOn<T>(who, *obj) : nullptr;
}

/// The first T on `obj` or below it (inactive ones too): for looks whose component may
/// sit on the object itself or on one of its parts.
template <class T>
T* partnerBelow(const Component& who, const SceneObject& obj) {
  if (T* t = obj.getInChildren<T>(true)) return t;
  setupError(who, "no " + shortTypeName<T>() + " on or below \"" + obj.name() + "\"");
  return nullptr;
}

/// Entry `index` of a scene-data array (templates, placements, materials), or an empty
/// value with one set-up error naming the array and the index when it is missing.
template <class Array>
typename Array::value_type partnerAt(const Component& who, const Array& array, size_t index, std::string_view arrayName) {
  if (index < array.size() && array[index]) return array[index];
  setupError(who, "no entry " + std::to_string(index) + " in " + std::string(arrayName));
  return typename Array::value_type{};
}

}  // namespace engine
