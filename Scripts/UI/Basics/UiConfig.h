#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "UI/Basics/UiElementParameters.h"

namespace Implementations::UI {

/// Per element class, how to show it. Content: {"_elementsContracts": [{"Key":
/// registered class name, "Value": parameters}]}; a key that names no
/// registered UI element class fails the read with file and path.
class UiConfig : public Engine::Registered<UiConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.UiConfig, Game";

  /// The parameters of exactly `elementClass`; the default record when it has none.
  UiElementParameters GetUiElementParameters(std::type_index elementClass) const;
  /// Adds or replaces the parameters of a class (code and tests).
  void SetUiElementParameters(std::type_index elementClass, UiElementParameters parameters);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::pair<std::type_index, UiElementParameters>> _elementsContracts;
};

}  // namespace Implementations::UI
