#pragma once
// Sprites by name for user-interface images: content registers textures generated in
// code (or loaded), images name them. One registry per process.

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine::sprites {

void add(std::string name, TexturePtr texture);
/// A sprite made by `make` when it is first looked up: a run that never draws it (one
/// without a window) never pays for its pixels.
void add(std::string name, std::function<TexturePtr()> make);
/// Whether a sprite of that name is registered (made yet or not).
bool has(std::string_view name);
/// The sprite, or null when no sprite has that name.
TexturePtr find(std::string_view name);
void clear();

}  // namespace engine::sprites
