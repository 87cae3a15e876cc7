#pragma once
// An on-screen button.
//
// Scene data binds its click handlers to component operations (bind(comp,
// &Comp::ClickButton)); a click runs them in the order they were added. A button
// takes clicks only while it is clickable: on an active object, enabled and
// interactable. Clicks come from the pointer (the topmost clickable button under the
// point, UiService), the menu input's submit button (MenuInput) and input scripts
// ("click OBJECT").
//
// What a renderer reads: tint() (the colour its target graphic is multiplied by:
// disabled, highlighted while the menu input focuses it, else normal) and
// isHighlighted().

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class MenuInput;

class Button : public Component {
 public:
  bool interactable = true;
  Vec4 normalColor{1.0f};
  Vec4 highlightedColor{0.8f, 0.8f, 0.8f, 1.0f};
  Vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  /// The graphic the tint applies to; the first Graphic on the object when unset.
  Ref<Graphic> targetGraphic;

  void onCreate() override;
  void onRemove() override;

  void addOnClick(std::function<void()> handler);
  /// Binds `op` of `target` (an operation of its class or of a base); the handler does
  /// nothing once `target` is gone.
  template <class T, class Owner>
  void bind(T& target, void (Owner::*op)()) {
    static_assert(std::is_base_of_v<Owner, T>, "op must be an operation of target's class");
    addOnClick([ref = Ref<T>(target), op] {
      if (T* t = ref.get()) (t->*op)();
    });
  }
  void clearOnClick() { onClick_.clear(); }
  size_t onClickCount() const { return onClick_.size(); }

  /// Active in the hierarchy, enabled and interactable.
  bool isClickable() const;
  /// Why it is not clickable ("inactive", "not interactable"), or empty.
  std::string whyNotClickable() const;
  /// Runs the handlers if clickable (each guarded: a throwing handler is logged).
  /// False, with `why` filled when given, if the button ignored the click.
  bool click(std::string* why = nullptr);
  /// Clicks taken so far (tests, dumps).
  int clickCount() const { return clickCount_; }

  /// The menu input focuses this button and it is active.
  bool isHighlighted() const;
  Vec4 tint() const;
  Graphic* graphic() const;

 private:
  friend class MenuInput;
  std::vector<std::function<void()>> onClick_;
  bool focused_ = false;  // set by MenuInput
  int clickCount_ = 0;
};

}  // namespace engine::ui
