#pragma once

#include <memory>
#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Rewards/Basics/IReward.h"

namespace Implementations::Rewards {

/// A reward carried on a data asset ("_value", authored): a quest's prize. A copy holds
/// the same reward object; attributes compare by identity.
class RewardAttribute
    : public Fundamentals::Cloneable<RewardAttribute, Fundamentals::IAttribute, Fundamentals::ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.RewardAttribute, Game";

  RewardAttribute() = default;
  explicit RewardAttribute(std::shared_ptr<Services::Rewards::IReward> reward) : _value(std::move(reward)) {}

  const std::shared_ptr<Services::Rewards::IReward>& Value() const { return _value; }
  /// Takes the reward object of another `RewardAttribute` and always raises `OnChanged`.
  void SetInstance(const Fundamentals::IAttribute* attribute) override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<Services::Rewards::IReward> _value;
};

}  // namespace Implementations::Rewards
