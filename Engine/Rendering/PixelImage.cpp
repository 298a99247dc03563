/*
 * Keeps an image as one packed RGBA buffer and moves it between memory and files through stb. Both
 * directions use four channels, so a row is width * 4 bytes with no padding.
 */
#include "Engine/Rendering/PixelImage.h"

#include <cassert>
#include <cstring>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Engine {

PixelImage::PixelImage(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height * 4, 0) {
  assert(width >= 0 && height >= 0 && "an image has no negative size");
}

glm::u8vec4 PixelImage::At(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < _width && y < _height && "the pixel lies inside the image");
  // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

PixelImage PixelImage::ReadFile(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (data == nullptr)
    throw std::runtime_error("cannot read the image " + file.string() + ": " + stbi_failure_reason());
  PixelImage image(width, height);
  // The sizes match because stb was asked for 4 channels, whatever number the file itself holds.
  std::memcpy(image._pixels.data(), data, image._pixels.size());
  stbi_image_free(data);
  return image;
}

void PixelImage::WritePng(const std::filesystem::path& file) const {
  if (Empty() || stbi_write_png(file.string().c_str(), _width, _height, 4, _pixels.data(), _width * 4) == 0)
    throw std::runtime_error("cannot write the image " + file.string());
}

}  // namespace Engine
