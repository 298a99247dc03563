#pragma once

// The asset service over a content folder with a device prefab ("Gun", a
// recording device), a unit prefab ("Walker"), a particle prefab ("Sparks") and a
// projectile prefab ("Shot", a projectile with the straight mover),
// and the assets manager the factories spawn through.

#include <memory>
#include <string>

#include "Assets/Basics/AssetsManager.h"
#include "Support/AssetWorld.h"

namespace FactoryTests {

/// Registers the game types and the test components, once.
void RegisterTypes();

struct FactoryWorld {
  FactoryWorld();

  TestSupport::AssetWorld assets;
  Implementations::Assets::AssetsManager assetsManager;
};

}  // namespace FactoryTests
