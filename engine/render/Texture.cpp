/*
 * Builds RGBA8 images in memory, either from a fill colour, a generated pattern or a decoded file.
 * Sizes are raised to at least 1 x 1, and each constructed texture takes a fresh id from an atomic
 * counter. setPixel leaves the version alone, so edits to a texture that was already uploaded need
 * markChanged before drawing picks them up.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/render/detail/Image.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};
// Clamps before rounding to the nearest step: 0.5 becomes 127.5 and then 128, and 1.7 becomes 255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Texture::Texture(int width, int height, Vec4 fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), id_(g_nextTextureId.fetch_add(1)) {
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) setPixel(x, y, fill);
}

// Coordinates outside the image read the nearest edge pixel, whereas setPixel ignores them.
Vec4 Texture::pixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::setPixel(int x, int y, Vec4 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  p[0] = toByte(c.x);
  p[1] = toByte(c.y);
  p[2] = toByte(c.z);
  p[3] = toByte(c.w);
}

TexturePtr Texture::solid(Vec4 colour) {
  auto t = std::make_shared<Texture>(1, 1, colour);
  t->name = "Solid";
  return t;
}

TexturePtr Texture::checker(int size, int cells, Vec4 a, Vec4 b) {
  auto t = std::make_shared<Texture>(size, size);
  t->name = "Checker";
  t->smooth = false;
  // Whole pixels per square, at least 1. The division rounds down, so a size of 10 with 4 cells
  // gives squares of 2 pixels and therefore five per row.
  const int cell = std::max(size / std::max(cells, 1), 1);
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) t->setPixel(x, y, ((x / cell + y / cell) % 2 == 0) ? a : b);
  return t;
}

TexturePtr Texture::verticalGradient(int height, Vec4 top, Vec4 bottom) {
  auto t = std::make_shared<Texture>(1, height);
  t->name = "Gradient";
  t->repeat = false;
  // Dividing by height - 1 makes the last row exactly `bottom`; the max avoids dividing by zero
  // for a single row, which gets `top`.
  for (int y = 0; y < t->height(); ++y)
    t->setPixel(0, y, glm::mix(top, bottom, static_cast<float>(y) / static_cast<float>(std::max(t->height() - 1, 1))));
  return t;
}

TexturePtr Texture::softDot(int size) {
  auto t = std::make_shared<Texture>(size, size);
  t->name = "SoftDot";
  t->repeat = false;
  const float c = 0.5f * static_cast<float>(size - 1);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance from the centre, where 1 is half a pixel beyond the outermost pixel centres. For
      // size 64, c is 31.5 and the radius 32; corners lie beyond 1 and get alpha 0.
      const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / (c + 0.5f);
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      // The smoothstep curve flattens the falloff at centre and rim: a of 0.25 gives about 0.16,
      // 0.5 stays 0.5.
      t->setPixel(x, y, {1, 1, 1, a * a * (3.0f - 2.0f * a)});
    }
  return t;
}

TexturePtr Texture::load(const std::filesystem::path& path, std::string& error) {
  detail::Image img;
  if (!detail::readImage(path, img, error)) return nullptr;
  auto t = std::make_shared<Texture>(img.width, img.height);
  t->name = path.filename().string();
  // Replaces the white fill. The buffer must hold width x height x 4 bytes, because pixel and
  // setPixel index it by the size alone.
  t->pixels_ = std::move(img.rgba);
  return t;
}

}  // namespace engine
