/*
 * Keeps a process-wide table from names to textures, in which an entry holds either a finished
 * texture or a function that find runs on the first lookup.
 */
#include "engine/render/Sprites.h"

#include <map>

namespace engine::sprites {

namespace {
struct Entry {
  TexturePtr texture;
  std::function<TexturePtr()> make;  ///< until the texture is made
};
std::map<std::string, Entry, std::less<>>& table() {
  static std::map<std::string, Entry, std::less<>> t;
  return t;
}
}  // namespace

// Adding a name again replaces its entry; holders of the old texture keep it alive through their
// own pointer.
void add(std::string name, TexturePtr texture) { table()[std::move(name)] = {std::move(texture), nullptr}; }

void add(std::string name, std::function<TexturePtr()> make) { table()[std::move(name)] = {nullptr, std::move(make)}; }

bool has(std::string_view name) { return table().find(name) != table().end(); }

TexturePtr find(std::string_view name) {
  auto it = table().find(name);
  if (it == table().end()) return nullptr;
  Entry& e = it->second;
  // The maker is dropped after its first return, even if it returned null, so later lookups do not
  // run it again.
  if (!e.texture && e.make) {
    e.texture = e.make();
    e.make = nullptr;
  }
  return e.texture;
}

void clear() { table().clear(); }

}  // namespace engine::sprites
