/*
 * Decides whether a button takes a click, runs its handlers and picks its tint. click() and
 * isClickable() both rest on whyNotClickable(), so the answer and the reason given cannot
 * disagree. Highlighting is separate: it needs only focused_ and an active object.
 */
#include "engine/ui/Button.h"

#include "engine/core/Runtime.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

void Button::onCreate() { UiService::of(runtime()); }

void Button::onRemove() { focused_ = false; }

void Button::addOnClick(std::function<void()> handler) {
  if (handler) onClick_.push_back(std::move(handler));
}

bool Button::isClickable() const { return whyNotClickable().empty(); }

std::string Button::whyNotClickable() const {
  if (!object().activeInHierarchy() || object().markedForRemoval()) return "inactive";
  if (!enabled()) return "disabled";
  if (!interactable) return "not interactable";
  return {};
}

// The count rises before the handlers run, so they already see this click in clickCount(). A
// refused click leaves it unchanged.
bool Button::click(std::string* why) {
  std::string reason = whyNotClickable();
  if (!reason.empty()) {
    if (why) *why = "button \"" + object().name() + "\" is " + reason;
    return false;
  }
  ++clickCount_;
  // A copy: a handler may add or clear handlers of this button.
  const auto handlers = onClick_;
  for (const auto& h : handlers) runtime().guarded(&object(), "button click", h);
  return true;
}

bool Button::isHighlighted() const { return focused_ && object().activeInHierarchy(); }

Vec4 Button::tint() const {
  if (!interactable) return disabledColor;
  return isHighlighted() ? highlightedColor : normalColor;
}

// Null when no target is set and the object has no Graphic.
Graphic* Button::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return object().get<Graphic>();
}

}  // namespace engine::ui
