#pragma once
// Dresses the arena in one of its environment textures: on the first frame a random one
// of `environmentTextures` goes into the texture property `textureParameter` of every
// material of `environmentMaterials` (shared materials: every renderer using them changes).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Pellwick::ArcadeGame::WingDrift {

class EnvironmentColorSwapper : public engine::Component {
 public:
  std::vector<engine::MaterialPtr> environmentMaterials;
  std::vector<engine::TexturePtr> environmentTextures;
  std::string textureParameter = engine::Material::kMainTexture;

  void onFirstFrame() override;

  /// Texture `index` of environmentTextures, or a random one for −1. Nothing without
  /// textures; another index outside the list is a set-up error. `onValidate` changes
  /// nothing (kept for callers that pass it).
  void ChangeEnvironmentTexture(int index, bool onValidate);
};

}  // namespace Pellwick::ArcadeGame::WingDrift
