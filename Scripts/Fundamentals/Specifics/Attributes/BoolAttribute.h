#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Fundamentals {

/// A bool (false when created). `SetValue` always raises both events, also for
/// the value already held; `SetInstance` sets only a different value. Saves "_value".
class BoolAttribute : public Cloneable<BoolAttribute, IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.BoolAttribute, Game";

  /// Raised with the stored value after `OnChanged`.
  Engine::Event<bool> OnValueChanged;

  bool Value() const { return _value; }

  void SetInstance(const IAttribute* attribute) override;
  virtual void SetValue(bool value);

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  bool _value = false;
};

}  // namespace Implementations::Fundamentals
