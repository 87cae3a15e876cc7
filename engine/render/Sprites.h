#pragma once
// Sprites by name for user-interface images: content registers textures generated in
// code (or loaded), images name them. One registry per process.

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine::sprites {

void add(std::string name, TexturePtr texture);
/// The sprite, or null when no sprite has that name.
TexturePtr find(std::string_view name);
void clear();

}  // namespace engine::sprites
