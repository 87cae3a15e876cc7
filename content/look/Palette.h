#pragma once
// The seat colours and their names, shared by every scene that shows seats or teams
// (team t is shown in the colour and name of seat t).

#include <array>
#include <string>

#include "engine/core/Math.h"

namespace content::look {

struct SeatColour {
  const char* english;
  const char* german;
  engine::Vec4 rgba;  ///< r, g, b, a in 0 … 1
};

/// Index seat − 1.
inline const std::array<SeatColour, 8>& seatColours() {
  static const std::array<SeatColour, 8> colours{{
      {"Red", "Rot", {0.90f, 0.16f, 0.16f, 1.0f}},
      {"Blue", "Blau", {0.18f, 0.38f, 0.95f, 1.0f}},
      {"Green", "Grün", {0.16f, 0.75f, 0.25f, 1.0f}},
      {"Yellow", "Gelb", {0.98f, 0.85f, 0.12f, 1.0f}},
      {"Orange", "Orange", {1.00f, 0.55f, 0.10f, 1.0f}},
      {"Purple", "Lila", {0.60f, 0.25f, 0.85f, 1.0f}},
      {"Cyan", "Türkis", {0.10f, 0.80f, 0.85f, 1.0f}},
      {"Pink", "Rosa", {1.00f, 0.45f, 0.75f, 1.0f}},
  }};
  return colours;
}

/// Colour of seat 1 … 8 (white for any other number).
inline engine::Vec4 seatColour(int seat) {
  return seat >= 1 && seat <= 8 ? seatColours()[static_cast<size_t>(seat - 1)].rgba : engine::Vec4(1.0f);
}

/// Colour of seat 1 … 8 for strongly lit, glowing 3D surfaces. Light and glow add up in every
/// channel and clip at white, which turns a warm orange into yellow beside the yellow seat; the
/// orange is deepened so that it still reads as orange there. Every other seat keeps its colour.
inline engine::Vec4 litSeatColour(int seat) {
  if (seat == 5) return {1.00f, 0.36f, 0.03f, 1.0f};
  return seatColour(seat);
}

/// Name of seat 1 … 8's colour in the chosen language (empty for any other number).
inline std::string seatColourName(int seat, bool german) {
  if (seat < 1 || seat > 8) return {};
  const SeatColour& c = seatColours()[static_cast<size_t>(seat - 1)];
  return german ? c.german : c.english;
}

/// Gold for headlines, and the dark translucent plates behind texts.
inline constexpr engine::Vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr engine::Vec4 kPlate{0.05f, 0.05f, 0.1f, 0.72f};
/// The information panels: their plate and the warmer gold of their titles and hints.
inline constexpr engine::Vec4 kPanel{0.08f, 0.10f, 0.22f, 0.94f};
inline constexpr engine::Vec4 kPanelTitle{1.0f, 0.84f, 0.25f, 1.0f};
/// The darkening mask over a scene while a panel is up.
inline constexpr engine::Vec4 kMask{0.02f, 0.03f, 0.08f, 0.78f};

}  // namespace content::look
