#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Customizations/Basics/CustomizationData.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Customizations {

/// The customisable places ("_customizationsData"), the option each shows in a new game
/// ("_customizationsInitOptions", place id -> option id) and the save key of the choices
/// ("_customizationDatabaseKey").
class CustomizationsConfig : public Engine::Registered<CustomizationsConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Customizations.CustomizationsConfig, Game";

  const std::string& CustomizationDatabaseKey() const { return _customizationDatabaseKey; }
  const std::map<std::string, std::string>& CustomizationsInitOptions() const { return _customizationsInitOptions; }
  const std::vector<std::shared_ptr<CustomizationData>>& CustomizationsData() const { return _customizationsData; }
  void SetCustomizationDatabaseKey(std::string key) { _customizationDatabaseKey = std::move(key); }
  void SetCustomizationsInitOptions(std::map<std::string, std::string> options) { _customizationsInitOptions = std::move(options); }
  void SetCustomizationsData(std::vector<std::shared_ptr<CustomizationData>> data) { _customizationsData = std::move(data); }

  /// Reads the three fields; an empty key, a null place and two places with one id fail the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _customizationDatabaseKey;
  std::map<std::string, std::string> _customizationsInitOptions;
  std::vector<std::shared_ptr<CustomizationData>> _customizationsData;
};

}  // namespace Implementations::Customizations
