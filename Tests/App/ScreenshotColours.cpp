// Tells unit kinds apart in a screenshot by their colours: for each kind given as
// NAME:HUE:X0:Y0:X1:Y1 (hue in degrees, the box in pixels from the top-left), it counts
// the strongly coloured pixels of the box whose hue is within 12 degrees of the kind's
// and of no other kind's nearer, and fails when a kind has fewer than 30 of them.
// Two more checks take the form CHECK:MIN:X0:Y0:X1:Y1: "bars" finds at least MIN health
// bars in the box (thin red strips at least 20 pixels wide, with a red unit below each),
// "numbers" at least MIN near-white pixels there (the damage numbers).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Rendering/PixelImage.h"

namespace {

struct Kind {
  std::string name;
  float hue = 0.0f;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

float HueDistance(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 360.0f - d);
}

/// Hue in degrees of a strongly coloured pixel (saturation and value above 0.45), else -1.
float StrongHue(int r, int g, int b) {
  const int max = std::max({r, g, b});
  const int min = std::min({r, g, b});
  if (max < 115 || max - min < 0.45f * static_cast<float>(max)) return -1.0f;
  const float c = static_cast<float>(max - min);
  float h = 0.0f;
  if (max == r)
    h = 60.0f * std::fmod((static_cast<float>(g - b) / c) + 6.0f, 6.0f);
  else if (max == g)
    h = 60.0f * ((static_cast<float>(b - r) / c) + 2.0f);
  else
    h = 60.0f * ((static_cast<float>(r - g) / c) + 4.0f);
  return h;
}

bool IsRed(const Engine::PixelImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return false;
  const auto p = image.At(x, y);
  const float hue = StrongHue(p.r, p.g, p.b);
  return hue >= 0.0f && HueDistance(hue, 3.0f) <= 12.0f;
}

struct Bar {
  int x0 = 0, x1 = 0, y = 0;
};

/// Thin red strips: rows of at least 20 red pixels with no red 6 pixels above or below their
/// middle, rows of one strip merged; only strips with at least 30 red pixels below them
/// (the unit they hang over, within 80 pixels) count.
std::vector<Bar> HealthBars(const Engine::PixelImage& image, const Kind& box) {
  std::vector<Bar> bars;
  for (int y = std::max(box.y0, 0); y < std::min(box.y1, image.Height()); ++y) {
    int x = std::max(box.x0, 0);
    const int end = std::min(box.x1, image.Width());
    while (x < end) {
      if (!IsRed(image, x, y)) {
        ++x;
        continue;
      }
      int run = x;
      while (run < end && IsRed(image, run, y)) ++run;
      const int mid = (x + run) / 2;
      if (run - x >= 20 && !IsRed(image, mid, y - 6) && !IsRed(image, mid, y + 6)) {
        const bool known = std::any_of(bars.begin(), bars.end(), [&](const Bar& b) {
          return std::abs(b.y - y) <= 8 && b.x0 <= run && x <= b.x1;
        });
        if (!known) bars.push_back({x, run, y});
      }
      x = run;
    }
  }
  std::vector<Bar> hanging;
  for (const Bar& bar : bars) {
    int below = 0;
    for (int y = bar.y + 8; y < bar.y + 80; ++y)
      for (int x = bar.x0; x < bar.x1; ++x) below += IsRed(image, x, y) ? 1 : 0;
    if (below >= 30) hanging.push_back(bar);
  }
  return hanging;
}

int WhitePixels(const Engine::PixelImage& image, const Kind& box) {
  int count = 0;
  for (int y = std::max(box.y0, 0); y < std::min(box.y1, image.Height()); ++y)
    for (int x = std::max(box.x0, 0); x < std::min(box.x1, image.Width()); ++x) {
      const auto p = image.At(x, y);
      count += std::min({p.r, p.g, p.b}) >= 225 ? 1 : 0;
    }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SCREENSHOT.png NAME:HUE:X0:Y0:X1:Y1 ...\n", argv[0]);
    return 2;
  }
  std::vector<Kind> kinds;
  std::vector<std::pair<Kind, int>> checks;  // "bars" or "numbers", with the least count
  for (int i = 2; i < argc; ++i) {
    Kind k;
    const std::string argument = argv[i];
    if (argument.rfind("bars:", 0) == 0 || argument.rfind("numbers:", 0) == 0) {
      char name[64] = {};
      int least = 0;
      if (std::sscanf(argv[i], "%63[^:]:%d:%d:%d:%d:%d", name, &least, &k.x0, &k.y0, &k.x1, &k.y1) != 6) {
        std::fprintf(stderr, "argument %d, '%s': expected CHECK:MIN:X0:Y0:X1:Y1\n", i, argv[i]);
        return 2;
      }
      k.name = name;
      checks.emplace_back(k, least);
      continue;
    }
    char name[64] = {};
    if (std::sscanf(argv[i], "%63[^:]:%f:%d:%d:%d:%d", name, &k.hue, &k.x0, &k.y0, &k.x1, &k.y1) != 6) {
      std::fprintf(stderr, "argument %d, '%s': expected NAME:HUE:X0:Y0:X1:Y1\n", i, argv[i]);
      return 2;
    }
    k.name = name;
    kinds.push_back(k);
  }
  try {
    const Engine::PixelImage image = Engine::PixelImage::ReadFile(argv[1]);
    bool ok = true;
    for (const Kind& k : kinds) {
      int count = 0;
      for (int y = std::max(k.y0, 0); y < std::min(k.y1, image.Height()); ++y)
        for (int x = std::max(k.x0, 0); x < std::min(k.x1, image.Width()); ++x) {
          const auto p = image.At(x, y);
          const float hue = StrongHue(p.r, p.g, p.b);
          if (hue < 0.0f || HueDistance(hue, k.hue) > 12.0f) continue;
          const bool nearest = std::none_of(kinds.begin(), kinds.end(), [&](const Kind& other) {
            return other.hue != k.hue && HueDistance(hue, other.hue) < HueDistance(hue, k.hue);
          });
          if (nearest) ++count;
        }
      std::printf("%s: %d pixels of hue %.0f in [%d, %d] x [%d, %d]\n", k.name.c_str(), count, k.hue, k.x0, k.x1,
                  k.y0, k.y1);
      if (count < 30) {
        std::fprintf(stderr, "%s: expected at least 30 pixels of its colour in its box, found %d\n", k.name.c_str(),
                     count);
        ok = false;
      }
    }
    for (const auto& [box, least] : checks) {
      const int found = box.name == "bars" ? static_cast<int>(HealthBars(image, box).size()) : WhitePixels(image, box);
      std::printf("%s: %d in [%d, %d] x [%d, %d]\n", box.name.c_str(), found, box.x0, box.x1, box.y0, box.y1);
      if (found < least) {
        std::fprintf(stderr, "%s: expected at least %d in its box, found %d\n", box.name.c_str(), least, found);
        ok = false;
      }
    }
    return ok ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
