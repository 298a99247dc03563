// Reports where a colour shows in a picture, for the scripted runs that check a screenshot:
//   screenshot_probe FILE RMIN RMAX GMIN GMAX BMIN BMAX [X0 Y0 X1 Y1]
// (optionally only within the box X0..X1, Y0..Y1) prints "pixels N box X0 Y0 X1 Y1 size W H": how many pixels have every channel within its
// bounds (0 to 255), the smallest box holding them (x from the left, y from the top; -1 when
// there are none) and the picture's size. Exits 1 when the file cannot be read or the
// arguments are wrong.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "Engine/Rendering/PixelImage.h"

int main(int argc, char** argv) {
  if (argc != 8 && argc != 12) {
    std::fprintf(stderr, "usage: %s FILE RMIN RMAX GMIN GMAX BMIN BMAX [X0 Y0 X1 Y1]\n", argv[0]);
    return 1;
  }
  int bounds[6];
  int region[4] = {0, 0, 1 << 30, 1 << 30};
  try {
    for (int i = 0; i < 6; ++i) bounds[i] = std::stoi(argv[i + 2]);
    for (int i = 0; argc == 12 && i < 4; ++i) region[i] = std::stoi(argv[i + 8]);
  } catch (const std::exception&) {
    std::fprintf(stderr, "%s: the colour bounds and the box are whole numbers\n", argv[0]);
    return 1;
  }
  Engine::PixelImage image;
  try {
    image = Engine::PixelImage::ReadFile(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  int count = 0;
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
  for (int y = std::max(0, region[1]); y < image.Height() && y <= region[3]; ++y) {
    for (int x = std::max(0, region[0]); x < image.Width() && x <= region[2]; ++x) {
      const auto pixel = image.At(x, y);
      const int channels[3] = {pixel.r, pixel.g, pixel.b};
      bool inside = true;
      for (int c = 0; c < 3; ++c) inside = inside && channels[c] >= bounds[2 * c] && channels[c] <= bounds[2 * c + 1];
      if (!inside) continue;
      if (count++ == 0) {
        x0 = x1 = x;
        y0 = y1 = y;
      }
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  std::printf("pixels %d box %d %d %d %d size %d %d\n", count, x0, y0, x1, y1, image.Width(), image.Height());
  return 0;
}
