#include "Conditions/Specifics/ContainTokenCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Tokens/Basics/TokensManager.h"

namespace Implementations::Conditions {

ContainTokenCondition::ContainTokenCondition() = default;

ContainTokenCondition::ContainTokenCondition(std::string tokenId, int target) : _tokenId(std::move(tokenId)) {
  SetSatisfyingValue(target);
}

ContainTokenCondition::~ContainTokenCondition() { Unsubscribe(); }

void ContainTokenCondition::Construct(Tokens::TokensManager& tokensManager) { _tokensManager = &tokensManager; }

void ContainTokenCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  if (!_tokensManager) return;
  auto follow = [this](const std::string& id, int) {
    if (id == _tokenId) SetCurrentValue(_tokensManager->GetTokenAmount(_tokenId));
  };
  if (IsActive()) {
    _registered = _tokensManager->OnTokenRegistered.Subscribe(follow);
    _unregistered = _tokensManager->OnTokenUnregistered.Subscribe(follow);
  }
  SetCurrentValue(_tokensManager->GetTokenAmount(_tokenId));
}

void ContainTokenCondition::OnSatisfying() {
  if (!IsRepeatable()) Unsubscribe();
}

void ContainTokenCondition::Unsubscribe() {
  if (!_tokensManager) return;
  if (_registered) _tokensManager->OnTokenRegistered.Unsubscribe(_registered);
  if (_unregistered) _tokensManager->OnTokenUnregistered.Unsubscribe(_unregistered);
  _registered = {};
  _unregistered = {};
}

std::shared_ptr<Condition> ContainTokenCondition::CopyInstance() const {
  auto copy = std::make_shared<ContainTokenCondition>(_tokenId, SatisfyingValue());
  CopyFlagsTo(*copy);
  copy->SetCurrentValue(GetCurrentValue());
  return copy;
}

void ContainTokenCondition::Serialize(Engine::JsonArchive& archive) {
  ValueCondition<int>::Serialize(archive);
  archive.Field("_tokenId", _tokenId);
}

}  // namespace Implementations::Conditions
