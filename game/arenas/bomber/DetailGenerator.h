#pragma once
// Decorates the wall ring on the first frame: a copy of the current variant's decoration on
// every second wall piece of each edge (the edges z = H − 1 and x = W − 1 on even positions,
// corners included; the edges z = 0 and x = 0 on odd ones). The copies along the z edges
// are turned by −90° about their own vertical axis.
//
// A template's own placement is the origin with no turn (spawning sets the root's placement):
// a decoration lifts and turns its parts below its root, so every copy's root lies at the
// cell centre, y 0.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game::bomber {

class GameManager2;

class DetailGenerator : public engine::Component {
 public:
  /// decoration template per stage variant
  std::vector<engine::TemplateRef> detailPrefab;
  engine::Ref<GameManager2> game;

  void onFirstFrame() override;
};

}  // namespace game::bomber
