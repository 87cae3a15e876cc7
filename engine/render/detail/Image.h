#pragma once
// RGBA8 image files (stb_image / stb_image_write), row 0 at the top.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::detail {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

/// Any format stb_image reads; false with a message naming the file.
bool readImage(const std::filesystem::path& path, Image& out, std::string& error);
/// PNG; false with a message naming the file.
bool writePng(const std::filesystem::path& path, const Image& image, std::string& error);

}  // namespace engine::detail
