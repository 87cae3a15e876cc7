#pragma once
// A label in both languages: shows `german` while CommonValues::bGermanLanguage is set,
// else `english`, so that a scene built before the language was chosen follows it.

#include <string>

#include "engine/core/Component.h"

namespace game::menus {

class LanguageText : public engine::Component {
 public:
  std::string english;
  std::string german;

  void onCreate() override { onFrame(); }
  void onFrame() override;
};

}  // namespace game::menus
