#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Customizations/Basics/CustomizationsConfig.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/IInitializable.h"

namespace Implementations::Database {
class DatabaseManager;
}

namespace Implementations::Customizations {

/// The player's choice per customisable place (place id -> option id), seeded from the
/// configuration in a new game and saved through the store's queue after each change.
class CustomizationsManager : public Engine::IInitializable {
 public:
  /// (place id, option id)
  Engine::Event<const std::string&, const std::string&> OnCustomizationOptionChanged;

  /// Enters every configured place with an id (a repeated id throws `std::invalid_argument`).
  void Construct(std::shared_ptr<CustomizationsConfig> customizationsConfig, Database::DatabaseManager& databaseManager);
  /// Reads the choices, or seeds the new-game ones and saves them. An unreadable record is
  /// kept aside (logged) and the run starts with no choices.
  void Initialize() override;

  std::shared_ptr<CustomizationData> GetCustomizationData(const std::string& customizationDataId) const;
  /// The chosen option of the place, or null (nothing chosen, unknown place or an option id it lacks).
  std::shared_ptr<CustomizationOptionData> GetCustomizationOptionData(const std::string& customizationDataId) const;
  /// Stores the choice (replacing an earlier one), announces it and saves.
  void SetCustomizationOption(const std::string& customizationDataId, const std::string& customizationOptionDataId);

  const std::vector<std::pair<std::string, std::string>>& Choices() const { return _customizationsOptions; }

 private:
  void Save();

  std::shared_ptr<CustomizationsConfig> _customizationsConfig;
  Database::DatabaseManager* _databaseManager = nullptr;
  std::vector<std::pair<std::string, std::shared_ptr<CustomizationData>>> _customizationsData;
  std::vector<std::pair<std::string, std::string>> _customizationsOptions;  // place id -> option id, insertion order
};

}  // namespace Implementations::Customizations
