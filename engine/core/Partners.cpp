/*
 * Looks up scene objects for a component and turns a missing one into a single warning plus a null
 * result. Both setupError overloads build a key from the asker and the message and leave the
 * once-per-key rule to log::warnOnce, so a lookup that fails every frame prints one line until the
 * keys are reset.
 */
#include "engine/core/Partners.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

std::string shortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // If demangling fails, the raw type name is used. For a::Box<b::Item> the search ends at the
  // '<', so the cut falls after a:: and the result is Box<b::Item>.
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drop template arguments' namespaces too: cut at the last "::" before any '<'.
  const size_t angle = name.find('<');
  const size_t colons = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

void setupError(const Component& who, std::string_view what) {
  const std::string component = shortTypeName(typeid(who));
  const std::string& object = who.object().name();
  std::string key = object;
  // The separator keeps "ab" + "c" and "a" + "bc" from forming the same key.
  key.append("\x1f").append(component).append("\x1f").append(what);
  log::warnOnce(key, "'" + object + "' (" + component + "): " + std::string(what));
}

void setupError(std::string_view where, std::string_view what) {
  std::string key(where);
  key.append("\x1f").append(what);
  log::warnOnce(key, std::string(where) + ": " + std::string(what));
}

SceneObject* partnerObject(const Component& who, std::string_view name) {
  if (SceneObject* obj = who.find(name)) return obj;
  setupError(who, "no object \"" + std::string(name) + "\" in the scene");
  return nullptr;
}

SceneObject* partnerChild(const Component& who, const SceneObject& parent, std::string_view path) {
  if (SceneObject* obj = parent.findChild(path)) return obj;
  setupError(who, "no child \"" + std::string(path) + "\" below \"" + parent.name() + "\"");
  return nullptr;
}

}  // namespace engine
