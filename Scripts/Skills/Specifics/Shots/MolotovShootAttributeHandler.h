#pragma once

#include <string_view>

#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Skills {

/// The molotov skill: one bottle per volley, thrown from the muzzle to the target's centre
/// shifted by the z of `OffsetVectorAttribute` (at least `_minZ`), 0.05 m up; it carries
/// the unit's burn radius, duration and tick rate.
///
/// Content: the base's fields ("_spawnPoint", "_projectileContract") and "_minZ" (metres).
class MolotovShootAttributeHandler
    : public Engine::Registered<MolotovShootAttributeHandler, Turrets::TurretShootAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.MolotovShootAttributeHandler, Game";

  MolotovShootAttributeHandler() = default;

  void SetMinZ(float minZ) { _minZ = minZ; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot() override;

 private:
  float _minZ = 0.0f;
};

}  // namespace Implementations::Skills
