#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Selectable;

/// Shows the look of a control's state on the image of its object: the
/// pressed sprite while the control is held, the disabled one while it is not
/// interactable, else the normal one (an empty state sprite falls back to the
/// normal). Needs a `Selectable` and an `Image` on its object; without them it
/// does nothing. Content: "_normalSprite", "_pressedSprite", "_disabledSprite"
/// (sprite keys, as the image's "_sprite").
class SpriteSwap : public Engine::Registered<SpriteSwap, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.SpriteSwap, Engine";

  void SetSprites(std::string normal, std::string pressed, std::string disabled);

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(JsonArchive& archive) override;

 private:
  void Show();

  std::string _normalSprite;
  std::string _pressedSprite;
  std::string _disabledSprite;
  Selectable* _selectable = nullptr;
  SubscriptionToken _token;
};

}  // namespace Engine
