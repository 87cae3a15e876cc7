// Scene "4_GameMenu2": the game wheel. Four pictures, one per minigame, around the middle
// in wheel order (1 top left, 2 top right, 3 bottom right, 4 bottom left): a white frame
// (the tinted image: darkened while highlighted) around the minigame's picture and name.
// OK and back in the middle; the round counter, the mask and the information panel.

#include <string>

#include "content/menus/MenuParts.h"
#include "content/scenes/ScoreLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CanvasMenuController5.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Vec2;
using engine::Vec4;
using game::state::CommonValues;
using menus::PanelText;
using namespace layout;

constexpr Vec2 kEntry{520, 300};
constexpr Vec2 kEntryAt[4] = {{-470, 190}, {470, 190}, {470, -190}, {-470, -190}};

// The minigame's picture in the middle of its entry, drawn from plates.
void drawPicture(engine::Runtime& rt, engine::SceneObject& p, int game) {
  const Vec4 dark{0.1f, 0.1f, 0.12f, 1};
  switch (game) {
    case 1:  // a paddle under a ball, a wall behind
      addPlate(rt, p, "Wall", {0, -46}, {240, 10}, {0.9f, 0.4f, 0.3f, 1}, false);
      addPlate(rt, p, "Paddle", {-20, -28}, {130, 20}, Vec4(1.0f));
      addPlate(rt, p, "Ball", {40, 26}, {40, 40}, {1.0f, 0.85f, 0.2f, 1});
      break;
    case 2:  // a bomb with a burning fuse between two blocks
      addPlate(rt, p, "BlockLeft", {-100, -10}, {60, 60}, {0.55f, 0.45f, 0.35f, 1}, false);
      addPlate(rt, p, "BlockRight", {100, -10}, {60, 60}, {0.55f, 0.45f, 0.35f, 1}, false);
      addPlate(rt, p, "Bomb", {0, -14}, {76, 76}, dark);
      addPlate(rt, p, "Fuse", {14, 34}, {8, 26}, {0.8f, 0.7f, 0.5f, 1}, false);
      addPlate(rt, p, "Spark", {16, 52}, {18, 18}, {1.0f, 0.7f, 0.1f, 1});
      break;
    case 3:  // a tank: tracks, hull, turret and barrel
      addPlate(rt, p, "Tracks", {0, -36}, {170, 24}, dark);
      addPlate(rt, p, "Hull", {0, -12}, {150, 36}, {0.3f, 0.45f, 0.25f, 1});
      addPlate(rt, p, "Turret", {-10, 18}, {70, 30}, {0.35f, 0.52f, 0.3f, 1});
      addPlate(rt, p, "Barrel", {60, 20}, {90, 12}, dark, false);
      break;
    default:  // a flyer between two obstacles
      addPlate(rt, p, "ObstacleTop", {-90, 36}, {34, 70}, {0.25f, 0.6f, 0.3f, 1}, false);
      addPlate(rt, p, "ObstacleLow", {90, -36}, {34, 70}, {0.25f, 0.6f, 0.3f, 1}, false);
      addPlate(rt, p, "Body", {0, 0}, {64, 40}, {1.0f, 0.8f, 0.2f, 1});
      addElement(rt, p, "Wing", {-8, 6}, {56, 14}, 20.0f).add<engine::ui::Image>().color = {1.0f, 0.95f, 0.7f, 1};
      addPlate(rt, p, "Beak", {38, 0}, {18, 10}, {1.0f, 0.5f, 0.1f, 1}, false);
      break;
  }
}

}  // namespace

void buildGameWheel(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  menus::addMenuBase(rt);
  auto& canvas = addScreenCanvas(rt, "Canvas");
  canvas.add<engine::ui::RectTransform>().stretch();
  auto& wheelObj = addElement(rt, canvas, "GameWheel", {0, 0}, {1920, 1080});
  auto& wheel = wheelObj.add<game::menus::CanvasMenuController5>();

  // The round about to be played, both long sides.
  const std::string round = (de ? "RUNDE " : "ROUND ") + std::to_string(CommonValues::iNumberOfRounds + 1) + "/" +
                            std::to_string(CommonValues::iMaxNumberOfRounds);
  addText(rt, canvas, "RoundText", round, 48, {0, -440}, {600, 64}, kGold);
  addText(rt, canvas, "RoundTextTurned", round, 48, {0, 440}, {600, 64}, kGold, 180.0f);

  // The entries.
  const char* names[4][2] = {{"BALL ARENA", "BALL-ARENA"}, {"BOMBER ARENA", "BOMBER-ARENA"}, {"TANK ARENA", "PANZER-ARENA"},
                             {"FLYER ARENA", "FLIEGER-ARENA"}};
  const Vec4 grounds[4] = {{0.12f, 0.35f, 0.45f, 1}, {0.38f, 0.26f, 0.16f, 1}, {0.24f, 0.3f, 0.18f, 1}, {0.3f, 0.5f, 0.75f, 1}};
  for (int k = 1; k <= 4; ++k) {
    auto& entry = addPlate(rt, canvas, "Game" + std::to_string(k), kEntryAt[k - 1], kEntry, wheel.oColorUnselected);
    auto& picture = addPlate(rt, entry, "Picture", {0, 0}, kEntry - Vec2(36, 36), grounds[k - 1]);
    drawPicture(rt, picture, k);
    const char* name = names[k - 1][de ? 1 : 0];
    addText(rt, picture, "Name", name, 40, {0, -100}, {460, 52});
    addText(rt, picture, "NameTurned", name, 40, {0, 100}, {460, 52}, Vec4(1.0f), 180.0f);
    wheel.oCanvasGameWheelArray.emplace_back(&entry);
  }

  // OK and back in the middle.
  auto& ok = menus::addMenuButton(rt, canvas, "OkButton", "OK", {0, 70}, {300, 120}, menus::kOkColour);
  ok.interactable = false;
  ok.bind(wheel, &game::menus::CanvasMenuController5::ClickOkButton);
  auto& back = menus::addMenuButton(rt, canvas, "BackButton", de ? "ZURÜCK" : "BACK", {0, -70}, {300, 120}, menus::kBackColour);
  back.bind(wheel, &game::menus::CanvasMenuController5::ClickBackButton);

  // The mask and the panel, on top.
  wheel.mask = engine::Ref<engine::ui::Image>(&menus::addMask(rt, canvas));
  wheel.oCanvasObjectArray.emplace_back(&menus::addInfoPanel(
      rt, canvas, "InfoPanelEnglish",
      PanelText{"THE GAME WHEEL",
                {"THE LIGHT RUNS ROUND THE FOUR MINIGAMES.", "ANY PLAYER'S BUTTON (T) STOPS IT, AGAIN RESUMES IT.",
                 "OK STARTS THE GAME THAT IS LIT."},
                "YOUR BUTTON CLOSES THIS PANEL"},
      {1500, 640}));
  wheel.oCanvasObjectArray.emplace_back(&menus::addInfoPanel(
      rt, canvas, "InfoPanelGerman",
      PanelText{"DAS SPIELRAD",
                {"DAS LICHT LÄUFT UM DIE VIER MINISPIELE.", "JEDER KNOPF (T) STOPPT ES, NOCHMAL: ES LÄUFT WEITER.",
                 "OK STARTET DAS BELEUCHTETE SPIEL."},
                "DEIN KNOPF SCHLIESST DIESE TAFEL"},
      {1500, 640}));
}

}  // namespace content::build
