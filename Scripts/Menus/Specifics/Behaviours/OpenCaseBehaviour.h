#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"

namespace Implementations::Cases {
class CaseInstance;
}
namespace Implementations::Data {
class DataManager;
}

namespace Implementations::Menus {

/// The case-opening step: shows the case model registered as "Case Preview" (when hidden),
/// starts its opening animation and ends when the model reports it opened. `Interrupt` ends
/// the wait without skipping the animation. Executing with no preview registered fails the
/// step, naming the id; a preview registered later is taken up.
class OpenCaseBehaviour : public Engine::Registered<OpenCaseBehaviour, UI::Behaviour>,
                          public Engine::Injectable<OpenCaseBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.OpenCaseBehaviour, Game";
  static constexpr const char* kCasePreviewId = "Case Preview";

  ~OpenCaseBehaviour() override;
  void Construct(std::shared_ptr<Data::DataManager> dataManager);
  Engine::Task<> Execute() override;
  void Interrupt() override;
  void Serialize(Engine::JsonArchive&) override {}

 private:
  void Opened();
  void StopListening();

  std::shared_ptr<Data::DataManager> _dataManager;
  Engine::ComponentHandle<Cases::CaseInstance> _casePreview;
  Engine::ComponentHandle<Cases::CaseInstance> _listened;
  Engine::SubscriptionToken _openedToken;
  bool _isOpened = false;
};

}  // namespace Implementations::Menus
