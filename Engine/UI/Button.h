#pragma once

#include <string_view>

#include "Engine/UI/Selectable.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// A selectable that raises `OnClick` for every accepted click.
class Button : public Engine::Registered<Button, Selectable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Button, Engine";

  Event<> OnClick;

 protected:
  void OnClicked() override { OnClick.Raise(); }
};

}  // namespace Engine
