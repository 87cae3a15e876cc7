#pragma once
// A steady hand for the flyer arena's seats in headless runs (the golden run, the bench,
// recorded screenshot scripts): each seat in play flies by the computer player's flight
// plan (game/arenas/flyer/FlightPlan.h) without its look-ahead, and taps its action button
// when the plan flaps. `aim` shifts every gap as the seat sees it (units), so that the
// seats fly, and fail, differently.

#include <array>
#include <functional>

#include "engine/core/Runtime.h"
#include "game/arenas/flyer/Bird.h"
#include "game/arenas/flyer/ComputerPlayer.h"
#include "game/arenas/flyer/FlightPlan.h"
#include "game/arenas/flyer/PipeManager.h"
#include "game/arenas/flyer/PlayerManager4.h"
#include "game/state/CommonValues.h"

namespace flyerpilot {

namespace wd = Pellwick::ArcadeGame::WingDrift;

/// Steers the seats of one run of the arena; build it once the scene is loaded.
class Pilot {
 public:
  explicit Pilot(engine::Runtime& rt) {
    if (auto* o = rt.find("PlayerManager")) players_ = o->get<game::flyer::PlayerManager4>();
    if (auto* o = rt.find("PipeManager")) course_ = o->get<wd::PipeManager>();
    if (auto* o = rt.find("ComputerPlayers"))
      if (auto* c = o->get<game::flyer::ComputerPlayer>()) measures_ = c->oMeasures;
  }

  /// Calls `tap(seat)` for every seat whose flyer should flap in this frame (a tap
  /// presses the button in the next frame and releases it in the one after).
  void steer(const std::array<float, 8>& aim, const std::function<void(int)>& tap) {
    if (!players_ || !course_) return;
    view_.read(*course_);
    const auto& flyers = players_->getActivePlayerArray();
    for (int s = 1; s <= 8 && static_cast<size_t>(s) <= flyers.size(); ++s) {
      const size_t i = static_cast<size_t>(s - 1);
      const engine::SceneObject* f = flyers[i].get();
      const wd::Bird* bird = f ? f->get<wd::Bird>() : nullptr;
      if (!bird || game::state::CommonValues::player(s)->state == 0) continue;
      if (tapped_[i]) {
        tapped_[i] = false;  // the button comes up first
        continue;
      }
      const game::flyer::Flight flight = game::flyer::ComputerPlayer::flightOf(*bird, *course_);
      const auto& walls = view_.lane(view_.laneAt(f->transform().position().z));
      const float a = aim[i];
      if (game::flyer::planFlap(flight, walls, measures_, kSteady, {a, a, a})) {
        tapped_[i] = true;
        tap(s);
      }
    }
  }

 private:
  /// Foresees its fall, heeds two walls, holds each gap from afar, no look-ahead.
  static constexpr game::flyer::PlanSkill kSteady{true, 2, 0.0f, 0.45f, true, 0};

  engine::Ref<game::flyer::PlayerManager4> players_;
  engine::Ref<wd::PipeManager> course_;
  game::flyer::CourseMeasures measures_;
  game::flyer::CourseView view_;
  std::array<bool, 8> tapped_{};
};

}  // namespace flyerpilot
