#pragma once

#include "Engine/UI/Selectable.h"

namespace Engine {

/// A selectable that raises `OnClick` for every accepted click.
class Button : public Selectable {
 public:
  Event<> OnClick;

 protected:
  void OnClicked() override { OnClick.Raise(); }
};

}  // namespace Engine
