#pragma once
// What a surface looks like: a colour, textures by named property, emission and
// transparency. Materials are shared between renderers (MaterialPtr); a renderer that
// changes its material through MeshRenderer::material() gets its own copy first.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  /// The texture property the drawing multiplies the colour with.
  static constexpr const char* kMainTexture = "_MainTex";

  Material() = default;
  explicit Material(Vec4 colour, std::string name = "Material") : name(std::move(name)), color(colour) {}
  static MaterialPtr create(Vec4 colour, std::string name = "Material") {
    return std::make_shared<Material>(colour, std::move(name));
  }

  std::string name = "Material";
  /// Linear RGBA; alpha is used only when transparent.
  Vec4 color{1.0f};
  /// Light the surface gives off by itself, added after lighting (RGB, may exceed 1).
  Vec3 emission{0.0f};
  /// Drawn after the opaque objects, blended by alpha, without writing depth.
  bool transparent = false;
  /// Unlit: the colour and texture as they are (signs, sky cards).
  bool unlit = false;
  /// Texture coordinates are scaled then offset before sampling.
  Vec2 textureScale{1.0f};
  Vec2 textureOffset{0.0f};

  void setTexture(std::string_view property, TexturePtr texture);
  /// The texture of a property, or null.
  TexturePtr texture(std::string_view property) const;
  bool hasTexture(std::string_view property) const { return texture(property) != nullptr; }
  TexturePtr mainTexture() const { return texture(kMainTexture); }
  void setMainTexture(TexturePtr t) { setTexture(kMainTexture, std::move(t)); }
  const std::map<std::string, TexturePtr, std::less<>>& textures() const { return textures_; }

  /// A new material with the same values (textures are shared, not copied).
  MaterialPtr clone() const { return std::make_shared<Material>(*this); }

 private:
  std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace engine
