/*
 * Reads image files into tightly packed RGBA8 buffers and writes such buffers as PNG. The stb
 * implementations are compiled in here, so no other source of the program may define their macros.
 */
#include "engine/render/detail/Image.h"

#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::detail {

bool readImage(const std::filesystem::path& path, Image& out, std::string& error) {
  int w = 0, h = 0, n = 0;
  // The final 4 forces four channels whatever the file holds (n gets the file's own count), so a 2
  // x 3 image always yields 24 bytes.
  unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
  if (!data) {
    error = path.string() + ": cannot read image (" + stbi_failure_reason() + ")";
    return false;
  }
  out.width = w;
  out.height = h;
  out.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}

bool writePng(const std::filesystem::path& path, const Image& image, std::string& error) {
  // stb gets a bare pointer and reads height rows of width * 4 bytes, so the buffer must match the
  // dimensions exactly.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    error = path.string() + ": empty image";
    return false;
  }
  if (!stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = path.string() + ": cannot write PNG (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

}  // namespace engine::detail
