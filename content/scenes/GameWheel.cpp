// Scene "4_GameMenu2": the game wheel. Four pictures, one per minigame, around the middle
// in wheel order (1 top left, 2 top right, 3 bottom right, 4 bottom left): a white frame
// (the tinted image: darkened while highlighted) around the minigame's picture and name.
// OK and back in the middle; the round counter, the mask and the information panel.

#include <string>

#include "content/kit/BothSides.h"
#include "content/kit/InfoPanel.h"
#include "content/kit/Place.h"
#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "content/menus/MenuParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/CanvasMenuController5.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Vec2;
using engine::Vec4;
using game::state::CommonValues;
// Fits a 4:3 window (1440 wide): two entries and the middle column.
constexpr Vec2 kEntry{460, 290};
constexpr Vec2 kEntryAt[4] = {{-400, 180}, {400, 180}, {400, -180}, {-400, -180}};

// A plate drawn into a picture.
void part(engine::Runtime& rt, engine::SceneObject& p, const char* name, Vec2 at, Vec2 size, Vec4 colour,
          bool rounded = true, float turn = 0.0f) {
  kit::plate(rt, p, name, kit::centred(at, size, turn), colour, rounded ? kit::Corners::Rounded : kit::Corners::Square);
}

// The minigame's picture in the middle of its entry, drawn from plates.
void drawPicture(engine::Runtime& rt, engine::SceneObject& p, int game) {
  const Vec4 dark{0.1f, 0.1f, 0.12f, 1};
  switch (game) {
    case 1:  // a paddle under a ball, a wall behind
      part(rt, p, "Wall", {0, -46}, {240, 10}, {0.9f, 0.4f, 0.3f, 1}, false);
      part(rt, p, "Paddle", {-20, -28}, {130, 20}, Vec4(1.0f));
      part(rt, p, "Ball", {40, 26}, {40, 40}, {1.0f, 0.85f, 0.2f, 1});
      break;
    case 2:  // a bomb with a burning fuse between two blocks
      part(rt, p, "BlockLeft", {-100, -10}, {60, 60}, {0.55f, 0.45f, 0.35f, 1}, false);
      part(rt, p, "BlockRight", {100, -10}, {60, 60}, {0.55f, 0.45f, 0.35f, 1}, false);
      part(rt, p, "Bomb", {0, -14}, {76, 76}, dark);
      part(rt, p, "Fuse", {14, 34}, {8, 26}, {0.8f, 0.7f, 0.5f, 1}, false);
      part(rt, p, "Spark", {16, 52}, {18, 18}, {1.0f, 0.7f, 0.1f, 1});
      break;
    case 3:  // a tank: tracks, hull, turret and barrel
      part(rt, p, "Tracks", {0, -36}, {170, 24}, dark);
      part(rt, p, "Hull", {0, -12}, {150, 36}, {0.3f, 0.45f, 0.25f, 1});
      part(rt, p, "Turret", {-10, 18}, {70, 30}, {0.35f, 0.52f, 0.3f, 1});
      part(rt, p, "Barrel", {60, 20}, {90, 12}, dark, false);
      break;
    default:  // a flyer between two obstacles
      part(rt, p, "ObstacleTop", {-90, 36}, {34, 70}, {0.25f, 0.6f, 0.3f, 1}, false);
      part(rt, p, "ObstacleLow", {90, -36}, {34, 70}, {0.25f, 0.6f, 0.3f, 1}, false);
      part(rt, p, "Body", {0, 0}, {64, 40}, {1.0f, 0.8f, 0.2f, 1});
      part(rt, p, "Wing", {-8, 6}, {56, 14}, {1.0f, 0.95f, 0.7f, 1}, false, 20.0f);
      part(rt, p, "Beak", {38, 0}, {18, 10}, {1.0f, 0.5f, 0.1f, 1}, false);
      break;
  }
}

}  // namespace

void buildGameWheel(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  menus::menuBase(rt);
  auto& canvas = menus::menuCanvas(rt);
  auto& wheel = kit::element(rt, canvas, "GameWheel", kit::fill()).add<game::menus::CanvasMenuController5>();

  // The round about to be played, both long sides.
  const std::string round = (de ? "RUNDE " : "ROUND ") + std::to_string(CommonValues::iNumberOfRounds + 1) + "/" +
                            std::to_string(CommonValues::iMaxNumberOfRounds);
  kit::textForEveryone(rt, canvas, {"RoundText", "RoundTextTurned"}, round, {.size = 48, .colour = look::kGold},
                       kit::at({0.5f, 0.0f}, {0, 60}, {600, 64}));

  // The entries: a white frame (the image the wheel tints) around the picture.
  const char* names[4][2] = {{"BALL ARENA", "BALL-ARENA"}, {"BOMBER ARENA", "BOMBER-ARENA"}, {"TANK ARENA", "PANZER-ARENA"},
                             {"FLYER ARENA", "FLIEGER-ARENA"}};
  const Vec4 grounds[4] = {{0.12f, 0.35f, 0.45f, 1}, {0.38f, 0.26f, 0.16f, 1}, {0.24f, 0.3f, 0.18f, 1}, {0.3f, 0.5f, 0.75f, 1}};
  for (int k = 1; k <= 4; ++k) {
    auto& entry =
        kit::plate(rt, canvas, "Game" + std::to_string(k), kit::centred(kEntryAt[k - 1], kEntry), wheel.oColorUnselected);
    auto& picture = kit::plate(rt, entry, "Picture", kit::centred({0, 0}, kEntry - Vec2(36, 36)), grounds[k - 1]);
    drawPicture(rt, picture, k);
    const char* name = names[k - 1][de ? 1 : 0];
    kit::text(rt, picture, "Name", name, {.size = 40}, kit::centred({0, -96}, {420, 52}));
    kit::text(rt, picture, "NameTurned", name, {.size = 40}, kit::centred({0, 96}, {420, 52}, 180.0f));
    wheel.oCanvasGameWheelArray.emplace_back(&entry);
  }

  // OK and back in the middle.
  auto& ok = menus::menuButton(rt, canvas, "OkButton", kit::centred({0, 70}, {280, 120}), "OK", menus::kOkColour);
  ok.interactable = false;
  ok.bind(wheel, &game::menus::CanvasMenuController5::ClickOkButton);
  auto& back = menus::menuButton(rt, canvas, "BackButton", kit::centred({0, -70}, {280, 120}), de ? "ZURÜCK" : "BACK",
                                 menus::kBackColour);
  back.bind(wheel, &game::menus::CanvasMenuController5::ClickBackButton);

  // The mask and the panel, on top.
  wheel.mask = engine::Ref<engine::ui::Image>(&menus::menuMask(rt, canvas));
  wheel.oCanvasObjectArray = kit::infoPanels(
      rt, canvas,
      {{"THE GAME WHEEL",
        {"THE LIGHT RUNS ROUND THE FOUR MINIGAMES.", "ANY PLAYER'S BUTTON (T) STOPS IT,", "PRESSED AGAIN IT RUNS ON.",
         "OK STARTS THE GAME THAT IS LIT."}},
       {"DAS SPIELRAD",
        {"DAS LICHT LÄUFT UM DIE VIER MINISPIELE.", "JEDER KNOPF (T) STOPPT ES,", "NOCH EINMAL: ES LÄUFT WEITER.",
         "OK STARTET DAS BELEUCHTETE SPIEL."}}},
      {"YOUR BUTTON CLOSES THIS PANEL", "DEIN KNOPF SCHLIESST DIESE TAFEL"});
}

}  // namespace content::build
