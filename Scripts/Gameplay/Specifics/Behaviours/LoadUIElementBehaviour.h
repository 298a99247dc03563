#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/IUiManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Shows a UI element of class `_type` (a registered UI element's "$type" name) on layer
/// `_layer`, completing once it is shown; an element the UI manager cannot show is logged
/// and the list goes on. `Release` hides the shown element.
class LoadUIElementBehaviour : public Engine::Registered<LoadUIElementBehaviour, IGameplayBehaviour>,
                               public Engine::Injectable<LoadUIElementBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.LoadUIElementBehaviour, Game";

  /// Shared: the step may be released after the root scope has ended (at quit).
  void Construct(std::shared_ptr<UI::IUiManager> uiManager) { _uiManager = std::move(uiManager); }

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Release() override;

  /// Reads or writes "_type" and "_layer"; a read fails, naming file and path, when
  /// "_type" names no registered UI element class.
  void Serialize(Engine::JsonArchive& archive) override;

  /// The shown element, or an empty handle.
  Engine::ComponentHandle<Engine::Component> Element() const { return _element; }

 private:
  std::string _type;
  std::type_index _elementClass = typeid(void);
  int _layer = 0;
  std::shared_ptr<UI::IUiManager> _uiManager;
  Engine::ComponentHandle<Engine::Component> _element;
};

}  // namespace Implementations::Gameplay
