#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "UI/Specifics/UiElement.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Implementations::Skills {
class UpgradeGameplayData;
}

namespace Implementations::GameplayUI {

/// One slot of the row of skills held in this run, on the level-up and pause screens: empty,
/// or showing a held skill's name and level. Content: the element's fields, "_content" (the
/// object shown while the slot holds a skill), "_titleText" and "_levelText" (labels,
/// optional).
class MiniatureCardContainer : public Engine::Registered<MiniatureCardContainer, UI::UiElement> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.MiniatureCardContainer, Game";

  /// Hides the content; the slot holds nothing.
  void SetEmpty();
  /// Shows the content; the slot holds a skill.
  void SetInSlot();
  bool IsSet() const { return _isSet; }
  /// Shows the skill of `data` ("Turret Rocket") and its level ("LVL 2").
  void Initialize(const std::shared_ptr<Skills::UpgradeGameplayData>& data);

  /// Empties every slot, then fills them in order with `held` (the current level of each
  /// skill held); skills beyond the last slot are not shown.
  static void Fill(const std::vector<Engine::ComponentHandle<MiniatureCardContainer>>& slots,
                   const std::vector<std::shared_ptr<Skills::UpgradeGameplayData>>& held);

  /// Sets what content would: the object shown while set and the two labels.
  void SetParts(Engine::GameObject* content, Engine::Text* title, Engine::Text* level);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ObjectHandle _content;
  Engine::ComponentHandle<Engine::Text> _titleText;
  Engine::ComponentHandle<Engine::Text> _levelText;
  bool _isSet = false;
};

}  // namespace Implementations::GameplayUI
