#pragma once

#include <string_view>

#include "Combat/Specifics/Devices/UsableDevice.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// A support's buff tool: `Use` marks a buff (`UseBuffEffect`) on the tool and its owner.
/// The tool's marker stays while its buff handler applies the buff and cools down, and
/// a marked tool ignores `Use`.
class BuffDevice : public Engine::Registered<BuffDevice, UsableDevice> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.BuffDevice, Game";

  void Use() override;
};

}  // namespace Implementations::Combat
