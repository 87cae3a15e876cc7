/*
 * Picks one environment texture and writes it into the listed materials, skipping empty material
 * entries.
 */
#include "game/arenas/flyer/EnvironmentColorSwapper.h"

#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace Pellwick::ArcadeGame::WingDrift {

void EnvironmentColorSwapper::onFirstFrame() { ChangeEnvironmentTexture(-1, false); }

void EnvironmentColorSwapper::ChangeEnvironmentTexture(int index, bool /*onValidate*/) {
  if (environmentTextures.empty()) return;
  const int n = static_cast<int>(environmentTextures.size());
  if (index == -1) index = random().range(0, n);
  // Any other negative index becomes n, one past the end, so partnerAt sees it as out of range:
  // with 3 textures, -2 is looked up as 3.
  const engine::TexturePtr texture =
      engine::partnerAt(*this, environmentTextures, static_cast<size_t>(index < 0 ? n : index), "environmentTextures");
  if (!texture) return;
  for (const engine::MaterialPtr& m : environmentMaterials)
    if (m) m->setTexture(textureParameter, texture);
}

}  // namespace Pellwick::ArcadeGame::WingDrift
