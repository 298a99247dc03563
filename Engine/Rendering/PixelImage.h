#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <vector>

namespace Engine {

/// An RGBA image of 8 bits per channel, rows from the top.
class PixelImage {
 public:
  PixelImage() = default;
  /// A black, transparent image of the size (0 or more each way).
  PixelImage(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _width == 0 || _height == 0; }
  /// The bytes, 4 per pixel, row by row from the top.
  std::vector<std::uint8_t>& Pixels() { return _pixels; }
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  /// The colour of a pixel, each channel 0 to 255; x from the left, y from the top (inside the image).
  glm::u8vec4 At(int x, int y) const;

  /// Reads a PNG, JPEG, TGA or BMP file as RGBA; throws `std::runtime_error` naming the file and the reason.
  static PixelImage ReadFile(const std::filesystem::path& file);
  /// Writes the image as a PNG file; throws `std::runtime_error` naming the file when that fails.
  void WritePng(const std::filesystem::path& file) const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _pixels;
};

}  // namespace Engine
