#pragma once

#include <memory>
#include <string_view>

#include "UI/Basics/IBehaviour.h"

#include "Engine/Core/Registered.h"

namespace Implementations::UI {

/// The executed flag every step kind keeps: cleared by `Initialize`, set when
/// the step ends. Kinds override what they do beyond that.
class Behaviour : public Engine::Registered<Behaviour, IBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.Behaviour, Game";

  bool IsExecuted() const override { return _isExecuted; }
  void Initialize(std::shared_ptr<Fundamentals::IData> = nullptr) override { _isExecuted = false; }

 protected:
  void MarkExecuted() { _isExecuted = true; }

  bool _isExecuted = false;
};

}  // namespace Implementations::UI
