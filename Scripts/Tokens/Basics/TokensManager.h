#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Injection/IInitializable.h"
#include "Tokens/Basics/TokensConfig.h"

namespace Implementations::Database {
class DatabaseManager;
}

namespace Implementations::Tokens {

/// The count of each declared token, saved as a plain JSON object of id to count.
/// Undeclared ids are ignored. Each change queues the save, then raises its event with
/// the change (not the new count).
class TokensManager : public Engine::IInitializable {
 public:
  Engine::Event<const std::string&, int> OnTokenRegistered;
  Engine::Event<const std::string&, int> OnTokenUnregistered;

  void Construct(std::shared_ptr<TokensConfig> tokensConfig, Database::DatabaseManager& databaseManager);
  /// Loads the record, or seeds the default register and saves it. A record that is not
  /// an object of whole counts is kept aside (the log names the path) and the registry starts empty.
  void Initialize() override;

  void RegisterToken(const std::string& id, int amount);
  void RegisterToken(const Token& token, int amount) { RegisterToken(token.Id(), amount); }
  void UnregisterToken(const std::string& id, int amount);
  void UnregisterToken(const Token& token, int amount) { UnregisterToken(token.Id(), amount); }
  int GetTokenAmount(const std::string& id) const;
  int GetTokenAmount(const Token& token) const { return GetTokenAmount(token.Id()); }

  /// The record's text now.
  std::string SerializeRecord() const;

 private:
  std::vector<std::pair<std::string, int>>::iterator Find(const std::string& id);

  std::shared_ptr<TokensConfig> _tokensConfig;
  Database::DatabaseManager* _databaseManager = nullptr;
  std::vector<std::pair<std::string, int>> _tokensRegistry;  // in insertion order
};

}  // namespace Implementations::Tokens
