#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Fundamentals {

/// The base of every handler: an activity flag that other components switch
/// (active by default). The flag does not touch event subscriptions; handlers
/// that work every frame test it.
class AbstractHandler : public Engine::Registered<AbstractHandler, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.AbstractHandler, Game";

  bool IsActive() const { return _isActive; }
  virtual void Activate() { _isActive = true; }
  virtual void Deactivate() { _isActive = false; }

  /// Reads or writes "_isActive".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  bool _isActive = true;
};

}  // namespace Implementations::Fundamentals
