// Scene "4_GameMenu1": how many rounds the party has. The rounds button in the middle
// shows 10, 20 or 30 rounds (a picture each, with as many bars as tens); back and OK beside
// it; the title along both long sides; the mask and the information panel on top.

#include <string>

#include "content/kit/BothSides.h"
#include "content/kit/InfoPanel.h"
#include "content/kit/Place.h"
#include "content/kit/Plate.h"
#include "content/look/Palette.h"
#include "content/menus/MenuParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "game/menus/CanvasMenuPanel.h"
#include "game/menus/SelectRoundsButton.h"
#include "game/menus/SetUpButtons.h"
#include "game/state/CommonValues.h"

namespace content::build {

using engine::Vec2;
using engine::Vec4;
using game::state::CommonValues;

void buildRoundsMenu(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  auto& events = menus::menuBase(rt);
  auto& canvas = menus::menuCanvas(rt);

  kit::textForEveryone(rt, canvas, {"Title", "TitleTurned"}, de ? "WIE VIELE RUNDEN?" : "HOW MANY ROUNDS?",
                       {.size = 72, .colour = look::kGold}, kit::centred({0, -260}, {1300, 90}));
  kit::textForEveryone(rt, canvas, {"Hint", "HintTurned"},
                       de ? "JEDER KNOPF (T) WECHSELT DIE RUNDEN" : "ANY PLAYER'S BUTTON (T) CHANGES THE ROUNDS",
                       {.size = 40}, kit::centred({0, -380}, {1400, 56}));

  auto& back = menus::menuButton(rt, canvas, "BackButton", kit::centred({-480, 0}, {240, 130}), de ? "ZURÜCK" : "BACK",
                                 menus::kBackColour);
  back.bind(back.object().add<game::menus::BackButton4>(), &game::menus::BackButton4::ClickButton);
  auto& ok = menus::menuButton(rt, canvas, "OkButton", kit::centred({480, 0}, {240, 130}), "OK", menus::kOkColour);
  ok.bind(ok.object().add<game::menus::OkButton4>(), &game::menus::OkButton4::ClickButton);
  {
    constexpr Vec2 size{580, 260};
    auto& b = menus::menuButton(rt, canvas, "RoundsButton", kit::centred({0, 0}, size), "", menus::kButtonColour);
    auto& rounds = b.object().add<game::menus::SelectRoundsButton>();
    const Vec4 colours[3] = {{0.2f, 0.5f, 0.55f, 1}, {0.25f, 0.35f, 0.7f, 1}, {0.45f, 0.25f, 0.65f, 1}};
    for (int i = 0; i < 3; ++i) {
      const std::string label = std::to_string(10 * (i + 1)) + (de ? " RUNDEN" : " ROUNDS");
      auto& picture = menus::picture(rt, b.object(), "Rounds" + std::to_string(10 * (i + 1)), colours[i], label, size, false);
      // As many bars as tens, across the middle.
      for (int k = 0; k <= i; ++k) {
        const float x = (static_cast<float>(k) - static_cast<float>(i) / 2.0f) * 60.0f;
        kit::plate(rt, picture, "Bar" + std::to_string(k + 1), kit::centred({x, 0}, {40, 16}), look::kGold,
                   kit::Corners::Square);
      }
      rounds.RoundsArray.emplace_back(&picture);
    }
    b.bind(rounds, &game::menus::SelectRoundsButton::ClickButton);
    events.setSelected(&ok);
  }

  // The panel after the rounds button: the press that closes it does not also change the
  // rounds (components run in creation order).
  auto& panel = kit::element(rt, canvas, "MenuPanel", kit::fill()).add<game::menus::CanvasMenuController4>();
  panel.mask = engine::Ref<engine::ui::Image>(&menus::menuMask(rt, canvas));
  panel.CanvasObjectArray = kit::infoPanels(
      rt, canvas,
      {{"THE LENGTH OF THE PARTY",
        {"10, 20 OR 30 ROUNDS: EVERY ROUND IS ONE MINIGAME.", "EVERY PLAYER'S BUTTON (T) CHANGES THE NUMBER.",
         "OK GOES ON TO THE GAME WHEEL."}},
       {"DIE LÄNGE DER PARTY",
        {"10, 20 ODER 30 RUNDEN: JEDE RUNDE EIN MINISPIEL.", "JEDER KNOPF (T) ÄNDERT DIE ZAHL.", "OK FÜHRT ZUM SPIELRAD."}}},
      {"YOUR BUTTON CLOSES THIS PANEL", "DEIN KNOPF SCHLIESST DIESE TAFEL"});
}

}  // namespace content::build
