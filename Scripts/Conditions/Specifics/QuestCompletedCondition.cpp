#include "Conditions/Specifics/QuestCompletedCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Tokens/Basics/TokensManager.h"

namespace Implementations::Conditions {

QuestCompletedCondition::QuestCompletedCondition() { SetSatisfyingValue(1); }

QuestCompletedCondition::QuestCompletedCondition(std::string tokenId, int target) : _questTokenId(std::move(tokenId)) { SetSatisfyingValue(target); }

QuestCompletedCondition::~QuestCompletedCondition() { Unsubscribe(); }

void QuestCompletedCondition::Construct(Tokens::TokensManager& tokensManager) { _tokensManager = &tokensManager; }

void QuestCompletedCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  if (!_tokensManager || !IsActive()) return;
  _registered = _tokensManager->OnTokenRegistered.Subscribe([this](const std::string& id, int amount) {
    if (id == _questTokenId) SetCurrentValue(GetCurrentValue() + amount);
  });
}

void QuestCompletedCondition::OnSatisfying() {
  if (!IsRepeatable()) Unsubscribe();
}

void QuestCompletedCondition::Unsubscribe() {
  if (_tokensManager && _registered) _tokensManager->OnTokenRegistered.Unsubscribe(_registered);
  _registered = {};
}

std::shared_ptr<Condition> QuestCompletedCondition::CopyInstance() const {
  auto copy = std::make_shared<QuestCompletedCondition>(_questTokenId, SatisfyingValue());
  CopyFlagsTo(*copy);
  return copy;
}

void QuestCompletedCondition::Serialize(Engine::JsonArchive& archive) {
  ValueCondition<int>::Serialize(archive);
  archive.Field("_questTokenId", _questTokenId);
}

}  // namespace Implementations::Conditions
