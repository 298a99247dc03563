#include "Conditions/Specifics/ObtainTokenCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Tokens/Basics/TokensManager.h"

namespace Implementations::Conditions {

ObtainTokenCondition::ObtainTokenCondition() = default;

ObtainTokenCondition::ObtainTokenCondition(std::string tokenId, int target) : _tokenId(std::move(tokenId)) { SetSatisfyingValue(target); }

ObtainTokenCondition::~ObtainTokenCondition() { Unsubscribe(); }

void ObtainTokenCondition::Construct(Tokens::TokensManager& tokensManager) { _tokensManager = &tokensManager; }

void ObtainTokenCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  if (!_tokensManager || !IsActive()) return;
  _registered = _tokensManager->OnTokenRegistered.Subscribe([this](const std::string& id, int amount) {
    if (id == _tokenId) SetCurrentValue(GetCurrentValue() + amount);
  });
}

void ObtainTokenCondition::OnSatisfying() {
  if (!IsRepeatable()) Unsubscribe();
}

void ObtainTokenCondition::Unsubscribe() {
  if (_tokensManager && _registered) _tokensManager->OnTokenRegistered.Unsubscribe(_registered);
  _registered = {};
}

std::shared_ptr<Condition> ObtainTokenCondition::CopyInstance() const {
  auto copy = std::make_shared<ObtainTokenCondition>(_tokenId, SatisfyingValue());
  CopyFlagsTo(*copy);
  copy->SetCurrentValue(GetCurrentValue());
  return copy;
}

void ObtainTokenCondition::Serialize(Engine::JsonArchive& archive) {
  ValueCondition<int>::Serialize(archive);
  archive.Field("_tokenId", _tokenId);
}

}  // namespace Implementations::Conditions
