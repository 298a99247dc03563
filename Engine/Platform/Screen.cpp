/*
 * Holds one screen size for the whole program; both sides stay at least 1, so either can be a
 * divisor.
 */
#include "Engine/Platform/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;

}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

void Screen::SetSize(int widthPixels, int heightPixels) {
  g_width = std::max(widthPixels, 1);
  g_height = std::max(heightPixels, 1);
}

}  // namespace Engine
