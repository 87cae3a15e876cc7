#pragma once
// The computer's tanks in the tank arena, on the scene object "ComputerPlayers": every seat
// the computer plays (game::state::playedByComputer) hunts the others.
//
// Each seat picks the nearest living rival (a team-mate never; the current one is kept
// until another is clearly nearer), keeps it at a good firing distance (closes in while it
// is out of reach, edges nearer beyond kFarRange, backs off inside kNearRange, goes round
// an obstacle in the line of fire), turns its hull onto it and charges each shot to the speed that carries the shell
// from its muzzle onto the rival, led by the rival's velocity over the flight time. Between
// shots it rocks back and forth along its line of fire so that it is no still target, and
// it never drives where its path ahead (kLookAhead units) comes closer than kSafeClearance
// to water, lava, an edge or an obstacle (GroundMap): it turns to the nearest heading with
// a clear path instead, and when pushed close to danger it drives out the shortest way.
//
// Turning and driving go through the seat's stick (horizontal turns, vertical drives, as a
// player's), the shot through its action button: pressed, held while the charge
// (TankShooting::m_CurrentLaunchForce) rises, released at the wanted speed.
//
// Skill (ComputerSeats::skillOf): 2 re-plans every frame, leads the rival fully and misses
// by up to 1° and 2 % of the shell speed; 1 re-plans every 0.25 s, leads half way, misses
// by up to 3° and 5 %; 0 re-plans every 0.6 s, aims where the rival was, misses by up to
// 6° and 9 % and rocks less. Errors are drawn per shot with ComputerSeats::jitter.
//
// Scene contract: "PlayerManager" (the tank arena's); the tanks carry TankMovement and
// TankShooting (with its muzzle), and the ground is built before the countdown ends.

#include <array>

#include "engine/core/Ref.h"
#include "game/arenas/tank/GroundMap.h"
#include "game/frame/ComputerSeats.h"

namespace engine {
class SceneObject;
}

namespace game::tank {

class PlayerManager3;

class ComputerPlayer : public game::frame::ComputerSeats {
 public:
  /// Firing distances, tank centre to tank centre, units.
  static constexpr float kFarRange = 24.0f;
  static constexpr float kNearRange = 10.0f;
  /// Closer than this a shot would hurt its own tank: it holds fire.
  static constexpr float kMinFireRange = 7.0f;
  /// Path checks: units ahead, and the clearance every step of it keeps.
  static constexpr float kLookAhead = 3.0f;
  static constexpr float kSafeClearance = 1.6f;
  /// Below this clearance at its own centre a tank drives out first.
  static constexpr float kDangerClearance = 1.1f;

  engine::Ref<PlayerManager3> oPlayerManagerComp;

  void onCreate() override;
  void onFrame() override;

  const GroundMap& groundMap() const { return oGroundMap; }
  /// The seat seat is after (1 … 8), 0 for none, as last planned.
  int plannedTarget(int seat) const { return oMindArray[static_cast<size_t>(seat - 1)].target; }

  // --- the decisions, open for tests ---

  /// The speed (units/s) that carries a shell leaving at `pitch` radians above the horizon
  /// over `reach` horizontal units to `drop` units below its start, under gravity `g`
  /// (units/s², downwards positive); infinity where no speed does.
  static float launchSpeed(float reach, float drop, float pitch, float g);
  /// Seconds a shell at `speed` and `pitch` takes over `reach` horizontal units.
  static float flightTime(float reach, float speed, float pitch);
  /// The point to shoot at from `muzzle` for a rival at `at` moving at `velocity`: where it
  /// will be when the shell arrives, the velocity scaled by `lead` (0 none … 1 full).
  /// `pitch`, `g` as for launchSpeed; `minSpeed`, `maxSpeed` the tank's shell speeds.
  static engine::Vec3 leadPoint(engine::Vec3 muzzle, engine::Vec3 at, engine::Vec3 velocity, float lead, float pitch,
                                float g, float minSpeed, float maxSpeed);
  /// The heading (radians, atan2(x, z)) nearest `want` along which the path from `from`
  /// is clear on `map`, trying steps of 22.5° to either side; `want` itself when clear,
  /// NaN when no heading is.
  static float clearHeading(const GroundMap& map, engine::Vec3 from, float want);

 private:
  /// What one seat is up to.
  struct Mind {
    int target = 0;
    double nextPlan = 0.0;
    unsigned plans = 0;
    unsigned shots = 0;
    /// The rival as seen at the last plan (position, velocity).
    engine::Vec3 seenAt{0.0f};
    engine::Vec3 seenVelocity{0.0f};
    /// This shot's errors: heading offset (radians) and speed factor.
    float aimOffset = 0.0f;
    float speedFactor = 1.0f;
    bool charging = false;
    int chargeFrames = 0;
    double readyAt = 0.0;
    float rock = 1.0f;  ///< drive sign while holding position
    double rockUntil = 0.0;
    float flank = 1.0f;  ///< which way round an obstacle
    /// Stuck watch: where it was at the last check and how much it wanted to drive since.
    engine::Vec3 checkAt{0.0f};
    double checkTime = 0.0;
    int drivenFrames = 0;
    int frames = 0;
    double unstickUntil = 0.0;
    float unstickDrive = 0.0f;
  };
  /// What is seen of one seat's tank: its velocity over the last tenth of a second.
  struct Track {
    bool seen = false;
    engine::Vec3 at{0.0f};
    double time = 0.0;
    engine::Vec3 velocity{0.0f};
  };

  engine::SceneObject* tankOf(int seat) const;
  void track();
  void buildMap(engine::SceneObject& tank);
  void plan(int seat, Mind& m, engine::Vec3 at);
  void think(int seat, engine::SceneObject& tank);

  GroundMap oGroundMap;
  std::array<Mind, 8> oMindArray{};
  std::array<Track, 8> oTrackArray{};
};

}  // namespace game::tank
