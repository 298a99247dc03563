#include "Turrets/Specifics/Shooting/LaserShootAttributeHandler.h"

#include <glm/geometric.hpp>
#include <limits>

#include "Combat/Basics/IDamageProvider.h"
#include "Combat/Basics/IDamageReceiver.h"
#include "Combat/Basics/ITargetsScanner.h"
#include "Combat/Specifics/Attributes/CombatNumbers.h"
#include "Combat/Specifics/Attributes/GameplayNumbers.h"
#include "Combat/Specifics/Attributes/GameplayPositions.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Units/Specifics/Attributes/UnitAttribute.h"

namespace Implementations::Turrets {

void LaserShootAttributeHandler::Construct(Data::DataManager& dataManager) {
  SetZoneScanner(dataManager.GetData<Engine::Component>("Global Zone Scanner"));
}

void LaserShootAttributeHandler::BookHitsToUnit() {
  Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  auto source = unit->GetAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>();
  if (!source) {
    source = std::make_shared<DpsManager::DamageSourceAttribute>();
    unit->AddAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>(nullptr, source);
  }
  if (const auto id = unit->GetAttribute<Gameplay::ParametersTag, Units::UnitAttribute>())
    source->SetValue(id->Value());
}

Engine::Task<> LaserShootAttributeHandler::Shoot() {
  const double shootTime = Now();
  BookHitsToUnit();
  const int beams = Characteristic<Items::AmountAttribute>(1);
  for (int beam = 0; beam < beams; ++beam) {
    ShotSingleLaser();
    if (Combat::CombatTargetController* controller = _combatTargetController.Get()) controller->FindTarget();
  }
  co_await WaitAttackRate(shootTime);
}

void LaserShootAttributeHandler::ShotSingleLaser() {
  auto* target = dynamic_cast<Combat::CombatTarget*>(CurrentTargetHandle().Get());
  if (target == nullptr) return;
  Fundamentals::IAttributable* unit = GetAttributable();
  auto* provider = dynamic_cast<Combat::IDamageProvider*>(_damageProvider.Get());
  int links = Characteristic<Combat::RicochetAmountAttribute>(0);
  std::vector<glm::vec3> points = {Muzzle().Position(), target->CenterPosition()};
  if (const auto direction = unit->GetAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>())
    direction->SetValue(target->CenterPosition() - GetTransform().Position());

  const auto hit = [provider](Combat::CombatTarget& victim, float multiplier) {
    auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(victim.DamageReceiver());
    if (provider != nullptr && receiver != nullptr) provider->TryProvideDamage(*receiver, multiplier);
  };
  const Engine::ComponentHandle<Combat::CombatTarget> first(target);
  hit(*target, 1.0f);
  Engine::ComponentHandle<Combat::CombatTarget> current = first;
  while (links > 0 && current.Get() != nullptr) {
    Combat::CombatTarget* next = FindNextTarget(*current.Get());
    if (next == nullptr) break;
    points.push_back(next->CenterPosition());
    hit(*next, Characteristic<Combat::RicochetDamageMultiplierAttribute>(1.0f));
    current = Engine::ComponentHandle<Combat::CombatTarget>(next);
    --links;
  }
  _lastBeam = points;
  PlayVFX(std::move(points)).Forget();
}

Combat::CombatTarget* LaserShootAttributeHandler::FindNextTarget(const Combat::CombatTarget& current) const {
  const auto* scanner = dynamic_cast<const Combat::ITargetsScanner*>(_zoneScanner.Get());
  if (scanner == nullptr) return nullptr;
  const float reach = Characteristic<Combat::RicochetDistanceAttribute>(0.0f);
  Combat::CombatTarget* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& handle : scanner->Targets()) {
    auto* candidate = dynamic_cast<Combat::CombatTarget*>(handle.Get());
    if (candidate == nullptr || candidate == &current) continue;
    const float distance = glm::distance(current.CenterPosition(), candidate->CenterPosition());
    if (distance < bestDistance && distance <= reach && candidate->CenterPosition().z <= _maxZValue) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

Engine::Task<> LaserShootAttributeHandler::PlayVFX(std::vector<glm::vec3> points) {
  Engine::ParticleSystem* start = _startVFX.Get();
  Engine::ParticleSystem* end = _endVFX.Get();
  if (start != nullptr) {
    start->GetTransform().SetPosition(points.front());
    start->Play();
  }
  if (end != nullptr) {
    end->GetTransform().SetPosition(points.back());
    end->Play();
  }
  if (start == nullptr && end == nullptr) co_return;
  co_await WaitSeconds(Characteristic<Combat::AnimationDurationAttribute>(0.0));
  if (Engine::ParticleSystem* live = _startVFX.Get()) live->StopEmitting();
  if (Engine::ParticleSystem* live = _endVFX.Get()) live->StopEmitting();
}

void LaserShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TurretShootAttributeHandler::Serialize(archive);
  archive.Field("_startVFX", _startVFX);
  archive.Field("_endVFX", _endVFX);
  archive.Field("_damageProvider", _damageProvider);
  archive.Field("_combatTargetController", _combatTargetController);
  archive.Field("_maxZValue", _maxZValue);
}

}  // namespace Implementations::Turrets
