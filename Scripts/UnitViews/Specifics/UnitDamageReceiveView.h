#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "UI/Specifics/Views/AbstractDataView.h"
#include "UnitViews/Specifics/TextInstance.h"

namespace Implementations::UnitViews {

/// The floating damage numbers of a unit. Bound to a unit (other data is
/// ignored), it shows the damage of the unit's last hit (`VariablesTag`
/// `LastAttackAttribute`): nothing without one, nothing for a hit above 1000
/// (instant kills), otherwise the damage truncated towards zero ("23" for 23.9).
/// Each number is a `TextInstance` taken from "_contract" at a random point of a
/// sphere of "_spawnRadius" around "_spawnPoint" (at the view's own height), in
/// white; it rises "_fountainHeight" metres and grows from 0.1 to 0.4 of its size
/// over a third of "_objectLifetime" (quadratic ease-out), blinks white once over
/// half the lifetime, rests a sixth, then fades out over "_fadeDuration"
/// (quadratic ease-in) and goes back to its pool: 6 s with the defaults, on scaled
/// time. Numbers overlap freely and outlive the unit's death. Enabling the view
/// (a reused unit) sends every number still shown back to its pool at once.
/// The spawn points come from the view's own generator, so they leave the run's
/// seeded draws alone. Without an injected assets manager no number is shown;
/// without a contract, neither, with one warning. Content: the element's fields, "_contract", "_spawnPoint",
/// "_fountainHeight" (5), "_spawnRadius" (1), "_objectLifetime" (5), "_fadeDuration" (1).
class UnitDamageReceiveView
    : public Engine::Injectable<UnitDamageReceiveView,
                                Engine::Registered<UnitDamageReceiveView, UI::AbstractDataView>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UnitViews.UnitDamageReceiveView, Game";
  using Contract = ::Services::Assets::ReferenceInstantiateContract<TextInstance>;
  /// Hits above this show no number.
  static constexpr float kMaxShownDamage = 1000.0f;

  /// The text of a hit's number, or none for a hit above 1000 (or not a number).
  static std::optional<std::string> NumberText(float damage);

  void Construct(Assets::AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  /// The numbers on screen now, oldest first.
  std::vector<TextInstance*> ActiveInstances() const;
  void SetContract(std::shared_ptr<Contract> contract) { _contract = std::move(contract); }
  const std::shared_ptr<Contract>& NumberContract() const { return _contract; }

  void OnEnable() override;
  void OnDestroy() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  struct Shown {
    std::uint64_t id = 0;
    Engine::ComponentHandle<TextInstance> instance;
  };

  /// Takes a text instance, places it and plays it to its end.
  Engine::Task<> ShowNumber(std::string text, glm::vec3 at, glm::quat rotation);
  /// True while the number `id` is still this view's (not dropped by an enable).
  bool IsShown(std::uint64_t id) const;
  /// Hands the number back to its pool and forgets it.
  void Drop(std::uint64_t id);
  void DropAll();

  std::shared_ptr<Contract> _contract;
  Engine::ComponentHandle<Engine::Transform> _spawnPoint;
  float _fountainHeight = 5.0f;
  float _spawnRadius = 1.0f;
  float _objectLifetime = 5.0f;
  float _fadeDuration = 1.0f;
  std::shared_ptr<Fundamentals::IData> _lastData;
  std::vector<Shown> _activeInstances;
  std::uint64_t _nextId = 1;
  Engine::RandomGenerator _random{0x5eed};
  Assets::AssetsManager* _assetsManager = nullptr;  // set by Construct
  bool _warnedNoContract = false;
};

}  // namespace Implementations::UnitViews
