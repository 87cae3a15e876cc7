/*
 * Keeps textures by property name; setting null erases the entry, so texture() gives null for
 * cleared and never-set properties alike.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::setTexture(std::string_view property, TexturePtr texture) {
  if (!texture) {
    if (auto it = textures_.find(property); it != textures_.end()) textures_.erase(it);
    return;
  }
  textures_[std::string(property)] = std::move(texture);
}

TexturePtr Material::texture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
