/*
 * Gives the status tests their own attribute classes, a receiver that stores hits, a filled type
 * registry and short builders for attributes, keys and operations. The builders make new objects
 * on each call, so tests do not share attributes through them; the registry is the one piece of
 * shared state.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Combat/Installers/CombatTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Scene/Component.h"
#include "Equipments/Installers/EquipmentsTypes.h"
#include "Fundamentals/Basics/AbstractAttribute.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Status/Basics/OperationInfo.h"
#include "Status/Installers/StatusTypes.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/GameplayTags.h"

// Small helpers shared by the operation and status tests.
namespace StatusTestKit {

using namespace Implementations::Fundamentals;
using namespace Implementations::Status;
using Implementations::Gameplay::EffectsTag;
using Implementations::Gameplay::StatusesTag;

// A class of its own lets a plain FloatAttribute lie under the same tag without being mistaken for
// the speed, since stacks match the exact class.
class SpeedAttribute : public Cloneable<SpeedAttribute, FloatAttribute> {};
class HealthAttribute : public Cloneable<HealthAttribute, IntAttribute> {};
// Carries no value. Its presence in a container is what the tests look at.
class GlowMarker : public AbstractAttribute<GlowMarker> {};

/// A damage receiver that takes every hit as it comes and announces it.
class HitReceiver : public Engine::Component, public Implementations::Combat::IDamageReceiver {
 public:
  // Holds the records by shared ownership, so a hit built as a temporary argument can still be
  // inspected after the call.
  std::vector<std::shared_ptr<Implementations::Combat::AttackData>> received;
  void ReceiveDamage(const std::shared_ptr<Implementations::Fundamentals::IData>& data) override {
    auto attackData = std::dynamic_pointer_cast<Implementations::Combat::AttackData>(data);
    received.push_back(attackData);
    _onDamageReceived.Raise(attackData);
  }
  DamageEvent& OnDamageReceived() override { return _onDamageReceived; }

 private:
  DamageEvent _onDamageReceived;
};

inline Engine::TypeRegistry& Registry() {
  // The lambda runs on the first call only, because it initialises a function-level static. Tests
  // can therefore call Registry as often as they like without registering a type twice.
  static Engine::TypeRegistry& registry = []() -> Engine::TypeRegistry& {
    Engine::TypeRegistry& r = Engine::TypeRegistry::Instance();
    Engine::RegisterEngineTypes(r);
    RegisterFundamentalsTypes(r);
    RegisterStatusTypes(r);
    // The game's statuses name unit characteristics.
    Implementations::Equipments::RegisterEquipmentsTypes(r);
    Implementations::Combat::RegisterCombatTypes(r);
    // The test classes come after the engine and game types because they name FloatAttribute,
    // IntAttribute and IAttribute as bases. The strings have the same form as the "$type" entries
    // in the JSON content.
    r.Register<SpeedAttribute>("Tests.SpeedAttribute, Tests", Engine::Bases<FloatAttribute>{});
    r.Register<HealthAttribute>("Tests.HealthAttribute, Tests", Engine::Bases<IntAttribute>{});
    r.Register<GlowMarker>("Tests.GlowMarker, Tests", Engine::Bases<IAttribute>{});
    return r;
  }();
  return registry;
}

// The bounds go in before the value, so the value is set against its final range. With the default
// maximum of 0 the value is still kept as given: stacks built on Float(10) start from a base of
// 10.
template <class T>
std::shared_ptr<T> Float(float value, float min = 0.0f, float max = 0.0f) {
  auto attribute = std::make_shared<T>();
  attribute->SetMinValue(min);
  attribute->SetMaxValue(max);
  attribute->SetValue(value);
  return attribute;
}

template <class T>
std::shared_ptr<T> Int(int value) {
  auto attribute = std::make_shared<T>();
  // The maximum equals the value, as it does for an attribute that a stack has captured.
  attribute->SetMaxValue(value);
  attribute->SetValue(value);
  return attribute;
}

template <class TTag, class TAttribute>
AttributeKey Key(std::shared_ptr<IAttribute> attribute = nullptr) {
  // Without an argument the key gets a new TAttribute. Such keys still find their stack, since
  // matching goes by the classes of tag and attribute and not by object identity.
  return AttributeKey{std::make_shared<TTag>(), attribute ? attribute : std::make_shared<TAttribute>()};
}

/// An operation on the dynamics speed.
inline OperationInfo SpeedOperation(std::string id, OperationType type, float value, float duration = 1.0f,
                                    bool isConstant = false, bool isRefresh = false) {
  // The constructor takes isConstant before the duration, the reverse of this helper. Float and
  // bool convert into each other silently, so swapped arguments would compile and give a wrong
  // operation.
  return OperationInfo(std::move(id), Key<DynamicsTag, SpeedAttribute>(), type, value, isConstant, duration, isRefresh);
}

}  // namespace StatusTestKit
