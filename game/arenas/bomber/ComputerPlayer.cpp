#include "game/arenas/bomber/ComputerPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "game/arenas/bomber/BombController.h"
#include "game/arenas/bomber/ExplosionController.h"
#include "game/arenas/bomber/GameManager2.h"
#include "game/arenas/bomber/ItemController.h"
#include "game/arenas/bomber/ItemGenerator.h"
#include "game/arenas/bomber/PlayerController.h"
#include "game/arenas/bomber/PlayerManager2.h"
#include "game/state/CommonValues.h"

namespace game::bomber {

using engine::Vec3;
using game::state::CommonValues;
using game::state::State;

namespace {
struct SkillSettings {
  double planEvery;   ///< seconds between plans
  float notice;       ///< seconds a rival's bomb lies before this seat sees it
  int reachSeen;      ///< the largest reach this seat credits a rival's bomb with, cells
  float margin;       ///< seconds of slack either side of passing a cell that will burn
  int itemSteps;      ///< pick-ups further than this many steps are left alone
  float rivalValue;   ///< worth of a rival in a planned blast (a block is worth 1)
  float hunt;         ///< worth lost per step between a planned cell and the nearest rival
  float careless;     ///< chance that a plan with nothing to do drops a bomb where it stands
  float trapValue;    ///< worth of a rival a planned blast catches with no way out (0: not judged)
  bool wary;          ///< flees away from rivals and out of dead ends
};
constexpr SkillSettings kSkills[3] = {
    {0.5, 0.9f, 2, 0.10f, 3, 2.0f, 0.05f, 0.3f, 0.0f, false},
    {0.25, 0.3f, 1000, 0.15f, 6, 3.0f, 0.15f, 0.0f, 4.0f, false},
    {0.1, 0.0f, 1000, 0.18f, 1000, 4.0f, 0.3f, 0.0f, 10.0f, true},
};
/// Worth of a pick-up on a planned cell (a block is worth 1).
constexpr float kItemValue = 3.0f;
/// Worth lost per step to a planned cell.
constexpr float kStepCost = 0.25f;
/// A refuge of a wary seat costs, in steps: within kRivalNear steps of a rival, in a dead
/// end; and the refuge it already heads for gains kKeepRefuge.
constexpr int kRivalNear = 2;
constexpr float kNearRivalCost = 3.0f;
constexpr float kDeadEndCost = 1.5f;
constexpr float kKeepRefuge = 1.0f;
/// Each seat's own liking of cells, up to this much worth either way, changing every
/// kTasteKept plans, so that seats of one skill do not all choose alike.
constexpr float kTaste = 0.2f;
constexpr unsigned kTasteKept = 16;
/// Worth of keeping the goal of the last plan (a seat does not waver between equals).
constexpr float kKeepGoal = 0.3f;
/// Closer than this to a cell's centre (units, each axis) a bomber has reached it; a step is 0.05.
constexpr float kReached = 0.12f;
/// Closer than this to a cell's centre (units, each axis) a bomber may drop its bomb there.
constexpr float kDropOff = 0.3f;
/// A bomber that steers but has not moved kStallDistance units in kStallSeconds is stuck.
constexpr float kStallDistance = 0.1f;
constexpr double kStallSeconds = 0.8;
/// Closer than this to its last cell's centre it stands still, units.
constexpr float kHold = 0.06f;
/// A cell the way out was refused for is not planned for again within this, seconds.
constexpr double kRefuseFor = 1.5;
/// The fuse of a bomb about to be dropped, seconds (the bomb's timeLimit).
constexpr float kFuse = 3.0f;
/// After a press the next plan waits for the bomb to show, seconds.
constexpr double kAfterPress = 0.1;

int cellOf(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

void ComputerPlayer::onCreate() {
  oGameManagerComp = engine::partner<GameManager2>(*this, "GameManager");
  oPlayerManagerComp = engine::partner<PlayerManager2>(*this, "PlayerManager");
  for (int seat = 1; seat <= 8; ++seat)
    sBombTagArray[static_cast<size_t>(seat - 1)] = "Player" + std::to_string(seat) + "Bomb";
  for (Seat& s : oSeatArray) s.path.reserve(64);
}

void ComputerPlayer::onFrame() {
  GameManager2* game = oGameManagerComp.get();
  PlayerManager2* players = oPlayerManagerComp.get();
  if (!game || !players) return;
  const bool playing = CommonValues::getGameState() == State::PLAY;
  const double now = time().time;
  for (int seat = 1; seat <= 8; ++seat) {
    if (!plays(seat)) continue;
    const size_t i = static_cast<size_t>(seat - 1);
    Seat& s = oSeatArray[i];
    engine::SceneObject* body = i < players->oActivePlayerArray.size() ? players->oActivePlayerArray[i].get() : nullptr;
    const PlayerController* bomber = body ? body->get<PlayerController>() : nullptr;
    if (!playing || !bomber) {
      command(seat, {0.0f, 0.0f});
      s.pressed = false;
      continue;
    }
    const Vec3 at = body->transform().position();
    const int x = cellOf(at.x), z = cellOf(at.z);
    const int skill = skillOf(seat);
    const SkillSettings& k = kSkills[skill];

    bool press = false;
    if (now >= s.nextPlan) {
      look();
      buildMap(seat, skill);
      plan(seat, skill, x, z, bombsLeft(seat, *bomber), bomber->fireMagnitude);
      s.nextPlan = now + k.planEvery * (1.0 + 0.2 * jitter(static_cast<unsigned>(seat), s.plans));
    }
    const bool onCell =
        std::abs(at.x - static_cast<float>(x)) < kDropOff && std::abs(at.z - static_cast<float>(z)) < kDropOff;
    if (s.aim == Aim::Bomb && !s.pressed && onCell && oMap.inside(x, z) && s.goal == oMap.index(x, z)) {
      // On the planned cell: drop only with a way out on the map as it is now.
      look();
      buildMap(seat, skill);
      const int out =
          bombsLeft(seat, *bomber) > 0 ? oMap.escapeAfterBomb(x, z, bomber->fireMagnitude, kFuse, k.margin) : -1;
      if (out >= 0) {
        press = true;
        s.aim = Aim::Flee;
        s.goal = out;
        oMap.pathTo(out, s.path);
        s.next = 0;
        s.nextPlan = now + kAfterPress;
      } else {
        s.refused = s.goal;
        s.refusedUntil = now + kRefuseFor;
        s.aim = Aim::None;
        s.nextPlan = now;
      }
    }
    const engine::Vec2 stick = walk(seat, s, at, x, z);
    // Pushed back by another bomber (two heading for one cell): that goal is given up.
    if (stick == engine::Vec2(0.0f) || glm::length(at - s.lastAt) > kStallDistance) {
      s.lastAt = at;
      s.movedAt = now;
    } else if (now - s.movedAt > kStallSeconds) {
      s.refused = s.goal;
      s.refusedUntil = now + kRefuseFor;
      s.nextPlan = now;
      s.movedAt = now;
    }
    command(seat, stick, press);
    s.pressed = press;
  }
}

int ComputerPlayer::bombsLeft(int seat, const PlayerController& bomber) const {
  int out = 0;
  for (const SeenBomb& b : oBombArray)
    if (b.owner == seat) ++out;
  return bomber.maxBombNum - out;
}

void ComputerPlayer::look() {
  const double now = time().time;
  if (now == fLookedAt) return;
  fLookedAt = now;
  const engine::Runtime& rt = runtime();

  rt.findAllComponents(oBombBuffer);
  oBombArray.clear();
  for (const BombController* b : oBombBuffer) {
    const Vec3 p = b->transform().position();
    int owner = 0;
    for (int seat = 1; seat <= 8; ++seat)
      if (b->object().tag() == sBombTagArray[static_cast<size_t>(seat - 1)]) owner = seat;
    const float fuse = b->fuseLeft(now);
    oBombArray.push_back({cellOf(p.x), cellOf(p.z), b->magnitude, owner, fuse, b->timeLimit - fuse});
  }
  rt.findAllComponents(oFlameBuffer);
  oFlameArray.clear();
  for (const ExplosionController* f : oFlameBuffer) {
    const Vec3 p = f->transform().position();
    oFlameArray.push_back({cellOf(p.x), cellOf(p.z)});
  }
  rt.findAllComponents(oBlockBuffer);
  oBlockArray.clear();
  for (const ItemGenerator* g : oBlockBuffer) {
    if (g->object().tag() != "Block") continue;
    const Vec3 p = g->transform().position();
    oBlockArray.push_back({cellOf(p.x), cellOf(p.z)});
  }
  rt.findAllComponents(oItemBuffer);
  oItemArray.clear();
  for (const ItemController* item : oItemBuffer) {
    const Vec3 p = item->transform().position();
    oItemArray.push_back({cellOf(p.x), cellOf(p.z)});
  }

  const GameManager2* game = oGameManagerComp.get();
  const PlayerManager2* players = oPlayerManagerComp.get();
  const int width = game ? game->StageWidth() : 0;
  for (int seat = 1; seat <= 8; ++seat) {
    const size_t i = static_cast<size_t>(seat - 1);
    const auto* record = CommonValues::player(seat);
    iTeamArray[i] = CommonValues::GameMode() == 2 && record ? record->team : 0;
    iSeatCellArray[i] = -1;
    const engine::SceneObject* body =
        players && i < players->oActivePlayerArray.size() ? players->oActivePlayerArray[i].get() : nullptr;
    if (!body || !record || record->state != 1) continue;
    const Vec3 p = body->transform().position();
    iSeatCellArray[i] = cellOf(p.z) * width + cellOf(p.x);
  }
}

void ComputerPlayer::buildMap(int seat, int skill) {
  const SkillSettings& k = kSkills[skill];
  const GameManager2* game = oGameManagerComp.get();
  oMap.reset(game->StageWidth(), game->StageHeight());
  if (oMap.width() <= 0) return;
  for (const auto& b : oBlockArray) oMap.addBlock(b[0], b[1]);
  for (const auto& item : oItemArray) oMap.addItem(item[0], item[1]);
  for (int other = 1; other <= 8; ++other) {
    const int c = iSeatCellArray[static_cast<size_t>(other - 1)];
    if (other != seat && c >= 0) oMap.addBody(c % oMap.width(), c / oMap.width());
  }
  for (const SeenFlame& f : oFlameArray) oMap.addFlame(f.x, f.z, DangerMap::kFlameSeconds);
  for (const SeenBomb& b : oBombArray) {
    if (b.owner == seat) {
      oMap.addBomb(b.x, b.z, b.magnitude, b.fuse);  // its own bombs every skill knows
    } else if (b.age >= k.notice) {
      oMap.addBomb(b.x, b.z, std::min(b.magnitude, k.reachSeen), b.fuse);
    }
  }
  oMap.computeDanger();
}

void ComputerPlayer::plan(int seat, int skill, int x, int z, int bombs, int reach) {
  const SkillSettings& k = kSkills[skill];
  Seat& s = oSeatArray[static_cast<size_t>(seat - 1)];
  const unsigned round = s.plans++;
  const int previous = s.goal;
  s.path.clear();
  s.next = 0;
  s.aim = Aim::None;
  s.goal = -1;
  if (!oMap.inside(x, z)) return;
  const int here = oMap.index(x, z);
  const int safe = oMap.search(x, z, k.margin);

  if (oMap.threatened(here)) {
    // Away from the blast: a near cell that never burns, or the one that burns last.
    s.aim = Aim::Flee;
    const int refuge = safe >= 0 ? refugeFor(seat, skill, previous) : -1;
    s.goal = refuge >= 0 ? refuge : oMap.latestBurning();
    oMap.pathTo(s.goal, s.path);
    return;
  }

  oTrial = oMap;  // the rivals' ways out are tried on a copy: the search below stays
  float bestScore = 0.0f;
  bool found = false;
  for (int i : oMap.reached()) {
    if (oMap.threatened(i)) continue;
    if (i == s.refused && time().time < s.refusedUntil) continue;
    const int steps = oMap.steps(i);
    float value = 0.0f;
    Aim aim = Aim::None;
    if (oMap.item(i) && steps <= k.itemSteps) {
      value = kItemValue;
      aim = Aim::Item;
    }
    if (bombs > 0) {
      int blocks = 0;
      oMap.blast(oMap.cellX(i), oMap.cellZ(i), reach, [&](int c, bool block) {
        if (block && !oMap.threatened(c)) ++blocks;  // a block already doomed is no gain
      });
      const Caught hit = caught(seat, i, reach, k.trapValue > 0.0f);
      const float worth = static_cast<float>(blocks) + k.rivalValue * static_cast<float>(hit.rivals) +
                          k.trapValue * static_cast<float>(hit.trapped);
      if (hit.teammates == 0 && worth > value) {  // never with a partner in the blast
        value = worth;
        aim = Aim::Bomb;
      }
    }
    if (value <= 0.0f) continue;
    // A hunter bombs its way towards the rivals; a pick-up is worth its steps alone.
    const float hunt = aim == Aim::Bomb ? k.hunt * static_cast<float>(std::min(rivalDistance(seat, i), 40)) : 0.0f;
    const float score = value - kStepCost * static_cast<float>(steps) - hunt +
                        kTaste * jitter(static_cast<unsigned>(seat * 4099 + i), round / kTasteKept) +
                        (i == previous ? kKeepGoal : 0.0f);
    if (!found || score > bestScore) {
      found = true;
      bestScore = score;
      s.aim = aim;
      s.goal = i;
    }
  }
  if (!found) {
    const bool careless = jitter(static_cast<unsigned>(seat), round * 7u + 3u) > 1.0f - 2.0f * k.careless;
    if (bombs > 0 && k.careless > 0.0f && careless) {
      // Nothing to win: a bomb here all the same, where a way out is left.
      s.aim = Aim::Bomb;
      s.goal = here;
      return;
    }
    // Close in on the nearest rival over the cells that never burn.
    int best = here;
    for (int i : oMap.reached())
      if (!oMap.threatened(i) && rivalDistance(seat, i) < rivalDistance(seat, best)) best = i;
    s.aim = Aim::Hunt;
    s.goal = best;
  }
  oMap.pathTo(s.goal, s.path);
}

int ComputerPlayer::refugeFor(int seat, int skill, int previous) const {
  const SkillSettings& k = kSkills[skill];
  int best = -1;
  float bestCost = 0.0f;
  for (int i : oMap.reached()) {
    if (oMap.threatened(i)) continue;
    float cost = static_cast<float>(oMap.steps(i)) - (i == previous ? kKeepRefuge : 0.0f);
    if (k.wary) {
      if (rivalDistance(seat, i) <= kRivalNear) cost += kNearRivalCost;
      int open = 0;
      for (int n : {i + oMap.width(), i - oMap.width(), i + 1, i - 1}) open += oMap.closed(n) ? 0 : 1;
      if (open <= 1) cost += kDeadEndCost;
    }
    if (best < 0 || cost < bestCost) {
      best = i;
      bestCost = cost;
    }
  }
  return best;
}

engine::Vec2 ComputerPlayer::walk(int seat, Seat& s, Vec3 at, int x, int z) const {
  // The next cell of the path, or the cell it stands on (to stand at its centre).
  while (s.next < s.path.size()) {
    const int c = s.path[s.next];
    const float dx = static_cast<float>(oMap.cellX(c)) - at.x, dz = static_cast<float>(oMap.cellZ(c)) - at.z;
    if (s.next + 1 < s.path.size() && std::abs(dx) < kReached && std::abs(dz) < kReached) {
      ++s.next;
      continue;
    }
    break;
  }
  Vec3 target(static_cast<float>(x), 0.0f, static_cast<float>(z));
  if (s.next < s.path.size()) {
    const int c = s.path[s.next];
    target = Vec3(static_cast<float>(oMap.cellX(c)), 0.0f, static_cast<float>(oMap.cellZ(c)));
  }
  Vec3 d = target - at;
  d.y = 0.0f;
  if (std::abs(d.x) < kHold && std::abs(d.z) < kHold) return {0.0f, 0.0f};
  // Along a corridor: square up across it first, so that the ball does not catch a corner.
  if (std::abs(d.x) > std::abs(d.z))
    d.z *= 4.0f;
  else
    d.x *= 4.0f;
  return stickToward(seat, d);
}

ComputerPlayer::Caught ComputerPlayer::caught(int seat, int i, int reach, bool judgeTraps) {
  Caught out;
  const int team = iTeamArray[static_cast<size_t>(seat - 1)];
  const int bx = oMap.cellX(i), bz = oMap.cellZ(i);
  oMap.blast(bx, bz, reach, [&](int c, bool) {
    for (int other = 1; other <= 8; ++other) {
      const size_t o = static_cast<size_t>(other - 1);
      if (other == seat || iSeatCellArray[o] != c) continue;
      if (team != 0 && iTeamArray[o] == team) {
        ++out.teammates;
        continue;
      }
      ++out.rivals;
      // The rival at its best: no slack, no delay.
      if (judgeTraps && oTrial.escapeAfterBomb(bx, bz, reach, kFuse, 0.0f, oMap.cellX(c), oMap.cellZ(c)) < 0)
        ++out.trapped;
    }
  });
  return out;
}

int ComputerPlayer::rivalDistance(int seat, int i) const {
  int best = 1 << 20;
  const int team = iTeamArray[static_cast<size_t>(seat - 1)];
  for (int other = 1; other <= 8; ++other) {
    const size_t o = static_cast<size_t>(other - 1);
    const int c = iSeatCellArray[o];
    if (other == seat || c < 0 || (team != 0 && iTeamArray[o] == team)) continue;
    best = std::min(best, std::abs(oMap.cellX(c) - oMap.cellX(i)) + std::abs(oMap.cellZ(c) - oMap.cellZ(i)));
  }
  return best;
}

}  // namespace game::bomber
