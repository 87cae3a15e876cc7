// Scene "4_GameMenu1": how many rounds the party has. The rounds button in the middle
// shows 10, 20 or 30 rounds (a picture each, with as many bars as tens); back and OK beside
// it; the title along both long sides; the mask and the information panel on top.

#include <string>

#include "content/menus/MenuParts.h"
#include "content/scenes/ScoreLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CanvasMenuPanel.h"
#include "game/menus/SelectRoundsButton.h"
#include "game/menus/SetUpButtons.h"
#include "game/state/CommonValues.h"

namespace content::build {

using engine::Vec2;
using engine::Vec4;
using game::state::CommonValues;
using menus::PanelText;
using namespace layout;

void buildRoundsMenu(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  menus::addMenuBase(rt);
  auto* events = rt.find("EventSystem")->get<engine::ui::MenuInput>();
  auto& canvas = addScreenCanvas(rt, "Canvas");
  canvas.add<engine::ui::RectTransform>().stretch();

  const char* title = de ? "WIE VIELE RUNDEN?" : "HOW MANY ROUNDS?";
  const char* hint = de ? "JEDER KNOPF (T) WECHSELT DIE RUNDEN" : "ANY PLAYER'S BUTTON (T) CHANGES THE ROUNDS";
  addText(rt, canvas, "Title", title, 72, {0, -260}, {1400, 90}, kGold);
  addText(rt, canvas, "TitleTurned", title, 72, {0, 260}, {1400, 90}, kGold, 180.0f);
  addText(rt, canvas, "Hint", hint, 40, {0, -380}, {1500, 56});
  addText(rt, canvas, "HintTurned", hint, 40, {0, 380}, {1500, 56}, Vec4(1.0f), 180.0f);

  auto& back = menus::addMenuButton(rt, canvas, "BackButton", de ? "ZURÜCK" : "BACK", {-560, 0}, {300, 130}, menus::kBackColour);
  back.bind(back.object().add<game::menus::BackButton4>(), &game::menus::BackButton4::ClickButton);
  auto& ok = menus::addMenuButton(rt, canvas, "OkButton", "OK", {560, 0}, {300, 130}, menus::kOkColour);
  ok.bind(ok.object().add<game::menus::OkButton4>(), &game::menus::OkButton4::ClickButton);
  {
    constexpr Vec2 size{600, 260};
    auto& b = menus::addMenuButton(rt, canvas, "RoundsButton", "", {0, 0}, size, menus::kButtonColour);
    auto& rounds = b.object().add<game::menus::SelectRoundsButton>();
    const Vec4 colours[3] = {{0.2f, 0.5f, 0.55f, 1}, {0.25f, 0.35f, 0.7f, 1}, {0.45f, 0.25f, 0.65f, 1}};
    for (int i = 0; i < 3; ++i) {
      const std::string label = std::to_string(10 * (i + 1)) + (de ? " RUNDEN" : " ROUNDS");
      auto& picture = menus::addPicture(rt, b.object(), "Rounds" + std::to_string(10 * (i + 1)), colours[i], label, size, false);
      // As many bars as tens, across the middle.
      for (int k = 0; k <= i; ++k) {
        const float x = (static_cast<float>(k) - static_cast<float>(i) / 2.0f) * 60.0f;
        addPlate(rt, picture, "Bar" + std::to_string(k + 1), {x, 0}, {40, 16}, kGold, false);
      }
      rounds.RoundsArray.emplace_back(&picture);
    }
    b.bind(rounds, &game::menus::SelectRoundsButton::ClickButton);
    events->setSelected(&ok);
  }

  // The panel after the rounds button: the press that closes it does not also change the
  // rounds (components run in creation order).
  auto& panelObj = addElement(rt, canvas, "MenuPanel", {0, 0}, {1920, 1080});
  auto& panel = panelObj.add<game::menus::CanvasMenuController4>();
  panel.mask = engine::Ref<engine::ui::Image>(&menus::addMask(rt, canvas));
  panel.CanvasObjectArray.emplace_back(&menus::addInfoPanel(
      rt, canvas, "InfoPanelEnglish",
      PanelText{"THE LENGTH OF THE PARTY",
                {"10, 20 OR 30 ROUNDS: EVERY ROUND IS ONE MINIGAME.", "EVERY PLAYER'S BUTTON (T) CHANGES THE NUMBER.",
                 "OK GOES ON TO THE GAME WHEEL."},
                "YOUR BUTTON CLOSES THIS PANEL"},
      {1500, 640}));
  panel.CanvasObjectArray.emplace_back(&menus::addInfoPanel(
      rt, canvas, "InfoPanelGerman",
      PanelText{"DIE LÄNGE DER PARTY",
                {"10, 20 ODER 30 RUNDEN: JEDE RUNDE EIN MINISPIEL.", "JEDER KNOPF (T) ÄNDERT DIE ZAHL.",
                 "OK FÜHRT ZUM SPIELRAD."},
                "DEIN KNOPF SCHLIESST DIESE TAFEL"},
      {1500, 640}));
}

}  // namespace content::build
