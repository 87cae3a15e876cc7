/*
 * Turns controller axes and buttons into focus moves and clicks on menu buttons. Each frame reads
 * the inputs through cached bindings, clicks first, then reduces the axes to a direction code that
 * a repeat timer turns into moves. A move scores the other buttons by position and hands the
 * winner to setSelected, which keeps the focus flag on the buttons in step with the selection.
 */
#include "engine/ui/MenuInput.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

constexpr double kEpsilon = 1e-9;

Vec2 centreOf(const Button& b) {
  const RectTransform* rt = b.object().get<RectTransform>();
  return rt ? rt->canvasCenter() : Vec2(0.0f);
}

}  // namespace

void MenuInput::setInputNames(std::string h, std::string v, std::string submit, std::string cancel) {
  horizontalAxis = std::move(h);
  verticalAxis = std::move(v);
  submitButton = std::move(submit);
  cancelButton = std::move(cancel);
}

void MenuInput::setSelected(Button* button) {
  // Clearing the old flag first lets reselecting the same button leave it focused.
  if (Button* old = selected_.get()) old->focused_ = false;
  selected_ = button;
  if (button) button->focused_ = true;
}

MenuInput* MenuInput::find(Runtime& rt) {
  SceneObject* es = rt.find("EventSystem");
  MenuInput* m = es ? es->get<MenuInput>() : nullptr;
  if (!m) log::warnOnce("ui.menuinput.missing", "no MenuInput on an active object \"EventSystem\"");
  return m;
}

const InputBinding& MenuInput::bound(Bound& b, const std::string& name, bool axis) const {
  // The names are public and may change at any time; reading them by name every frame
  // would parse them every frame.
  if (!b.made || b.name != name) b = {name, input().bind(name, axis), true};
  return b.binding;
}

int MenuInput::direction() const {
  const float h = roundStick(input().axis(bound(horizontal_, horizontalAxis, true)));
  const float v = roundStick(input().axis(bound(vertical_, verticalAxis, true)));
  if (h == 0.0f && v == 0.0f) return 0;
  if (std::abs(h) >= std::abs(v)) return h > 0.0f ? 1 : 2;
  return v > 0.0f ? 3 : 4;
}

Button* MenuInput::neighbour(const Button& from, Vec2 dir) const {
  const Canvas* canvas = rootCanvasOf(from.object());
  const Vec2 origin = centreOf(from);
  Button* best = nullptr;
  float bestScore = 0.0f, bestSide = 0.0f;
  for (Button* b : runtime().findAllComponents<Button>()) {
    if (b == &from || !b->isClickable() || rootCanvasOf(b->object()) != canvas) continue;
    const Vec2 d = centreOf(*b) - origin;
    const float along = glm::dot(d, dir);
    // This also drops a button with the same centre, so the division below never sees a zero
    // distance.
    if (along <= 0.0f) continue;
    // A button 100 units straight ahead scores 100 / 10000 = 0.01; one at (100, 100) scores 100 /
    // 20000 = 0.005 and loses.
    const float score = along / glm::dot(d, d);
    const float side = std::abs(d.x * dir.y - d.y * dir.x);
    if (!best || score > bestScore + 1e-6f || (std::abs(score - bestScore) <= 1e-6f && side < bestSide)) {
      best = b;
      bestScore = score;
      bestSide = side;
    }
  }
  return best;
}

void MenuInput::move(int dir) {
  Button* from = selected_.get();
  if (!from) return;
  // Indexed by the codes of direction(); canvas y points up, so 3 is (0, 1).
  static const Vec2 dirs[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  if (Button* to = neighbour(*from, dirs[dir])) setSelected(to);
}

void MenuInput::onFrame() {
  cancelPressed_ = input().buttonDown(bound(cancel_, cancelButton, false));
  if (input().buttonDown(bound(submit_, submitButton, false)))
    if (Button* b = selected_.get(); b && b->isClickable()) b->click();

  const int dir = direction();
  const double now = time().now();
  if (dir == 0) {
    // Centring the stick forgets the direction, so pushing the same way again moves at once.
    heldDirection_ = 0;
  } else if (dir != heldDirection_) {
    heldDirection_ = dir;
    nextMove_ = now + firstRepeatDelay;
    move(dir);
  } else if (now + kEpsilon >= nextMove_) {
    // Stepping from the planned time, not from now, keeps frame jitter from slowing the repeats.
    nextMove_ += repeatDelay > 0.0 ? repeatDelay : 0.0;
    // With a delay of 0.1, a move due at 1.0 but reached at 1.35 gives 1.1, already past, so the
    // next is due at 1.45.
    if (nextMove_ + kEpsilon < now) nextMove_ = now + repeatDelay;  // after a long frame: no burst
    move(dir);
  }
}

}  // namespace engine::ui
