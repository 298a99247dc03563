#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Levels/Specifics/ProgressData.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine
namespace Implementations::UI {
class FloatingButtonAnimationController;
}

namespace Implementations::Menus {

/// One level-progress reward box of the main menu. Its look follows its state: closed (the
/// closed sprite, still, unlit, not clickable), ready (the closed sprite, floating, lit,
/// clickable) and opened (the open sprite, still, unlit, not clickable). A click while ready
/// raises `OnOpen` with the box's index. Disabling forgets the look, so the next one is
/// applied in full. Content: the container's fields, "_index", "_button" (an engine
/// button), "_image", "_openSprite", "_closedSprite", "_light" (object shown while ready),
/// "_animationController" (optional), "_amountToOpen" (the progress that must be exceeded).
class RewardBox : public Engine::Registered<RewardBox, UI::BaseDataContainer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.RewardBox, Game";

  /// Raised with `_index` on a click while ready.
  Engine::Event<int> OnOpen;

  int Index() const { return _index; }
  Levels::RewardBoxState State() const { return _state; }
  float AmountPercentToOpen() const { return _amountToOpen; }

  /// Applies the look of `state`; `None` changes nothing.
  void UpdateAppearance(Levels::RewardBoxState state);
  void SetClosedAppearance();
  void SetReadyAppearance();
  void SetOpenedAppearance();
  /// A box binds nothing.
  void Initialize(std::shared_ptr<Fundamentals::IData>) override {}

  void OnDisable() override;
  void OnDestroy() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Listen(bool listen);
  void Click();

  int _index = 0;
  Engine::ComponentHandle<Engine::Button> _button;
  Engine::ComponentHandle<Engine::Image> _image;
  std::string _openSprite;
  std::string _closedSprite;
  Engine::ObjectHandle _light;
  Engine::ComponentHandle<UI::FloatingButtonAnimationController> _animationController;
  float _amountToOpen = 0.0f;
  Levels::RewardBoxState _state = Levels::RewardBoxState::None;
  Engine::SubscriptionToken _clickToken;
};

}  // namespace Implementations::Menus
