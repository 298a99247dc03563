#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

/// Owns a top-level list of steps and plays it: `Execute` starts a run that
/// nobody awaits and returns at once; the run executes each step after the
/// previous one completed. A step's error ends the run and is logged. A second
/// `Execute` while a run is going joins that run rather than starting another
/// over the same steps. Content: "_behaviours" (a list of steps).
class BehavioursController : public Engine::Registered<BehavioursController, Engine::Component>,
                             public Engine::Injectable<BehavioursController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.BehavioursController, Game";

  /// Injects every step, in list order.
  void Construct(Engine::Resolver& resolver);

  void Initialize(std::shared_ptr<Fundamentals::IData> data = nullptr);
  void Execute();
  void Interrupt();
  /// True while a run is going.
  bool IsRunning() const { return *_running; }

  BehaviourList& Behaviours() { return _behaviours; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  static Engine::Task<> Run(BehaviourList steps, std::shared_ptr<bool> running);

  BehaviourList _behaviours;
  std::shared_ptr<bool> _running = std::make_shared<bool>(false);  // shared with the run, which may outlive the component
};

}  // namespace Implementations::UI
