#pragma once
// The screen layout in state dumps, so layouts can be checked without a picture.
//
// Every object of a dump that has a RectTransform under a screen-space root canvas also
// carries "screenQuad": [[x, y] × 4] and, for a text, "text". layoutState() lists the same
// as {"name", "active", "screenQuad", "text"?} entries in hierarchy order (tests). The quad is the element's rectangle (rotation and scale included) in window pixels,
// origin top left, corners in order around it (bottom left, top left, top right, bottom
// right as the element sees itself); "text" is the string a Text on it shows.

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

namespace engine::ui {

nlohmann::json layoutState(Runtime& rt);
/// Registers the screen quads and texts of every state dump's objects.
void addLayoutStateSection();

}  // namespace engine::ui
