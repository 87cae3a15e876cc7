#pragma once
// A text that shows what another text shows: the copy of a text for another side of the
// display (turned half a turn for the far long side), kept equal to its source whatever
// the game writes into the source.
//
// Copied: the string, font size, colour (alpha included, so fades follow), bold, outline
// and, with `copyScale`, the scale of the source's element (pulses and pops follow).
// Placement and rotation stay the copy's own. The UI service syncs every copy after the
// frame's animations and again before drawing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Text;

class TextCopy : public Component {
 public:
  Ref<Text> source;
  bool copyScale = true;

  void onFirstFrame() override { sync(); }
  /// Makes the Text on this object equal to the source now (nothing without either).
  void sync();
};

/// Syncs every TextCopy of the running scene.
void syncTextCopies(Runtime& rt);

}  // namespace engine::ui
