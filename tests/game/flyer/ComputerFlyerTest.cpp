// The computer's flyers: the flight plan's rule (when a flap is due, what it heeds), its
// look-ahead, and the computer player on the bare arena with real physics.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "game/arenas/flyer/ComputerPlayer.h"
#include "game/arenas/flyer/FlightPlan.h"
#include "game/state/SeatCommands.h"
#include "tests/game/flyer/FlyerFixture.h"

namespace {

using namespace flyertest;
using game::flyer::CourseMeasures;
using game::flyer::Flight;
using game::flyer::PlanSkill;
using game::flyer::WallAhead;

/// The bare arena's measures: a 3-unit opening, walls 1 unit thick, flyers of radius 0.4.
CourseMeasures measures() {
  CourseMeasures m;
  m.gapHalfHeight = 1.5f;
  m.wallHalfWidth = 0.5f;
  m.flyerRadius = kRadius;
  m.ground = 0.0f;
  m.cruise = 5.0f;
  return m;
}

/// A flyer at column 0 with the bare arena's flight (gravity 3 × 9.81, flap speed 8) on a
/// course scrolling at 10 units/s.
Flight flight(float y, float vy) {
  Flight f;
  f.x = 0.0f;
  f.y = y;
  f.vy = vy;
  f.gravity = 3.0f * 9.81f;
  f.jump = kJump;
  f.ceiling = kCeiling;
  f.speed = 10.0f;
  return f;
}

/// A wall whose middle reaches the flyer's column in `seconds` (negative: already past it).
WallAhead wallIn(float seconds, float gap) { return {7, 10.0f * seconds, gap}; }

constexpr PlanSkill kForesee{true, 1, 0.0f, 0.3f, true, 0};
constexpr PlanSkill kReact{false, 1, 0.0f, 0.3f, true, 0};

// A wall with its gap at 5 at the flyer: it clears the lower stone above 5 − (1.5 − 0.4)
// = 3.9 and keeps 0.3 above that, 4.2.
TEST(FlightPlanTest, FlapsWhenItWouldSinkBelowTheWallsFloor) {
  struct Case {
    float y, vy;
    bool foresee;
    bool flap;
  };
  const Case cases[] = {
      {5.0f, 0.0f, true, false},   // well inside the gap
      {4.1f, 0.0f, true, true},    // below the kept floor
      {4.5f, -12.0f, true, true},  // falling fast: below it by the time a flap acts
      {4.5f, -12.0f, false, false},  // … which a seat reacting to what it sees misses
      {4.1f, 8.0f, true, false},   // still rising from the last flap
      {4.1f, 8.0f, false, true},   // … which the reacting seat flaps again
  };
  const std::vector<WallAhead> walls{wallIn(0.0f, 5.0f)};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << " vy " << c.vy << " foresee " << c.foresee);
    EXPECT_EQ(game::flyer::planFlap(flight(c.y, c.vy), walls, measures(), c.foresee ? kForesee : kReact), c.flap);
  }
}

TEST(FlightPlanTest, HoldsTheCruiseWithoutWallsAndNeverSinksToTheGround) {
  const float climb = kJump * kJump / (2.0f * 3.0f * 9.81f);
  EXPECT_TRUE(game::flyer::planFlap(flight(5.0f - climb / 2.0f - 0.1f, 0.0f), {}, measures(), kForesee));
  EXPECT_FALSE(game::flyer::planFlap(flight(5.0f, 0.0f), {}, measures(), kForesee));
  // A low gap far away, reached just in time: the ground still holds the flyer up.
  const PlanSkill lazy{true, 1, 0.0f, 0.3f, false, 0};
  EXPECT_TRUE(game::flyer::planFlap(flight(0.6f, 0.0f), {wallIn(3.0f, 2.5f)}, measures(), lazy));
  EXPECT_FALSE(game::flyer::planFlap(flight(1.5f, 0.0f), {wallIn(3.0f, 2.5f)}, measures(), lazy));
}

// A high gap (7.5, kept floor 6.7) ahead of a flyer at 3 that holds still: flapping
// every other frame climbs about 8 − 29.43 / 60 ≈ 7.5 units/s, so the climb must start
// about 0.5 s before the wall's near edge (0.9 before its middle) reaches it.
TEST(FlightPlanTest, StartsClimbingToAHigherGapInTime) {
  const PlanSkill lazy{true, 2, 0.0f, 0.3f, false, 0};
  const float nearEdge = (0.5f + kRadius) / 10.0f;  // seconds from the near edge to the middle
  struct Case {
    float seconds;  // until the near edge arrives
    bool flap;
  };
  for (const Case& c : {Case{0.3f, true}, Case{0.45f, true}, Case{0.6f, false}, Case{1.0f, false}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(game::flyer::planFlap(flight(3.0f, 0.0f), {wallIn(c.seconds + nearEdge, 7.5f)}, measures(), lazy), c.flap);
  }
  // Held from afar it is climbed to at once.
  EXPECT_TRUE(game::flyer::planFlap(flight(3.0f, 0.0f), {wallIn(1.0f + nearEdge, 7.5f)}, measures(), kForesee));
}

// The wall at the flyer has a low gap (2.5); the next one, 0.3 s behind it, a high one.
// A seat that heeds only the wall at hand waits; one that heeds two starts climbing.
TEST(FlightPlanTest, TheWallsHeededAndTheLateTurnDecideTheAim) {
  const std::vector<WallAhead> lowThenHigh{wallIn(0.0f, 2.5f), wallIn(0.4f, 7.5f)};
  const PlanSkill one{true, 1, 0.0f, 0.3f, true, 0};
  const PlanSkill two{true, 2, 0.0f, 0.3f, true, 0};
  EXPECT_FALSE(game::flyer::planFlap(flight(3.0f, 0.0f), lowThenHigh, measures(), one));
  EXPECT_TRUE(game::flyer::planFlap(flight(3.0f, 0.0f), lowThenHigh, measures(), two));

  // Just past a high gap (7.5) with a low one (2.5) next: on time the flyer lets itself
  // fall; 0.3 s late it still holds the gap it has left.
  const std::vector<WallAhead> highThenLow{wallIn(-0.1f - (0.5f + kRadius) / 10.0f, 7.5f), wallIn(0.7f, 2.5f)};
  const PlanSkill late{true, 1, 0.3f, 0.3f, true, 0};
  EXPECT_FALSE(game::flyer::planFlap(flight(6.0f, 0.0f), highThenLow, measures(), one));
  EXPECT_TRUE(game::flyer::planFlap(flight(6.0f, 0.0f), highThenLow, measures(), late));
  // The gap as misjudged: 1.2 lower and the flyer at 6 is high enough.
  EXPECT_FALSE(game::flyer::planFlap(flight(6.0f, 0.0f), highThenLow, measures(), late, {-1.2f, 0.0f, 0.0f}));
}

// The flyer is about to leave a wall (gap 6) just above what the rule keeps from its
// floor; a much lower gap (2.5) comes 0.4 s later. The rule flaps, which would carry it
// into the next wall's upper stone; played out, waiting falls clear of both.
TEST(FlightPlanTest, TheLookAheadWaitsWhenAFlapWouldMeetTheNextWall) {
  const float reach = 0.5f + kRadius;
  const std::vector<WallAhead> walls{{1, 10.0f * (2.5f / 60.0f) - reach, 6.0f}, {2, reach + 4.0f, 2.5f}};
  const Flight f = flight(5.12f, 0.0f);
  const PlanSkill rule{true, 2, 0.0f, 0.3f, false, 0};
  PlanSkill ahead = rule;
  ahead.lookAhead = 60;
  EXPECT_TRUE(game::flyer::planFlap(f, walls, measures(), rule));
  EXPECT_FALSE(game::flyer::planFlap(f, walls, measures(), ahead));
}

class ComputerFlyerTest : public FlyerTest {
 protected:
  /// Units between two rows: room to change height between walls.
  static constexpr float kRowSpacing = 8.0f;

  /// The bare arena with the computer player; `computer` seats have the no-controller row.
  void start(const std::vector<int>& seats, const std::vector<int>& computer, int skill) {
    party(seats);
    for (int s : computer) CommonValues::sControllerInputArray[static_cast<size_t>(s - 1)] = game::state::computerRow(s);
    loadScene("FlyerFixture", [skill](engine::Runtime& r) {
      buildArena(r);
      r.find("PipeManager")->get<wd::PipeManager>()->spawnDistanceInterval = kRowSpacing;
      auto& cp = r.createObject("ComputerPlayers").add<game::flyer::ComputerPlayer>();
      cp.oMeasures = measures();
      cp.iSkillArray.fill(skill);
    });
    frames(1);
    CommonValues::setGameState(State::PLAY);
  }
};

TEST_F(ComputerFlyerTest, ComputerSeatsPassTheirWallsAndLeaveTheOthersAlone) {
  for (int skill : {1, 2}) {
    SCOPED_TRACE(skill);
    start({1, 2, 3}, {1, 3}, skill);
    int pressedTwice = 0, seat2Pressed = 0, passed = 0;
    bool last1 = false, last3 = false;
    std::map<const wd::Pipe*, float> lastX;  // lane 1's walls last frame
    for (int f = 0; f < 60 * 25; ++f) {
      frames(1);
      // Walls of seat 1's lane that crossed its column in this frame.
      std::map<const wd::Pipe*, float> nowX;
      for (const auto& p : course().instances1) {
        const float x = p->transform().position().x;
        nowX[p.get()] = x;
        const auto was = lastX.find(p.get());
        passed += was != lastX.end() && was->second >= seatStart(1).x && x < seatStart(1).x;
      }
      lastX = std::move(nowX);
      const engine::ControllerState& c1 = rt().input().commands(1);
      const engine::ControllerState& c3 = rt().input().commands(3);
      pressedTwice += (c1.button1 && last1) + (c3.button1 && last3);
      seat2Pressed += rt().input().commands(2).button1;
      last1 = c1.button1;
      last3 = c3.button1;
    }
    // 25 s at 6 units/s, a row every 8 units: over a dozen walls have come by.
    EXPECT_GE(passed, 12);
    EXPECT_EQ(CommonValues::player(1)->state, 1);
    EXPECT_EQ(CommonValues::player(3)->state, 1);
    EXPECT_EQ(CommonValues::player(2)->state, 0);  // nobody flaps for the human seat
    EXPECT_EQ(pressedTwice, 0) << "a flap needs the button released in between";
    EXPECT_EQ(seat2Pressed, 0);
  }
}

TEST_F(ComputerFlyerTest, TheSameRunFliesTheSameWay) {
  auto run = [&] {
    restart(9);
    start({1, 4}, {1, 4}, 0);
    std::vector<float> heights;
    for (int f = 0; f < 60 * 12; ++f) {
      frames(1);
      if (f % 30 == 0)
        for (int s : {1, 4}) heights.push_back(flyer(s) ? flyer(s)->transform().position().y : -1.0f);
    }
    return heights;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
