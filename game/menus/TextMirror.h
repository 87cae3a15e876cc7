#pragma once
// Shows the text of another label: the turned copy of a label that a component writes
// (so that both long sides of the display read the same). Copies every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game::menus {

class TextMirror : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> source;

  void onFrame() override;
};

}  // namespace game::menus
