/*
 * Carries out a blast on a container as soon as an explosion request is added to it. The adding
 * callback passes the requested centre to Explode, which kills the container, gathers the
 * receivers around the centre, sends them hits through the damage provider, optionally strikes the
 * player through DamageBarricade, reports the totals and takes the request away. The radius is
 * read from the container when the blast happens, while layers, height and provider come from
 * Configure or the serialized fields. Construct supplies the player and the event bus; ordinary
 * receivers are hit without either.
 */
#include "Combat/Specifics/Explosions/ExplosionEffectHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Explosions/Detail/BlastArea.h"
#include "Combat/Specifics/Providers/AbstractDamageProvider.h"
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/OwnCombatTargetAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Interfaces/IUnit.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::VariablesTag;

void ExplosionEffectHandler::Construct(Data::DataManager& dataManager,
                                       std::vector<std::shared_ptr<Events::EventsManager>> eventsManager) {
  // When several buses are handed in the last one is used; an empty list leaves the blast
  // unreported.
  if (!eventsManager.empty()) _eventsManager = eventsManager.back();
  SetPlayer(dataManager.GetData<Units::IUnit>("Player", Data::DataUpdateHandler<Units::IUnit>(
                                                            *this, &ExplosionEffectHandler::SetPlayer)));
}

void ExplosionEffectHandler::SetPlayer(Units::IUnit* player) {
  _player = Engine::ComponentHandle<Units::IUnit>(player);
}

void ExplosionEffectHandler::Configure(std::uint32_t damageLayers, Engine::Component* damageProvider, float heightMetres,
                                       bool damagePlayer) {
  _damageLayers = damageLayers;
  _damageProvider = Engine::ComponentHandle<Engine::Component>(damageProvider);
  _height = heightMetres;
  _damagePlayer = damagePlayer;
}

// Null both when no provider is set and when the component is of another type, so callers have to
// test the result.
AbstractDamageProvider* ExplosionEffectHandler::Provider() const {
  return dynamic_cast<AbstractDamageProvider*>(_damageProvider.Get());
}

// A missing container or attribute gives 0 instead of failing. In DamageBarricade a radius of 0
// lets through only a path with a sample exactly on the centre.
float ExplosionEffectHandler::CurrentRadius() const {
  Fundamentals::IAttributable* container = GetAttributable();
  const auto radius = container ? container->GetAttribute<CharacteristicsTag, Equipments::ExplosionRadiusAttribute>() : nullptr;
  return radius ? radius->Value() : 0.0f;
}

void ExplosionEffectHandler::OnDisable() {
  AttributeHandler::OnDisable();
  if (Fundamentals::IAttributable* container = GetAttributable())
    container->RemoveAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>();
}

void ExplosionEffectHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                   const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<Equipments::ExplosionEffectAttribute>(*attribute)) return;
  Explode(static_cast<const Equipments::ExplosionEffectAttribute&>(*attribute).Value());
}

void ExplosionEffectHandler::Explode(glm::vec3 centre) {
  Fundamentals::IAttributable* container = GetAttributable();
  if (container == nullptr) return;
  // FindReceivers appends, so receivers of an earlier blast would be hit again without this.
  _damageReceivers.clear();
  // Health goes to 0 before DeathAttribute is added, so code reacting to the death already finds
  // the health spent.
  if (const auto health = container->GetAttribute<CharacteristicsTag, Equipments::HealthAttribute>()) health->SetValue(0.0f);
  container->AddAttribute<EffectsTag, DeathAttribute>();

  // Stored for Radius(), which keeps reporting this value until the next blast.
  _radius = CurrentRadius();
  if (!container->ContainAttribute<CharacteristicsTag, Equipments::ExplosionRadiusAttribute>())
    Engine::Log::Warning("{}: an explosion needs an ExplosionRadiusAttribute under CharacteristicsTag; nothing was hit",
                         GetGameObject().Name());
  // The false keeps receivers with dead targets in the list, unlike the toxin burst, which leaves
  // them out. _results is only scratch space for the search.
  Detail::FindReceivers(centre, _radius, _damageLayers, _height, false, _results, _damageReceivers);

  AbstractDamageProvider* provider = Provider();
  Events::ExplosionEvent record{GetGameObject().Name()};
  if (provider != nullptr) {
    // A copy: a receiver's death may set off further blasts while this one runs.
    const auto receivers = _damageReceivers;
    for (const auto& handle : receivers) {
      SimpleDamageReceiver* receiver = handle.Get();
      // An earlier hit in this loop may have removed the receiver, which is why handles are kept
      // and resolved one at a time.
      if (receiver == nullptr) continue;
      // Each receiver gets a hit of its own, because the direction differs between them and the
      // receiver writes its result into the hit.
      std::shared_ptr<AttackData> hit = provider->GetBasicDamageData(*provider, receiver, 1.0f);
      auto direction = std::make_shared<MoveDirectionAttribute>();
      // With the centre at (1, 0, 4) and the target at (3, 0, 4) this is (2, 0, 0): its length is
      // the distance, and a target exactly on the centre gets a zero vector, so a reader must not
      // normalise it unchecked.
      direction->SetValue(Detail::TargetPosition(*receiver) - centre);
      hit->AddAttribute<VariablesTag, MoveDirectionAttribute>(nullptr, direction);
      auto marker = std::make_shared<Equipments::ExplosionEffectAttribute>();
      marker->SetValue(centre);
      hit->AddAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>(nullptr, marker);
      provider->TryProvideDamage(*receiver, hit);
      // Counts the receivers that were offered a hit; the outcome of TryProvideDamage is not
      // consulted.
      ++record.Hits;
      // The receiver writes what it applied into the hit.
      if (const auto dealt = hit->GetAttribute<Fundamentals::DynamicsTag, Equipments::DamageAttribute>())
        record.Damage += dealt->Value();
    }
  } else {
    Engine::Log::Warning("{}: an explosion needs a damage provider (\"_damageProvider\"); nothing was hit",
                         GetGameObject().Name());
  }
  // Comes after the loop and does not touch the record, so a hit on the player is missing from the
  // reported Hits and Damage.
  if (_damagePlayer) DamageBarricade(centre);
  if (_eventsManager) _eventsManager->Fire(record);
  // Removed last, so that code reacting to the death or to the hits can still find the request on
  // the container.
  container->RemoveAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>();
}

// Walks from the player to its barricade path, then to its own combat target and that target's
// receiver; a missing link ends the call without damage or a log entry.
void ExplosionEffectHandler::DamageBarricade(glm::vec3 centre) {
  Units::IUnit* unit = _player.Get();
  Fundamentals::IAttributable* player = unit ? &unit->AsAttributable() : nullptr;
  AbstractDamageProvider* provider = Provider();
  if (player == nullptr || provider == nullptr) return;
  const auto path = player->GetAttribute<ParametersTag, BarricadePathAttribute>();
  if (!path || !path->Value().IsValid()) return;
  // Reads the radius anew instead of using _radius, so the method also works when no blast has run
  // before it. A path at exactly the radius still counts as reached.
  if (GetDistanceToClosestPosition(centre, *path->Value().Get()) > CurrentRadius()) return;
  const auto own = player->GetAttribute<ParametersTag, OwnCombatTargetAttribute>();
  const auto* target = own ? dynamic_cast<const CombatTarget*>(own->Value().Get()) : nullptr;
  // No direction or centre is attached here, unlike the hits that Explode builds.
  if (auto* receiver = target ? dynamic_cast<IDamageReceiver*>(target->DamageReceiver()) : nullptr)
    provider->TryProvideDamage(*receiver, 1.0f);
}

// Samples the path instead of solving for the nearest point, so the result is never below the true
// distance but can lie above it. On a straight 40 m path with evenly spread samples the points are
// 1 m apart, and a position on the path midway between two of them gives 0.5 instead of 0.
float ExplosionEffectHandler::GetDistanceToClosestPosition(glm::vec3 position, const Engine::SplinePathComponent& path) {
  float closest = std::numeric_limits<float>::max();
  float t = 0.0f;
  for (int i = 0; i <= 40; ++i) {
    // Adding 0.025 forty times gathers rounding error, so t is capped to keep the last sample from
    // running past the end of the path.
    closest = std::min(closest, glm::distance(position, path.EvaluatePosition(std::min(t, 1.0f))));
    t += 0.025f;
  }
  return closest;
}

// The radius, the player and the event bus are not stored: the first comes from the container, the
// others from Construct.
void ExplosionEffectHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_height", _height);
  archive.Field("_damagePlayer", _damagePlayer);
  archive.Field("_damageLayers", _damageLayers);
  archive.Field("_damageProvider", _damageProvider);
}

}  // namespace Implementations::Combat
