#pragma once

#include <string_view>
#include <vector>
#include <string>
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"
#include "UI/Specifics/Behaviours/TargetValue.h"

namespace Engine {
class Image;
}

namespace Implementations::UI {

/// Gives every image its mapped picture (a sprite key). `Interrupt` does the same. Content: "_imagesSprite" (a list of
/// references and their values), applied in their order.
class SetImagesSpriteBehaviour : public Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.SetImagesSpriteBehaviour, Game";
  using RegisteredBases = Engine::BasesOf<SetImagesSpriteBehaviour, Behaviour>;
  using Entries = std::vector<TargetValue<Engine::Image, std::string>>;

  Entries& Values() { return _values; }

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Apply();

  Entries _values;
};

}  // namespace Implementations::UI
