#pragma once
// Glyphs of the system font (DejaVu Sans) rasterised by FreeType into one atlas, and a
// text layout that turns UTF-8 strings into positioned glyph quads. Independent of GL:
// the renderer uploads the atlas image whenever it changed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font {
 public:
  struct Glyph {
    Vec2 uv0{0.0f}, uv1{0.0f};  ///< atlas coordinates, 0 … 1
    Vec2 size{0.0f};            ///< bitmap size in pixels
    Vec2 bearing{0.0f};         ///< left and top of the bitmap from the pen, pixels (y up)
    float advance = 0.0f;       ///< pixels
    /// The glyph's outline ring (see layout's `outlines`), made on first use: its bitmap
    /// reaches ringPad() pixels past the glyph's on every side.
    Vec2 ringUv0{0.0f}, ringUv1{0.0f};
    bool hasRing = false;
  };
  /// One glyph quad of a laid-out text, in pixels relative to the layout origin (y down).
  struct Quad {
    Vec2 min, max;
    Vec2 uv0, uv1;
  };
  enum class Align { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };

  /// Opens DejaVu Sans (regular and bold) from the usual system folders; null with
  /// `error` set when no font file can be opened.
  static std::unique_ptr<Font> open(std::string& error);
  /// Opens the given font files (bold may be empty: regular is used).
  static std::unique_ptr<Font> open(const std::string& regular, const std::string& bold, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// The glyph of `codepoint` at `pixelSize` (4 … 256), rasterised on first use; a missing
  /// character gives the font's replacement glyph.
  const Glyph& glyph(char32_t codepoint, int pixelSize, bool bold = false);
  float lineHeight(int pixelSize, bool bold = false);
  float ascender(int pixelSize, bool bold = false);

  /// Lays out `text` (UTF-8, '\n' breaks lines; with wrapWidth > 0 long lines wrap at
  /// spaces) aligned inside a box of `boxSize` pixels whose top-left is the origin. With
  /// `outlines` the quads are the glyphs' outline rings: the coverage of eight copies of
  /// each glyph moved by outlineWidth() along the axes and diagonals, composited over one
  /// another, baked once per glyph so that drawing an outline reads one texel per pixel.
  std::vector<Quad> layout(std::string_view text, int pixelSize, bool bold, Vec2 boxSize, Align align,
                           VAlign valign, float wrapWidth = 0.0f, float lineSpacing = 1.0f, bool outlines = false);
  /// The outline width of text at `pixelSize`: an eighteenth of the size, at least a pixel.
  static float outlineWidth(int pixelSize);
  /// How far an outline ring's bitmap reaches past its glyph's on every side, pixels.
  static int ringPad(int pixelSize);
  /// Width in pixels of the widest line.
  float measure(std::string_view text, int pixelSize, bool bold = false);

  /// The atlas: 8-bit coverage, `atlasSize()` squared, row 0 at the top.
  const std::vector<std::uint8_t>& atlasPixels() const { return atlas_; }
  int atlasSize() const { return kAtlasSize; }
  /// Grows whenever glyphs were added (or the atlas was reset).
  std::uint64_t atlasVersion() const { return version_; }
  /// Forgets every glyph when the atlas ran full in the last frame (call between frames).
  void compact();
  /// Grows whenever compact() forgot the glyphs: layouts made before then are stale.
  std::uint64_t atlasResets() const { return resets_; }

  static std::u32string decodeUtf8(std::string_view text);

 private:
  struct Impl;
  Font();
  /// The entry of `glyph` (the shared empty glyph when there is none), for adding its ring.
  Glyph& entry(char32_t codepoint, int pixelSize, bool bold);
  /// `glyph` with its outline ring made (hasRing false when the atlas is full).
  const Glyph& ringed(char32_t codepoint, int pixelSize, bool bold);
  /// A free w x h place in the atlas (top-left texel in x, y), false when it is full.
  bool place(int w, int h, int& x, int& y);
  static constexpr int kAtlasSize = 1024;
  std::unique_ptr<Impl> impl_;
  std::vector<std::uint8_t> atlas_;
  std::uint64_t version_ = 1;
  std::uint64_t resets_ = 0;
};

}  // namespace engine
