/*
 * Copies combat data from a firing origin onto a projectile, by writing into the attributes it
 * holds or adding those it lacks. Two mechanisms do the work: named attributes are fetched and set
 * one by one, while whole groups go through `TakeAttributes`, whose filters decide which groups
 * and classes pass. The steps share no state except the projectile itself, so a later step
 * overwrites what an earlier one wrote to the same attribute. Movement setup reads the
 * projectile's transform and therefore has to come after it is placed.
 */
#include "Combat/Specifics/Projectiles/ProjectilesBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Combat/Specifics/Projectile.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Fundamentals/Basics/AttributeMap.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Basics/ImposedStatusesSelectedAttribute.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Attributes/OwnCombatTargetAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {

using Equipments::CharacteristicsTag;
using Fundamentals::GetOrAddAttribute;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::StatusesTag;
using Gameplay::VariablesTag;

/// The firing device when the origin is one with an owner.
const Device* ArmedDevice(const Fundamentals::IAttributable* origin) {
  // A cast of null gives null, so a null origin, an origin that is no device and a device without
  // an owner all end as the same null result, and callers need one test.
  const auto* device = dynamic_cast<const Device*>(origin);
  return device != nullptr && device->Owner() != nullptr ? device : nullptr;
}

template <class T>
void TakeNumber(T& target, const T& source) {
  target.SetInstance(&source);
}

/// The origin's id-like string attribute of class T under tag TTag, or empty.
template <class TTag, class T>
std::string StringOf(const Fundamentals::IAttributable& origin) {
  // A missing attribute and one holding an empty string look the same to the caller, which the
  // name lookup below relies on.
  const auto attribute = origin.GetAttribute<TTag, T>();
  return attribute ? attribute->Value() : std::string();
}

/// Appends the source's ids to the projectile's imposed list, making the list when
/// there is none. The projectile's list is its own: the origin's is never changed.
void Impose(Projectile& projectile, const std::vector<std::string>& ids) {
  // Ids are added to a list already held, so repeated calls build up: a list with "a" given "b"
  // ends up holding both.
  if (auto held = projectile.GetAttribute<StatusesTag, Status::ImposedStatusesAttribute>()) {
    held->AddElements(ids);
    return;
  }
  auto imposed = std::make_shared<Status::ImposedStatusesAttribute>();
  imposed->SetValue(ids);
  projectile.AddAttribute<StatusesTag, Status::ImposedStatusesAttribute>(nullptr, imposed);
}

/// For each attribute of `source` in every group `take` accepts: a held attribute of
/// the same class takes the values; a missing one is added as a copy when `addMissing`.
template <class TakeGroup, class TakeAttribute>
void TakeAttributes(const Fundamentals::IAttributable& source, Projectile& projectile, bool addMissing,
                    TakeGroup takeGroup, TakeAttribute takeAttribute) {
  const Fundamentals::AttributeMap& map = source.Attributes();
  for (std::size_t i = 0; i < map.Size(); ++i) {
    const std::shared_ptr<Fundamentals::ITag> tag = map.TagAt(i);
    // The group filter runs before the list is copied, so a rejected group costs nothing more.
    if (!takeGroup(tag->Id())) continue;
    // A copy: listeners on the projectile may edit the source's lists while this walks.
    const std::vector<std::shared_ptr<Fundamentals::IAttribute>> attributes(map.ListAt(i).begin(),
                                                                           map.ListAt(i).end());
    for (const auto& attribute : attributes) {
      if (!takeAttribute(*attribute)) continue;
      // The tag and attribute objects serve as the lookup key, since the template arguments name
      // only the interfaces and can't tell one class from another.
      if (auto held = projectile.GetAttribute<Fundamentals::ITag, Fundamentals::IAttribute>(tag.get(), attribute.get()))
        held->SetInstance(attribute.get());
      else if (addMissing)
        projectile.AddAttribute<Fundamentals::ITag, Fundamentals::IAttribute>(tag.get(), attribute->CopyInstance());
    }
  }
}

}  // namespace

// The block for an armed device writes or removes each value it covers, so a projectile that is
// fired again keeps no target, chance or count from its last shot.
Projectile& ProjectilesBuilder::SetupCombatValues(Projectile& projectile, const Fundamentals::IAttributable* origin) {
  if (const Device* device = ArmedDevice(origin)) {
    const Fundamentals::IAttributable& owner = *device->Owner();
    // All three may be missing; each gets a neutral value below instead of being skipped.
    const auto ownerTarget = owner.GetAttribute<VariablesTag, CombatTargetAttribute>();
    const auto chance = device->GetAttribute<CharacteristicsTag, Equipments::DoubleDamageChanceAttribute>();
    const auto ownTarget = owner.GetAttribute<ParametersTag, OwnCombatTargetAttribute>();

    // An owner without a target writes an empty handle, which clears a target left from an earlier
    // shot.
    GetOrAddAttribute<VariablesTag, CombatTargetAttribute>(projectile)
        ->SetValue(ownerTarget ? ownerTarget->Value() : Engine::ComponentHandle<Engine::Component>());
    // The attacker comes from the owner's own target attribute, so damage is credited to the
    // wielder and not to the device or projectile.
    GetOrAddAttribute<VariablesTag, AttackerAttribute>(projectile)
        ->SetValue(ownTarget ? ownTarget->Value() : Engine::ComponentHandle<Engine::Component>());
    GetOrAddAttribute<VariablesTag, Equipments::DoubleDamageChanceAttribute>(projectile)
        ->SetValue(chance ? chance->Value() : 0.0f);
    // The handle takes a non-const device, hence the cast; nothing is changed on the device here.
    GetOrAddAttribute<VariablesTag, DeviceAttribute>(projectile)
        ->SetValue(DeviceAttribute::DeviceHandle(const_cast<Device*>(device)));

    // Amount and distance are set as a pair. A device with 2 ricochets but no distance gives a
    // reach of 0, so only a target at the projectile's very position would do.
    if (const auto ricochets = device->GetAttribute<CharacteristicsTag, RicochetAmountAttribute>()) {
      GetOrAddAttribute<VariablesTag, RicochetAmountAttribute>(projectile)->SetValue(ricochets->Value(), true);
      const auto reach = device->GetAttribute<CharacteristicsTag, RicochetDistanceAttribute>();
      GetOrAddAttribute<VariablesTag, RicochetDistanceAttribute>(projectile)->SetValue(reach ? reach->Value() : 0.0f);
    } else {
      // Only the amount is removed. A distance left behind has no effect on `RicochetController`,
      // which reads it only after finding an amount above 0.
      projectile.RemoveAttribute<VariablesTag, RicochetAmountAttribute>();
    }
    if (const auto penetration = device->GetAttribute<CharacteristicsTag, PenetrationAmountAttribute>())
      GetOrAddAttribute<VariablesTag, PenetrationAmountAttribute>(projectile)->SetValue(penetration->Value(), true);
    else
      projectile.RemoveAttribute<VariablesTag, PenetrationAmountAttribute>();
  }
  // Outside the block above, so that projectiles from other origins, or from none, get a source
  // name too.
  SetDamageSourceAttribute(projectile, origin);
  return projectile;
}

// Each lookup runs only while the name is still empty, so the order is the priority: a device with
// id "bow" held by unit "archer" gives "archer", and without an owner "bow".
void ProjectilesBuilder::SetDamageSourceAttribute(Projectile& projectile, const Fundamentals::IAttributable* origin) {
  std::string name;
  if (const Device* device = ArmedDevice(origin)) name = StringOf<ParametersTag, Units::UnitAttribute>(*device->Owner());
  if (origin != nullptr) {
    if (name.empty()) name = StringOf<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(*origin);
    if (name.empty()) name = StringOf<ParametersTag, Items::ItemAttribute>(*origin);
    if (name.empty()) name = StringOf<ParametersTag, Units::UnitAttribute>(*origin);
  }
  if (name.empty()) {
    // A null origin reaches this point with an empty name; the cast gives null again and the fixed
    // text is used.
    const auto* component = dynamic_cast<const Engine::Component*>(origin);
    name = component != nullptr ? component->GetGameObject().Name() : std::string("Attributable");
  }
  GetOrAddAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>(projectile)->SetValue(name);
}

Projectile& ProjectilesBuilder::SetupCharacteristicsValues(Projectile& projectile,
                                                           const Fundamentals::IAttributable* origin) {
  // With no origin the projectile keeps the values it has.
  if (origin == nullptr) return projectile;
  // What the projectile holds at the time of the call decides what is taken, so the attributes
  // added by earlier steps count as well and are overwritten where the origin has the same class
  // in the same group.
  TakeAttributes(
      *origin, projectile, false, [](Fundamentals::TagId) { return true; },
      [](const Fundamentals::IAttribute&) { return true; });
  return projectile;
}

Projectile& ProjectilesBuilder::SetupMovementValues(Projectile& projectile, const Fundamentals::IAttributable* origin,
                                                    glm::vec3 targetPosition, bool canShootDown) {
  const glm::vec3 start = projectile.GetGameObject().GetTransform().Position();
  // Has to happen before the path is written, so that end and direction agree. From a start at y =
  // 1.5, a target at y = 0.2 is raised to 1.5 and the shot flies level.
  if (!canShootDown && targetPosition.y < start.y) targetPosition.y = start.y;
  SetupMovementValues(projectile, targetPosition);
  if (origin == nullptr) return projectile;
  // Speed and range are each taken only when the origin has them; otherwise the projectile's own
  // stay in force.
  if (const auto speed = origin->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>())
    GetOrAddAttribute<CharacteristicsTag, MovementSpeedAttribute>(projectile)->SetInstance(speed.get());
  if (const auto range = origin->GetAttribute<CharacteristicsTag, ProjectileMaxDistanceAttribute>())
    GetOrAddAttribute<CharacteristicsTag, ProjectileMaxDistanceAttribute>(projectile)->SetInstance(range.get());
  return projectile;
}

Projectile& ProjectilesBuilder::SetupMovementValues(Projectile& projectile, glm::vec3 targetPosition) {
  // The start is wherever the projectile stands at this moment, which is also what lets a ricochet
  // begin a new path in mid-flight.
  const glm::vec3 start = projectile.GetGameObject().GetTransform().Position();
  GetOrAddAttribute<VariablesTag, StartPositionAttribute>(projectile)->SetValue(start);
  GetOrAddAttribute<VariablesTag, EndPositionAttribute>(projectile)->SetValue(targetPosition);
  // The length of the direction is the distance to the target: from (0, 1, 0) to (3, 1, 4) it is
  // (3, 0, 4), with length 5. A target at the start gives a zero direction.
  GetOrAddAttribute<VariablesTag, MoveDirectionAttribute>(projectile)->SetValue(targetPosition - start);
  return projectile;
}

Projectile& ProjectilesBuilder::SetupStatusesValues(Projectile& projectile, const Fundamentals::IAttributable* origin) {
  if (origin == nullptr) return projectile;
  // The ids go through `Impose` into the projectile's list, so ids it already carries are kept.
  if (const auto imposed = origin->GetAttribute<StatusesTag, Status::ImposedStatusesAttribute>())
    Impose(projectile, imposed->Value());
  // The selected statuses need both the mark among the origin's effects and the list itself; with
  // either missing, just the plain ones are imposed.
  if (origin->ContainAttribute<EffectsTag, TargetSelectedAttribute>())
    if (const auto selected = origin->GetAttribute<StatusesTag, Status::ImposedStatusesSelectedAttribute>())
      Impose(projectile, selected->Value());
  // The other status attributes; the imposed lists were taken above, as the projectile's own.
  TakeAttributes(
      *origin, projectile, true,
      [](Fundamentals::TagId tag) { return tag == Fundamentals::TagOf<StatusesTag>(); },
      [](const Fundamentals::IAttribute& attribute) {
        // Without this filter the held list would take the origin's values once more and lose the
        // merged ids: {"burn"} joined with selected {"stun"} would fall back to {"burn"}. The
        // selected list is also kept from being added as an attribute of its own.
        return !Fundamentals::IsInstance<Status::ImposedStatusesAttribute>(attribute) &&
               !Fundamentals::IsInstance<Status::ImposedStatusesSelectedAttribute>(attribute);
      });
  return projectile;
}

// Missing attributes are added as copies, so parent and child don't share objects. The parent's
// start, end and direction come along too, so a child with a path of its own needs
// `SetupMovementValues` after this.
Projectile& ProjectilesBuilder::SetupCharacteristics(Projectile& projectile, const Fundamentals::IAttributable& parent) {
  // Effects stay behind because they mark what happened to the parent, such as
  // `TargetReachedAttribute`; a child holding it would look as if it had already arrived.
  TakeAttributes(
      parent, projectile, true, [](Fundamentals::TagId tag) { return tag != Fundamentals::TagOf<EffectsTag>(); },
      [](const Fundamentals::IAttribute&) { return true; });
  return projectile;
}

}  // namespace Implementations::Combat
