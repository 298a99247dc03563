/*
 * Hits a chain of targets directly and then draws a line through them. `Shoot` writes the damage
 * source first, fires the volley's beams in a loop with a target search after each, and waits once
 * at the end. `ShotSingleLaser` walks the chain with `FindNextTarget` and collects the points,
 * which `PlayVFX` receives as its own vector in a detached task, so the beam's display time does
 * not hold up the next beam.
 */
#include "Turrets/Specifics/Shooting/LaserShootAttributeHandler.h"

#include <glm/geometric.hpp>
#include <limits>

#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Interfaces/IDamageProvider.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Interfaces/ITargetsScanner.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {
namespace {

// How far a beam's texture scrolls along the line while it shows, in texture repeats.
constexpr float kBeamScrollRepeats = 0.2f;
constexpr const char* kBeamTexture = "_MainTex";

}  // namespace

void LaserShootAttributeHandler::Construct(Data::DataManager& dataManager) {
  SetZoneScanner(dataManager.GetData<Engine::Component>("Global Zone Scanner"));
}

void LaserShootAttributeHandler::BookHitsToUnit() {
  Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  auto source = unit->GetAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>();
  // The first volley that finds no source attribute adds one; later volleys find it and just
  // refresh its value.
  if (!source) {
    source = std::make_shared<DpsManager::DamageSourceAttribute>();
    unit->AddAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>(nullptr, source);
  }
  // While the unit has no id attribute the source keeps its value, and the next volley tries
  // again.
  if (const auto id = unit->GetAttribute<Gameplay::ParametersTag, Units::UnitAttribute>())
    source->SetValue(id->Value());
}

Engine::Task<> LaserShootAttributeHandler::Shoot() {
  const double shootTime = Now();
  BookHitsToUnit();
  // One beam when the unit has no amount; an amount of 0 fires none but still waits out the attack
  // rate.
  const int beams = Characteristic<Items::AmountAttribute>(1);
  for (int beam = 0; beam < beams; ++beam) {
    ShotSingleLaser();
    // The search follows the last beam too, so it also serves the next volley. Without a
    // controller nothing in this loop picks a new target between beams.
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
  // The direction is measured from the handler's own transform, not from the muzzle where the beam
  // starts.
  if (const auto direction = unit->GetAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>())
    direction->SetValue(target->CenterPosition() - GetTransform().Position());

  // A victim without a receiver takes no damage but still becomes a point of the beam and, as a
  // ricochet, uses up a link.
  const auto hit = [provider](Combat::CombatTarget& victim, float multiplier) {
    auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(victim.DamageReceiver());
    if (provider != nullptr && receiver != nullptr) provider->TryProvideDamage(*receiver, multiplier);
  };
  const Engine::ComponentHandle<Combat::CombatTarget> first(target);
  hit(*target, 1.0f);
  // Held by handle and not by raw pointer: should a hit destroy the victim, the handle yields null
  // and the chain ends there.
  Engine::ComponentHandle<Combat::CombatTarget> current = first;
  // With two links and just the live targets A and B within reach of each other, the chain runs A,
  // B, A. A is hit at 1 and again at the ricochet multiplier, and the beam has four points, the
  // muzzle included.
  while (links > 0 && current.Get() != nullptr) {
    Combat::CombatTarget* next = FindNextTarget(*current.Get());
    if (next == nullptr) break;
    // The centre is taken before the hit, while the target is sure to exist.
    points.push_back(next->CenterPosition());
    hit(*next, Characteristic<Combat::RicochetDamageMultiplierAttribute>(1.0f));
    current = Engine::ComponentHandle<Combat::CombatTarget>(next);
    --links;
  }
  // The copy has to be made before the next line moves the vector away.
  _lastBeam = points;
  PlayVFX(std::move(points)).Forget();
}

Combat::CombatTarget* LaserShootAttributeHandler::FindNextTarget(const Combat::CombatTarget& current) const {
  const auto* scanner = dynamic_cast<const Combat::ITargetsScanner*>(_zoneScanner.Get());
  if (scanner == nullptr) return nullptr;
  // Without the attribute the reach is 0, so just a target with exactly the same centre could
  // qualify.
  const float reach = Characteristic<Combat::RicochetDistanceAttribute>(0.0f);
  Combat::CombatTarget* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& handle : scanner->Targets()) {
    auto* candidate = dynamic_cast<Combat::CombatTarget*>(handle.Get());
    if (candidate == nullptr || candidate == &current) continue;
    const float distance = glm::distance(current.CenterPosition(), candidate->CenterPosition());
    // With a reach of 5 and candidates at distances 6, 4 and 3, the best goes from none to 4 and
    // then to 3. A target exactly at the reach counts, and of two equally near ones the first in
    // the scanner's order stays.
    if (distance < bestDistance && distance <= reach && candidate->CenterPosition().z <= _maxZValue) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

Engine::LineRenderer* LaserShootAttributeHandler::MakeBeamLine(const std::vector<glm::vec3>& points) {
  const Engine::LineRenderer* line = _lineVFXTemplate.Get();
  if (line == nullptr) {
    // The flag limits the warning to the first beam of this handler; later beams return null
    // silently.
    if (!_warnedNoLine)
      Engine::Log::Warning(
          "LaserShootAttributeHandler on '{}' has no \"_lineVFXTemplate\" line renderer; its beams "
          "hit but are not drawn",
          GetGameObject().Name());
    _warnedNoLine = true;
    return nullptr;
  }
  Engine::GameObject& copy = GetGameObject().Manager().Instantiate(line->GetGameObject(), &GetTransform());
  // Needed because the template sits on an inactive object.
  copy.SetActive(true);
  auto* beam = copy.GetComponent<Engine::LineRenderer>();
  beam->SetPositions(points);
  return beam;
}

Engine::Task<> LaserShootAttributeHandler::PlayVFX(std::vector<glm::vec3> points) {
  const Engine::ComponentHandle<Engine::LineRenderer> beam(MakeBeamLine(points));
  // Read once, so the scroll and the wait below last equally long even if the characteristic
  // changes meanwhile.
  const auto duration = static_cast<float>(Characteristic<Combat::AnimationDurationAttribute>(0.0));
  if (beam) {
    if (const std::shared_ptr<Engine::Material> material = beam->MaterialInstance()) {
      // The tween dies with the beam, and the material instance with both.
      const glm::vec2 offset = material->GetTextureOffset(kBeamTexture);
      // Both lambdas hold the material by shared pointer, so it stays valid for as long as the
      // tween keeps them. Just x moves, for example from 0.1 to 0.3, while y stays at the value
      // captured here.
      Engine::Tweens::Float([material] { return material->GetTextureOffset(kBeamTexture).x; },
                            [material, v = offset.y](float x) {
                              material->SetTextureOffset(kBeamTexture, {x, v});
                            },
                            offset.x + kBeamScrollRepeats, duration, beam.Get())
          ->SetEase(Engine::Ease::Linear);
    }
  }
  Engine::ParticleSystem* start = _startVFX.Get();
  Engine::ParticleSystem* end = _endVFX.Get();
  if (start != nullptr) {
    // `ShotSingleLaser` passes at least the muzzle and one target centre, so the first and last
    // points exist.
    start->GetTransform().SetPosition(points.front());
    start->Play();
  }
  if (end != nullptr) {
    end->GetTransform().SetPosition(points.back());
    end->Play();
  }
  // With neither particles nor a line there is nothing to stop or destroy later, so the wait is
  // skipped.
  if (start == nullptr && end == nullptr && !beam) co_return;
  co_await WaitSeconds(duration);
  // The handles are read again after the wait, since the objects may have been destroyed in the
  // meantime.
  if (Engine::ParticleSystem* live = _startVFX.Get()) live->StopEmitting();
  if (Engine::ParticleSystem* live = _endVFX.Get()) live->StopEmitting();
  if (Engine::LineRenderer* live = beam.Get()) live->GetGameObject().Destroy();
}

void LaserShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TurretShootAttributeHandler::Serialize(archive);
  archive.Field("_startVFX", _startVFX);
  archive.Field("_endVFX", _endVFX);
  archive.Field("_lineVFXTemplate", _lineVFXTemplate);
  archive.Field("_damageProvider", _damageProvider);
  archive.Field("_combatTargetController", _combatTargetController);
  archive.Field("_maxZValue", _maxZValue);
}

}  // namespace Implementations::Turrets
