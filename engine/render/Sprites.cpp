#include "engine/render/Sprites.h"

#include <map>

namespace engine::sprites {

namespace {
std::map<std::string, TexturePtr, std::less<>>& table() {
  static std::map<std::string, TexturePtr, std::less<>> t;
  return t;
}
}  // namespace

void add(std::string name, TexturePtr texture) { table()[std::move(name)] = std::move(texture); }

TexturePtr find(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : it->second;
}

void clear() { table().clear(); }

}  // namespace engine::sprites
