#pragma once
// The ball arena's pick-ups, on the scene object "ItemManager".
//
// Every CreateItemTimer seconds (in every game state) an item step undoes all effects
// and places one more item while fewer than MaxNumberOfItems lie on the field; the first
// item is placed on the first frame. A ball whose centre comes within the 2 × 2 square
// around an item collects it:
//   "Item1"  the collecting ball shrinks to (0.6, 1, 0.6)         reset: every ball (1.1, 1, 1.1)
//   "Item2"  every live paddle shrinks to (2.5, 1, 1)             reset: every paddle (5, 1, 1)
//   "Item3"  an extra ball, if the ball limit allows               stays
// The kind is drawn below MaxNumberOfItems, so the difficulty decides which kinds appear.
// Its per-frame step also runs the ball watch (BallManager::watchBalls) while in PLAY.
//
// Scene contract: "AreaItem" (the item area and the arena centre), "BallManager" and
// "PlayerManager" exist; item k is spawned from oItemArray[k].

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::ball {

class BallManager;
class BallMovement;
class PlayerManager;

class ItemManager : public engine::Component {
 public:
  /// item templates by kind
  std::vector<engine::TemplateRef> oItemArray;
  engine::Ref<engine::SceneObject> oItemObj;
  /// the ball the per-frame step examines
  engine::Ref<engine::SceneObject> oBallObj;
  engine::Ref<BallMovement> oBallComp;
  /// live items by slot (MaxNumberOfItems entries); empty = a free slot
  std::vector<engine::Ref<engine::SceneObject>> oActiveItemArray;
  /// "AreaItem": where items lie, and the arena centre for the ball watch
  engine::Ref<engine::SceneObject> oAreaObj;
  std::vector<engine::Vec3> oAreaArray;
  /// seconds until the next item step
  float fTimer = 0.0f;
  std::array<std::string, 8> sItemNameArray{"Item1", "Item2", "Item3", "Item4",
                                            "Item5", "Item6", "Item7", "Item8"};
  engine::Ref<engine::SceneObject> oBallManagerObj;
  engine::Ref<BallManager> oBallManagerComp;
  engine::Ref<engine::SceneObject> oPlayerManager;
  engine::Ref<PlayerManager> oPlayerManagerComp;

  void onFirstFrame() override;
  void onFrame() override;

  /// Places at most one item, in the lowest free slot.
  void addItem();
  /// Applies and removes every item a ball lies over.
  void detectCollision();
  /// The effect of the item named `s_item_name`, collected by `o_ball_obj`.
  void triggerEvent(const std::string& s_item_name, engine::SceneObject* o_ball_obj);
  /// Undoes every effect: balls back to (1.1, 1, 1.1), paddles to (5, 1, 1).
  void resetEvents();

  static constexpr engine::Vec3 kBallScale{1.1f, 1.0f, 1.1f};
  static constexpr engine::Vec3 kSmallBallScale{0.6f, 1.0f, 0.6f};
  static constexpr engine::Vec3 kPaddleScale{5.0f, 1.0f, 1.0f};
  static constexpr engine::Vec3 kShortPaddleScale{2.5f, 1.0f, 1.0f};
};

}  // namespace game::ball
