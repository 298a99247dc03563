#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// Anything a unit holds and uses: a weapon or a tool. A pooled attribute
/// container; the unit never calls it directly but asks through markers that
/// its device handlers turn into the calls below.
class Device : public Engine::Registered<Device, Fundamentals::AttributableSceneObject> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.Device, Game";

  /// The unit holding the device; null while it is not held (or the holder is gone).
  virtual Fundamentals::IAttributable* Owner() const = 0;
  /// Performs the device's action; a kind may ignore the call while it is busy.
  virtual void Use() = 0;
  /// Starts a reload.
  virtual void Refresh() = 0;
  /// A second action.
  virtual void AlternativeUse() = 0;
  /// Takes `ownerAttributable` as owner and becomes active in the scene.
  virtual void Activate(Fundamentals::IAttributable& ownerAttributable) = 0;
  /// Drops the owner and becomes inactive, unless the kind is set to stay.
  virtual void Deactivate() = 0;
};

}  // namespace Implementations::Combat
