#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "UI/Basics/Behaviour.h"

namespace Implementations::UI {

/// A step made of steps, run one after another. A child's error ends the run
/// (the rest do not run, the step stays not executed). `Interrupt` interrupts
/// every child but leaves its own flag to the running `Execute`, which finds
/// its children finished and ends. Content: "_behaviours" (a list of steps).
class ComplexBehaviour : public Engine::Registered<ComplexBehaviour, Behaviour>,
                         public Engine::Injectable<ComplexBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.ComplexBehaviour, Game";

  /// Injects every child, in list order.
  void Construct(Engine::Resolver& resolver);

  void Initialize(std::shared_ptr<Fundamentals::IData> data = nullptr) override;
  Engine::Task<> Execute() override;
  void Interrupt() override;

  std::vector<std::shared_ptr<IBehaviour>>& Behaviours() { return _behaviours; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::shared_ptr<IBehaviour>> _behaviours;
};

}  // namespace Implementations::UI
