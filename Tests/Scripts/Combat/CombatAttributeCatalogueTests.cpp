/*
 * Lists attribute classes as rows and runs the rows through a single test of base, registered
 * name, equality, hash, copy and events. Small factories such as Float, Vector and Variable fill a
 * Case with closures that make an object, print its values and set an equal or a different value;
 * Record turns the events raised meanwhile into a list that can be compared. Catalogue takes its
 * component handles from a Scene, which must live as long as the rows are used. Two further tests
 * cover lookups by a shared base class and device handles whose component is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Combat/Installers/CombatTypes.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Support/RecordingDevice.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatMarkers.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Attributes/OwnCombatTargetAttribute.h"
#include "Vocabulary/Attributes/RotationOffsetAttribute.h"
#include "Vocabulary/Attributes/SpawnPointAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using namespace Implementations::Equipments;
using Fundamentals::IAttribute;

namespace {

// What Equals and GetHashCode go by. Own: equal to another object of the class, with the hash of
// the class name. MarkerBase: equal likewise, but with one hash, that of the text "TAttribute",
// for the whole group. Object: equal to itself only.
enum class Identity { Own, MarkerBase, Object };

using Log = std::vector<std::string>;

/// One class of the catalogue: how to make it with values, what it is, and what
/// its events are.
struct Case {
  std::string module;  ///< the namespace of its "$type" name
  std::string name;
  Identity identity;
  // Returns a new object with the same values on each call; the test makes two and compares them.
  std::function<std::shared_ptr<IAttribute>()> make;
  // Answers whether the object derives from the base the row claims.
  std::function<bool(const IAttribute&)> isBase;
  std::function<std::shared_ptr<IAttribute>()> makeParent;  ///< null for an abstract parent or `IAttribute`
  // Equality can be one-sided: a PlayerStatsAttribute equals a HealthAttribute, but not the
  // reverse. This is the answer of the parent; the class itself must refuse.
  bool parentEqualsIt;
  // The values as text, so a copy of any class can be compared with its source by string.
  std::function<std::string(const IAttribute&)> values;
  std::function<Log(IAttribute&, bool different)> set;  ///< sets an equal or a different value
  // The exact events expected, in order; an empty list means the attribute has to stay silent.
  Log onEqual;
  Log onDifferent;
};

/// The events the action raises on the attribute, as "changed" and "value".
template <class T, class Action>
Log Record(T& attribute, Action action) {
  // Filled by callbacks that hold it by reference, which is why both subscriptions end before it
  // is returned.
  Log log;
  auto changed = attribute.OnChanged.Subscribe([&](IAttribute&) { log.push_back("changed"); });
  // Stays at its default for classes without OnValueChanged.
  Engine::SubscriptionToken valueToken{};
  // Markers have no OnValueChanged. The requires test depends on T, so the subscription is
  // discarded at compile time for them and one Record serves both kinds.
  if constexpr (requires { attribute.OnValueChanged; })
    valueToken = attribute.OnValueChanged.Subscribe([&](const auto&) { log.push_back("value"); });
  action();
  attribute.OnChanged.Unsubscribe(changed);
  if constexpr (requires { attribute.OnValueChanged; }) attribute.OnValueChanged.Unsubscribe(valueToken);
  return log;
}

// Dereferences the cast result unchecked, so the caller has to know that the object is a T or
// derives from it.
template <class T>
T& As(IAttribute& attribute) {
  return *Fundamentals::AttributeCast<T>(&attribute);
}
template <class T>
const T& As(const IAttribute& attribute) {
  return *Fundamentals::AttributeCast<T>(&attribute);
}

// dynamic_cast on a pointer gives null for an unrelated class instead of throwing, which makes it
// a plain yes or no.
template <class Base>
std::function<bool(const IAttribute&)> IsA() {
  return [](const IAttribute& a) { return dynamic_cast<const Base*>(&a) != nullptr; };
}

// The parent is default-constructed, so this fits concrete classes only; a row with an abstract
// parent passes nullptr.
template <class Parent>
std::function<std::shared_ptr<IAttribute>()> MakeParent() {
  return [] { return std::make_shared<Parent>(); };
}

// {1, -2, 3} becomes "1,-2,3".
std::string Text(const glm::vec3& v) {
  std::ostringstream out;
  out << v.x << "," << v.y << "," << v.z;
  return out.str();
}

// A marker has no value, so its text is a constant that a copy matches trivially and its event
// lists are empty. The function covers rows that differ only in identity and base.
template <class T>
Case Marker(std::string module, std::string name, Identity identity, std::function<bool(const IAttribute&)> isBase) {
  // Case is filled by position, so these entries have to keep the order of its fields.
  return {module,
          name,
          identity,
          [] { return std::make_shared<T>(); },
          isBase,
          nullptr,
          false,
          [](const IAttribute&) { return std::string("marker"); },
          [](IAttribute& a, bool) {
            // Equal and different mean the same for a marker: taking over another instance must
            // raise nothing either way.
            T other;
            return Record(As<T>(a), [&] { a.SetInstance(&other); });
          },
          {},
          {}};
}

// For classes claimed only as IAttribute and hashed under their own name.
template <class T>
Case Direct(std::string module, std::string name) {
  return Marker<T>(module, name, Identity::Own, IsA<IAttribute>());
}
// AbstractAttribute<T> takes the class itself as template argument, so each class has a base of
// its own; what they share is the hash text. Rows whose class hashes its own name pass
// Identity::Own.
template <class T>
Case OnMarkerBase(std::string module, std::string name, Identity identity = Identity::MarkerBase) {
  return Marker<T>(module, name, identity, IsA<Fundamentals::AbstractAttribute<T>>());
}

// Parent is named by classes that derive from a more specific number, such as HealthAttribute from
// PlayerStatsAttribute; the row then tells whether that parent regards the child as its equal.
template <class T, class Parent = Fundamentals::FloatAttribute>
Case Float(std::string module, std::string name, bool parentEqualsIt = false) {
  return {module,
          name,
          Identity::Own,
          [] {
            // Three distinct numbers, printed as "4.500000/1.500000/9.000000", so a copy that
            // loses or swaps one is caught. The limits are set first, so the value arrives with
            // its range in place.
            auto a = std::make_shared<T>();
            a->SetMinValue(1.5f);
            a->SetMaxValue(9.0f);
            a->SetValue(4.5f);
            return a;
          },
          IsA<Parent>(),
          MakeParent<Parent>(),
          parentEqualsIt,
          [](const IAttribute& a) {
            // Reads through FloatAttribute, so classes with a more specific Parent print in the
            // same way as the others.
            const auto& f = As<Fundamentals::FloatAttribute>(a);
            return std::to_string(f.Value()) + "/" + std::to_string(f.MinValue()) + "/" + std::to_string(f.MaxValue());
          },
          [](IAttribute& a, bool different) {
            auto& f = As<T>(a);
            // 5.5 lies inside the limits of 1.5 and 9 and differs from 4.5, so it has to announce;
            // setting the present value again must not.
            return Record(f, [&] { f.SetValue(different ? 5.5f : f.Value()); });
          },
          {},
          {"changed", "value"}};
}

template <class T>
Case Int(std::string module, std::string name) {
  return {module,
          name,
          Identity::Own,
          [] {
            auto a = std::make_shared<T>();
            a->SetMinValue(-2);
            a->SetMaxValue(8);
            // 12 lies above the maximum of 8. The row compares a copy with its source only, so it
            // does not fix which number the attribute ends up holding.
            a->SetValue(12, true);
            return a;
          },
          IsA<Fundamentals::IntAttribute>(),
          MakeParent<Fundamentals::IntAttribute>(),
          false,
          [](const IAttribute& a) {
            const auto& i = As<Fundamentals::IntAttribute>(a);
            return std::to_string(i.Value()) + "/" + std::to_string(i.MinValue()) + "/" + std::to_string(i.MaxValue());
          },
          [](IAttribute& a, bool different) {
            auto& i = As<T>(a);
            // 3 lies inside the limits and differs from both 12 and 8, so it counts as a change
            // whichever of them is held.
            return Record(i, [&] { i.SetValue(different ? 3 : i.Value(), true); });
          },
          {},
          {"changed", "value"}};
}

// Unlike the number rows, a vector announces each set, even of the value it already holds; both
// lists are therefore the same.
template <class T>
Case Vector(std::string module, std::string name) {
  return {module,
          name,
          Identity::Own,
          [] {
            auto a = std::make_shared<T>();
            a->SetValue({1, -2, 3});
            return a;
          },
          IsA<Fundamentals::Vector3Attribute>(),
          MakeParent<Fundamentals::Vector3Attribute>(),
          false,
          [](const IAttribute& a) { return Text(As<Fundamentals::Vector3Attribute>(a).Value()); },
          [](IAttribute& a, bool different) {
            auto& v = As<T>(a);
            return Record(v, [&] { v.SetValue(different ? glm::vec3(4, 5, 6) : v.Value()); });
          },
          {"changed", "value"},
          {"changed", "value"}};
}

/// A class on the generic variable base holding `first`; `second` is a different value.
template <class T, class V, class Show>
Case Variable(std::string module, std::string name, V first, V second, Show show,
              Identity identity = Identity::MarkerBase, std::function<bool(const IAttribute&)> isBase = nullptr) {
  // V is deduced from first and from second, so both arguments need one type; that is why an empty
  // position is written std::optional<glm::vec3>() in the table and not std::nullopt. A row
  // without isBase is checked against AbstractAttributeVariable<T, V>.
  return {module,
          name,
          identity,
          [first] {
            auto a = std::make_shared<T>();
            a->SetValue(first);
            return a;
          },
          isBase ? isBase : IsA<Fundamentals::AbstractAttributeVariable<T, V>>(),
          nullptr,
          false,
          [show](const IAttribute& a) { return show(As<T>(a).Value()); },
          [second](IAttribute& a, bool different) {
            auto& t = As<T>(a);
            // V(...) hands over a copy, so the argument does not refer to the storage being
            // assigned.
            return Record(t, [&] { t.SetValue(different ? second : V(t.Value())); });
          },
          {"changed", "value"},
          {"changed", "value"}};
}

// Prints the address of the component, so two handles match when they lead to the same object; the
// text serves comparison within one run only.
template <class H>
std::string ShowHandle(const H& handle) {
  std::ostringstream out;
  out << static_cast<const void*>(handle.Get());
  return out.str();
}

/// Scene objects for the references of the catalogue.
struct Scene {
  // Declared first, so it is built before the objects and outlives the handles on destruction. The
  // rows hold only handles, so the Scene must live until the last row is checked.
  TestSupport::SceneWorld world;
  Engine::GameObject& unit = world.Make("unit", nullptr, false);
  Engine::GameObject& other = world.Make("other", nullptr, false);
  // Each kind of component exists on both objects, which gives a row two valid handles that
  // differ.
  Engine::ComponentHandle<Combat::Device> device{&unit.AddComponent<TestSupport::RecordingDevice>()};
  Engine::ComponentHandle<Combat::Device> secondDevice{&other.AddComponent<TestSupport::RecordingDevice>()};
  Engine::ComponentHandle<Engine::Component> target{device};  // the same components, held as targets
  Engine::ComponentHandle<Engine::Component> otherTarget{secondDevice};
  Engine::ComponentHandle<Engine::Transform> transform{&unit.GetTransform()};
  Engine::ComponentHandle<Engine::Transform> otherTransform{&other.GetTransform()};
  Engine::ComponentHandle<Engine::Collider> collider{&unit.AddComponent<Engine::SphereCollider>()};
  Engine::ComponentHandle<Engine::Collider> otherCollider{&other.AddComponent<Engine::SphereCollider>()};
  Engine::ComponentHandle<Engine::RigidBody> body{&unit.AddComponent<Engine::RigidBody>()};
  Engine::ComponentHandle<Engine::RigidBody> otherBody{&other.AddComponent<Engine::RigidBody>()};
  Engine::ComponentHandle<Engine::SplinePathComponent> path{&unit.AddComponent<Engine::SplinePathComponent>()};
  Engine::ComponentHandle<Engine::SplinePathComponent> otherPath{&other.AddComponent<Engine::SplinePathComponent>()};
};

// Serves the device class and its two children. As a function template is called Device here, the
// component type has to be written Combat::Device.
template <class T>
Case Device(const Scene& scene, std::string name, bool parentEqualsIt,
            std::function<std::shared_ptr<IAttribute>()> parent) {
  // Copied out, so the closures keep handles by value and not a reference to scene.
  const auto device = scene.device;
  const auto second = scene.secondDevice;
  return {"Combat",
          name,
          Identity::Own,
          [device] {
            auto a = std::make_shared<T>();
            a->SetValue(device);
            return a;
          },
          IsA<DeviceAttribute>(),
          parent,
          parentEqualsIt,
          [](const IAttribute& a) { return ShowHandle(As<DeviceAttribute>(a).Value()); },
          [second](IAttribute& a, bool different) {
            // Goes through DeviceAttribute for the children too, since value and events are read
            // from that base. Setting the device already held stays silent.
            auto& d = As<DeviceAttribute>(a);
            return Record(d, [&] { d.SetValue(different ? second : d.Value()); });
          },
          {},
          {"changed", "value"}};
}

// The rows capture handles and shared pointers by value, so they may outlive this call, though not
// the components in s. A new attribute class needs a row of its own; one whose setter or events
// fit no factory is written out as a plain Case.
std::vector<Case> Catalogue(const Scene& s) {
  auto handle = [](const auto& h) { return ShowHandle(h); };
  // "none" cannot be mistaken for a printed vector, so a lost position shows.
  auto optional = [](const std::optional<glm::vec3>& v) { return v ? Text(*v) : std::string("none"); };
  auto aggro = [](const AggroTarget& t) { return ShowHandle(t.source) + "/" + std::to_string(t.durationSeconds); };
  // Two empty records: LastAttackAttribute is compared by pointer, so they need not differ in
  // content.
  auto record = std::make_shared<Fundamentals::AttributableContainer>();
  auto otherRecord = std::make_shared<Fundamentals::AttributableContainer>();
  auto contract = std::make_shared<Combat::ProjectileContractAttribute::Contract>();
  auto otherContract = std::make_shared<Combat::ProjectileContractAttribute::Contract>();
  const auto transform = s.transform;
  // Source and duration both differ between the two. The burger row starts with lure and changes
  // to taunt; the football row does the reverse.
  const AggroTarget lure{s.device, 4.0f};
  const AggroTarget taunt{s.secondDevice, -1.0f};

  return {
      // Direct effect markers.
      Direct<DeathAttribute>("Combat", "DeathAttribute"),
      Direct<UseEffectAttribute>("Combat", "UseEffectAttribute"),
      Direct<RefreshEffectAttribute>("Combat", "RefreshEffectAttribute"),
      Direct<AlternativeUseEffectAttribute>("Combat", "AlternativeUseEffectAttribute"),
      Direct<ShootEffectAttribute>("Combat", "ShootEffectAttribute"),
      Direct<ReloadEffectAttribute>("Combat", "ReloadEffectAttribute"),
      Direct<MoveEffectAttribute>("Combat", "MoveEffectAttribute"),
      Direct<AimEffectAttribute>("Combat", "AimEffectAttribute"),
      Direct<ShineEffectAttribute>("Combat", "ShineEffectAttribute"),
      Direct<ToxinExplodeOnDeathAttribute>("Combat", "ToxinExplodeOnDeathAttribute"),
      Direct<TwoHandedDeviceAttribute>("Combat", "TwoHandedDeviceAttribute"),
      Marker<LeftHandedDeviceAttribute>("Combat", "LeftHandedDeviceAttribute", Identity::Own,
                                        IsA<OneHandedDeviceAttribute>()),
      Marker<RightHandedDeviceAttribute>("Combat", "RightHandedDeviceAttribute", Identity::Own,
                                         IsA<OneHandedDeviceAttribute>()),
      // Markers on the marker base.
      OnMarkerBase<AttackEffectAttribute>("Combat", "AttackEffectAttribute"),
      OnMarkerBase<AttackStateAttribute>("Combat", "AttackStateAttribute"),
      OnMarkerBase<ChargingEffectAttribute>("Combat", "ChargingEffectAttribute", Identity::Own),
      OnMarkerBase<DashChargingAttribute>("Combat", "DashChargingAttribute"),
      OnMarkerBase<DashAttribute>("Combat", "DashAttribute"),
      OnMarkerBase<WaitingAttribute>("Combat", "WaitingAttribute"),
      OnMarkerBase<StopAttackAttribute>("Combat", "StopAttackAttribute"),
      OnMarkerBase<ReloadRequiredAttribute>("Combat", "ReloadRequiredAttribute"),
      OnMarkerBase<TargetSelectedAttribute>("Combat", "TargetSelectedAttribute"),
      OnMarkerBase<UseBuffEffect>("Combat", "UseBuffEffect", Identity::Own),
      OnMarkerBase<ExtraDamageAttribute>("Combat", "ExtraDamageAttribute"),
      OnMarkerBase<PushBackEffectAttribute>("Combat", "PushBackEffectAttribute"),
      OnMarkerBase<ShieldAttackUnlockedAttribute>("Combat", "ShieldAttackUnlockedAttribute"),
      OnMarkerBase<SkillAttribute>("Combat", "SkillAttribute"),
      // Numbers.
      Float<AttackDistanceAttribute>("Combat", "AttackDistanceAttribute"),
      Float<AnimationDurationAttribute>("Combat", "AnimationDurationAttribute"),
      Float<MovementSpeedAttribute>("Combat", "MovementSpeedAttribute"),
      Float<DashSpeedAttribute>("Combat", "DashSpeedAttribute"),
      Float<RotationSpeedAttribute>("Combat", "RotationSpeedAttribute"),
      Float<ProjectileMaxDistanceAttribute>("Combat", "ProjectileMaxDistanceAttribute"),
      Int<DashesLeftAttribute>("Combat", "DashesLeftAttribute"),
      Int<ExperienceAttribute>("Combat", "ExperienceAttribute"),
      Int<ExtraDamageProjectileRateAttribute>("Combat", "ExtraDamageProjectileRateAttribute"),
      Variable<PushBackResistanceAttribute>("Combat", "PushBackResistanceAttribute", 0.25f, 1.0f,
                                            [](float v) { return std::to_string(v); }),
      // Positions and directions.
      Vector<MovePositionAttribute>("Combat", "MovePositionAttribute"),
      Vector<MoveDirectionAttribute>("Combat", "MoveDirectionAttribute"),
      Vector<StartPositionAttribute>("Combat", "StartPositionAttribute"),
      Vector<EndPositionAttribute>("Combat", "EndPositionAttribute"),
      Vector<TargetPositionAttribute>("Combat", "TargetPositionAttribute"),
      Vector<HitPositionAttribute>("Combat", "HitPositionAttribute"),
      Variable<MoveTargetPositionAttribute>("Combat", "MoveTargetPositionAttribute", std::optional(glm::vec3(1, 0, 2)),
                                            std::optional<glm::vec3>(), optional),
      Variable<DashTargetPositionAttribute>("Combat", "DashTargetPositionAttribute", std::optional(glm::vec3(0, 0, 5)),
                                            std::optional(glm::vec3(0, 0, 6)), optional),
      Variable<DashZonePositionAttribute>("Combat", "DashZonePositionAttribute", std::optional(glm::vec3(3, 0, 3)),
                                          std::optional<glm::vec3>(), optional),
      {"Combat",
       "RotationOffsetAttribute",
       Identity::Own,
       [] {
         // Written out because it raises "changed" alone, and does so for an equal value as well.
         auto a = std::make_shared<RotationOffsetAttribute>();
         a->SetValue({0, 90, 0});
         return a;
       },
       IsA<IAttribute>(),
       nullptr,
       false,
       [](const IAttribute& a) { return Text(As<RotationOffsetAttribute>(a).Value()); },
       [](IAttribute& a, bool different) {
         auto& r = As<RotationOffsetAttribute>(a);
         return Record(r, [&] { r.SetValue(different ? glm::vec3(0, 45, 0) : r.Value()); });
       },
       {"changed"},
       {"changed"}},
      // References.
      Device<DeviceAttribute>(s, "DeviceAttribute", false, nullptr),
      Device<MainDeviceAttribute>(s, "MainDeviceAttribute", true, MakeParent<DeviceAttribute>()),
      Device<SecondDeviceAttribute>(s, "SecondDeviceAttribute", true, MakeParent<DeviceAttribute>()),
      {"Combat",
       "SpawnPointAttribute",
       Identity::Own,
       [transform] { return std::make_shared<SpawnPointAttribute>(transform); },
       IsA<Fundamentals::TransformAttribute>(),
       MakeParent<Fundamentals::TransformAttribute>(),
       false,
       [](const IAttribute& a) { return ShowHandle(As<Fundamentals::TransformAttribute>(a).Value()); },
       [transform](IAttribute& a, bool different) {
         // The value is replaced through SetInstance; the different case is an empty handle.
         // Neither case may raise an event.
         SpawnPointAttribute other(different ? Engine::ComponentHandle<Engine::Transform>() : transform);
         return Record(As<SpawnPointAttribute>(a), [&] { a.SetInstance(&other); });
       },
       {},
       {}},
      {"Fundamentals",
       "ProjectileContractAttribute",
       Identity::Object,
       [contract] { return std::make_shared<Combat::ProjectileContractAttribute>(contract); },
       IsA<Fundamentals::InstantiateContractAttribute<Combat::Projectile>>(),
       nullptr,
       false,
       [](const IAttribute& a) {
         // Identified by the contract's address, so a copy has to share the contract of its
         // source.
         std::ostringstream out;
         out << As<Combat::ProjectileContractAttribute>(a).Value().get();
         return out.str();
       },
       [contract, otherContract](IAttribute& a, bool different) {
         // The same contract stays silent; another one raises "changed" and no "value".
         Combat::ProjectileContractAttribute other(different ? otherContract : contract);
         return Record(As<Combat::ProjectileContractAttribute>(a), [&] { a.SetInstance(&other); });
       },
       {},
       {"changed"}},
      Variable<BarricadePathAttribute>("Combat", "BarricadePathAttribute", s.path, s.otherPath, handle),
      Variable<PlayerTransformAttribute>("Combat", "PlayerTransformAttribute", s.transform, s.otherTransform, handle),
      Variable<ColliderAttribute>("Combat", "ColliderAttribute", s.collider, s.otherCollider, handle),
      Variable<RigidbodyAttribute>("Combat", "RigidbodyAttribute", s.body, s.otherBody, handle),
      // Equipment characteristics.
      Float<AttackDurationAttribute>("Equipments", "AttackDurationAttribute"),
      Float<AttackRateAttribute>("Equipments", "AttackRateAttribute"),
      Float<DelayBetweenAttackAttribute>("Equipments", "DelayBetweenAttackAttribute"),
      Float<ReloadTimeAttribute>("Equipments", "ReloadTimeAttribute"),
      Float<DoubleDamageChanceAttribute>("Equipments", "DoubleDamageChanceAttribute"),
      Float<InstantKillChanceAttribute>("Equipments", "InstantKillChanceAttribute"),
      Float<ExplosionDamagePercentAttribute>("Equipments", "ExplosionDamagePercentAttribute"),
      Float<ExplosionRadiusAttribute>("Equipments", "ExplosionRadiusAttribute"),
      Float<ExplosionDelayAttribute>("Equipments", "ExplosionDelayAttribute"),
      Float<DurationAttribute>("Equipments", "DurationAttribute"),
      Float<RadiusAttribute>("Equipments", "RadiusAttribute"),
      Float<TickRateAttribute>("Equipments", "TickRateAttribute"),
      Float<SpreadAttribute>("Equipments", "SpreadAttribute"),
      Float<HitDurationAttribute>("Equipments", "HitDurationAttribute"),
      Float<IncomingDamageMultiplierAttribute>("Equipments", "IncomingDamageMultiplierAttribute"),
      Float<ScaleMultiplierAttribute>("Equipments", "ScaleMultiplierAttribute"),
      Float<OffsetAttribute>("Equipments", "OffsetAttribute"),
      Float<SkillDamageScaleMultiplierAttribute>("Equipments", "SkillDamageScaleMultiplierAttribute"),
      Float<SupportMetaScaleMultiplierAttribute>("Equipments", "SupportMetaScaleMultiplierAttribute"),
      Float<PlayerStatsModifierAttribute>("Equipments", "PlayerStatsModifierAttribute"),
      Float<CritChanceAttribute>("Equipments", "CritChanceAttribute"),
      Float<PlayerStatsAttribute>("Equipments", "PlayerStatsAttribute"),
      Float<HealthAttribute, PlayerStatsAttribute>("Equipments", "HealthAttribute", true),
      Float<DamagePerSecondAttribute, PlayerStatsAttribute>("Equipments", "DamagePerSecondAttribute", true),
      Float<DPSModifierAttribute, PlayerStatsAttribute>("Equipments", "DPSModifierAttribute", true),
      Float<DamageAttribute, Characteristics::FloatCharacteristicAttribute>("Equipments", "DamageAttribute"),
      Int<ProjectilesPerShotAttribute>("Equipments", "ProjectilesPerShotAttribute"),
      Int<CritMultiplierAttribute>("Equipments", "CritMultiplierAttribute"),
      Int<MagazineCapacityAttribute>("Equipments", "MagazineCapacityAttribute"),
      OnMarkerBase<ExplodeOnDeathAttribute>("Equipments", "ExplodeOnDeathAttribute"),
      OnMarkerBase<ExplodeOnHitAttribute>("Equipments", "ExplodeOnHitAttribute"),
      OnMarkerBase<InstantKillAttribute>("Equipments", "InstantKillAttribute"),
      OnMarkerBase<ImmuneInstantKillAttribute>("Equipments", "ImmuneInstantKillAttribute"),
      OnMarkerBase<ShotgunEffectAttribute>("Equipments", "ShotgunEffectAttribute"),
      OnMarkerBase<CriticalEffectAttribute>("Equipments", "CriticalEffectAttribute"),
      Variable<ExplosionEffectAttribute>("Equipments", "ExplosionEffectAttribute", glm::vec3(1, 0, 4),
                                         glm::vec3(2, 0, 4), Text),
      Variable<TargetReachedAttribute>("Equipments", "TargetReachedAttribute", glm::vec3(0, 0, 9), glm::vec3(0, 1, 9),
                                       Text),
      Variable<OffsetVectorAttribute>("Equipments", "OffsetVectorAttribute", glm::vec3(0, 3, -1), glm::vec3(0, 2, -1),
                                      Text),
      [&] {
        // Variable has no argument for a parent, so the row is completed afterwards, in a lambda
        // called on the spot.
        Case c =
            Variable<HitOffsetVectorAttribute>("Equipments", "HitOffsetVectorAttribute", glm::vec3(0, 0, 2),
                                               glm::vec3(0, 0, 3), Text, Identity::Own, IsA<OffsetVectorAttribute>());
        c.makeParent = MakeParent<OffsetVectorAttribute>();
        c.parentEqualsIt = true;
        return c;
      }(),
      Variable<OriginalScaleAttribute>("Equipments", "OriginalScaleAttribute", glm::vec3(1, 1, 1), glm::vec3(2, 2, 2),
                                       Text),
      // Combat attributes.
      Variable<CombatTargetAttribute>("Combat", "CombatTargetAttribute", s.target, s.otherTarget, handle),
      Variable<AttackerAttribute>("Combat", "AttackerAttribute", s.target, s.otherTarget, handle),
      Variable<OwnCombatTargetAttribute>("Combat", "OwnCombatTargetAttribute", s.target, s.otherTarget,
                                          handle),
      Variable<LastAttackAttribute>("Combat", "LastAttackAttribute", record, otherRecord,
                                    [](const auto& r) {
                                      // Prints the record's address: the copy must hold the same
                                      // record, not a duplicate of it.
                                      std::ostringstream out;
                                      out << r.get();
                                      return out.str();
                                    }),
      Variable<BurgerAggroTargetEffectAttribute>("Combat", "BurgerAggroTargetEffectAttribute", lure, taunt, aggro,
                                                 Identity::Own, IsA<AggroTargetEffectAttribute>()),
      Variable<FootballAggroTargetEffectAttribute>("Combat", "FootballAggroTargetEffectAttribute", taunt, lure, aggro,
                                                   Identity::Own, IsA<AggroTargetEffectAttribute>()),
      Float<AggroRadiusAttribute>("Combat", "AggroRadiusAttribute"),
      Float<AggroDurationAttribute>("Combat", "AggroDurationAttribute"),
      Float<AggroCooldownAttribute>("Combat", "AggroCooldownAttribute"),
      Int<MaxAggroAmountAttribute>("Combat", "MaxAggroAmountAttribute"),
      OnMarkerBase<ImmuneAggroAttribute>("Combat", "ImmuneAggroAttribute", Identity::Own),
      OnMarkerBase<ImmuneFootballAggroAttribute>("Combat", "ImmuneFootballAggroAttribute", Identity::Own),
      OnMarkerBase<IgnoredByFootballSupportAttribute>("Combat", "IgnoredByFootballSupportAttribute"),
      OnMarkerBase<FlyingAttribute>("Combat", "FlyingAttribute"),
      Float<DelayBeforeFindTargetAttribute>("Combat", "DelayBeforeFindTargetAttribute"),
      Int<PenetrationAmountAttribute>("Combat", "PenetrationAmountAttribute"),
      Int<RicochetAmountAttribute>("Combat", "RicochetAmountAttribute"),
      Float<RicochetDistanceAttribute>("Combat", "RicochetDistanceAttribute"),
      Float<RicochetDamageMultiplierAttribute>("Combat", "RicochetDamageMultiplierAttribute"),
  };
}

// Fills the shared registry with both groups of types, so that FindOf can name the attribute of a
// row.
Engine::TypeRegistry& Registry() {
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Fundamentals::RegisterSceneObjectTypes(registry);
  RegisterCombatTypes(registry);
  return registry;
}

}  // namespace

TEST(CombatAttributeCatalogue, EveryClassHasItsBaseIdentityCopyEventsAndName) {
  Engine::TypeRegistry& registry = Registry();
  Scene scene;
  // Candidates no row may equal, apart from the row of DashAttribute itself.
  const DashAttribute unrelatedMarker;
  const Fundamentals::FloatAttribute unrelatedNumber;
  for (const Case& c : Catalogue(scene)) {
    // Rows share these checks, so the trace is what tells which class failed.
    SCOPED_TRACE(c.name);
    // Two separate objects with equal values: needed to tell equality of class from identity.
    const std::shared_ptr<IAttribute> a = c.make();
    const std::shared_ptr<IAttribute> same = c.make();

    EXPECT_TRUE(c.isBase(*a));
    const Engine::TypeInfo* info = registry.FindOf(*a);
    // Stops the test here because info is dereferenced next; the rows after this one are then not
    // run.
    ASSERT_NE(info, nullptr);
    // For DashAttribute: "Implementations.Combat.DashAttribute, Game".
    EXPECT_EQ(info->name, "Implementations." + c.module + "." + c.name + ", Game");
    EXPECT_FALSE(info->isAbstract);

    // Identity against its own class, its parent and other classes.
    switch (c.identity) {
      case Identity::Own:
        EXPECT_TRUE(a->Equals(*same));
        EXPECT_EQ(a->GetHashCode(), Fundamentals::TextHash(c.name));
        break;
      case Identity::MarkerBase:
        EXPECT_TRUE(a->Equals(*same));
        // A shared hash means that only Equals separates two marker classes, which the comparison
        // with unrelatedMarker below checks: DashAttribute is of this group too.
        EXPECT_EQ(a->GetHashCode(), Fundamentals::TextHash("TAttribute"));
        break;
      case Identity::Object:
        // Even the same contract does not make two objects equal.
        EXPECT_FALSE(a->Equals(*same));
        EXPECT_TRUE(a->Equals(*a));
        break;
    }
    // Skips the DashAttribute row, which would rightly equal the marker. Both directions are
    // asked, as Equals need not be symmetric.
    if (typeid(*a) != typeid(unrelatedMarker)) {
      EXPECT_FALSE(a->Equals(unrelatedMarker));
      EXPECT_FALSE(unrelatedMarker.Equals(*a));
    }
    EXPECT_FALSE(a->Equals(unrelatedNumber));
    if (c.makeParent) {
      const std::shared_ptr<IAttribute> parent = c.makeParent();
      // For HealthAttribute: it refuses its parent, while the parent accepts it. For
      // AttackRateAttribute both refuse.
      EXPECT_FALSE(a->Equals(*parent));
      EXPECT_EQ(parent->Equals(*a), c.parentEqualsIt);
    }

    // A copy is of the object's own class and carries its values.
    const std::shared_ptr<IAttribute> copy = a->CopyInstance();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, a);
    // Catches a child that inherits CopyInstance from its parent: the copy would still pass a base
    // check but be of the wrong class.
    EXPECT_EQ(typeid(*copy), typeid(*a));
    EXPECT_EQ(&copy->Class(), &a->Class());
    // Compared before the set calls below, which change a.
    EXPECT_EQ(c.values(*copy), c.values(*a));

    // Events of an equal and of a different value.
    EXPECT_EQ(c.set(*a, false), c.onEqual);
    // Comes last, since the equal case above needs the value that make put in.
    EXPECT_EQ(c.set(*a, true), c.onDifferent);
  }
}

// Looks up a family base where derived attributes are stored; the answer is the stored object
// itself, and with several members the one added first.
TEST(CombatAttributeCatalogue, ALookupByAFamilyBaseFindsTheFirstMemberOfTheList) {
  using Fundamentals::AttributableContainer;
  using Gameplay::EffectsTag;
  using Gameplay::VariablesTag;
  Scene scene;

  AttributableContainer enemy;
  EXPECT_FALSE((enemy.ContainAttribute<EffectsTag, AggroTargetEffectAttribute>()));
  enemy.AddAttribute<EffectsTag, FootballAggroTargetEffectAttribute>();
  EXPECT_TRUE((enemy.ContainAttribute<EffectsTag, AggroTargetEffectAttribute>()));
  // A fresh container, so the second kind is found on its own and not through the first.
  AttributableContainer lured;
  lured.AddAttribute<EffectsTag, BurgerAggroTargetEffectAttribute>();
  EXPECT_TRUE((lured.ContainAttribute<EffectsTag, AggroTargetEffectAttribute>()));

  // A unit that holds only its main weapon answers a device lookup with it, also when
  // the main weapon is listed before a plain device attribute.
  AttributableContainer unit;
  auto main = std::make_shared<MainDeviceAttribute>();
  main->SetValue(scene.device);
  unit.AddAttribute<VariablesTag, MainDeviceAttribute>(nullptr, main);
  EXPECT_EQ((unit.GetAttribute<VariablesTag, DeviceAttribute>()), main);
  unit.AddAttribute<VariablesTag, DeviceAttribute>();
  // Pointer equality: the plain attribute added later does not displace the main weapon, though it
  // matches the requested class exactly.
  EXPECT_EQ((unit.GetAttribute<VariablesTag, DeviceAttribute>()), main);

  // The stat lookup returns the first stat of the family in list order.
  AttributableContainer weapon;
  auto dps = std::make_shared<DamagePerSecondAttribute>();
  dps->SetValue(40.0f);
  weapon.AddAttribute<CharacteristicsTag, DamagePerSecondAttribute>(nullptr, dps);
  weapon.AddAttribute<CharacteristicsTag, DPSModifierAttribute>();
  weapon.AddAttribute<CharacteristicsTag, DamageAttribute>();
  EXPECT_EQ((weapon.GetAttribute<CharacteristicsTag, PlayerStatsAttribute>()), dps);
  AttributableContainer garment;
  // Listed first but outside the family, so the lookup has to pass over it and return the health
  // stat.
  garment.AddAttribute<CharacteristicsTag, AttackRateAttribute>();
  garment.AddAttribute<CharacteristicsTag, HealthAttribute>();
  // Checked first because two null results would also compare equal in the next line.
  EXPECT_TRUE((garment.GetAttribute<CharacteristicsTag, PlayerStatsAttribute>()));
  EXPECT_EQ((garment.GetAttribute<CharacteristicsTag, PlayerStatsAttribute>()),
            (garment.GetAttribute<CharacteristicsTag, HealthAttribute>()));

  // A copy added to a container that lacks the class is found again by its class.
  AttributableContainer projectile;
  EndPositionAttribute end;
  end.SetValue({0, 0, 12});
  // Added under IAttribute, yet found by EndPositionAttribute: the search goes by the object's
  // class, not by the type named when adding.
  projectile.AddAttribute<VariablesTag, IAttribute>(nullptr, end.CopyInstance());
  // Stops before the next line dereferences the result.
  ASSERT_TRUE((projectile.GetAttribute<VariablesTag, EndPositionAttribute>()));
  EXPECT_EQ((projectile.GetAttribute<VariablesTag, EndPositionAttribute>()->Value()), glm::vec3(0, 0, 12));
}

// None to kept announces, kept to kept is silent, kept to none announces. Once the held device is
// destroyed the attribute already counts as holding none, so setting none is silent and setting
// kept announces.
TEST(CombatAttributeCatalogue, ADeviceSetAnnouncesOnlyAnotherDeviceAndADestroyedOneIsNone) {
  TestSupport::SceneWorld world;
  Engine::GameObject& holder = world.Make("holder");
  Engine::GameObject& doomed = world.Make("doomed");
  // On separate objects, so destroying one leaves the other device usable.
  const Engine::ComponentHandle<Combat::Device> kept{&holder.AddComponent<TestSupport::RecordingDevice>()};
  const Engine::ComponentHandle<Combat::Device> destroyed{&doomed.AddComponent<TestSupport::RecordingDevice>()};

  DeviceAttribute device;
  EXPECT_EQ(Record(device, [&] { device.SetValue(kept); }), (Log{"changed", "value"}));
  EXPECT_EQ(Record(device, [&] { device.SetValue(kept); }), Log{});
  EXPECT_EQ(Record(device, [&] { device.SetValue({}); }), (Log{"changed", "value"}));
  EXPECT_FALSE(device.Value().IsValid());

  // Held before the destruction, so the attribute itself loses its device.
  device.SetValue(destroyed);
  doomed.Destroy();
  // The handle turns invalid after this step, which the assertion below confirms before the checks
  // rely on it.
  world.Step();
  ASSERT_FALSE(destroyed.IsValid());
  // The held device is gone: setting none announces nothing, setting a live one does.
  EXPECT_EQ(Record(device, [&] { device.SetValue({}); }), Log{});
  EXPECT_EQ(Record(device, [&] { device.SetValue(kept); }), (Log{"changed", "value"}));
  // A destroyed device counts as none.
  DeviceAttribute empty;
  EXPECT_EQ(Record(empty, [&] { empty.SetValue(destroyed); }), Log{});
}
