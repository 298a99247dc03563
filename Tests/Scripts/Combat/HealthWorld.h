/*
 * Builds the fixture the health and death tests share. Member initialisers create the objects and
 * components on an inactive unit, the constructor wires the handlers to it, and activation comes
 * last so that enabling sees complete settings. After that a test lowers the health with Damage,
 * steps the scene, and reads the two counters fed by the unit's events. Reuse starts another life
 * on the same objects.
 */
#pragma once

// A unit with health, a health handler and a death handler on one object, with a
// collider that sinks and a part that the death switches off, in a physics scene.

#include <memory>
#include <string>

#include "Combat/Specifics/Health/DeathAttributeHandler.h"
#include "Combat/Specifics/Health/HealthAttributeHandler.h"
#include "Engine/Physics/BoxCollider.h"
#include "Fundamentals/Specifics/Handlers/AbstractHandler.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Support/PhysicsScene.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace HealthTestKit {

using namespace Implementations;

/// A handler that only carries the activity flag the death switches.
class MoverStandIn : public Fundamentals::AbstractHandler {};

// The two layers differ, so a body that has sunk can be told from one that has not.
constexpr int kDefaultLayer = 3;
constexpr int kFallDownLayer = 9;

// Either handler can be replaced by a derived or alternative one, as long as it offers the setters
// the constructor calls.
template <class THealthHandler = Combat::HealthAttributeHandler, class TDeathHandler = Combat::DeathAttributeHandler>
struct HealthWorld {
  // Members initialise in the order they are declared, and the later ones use the earlier: the
  // scene makes the objects, and the objects take the components. Moving a line up can bind a
  // reference to something not yet built.
  TestSupport::PhysicsScene scene;
  Engine::GameObject& object = Inactive(scene.Make("Enemy", {0.0f, 0.0f, 0.0f}, kDefaultLayer));
  Engine::GameObject& body = scene.Make("Body", {0.0f, 1.0f, 0.0f}, kDefaultLayer, &object);
  Units::Unit& unit = object.AddComponent<Units::Unit>();
  std::shared_ptr<Equipments::HealthAttribute> health = std::make_shared<Equipments::HealthAttribute>();
  Engine::BoxCollider& collider = body.AddComponent<Engine::BoxCollider>();
  MoverStandIn& mover = object.AddComponent<MoverStandIn>();
  THealthHandler& healthHandler = object.AddComponent<THealthHandler>();
  TDeathHandler& deathHandler = object.AddComponent<TDeathHandler>();
  int deaths = 0;
  int releases = 0;

  // The defaults give 10 health and a release time of 0.
  explicit HealthWorld(Combat::DeathSettings settings = Release(0.0f), float fullHealth = 10.0f) {
    unit.AddAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>(nullptr,
                                                                         std::make_shared<Items::UniqueIdAttribute>());
    health->SetMaxValue(fullHealth);
    health->SetValue(1.0f);  // the enable refills it
    unit.AddAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>(nullptr, health);
    collider.SetSize({0.5f, 0.5f, 0.5f});
    healthHandler.SetAttributable(&unit);
    deathHandler.SetAttributable(&unit);
    deathHandler.SetSettings(settings);
    deathHandler.SetAbstractHandlers({Engine::ComponentHandle<Fundamentals::AbstractHandler>(&mover)});
    deathHandler.SetColliders({Engine::ComponentHandle<Engine::Collider>(&collider)});
    deathHandler.SetFallDownColliders({Engine::ComponentHandle<Engine::Collider>(&collider)});
    // Both callbacks hold this pointer, so the world has to stay where it was built while its unit
    // can still raise events.
    unit.OnDead.Subscribe([this](Units::Unit&) { ++deaths; });
    unit.OnReleased().Subscribe([this](auto&) { ++releases; });
    object.SetActive(true);
  }

  // Returns its argument so that the object can be switched off within a member initialiser,
  // before any component is added to it.
  static Engine::GameObject& Inactive(Engine::GameObject& created) {
    created.SetActive(false);
    return created;
  }
  static Combat::DeathSettings Release(float releaseSeconds) {
    return {.defaultLayerMask = 1u << kDefaultLayer, .releaseOnDeath = true, .releaseTimeSeconds = releaseSeconds};
  }
  // Does not clamp: 25 damage on 10 health writes -15. The amount is subtracted at once, and the
  // handlers learn of it through the value's own change.
  void Damage(float amount) { health->SetValue(health->Value() - amount); }
  bool Dead() const { return unit.template ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>(); }
  /// What a pool does with a released unit and then with the next request for it.
  void Reuse() {
    // No frame passes between the two calls, so whatever the next life needs must be reset by
    // disabling and enabling alone.
    object.SetActive(false);
    object.SetActive(true);
  }
};

}  // namespace HealthTestKit
