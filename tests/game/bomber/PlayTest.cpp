// Bombers, bombs, flames and pick-ups on the real stage with real physics.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "tests/game/bomber/BomberFixture.h"

namespace {

using namespace bombertest;
using Cell = std::pair<int, int>;
using game::bomber::PlayerController;

class PlayTest : public BomberTest {
 protected:
  /// Seconds from a bomb's drop until just after it went off (its flames still burn).
  static constexpr double kFuseAndABit = 3.1;
  std::set<Cell> flames() {
    const auto c = cellsOf("Explosion(Clone)");
    return {c.begin(), c.end()};
  }
  int bombsOf(int seat) {
    return static_cast<int>(rt().findAllWithTag("Player" + std::to_string(seat) + "Bomb").size());
  }
  /// Out of every blast of the tests: the far corner of the small stage.
  void park(int seat) { putOn(seat, 9, 7); }
};

TEST_F(PlayTest, BlastArmsStopAtTheWallRingPillarsAndTheFirstBlock) {
  struct Case {
    Cell bomb;
    int magnitude;
    std::vector<Cell> blocks;
    std::set<Cell> flames;
    std::set<Cell> destroyed;
  };
  const Case cases[] = {
      // Next to the ring: only the open neighbours burn.
      {{1, 1}, 1, {}, {{1, 1}, {1, 2}, {2, 1}}, {}},
      {{3, 1}, 2, {}, {{3, 1}, {3, 2}, {3, 3}, {4, 1}, {5, 1}, {2, 1}, {1, 1}}, {}},
      // Between two pillars: the arms along z stop at once.
      {{2, 3}, 1, {}, {{2, 3}, {3, 3}, {1, 3}}, {}},
      {{3, 3}, 3, {}, {{3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 2}, {3, 1}, {4, 3}, {5, 3}, {6, 3}, {2, 3}, {1, 3}}, {}},
      // Two blocks in a row: the flame enters the nearer and goes no further.
      {{1, 3}, 4, {{3, 3}, {4, 3}}, {{1, 3}, {2, 3}, {3, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 2}, {1, 1}}, {{3, 3}}},
      // Reach 0: the centre flame alone.
      {{5, 3}, 0, {}, {{5, 3}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bomb));
    party({1, 2});
    loadEmptyArena();
    for (auto [x, z] : c.blocks) placeBlock(x, z);
    bombAt(1, c.bomb.first, c.bomb.second, c.magnitude);
    park(1);
    advance(kFuseAndABit);
    EXPECT_EQ(bombsOf(1), 0);
    EXPECT_EQ(flames(), c.flames);
    advance(0.6);  // the flames are gone
    EXPECT_TRUE(flames().empty());
    for (auto [x, z] : c.blocks) EXPECT_EQ(blockAt(x, z), c.destroyed.count({x, z}) == 0) << x << "," << z;
  }
}

TEST_F(PlayTest, AFlameEliminatesWithinItsReachOnly) {
  for (int magnitude : {1, 2}) {
    SCOPED_TRACE(magnitude);
    party({1, 2, 3});
    loadEmptyArena();
    CommonValues::setGameState(State::PLAY);
    putOn(2, 3, 3);  // two cells from the bomb, nothing between
    bombAt(1, 1, 3, magnitude);
    park(1);
    advance(kFuseAndABit + 0.1);
    EXPECT_EQ(CommonValues::player(2)->state, magnitude >= 2 ? 0 : 1);
    EXPECT_EQ(CommonValues::player(1)->state, 1);
  }
}

TEST_F(PlayTest, TwoFlamesAtOnceEliminateOnce) {
  party({1, 2, 3, 4});
  loadEmptyArena();
  CommonValues::setGameState(State::PLAY);
  putOn(2, 3, 3);
  bombAt(1, 1, 3, 2);
  bombAt(3, 5, 3, 2);
  park(1);
  putOn(3, 9, 1);
  advance(kFuseAndABit + 0.1);
  EXPECT_EQ(CommonValues::player(2)->state, 0);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
  EXPECT_EQ(CommonValues::player(2)->score, 0);
  EXPECT_EQ(CommonValues::player(2)->ranking_last_game, 4);
}

TEST_F(PlayTest, EliminationOrderScoresAndRanks) {
  party({1, 2, 3, 4});
  loadEmptyArena();
  CommonValues::setGameState(State::PLAY);
  const int order[] = {3, 1, 4};
  for (int seat : order) {
    controller(seat).Dead();
    controller(seat).Dead();  // a second touch changes nothing
  }
  struct Expect {
    int seat, score, death, last;
  };
  for (const Expect e : {Expect{3, 0, 0, 4}, Expect{1, 1, 1, 3}, Expect{4, 2, 2, 2}}) {
    SCOPED_TRACE(e.seat);
    const auto& p = *CommonValues::player(e.seat);
    EXPECT_EQ(p.state, 0);
    EXPECT_EQ(p.score, e.score);
    EXPECT_EQ(p.death_ranking, e.death);
    EXPECT_EQ(p.ranking_last_game, e.last);
  }
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 3);
  // The fall plays, the walking sound is silent, and the character leaves 3 s later.
  frames(1);
  EXPECT_EQ(controller(3).anim->currentStateName(), "Dead");
  EXPECT_EQ(controller(3).audio_source->volume(), 0.0f);
  advance(2.9);
  EXPECT_NE(character(3), nullptr);
  advance(0.2);
  EXPECT_EQ(character(3), nullptr);
}

TEST_F(PlayTest, TeamMembersWearTheirTeamAndLeaveIt) {
  party({1, 2, 3}, {2, 1, 2});
  loadEmptyArena();
  EXPECT_EQ(character(1)->transform().find("body")->object().get<engine::MeshRenderer>()->sharedMaterial()->name,
            "Team2");
  EXPECT_EQ(CommonValues::TeamParameterArray[1].active_member, 2);
  CommonValues::setGameState(State::PLAY);
  controller(3).Dead();
  EXPECT_EQ(CommonValues::TeamParameterArray[1].active_member, 1);
}

TEST_F(PlayTest, OnlyKnockOutSeatsPlayAfterTheLastRound) {
  party({1, 2, 3, 4, 5});
  CommonValues::player(2)->mode = 3;
  CommonValues::player(4)->mode = 3;
  CommonValues::iNumberOfRounds = CommonValues::iMaxNumberOfRounds;
  loadEmptyArena();
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(character(s) != nullptr, s == 2 || s == 4) << s;
  // Places are still counted among the party's five members.
  EXPECT_EQ(CommonValues::NumberOfPlayers(), 5);
  EXPECT_EQ(manager().StageWidth(), 15);
  CommonValues::setGameState(State::PLAY);
  controller(2).Dead();
  EXPECT_EQ(CommonValues::player(2)->ranking_last_game, 5);
}

TEST_F(PlayTest, BombLimitGrowsWithExtraBombPickUps) {
  party({1, 2});
  loadEmptyArena();
  putOn(1, 1, 3);
  controller(1).SetBomb();
  controller(1).SetBomb();  // the limit of one is reached: ignored
  EXPECT_EQ(bombsOf(1), 1);
  park(1);
  advance(3.2);
  EXPECT_EQ(bombsOf(1), 0);
  // Two extra-bomb pick-ups walked over, one after the other, and a longer-blast one.
  putOn(1, 5, 3);
  for (const char* tag : {"ItemBomb", "ItemBomb", "ItemFire"}) {
    rt().spawn(*itemTemplate(tag), {5, 0, 3}, engine::identityRotation());
    advance(0.1);
  }
  EXPECT_TRUE(named("ItemBomb(Clone)").empty());
  EXPECT_TRUE(named("ItemFire(Clone)").empty());
  EXPECT_EQ(controller(1).maxBombNum, 3);
  EXPECT_EQ(controller(1).fireMagnitude, 2);
  // Three bombs may lie out at once, even two on one cell; the fourth press is ignored.
  for (Cell c : {Cell{5, 3}, Cell{5, 3}, Cell{7, 3}, Cell{7, 5}}) {
    putOn(1, static_cast<float>(c.first), static_cast<float>(c.second));
    controller(1).SetBomb();
    advance(0.3);
  }
  EXPECT_EQ(bombsOf(1), 3);
  EXPECT_EQ(rt().findWithTag("Player1Bomb")->get<game::bomber::BombController>()->magnitude, 2);
  // Once one has gone off, the next press drops again.
  park(1);
  advance(2.3);
  EXPECT_LT(bombsOf(1), 3);
  controller(1).SetBomb();
  EXPECT_EQ(bombsOf(1), 3 - 2 + 1);
}

TEST_F(PlayTest, TwoBombersOnOnePickUpAtOnceTakeItOnce) {
  party({1, 2});
  loadEmptyArena();
  putOn(1, 5, 3);
  putOn(2, 5.2f, 3);
  rt().spawn(*itemTemplate("ItemBomb"), {5, 0, 3}, engine::identityRotation());
  advance(0.1);
  EXPECT_EQ(controller(1).maxBombNum + controller(2).maxBombNum, 3);
}

TEST_F(PlayTest, ABombTurnsSolidOnceItsBomberHasLeft) {
  party({1, 2});
  loadEmptyArena();
  putOn(1, 3, 3);
  controller(1).SetBomb();
  advance(0.1);
  auto* sphere = rt().findWithTag("Player1Bomb")->get<engine::SphereCollider>();
  EXPECT_TRUE(sphere->isTrigger());
  putOn(1, 3, 5);
  advance(0.1);
  EXPECT_FALSE(sphere->isTrigger());
  // Solid now: walking back into it stops short of its centre.
  CommonValues::setGameState(State::PLAY);
  pads().setAxis("P1_Vertical", -1.0f);
  advance(1.0);
  EXPECT_GT(character(1)->transform().position().z, 3.6f);
}

TEST_F(PlayTest, BombsDoNotSetEachOtherOff) {
  party({1, 2});
  loadEmptyArena();
  bombAt(1, 1, 3, 4);
  advance(1.0);
  bombAt(2, 3, 3, 1);  // in the first bomb's arm
  park(1);
  putOn(2, 9, 1);
  advance(2.2);  // the first has gone off, its flames burn over the second
  EXPECT_EQ(bombsOf(1), 0);
  EXPECT_EQ(bombsOf(2), 1);
  advance(1.0);
  EXPECT_EQ(bombsOf(2), 0);
}

TEST_F(PlayTest, AfterTheGameIsOverFlamesStillBurnBlocksButSpareBombers) {
  party({1, 2, 3});
  loadEmptyArena();
  placeBlock(3, 3);
  putOn(2, 1, 5);
  bombAt(1, 1, 3, 2);
  park(1);
  CommonValues::setGameState(State::GAMEOVER);
  advance(kFuseAndABit + 0.1);
  EXPECT_FALSE(blockAt(3, 3));
  EXPECT_EQ(CommonValues::player(2)->state, 1);
}

TEST_F(PlayTest, FlamesLeavePickUpsAlone) {
  party({1, 2});
  loadEmptyArena();
  rt().spawn(*itemTemplate("ItemFire"), {3, 0, 3}, engine::identityRotation());
  bombAt(1, 1, 3, 3);
  park(1);
  advance(kFuseAndABit + 0.2);
  EXPECT_EQ(named("ItemFire(Clone)").size(), 1u);
}

TEST_F(PlayTest, PickUpDropsByOneDraw) {
  party({1, 2});
  loadEmptyArena();
  SceneObject* block = placeBlock(3, 3);
  advance(0.05);
  auto& dropper = *block->get<game::bomber::ItemGenerator>();
  struct Case {
    float offset;  // the bomb rate is the next draw plus this
    const char* drop;
  };
  const Case cases[] = {{0.0f, nullptr}, {0.01f, "ItemBomb"}, {-0.01f, "ItemFire"}, {-0.3f, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    engine::Random next = rt().random();
    const float r = next.value();
    manager().bombDropRate = r + c.offset;
    manager().fireDropRate = 0.2f;
    const size_t before = named("ItemBomb(Clone)").size() + named("ItemFire(Clone)").size();
    dropper.GenerateItem();
    const size_t bombs = named("ItemBomb(Clone)").size(), fires = named("ItemFire(Clone)").size();
    EXPECT_EQ(bombs + fires, before + (c.drop ? 1u : 0u));
    for (SceneObject* o : named(c.drop ? std::string(c.drop) + "(Clone)" : "none")) rt().remove(*o);
    advance(0.02);
  }
}

TEST_F(PlayTest, DestroyedBlocksAlwaysDropOnTheHardestDifficulty) {
  party({1, 2});
  CommonValues::iDifficultyLevel = 2;
  loadEmptyArena();
  for (Cell c : {Cell{2, 3}, Cell{4, 3}, Cell{3, 4}, Cell{3, 2}, Cell{1, 3}}) placeBlock(c.first, c.second);
  bombAt(1, 3, 3, 2);
  park(1);
  advance(kFuseAndABit + 0.2);
  EXPECT_EQ(named("ItemBomb(Clone)").size() + named("ItemFire(Clone)").size(), 4u);
  EXPECT_TRUE(blockAt(1, 3));  // behind the first block of its arm
}

TEST_F(PlayTest, DroppingABombPlaysTheBombSetSound) {
  party({1, 2});
  loadEmptyArena();
  auto* board = game::sound::AudioManager::instance();
  ASSERT_NE(board, nullptr);
  auto& setBomb = *board->sources().at(8);
  EXPECT_FALSE(setBomb.isPlaying());
  bombAt(1, 3, 3, 1);
  frames(1);
  EXPECT_TRUE(setBomb.isPlaying());
}

TEST_F(PlayTest, StickMovesAtFullSpeedInTheSeatsMainDirection) {
  struct Case {
    int seat;
    float h, v;
    Vec3 velocity;
  };
  const float d = 3.0f / std::sqrt(2.0f);
  const Case cases[] = {
      {1, 0.04f, 0.0f, {0, 0, 0}},   // rounds to 0: stands
      {1, 0.3f, 0.0f, {3, 0, 0}},    // a small deflection walks at full speed
      {1, 0.0f, -0.3f, {0, 0, -3}},  //
      {1, 0.5f, 0.5f, {d, 0, d}},    // diagonals keep the speed
      {3, 0.0f, 1.0f, {3, 0, 0}},    // the 90° seat pushing forward walks along +x
      {2, 0.0f, 1.0f, {0, 0, -3}},   // 180°
      {5, 0.0f, 1.0f, {0, 0, 3}},    // the 45° seat walks as the 0° seat does
      {7, 1.0f, 0.0f, {-3, 0, 0}},   // 135° walks as 180°
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seat " << c.seat << " h " << c.h << " v " << c.v);
    party({c.seat, c.seat == 1 ? 2 : 1});
    loadEmptyArena();
    CommonValues::setGameState(State::PLAY);
    putOn(c.seat, 5, 3);
    pads().setAxis("P" + std::to_string(c.seat) + "_Horizontal", c.h);
    pads().setAxis("P" + std::to_string(c.seat) + "_Vertical", c.v);
    frames(1);
    auto& pc = controller(c.seat);
    const Vec3 v = pc.rigid->velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-4f);
    EXPECT_NEAR(v.z, c.velocity.z, 1e-4f);
    EXPECT_NEAR(pc.anim->getFloat("Speed"), glm::length(c.velocity), 1e-4f);
    EXPECT_FLOAT_EQ(pc.audio_source->volume(), glm::length(c.velocity) > 1.0f ? 0.3f : 0.0f);
    if (glm::length(c.velocity) > 0.0f) {
      const Vec3 f = character(c.seat)->transform().forward();
      EXPECT_NEAR(glm::dot(f, glm::normalize(c.velocity)), 1.0f, 1e-4f);
    }
    pads().setAxis("P" + std::to_string(c.seat) + "_Horizontal", 0.0f);
    pads().setAxis("P" + std::to_string(c.seat) + "_Vertical", 0.0f);
  }
}

TEST_F(PlayTest, NoSteeringOutsidePlayOrOnceOut) {
  party({1, 2, 3});
  loadEmptyArena();
  putOn(1, 5, 3);
  pads().setAxis("P1_Horizontal", 1.0f);
  pads().tap("P1_Button1");
  advance(0.5);
  EXPECT_EQ(character(1)->transform().position(), Vec3(5, 0, 3));  // INIT
  EXPECT_EQ(bombsOf(1), 0);
  CommonValues::setGameState(State::PLAY);
  pads().tap("P1_Button1");
  advance(0.5);
  EXPECT_NEAR(character(1)->transform().position().x, 6.5f, 0.1f);
  EXPECT_EQ(bombsOf(1), 1);
  controller(1).Dead();
  const Vec3 at = character(1)->transform().position();
  advance(0.5);
  EXPECT_EQ(character(1)->transform().position(), at);
}

TEST_F(PlayTest, ASeatWithoutAxesDropsBombsButStands) {
  party({1, 2});
  for (int col : {0, 1}) CommonValues::sControllerInputArray[0][static_cast<size_t>(col)] = "";
  loadEmptyArena();
  CommonValues::setGameState(State::PLAY);
  putOn(1, 5, 3);
  pads().tap("P1_Button1");
  advance(0.5);
  EXPECT_EQ(bombsOf(1), 1);
  EXPECT_EQ(character(1)->transform().position(), Vec3(5, 0, 3));
}

}  // namespace
