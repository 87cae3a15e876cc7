#pragma once
// An RGBA8 image in memory, generated in code or loaded from a file. Drawing uploads
// it on first use and again whenever its version grows.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
 public:
  Texture(int width, int height, Vec4 fill = Vec4(1.0f));
  std::string name;
  /// Linear filtering (else nearest, for pixel art and masks).
  bool smooth = true;
  /// Repeats outside 0 … 1 (else clamps to the edge).
  bool repeat = true;

  int width() const { return width_; }
  int height() const { return height_; }
  /// Row 0 is the top of the image.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  Vec4 pixel(int x, int y) const;
  void setPixel(int x, int y, Vec4 colour);
  /// Call after a batch of setPixel calls.
  void markChanged() { ++version_; }
  std::uint64_t version() const { return version_; }
  std::uint64_t id() const { return id_; }

  static TexturePtr solid(Vec4 colour);
  static TexturePtr checker(int size, int cells, Vec4 a, Vec4 b);
  /// Top colour to bottom colour.
  static TexturePtr verticalGradient(int height, Vec4 top, Vec4 bottom);
  /// A soft round spot (white, alpha falling to 0 at the rim): particles.
  static TexturePtr softDot(int size);
  /// PNG, JPEG and the other stb_image formats; null with `error` set on failure.
  static TexturePtr load(const std::filesystem::path& path, std::string& error);

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
