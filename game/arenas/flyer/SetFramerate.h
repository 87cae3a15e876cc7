#pragma once
// Sets the program's target frame rate on creation (frames per second; 0 or less: as fast
// as the display's refresh allows). A windowed run paces its frames to it; headless runs
// keep their fixed frame step.

#include <cstdint>

#include "engine/core/Component.h"

namespace Pellwick::ArcadeGame::WingDrift {

class SetFramerate : public engine::Component {
 public:
  std::int32_t frameRate = 0;

  void onCreate() override;
};

}  // namespace Pellwick::ArcadeGame::WingDrift
