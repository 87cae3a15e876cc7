/*
 * Runs a countdown that undoes effects and places items, and tests ball positions against the
 * items by hand instead of through collision callbacks. The kind drawn in addItem travels in the
 * spawned object's name: detectCollision passes that name to triggerEvent, which picks the effect
 * from it. The slot array and the global item count describe the same items, so code that fills or
 * frees a slot has to change both. Balls and paddles are reached through the arrays of the other
 * two managers.
 */
#include "game/arenas/ball/ItemManager.h"

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "game/arenas/ball/BallManager.h"
#include "game/arenas/ball/PlayerManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::ball {

using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

namespace {
constexpr float kItemSpread = 5.0f;   // items lie within this square around "AreaItem"
constexpr float kPickUpReach = 1.0f;  // half the side of the pick-up square
}  // namespace

void ItemManager::onFirstFrame() {
  fTimer = CommonValues::CreateItemTimer();
  // A negative limit gives no slots. This has to precede addItem below, which looks for a free
  // slot here and for the area object.
  oActiveItemArray.assign(static_cast<size_t>(std::max(0, CommonValues::MaxNumberOfItems())), {});
  oBallManagerObj = engine::partnerObject(*this, "BallManager");
  oBallManagerComp = oBallManagerObj ? engine::partnerOn<BallManager>(*this, *oBallManagerObj) : nullptr;
  oPlayerManager = engine::partnerObject(*this, "PlayerManager");
  oPlayerManagerComp = oPlayerManager ? engine::partnerOn<PlayerManager>(*this, *oPlayerManager) : nullptr;
  oAreaObj = engine::partnerObject(*this, "AreaItem");
  addItem();
}

void ItemManager::onFrame() {
  fTimer -= static_cast<float>(time().delta());
  if (fTimer <= 0.0f) {
    // Resetting before detectCollision lets an effect collected in this same frame last until the
    // next item step.
    resetEvents();
    addItem();
    fTimer = CommonValues::CreateItemTimer();
  }
  detectCollision();
  if (CommonValues::getGameState() == State::PLAY)
    if (BallManager* balls = oBallManagerComp.get())
      balls->watchBalls(oAreaObj ? oAreaObj->transform().position() : transform().position());
}

void ItemManager::addItem() {
  if (CommonValues::NumberOfItems() >= CommonValues::MaxNumberOfItems()) return;
  for (size_t s = 0; s < oActiveItemArray.size(); ++s) {
    if (oActiveItemArray[s]) continue;
    if (!oAreaObj) return;
    // Counted before the kind is known to be usable; the branch below takes it back when there is
    // no template or name for that kind.
    CommonValues::setNumberOfItems(CommonValues::NumberOfItems() + 1);
    const engine::Vec3 at = CommonMethods::createRandomPositionInArea(oAreaObj->transform().position(), kItemSpread);
    const int kind = random().range(0, CommonValues::MaxNumberOfItems());
    const size_t k = static_cast<size_t>(kind);
    if (!engine::partnerAt(*this, oItemArray, k, "oItemArray") || k >= sItemNameArray.size()) {
      if (oItemArray.size() > k) engine::setupError(*this, "no entry " + std::to_string(k) + " in sItemNameArray");
      CommonValues::setNumberOfItems(CommonValues::NumberOfItems() - 1);
      return;
    }
    engine::SceneObject* item = spawn(*oItemArray[k], at, engine::identityRotation());
    if (!item) return;
    // Kind 1 in slot 0 becomes "Item2_0"; the slot suffix does not disturb triggerEvent, which
    // searches for the kind as a substring.
    item->setName(sItemNameArray[k] + "_" + std::to_string(s));
    oActiveItemArray[s] = item;
    oItemObj = item;
    return;
  }
}

void ItemManager::detectCollision() {
  BallManager* balls = oBallManagerComp.get();
  if (!balls) return;
  // The inner clamp keeps a negative limit from turning into a huge unsigned count.
  const size_t ballCount = std::min(balls->oActiveBallArray.size(),
                                    static_cast<size_t>(std::max(0, CommonValues::MaxNumberOfBalls())));
  for (size_t n = 0; n < ballCount; ++n) {
    oBallObj = balls->oActiveBallArray[n];
    if (!oBallObj) continue;
    for (size_t i = 0; i < oActiveItemArray.size(); ++i) {
      engine::SceneObject* item = oActiveItemArray[i].get();
      engine::SceneObject* ball = oBallObj.get();
      if (!item || !ball) continue;
      const engine::Vec3 c = item->transform().position();
      const float r = kPickUpReach;
      const engine::Vec3 at = ball->transform().position();
      if (at.x < c.x - r || at.x > c.x + r || at.z < c.z - r || at.z > c.z + r) continue;  // far from it
      const engine::Vec3 square[]{
          {c.x - r, 0.0f, c.z - r}, {c.x - r, 0.0f, c.z + r}, {c.x + r, 0.0f, c.z + r}, {c.x + r, 0.0f, c.z - r}};
      if (!CommonMethods::isPointInPolygon(at, square)) continue;
      const std::string name = item->name();
      triggerEvent(name, ball);
      // Freeing the slot at once stops a later ball in this pass from collecting the same item,
      // and lets addItem reuse the slot.
      CommonValues::setNumberOfItems(CommonValues::NumberOfItems() - 1);
      remove(*item);
      oActiveItemArray[i].reset();
    }
  }
}

// Scales are set outright, not multiplied, so a second "Item2" leaves paddles at 2.5 rather than
// 1.25. Names without a branch here, such as "Item4", have no effect, yet the caller still removes
// the item.
void ItemManager::triggerEvent(const std::string& s_item_name, engine::SceneObject* o_ball_obj) {
  if (s_item_name.find("Item1") != std::string::npos && o_ball_obj)
    o_ball_obj->transform().setLocalScale(kSmallBallScale);
  if (s_item_name.find("Item2") != std::string::npos)
    if (PlayerManager* players = oPlayerManagerComp.get())
      for (const auto& paddle : players->oActivePlayerArray)
        if (paddle) paddle->transform().setLocalScale(kShortPaddleScale);
  // The count serves as the next ball number: with balls 0 and 1 live it asks for 2. If only ball
  // 1 is live it asks for 1, which is taken, and addBall falls back to the lowest free number, 0.
  if (s_item_name.find("Item3") != std::string::npos)
    if (BallManager* balls = oBallManagerComp.get()) balls->addBall(CommonValues::NumberOfBalls());
}

void ItemManager::resetEvents() {
  if (BallManager* balls = oBallManagerComp.get())
    for (const auto& ball : balls->oActiveBallArray)
      if (ball) ball->transform().setLocalScale(kBallScale);
  if (PlayerManager* players = oPlayerManagerComp.get())
    for (const auto& paddle : players->oActivePlayerArray)
      if (paddle) paddle->transform().setLocalScale(kPaddleScale);
}

}  // namespace game::ball
