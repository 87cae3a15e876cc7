#pragma once
// The screen layout in state dumps, so layouts can be checked without a picture.
//
// state["layout"] lists every object with a RectTransform under a screen-space root
// canvas, in hierarchy order: {"name", "active", "screenQuad": [[x, y] × 4], "text"?}.
// The quad is the element's rectangle (rotation and scale included) in window pixels,
// origin top left, corners in order around it (bottom left, top left, top right, bottom
// right as the element sees itself); "text" is the string a Text on it shows.

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

namespace engine::ui {

nlohmann::json layoutState(Runtime& rt);
/// Registers the "layout" section of every state dump.
void addLayoutStateSection();

}  // namespace engine::ui
