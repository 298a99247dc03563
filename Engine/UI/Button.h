#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

/// A selectable that raises `OnClick` for every accepted click.
class Button : public Selectable {
 public:
  static constexpr std::string_view kTypeName = "Engine.Button, Engine";
  using RegisteredBases = BasesOf<Button, Selectable>;

  Event<> OnClick;

 protected:
  void OnClicked() override { OnClick.Raise(); }
};

}  // namespace Engine
