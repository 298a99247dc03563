/*
 * Lets a dying projectile launch another one. OnEnable looks up the container as a Projectile, and
 * the adding callback waits for a death attribute and then asks the factory for a child at the
 * chosen transform. The spawn is started but not awaited, so its result never reaches this
 * handler.
 */
#include "Combat/Specifics/Explosions/ProjectileExplousionSpawnHandler.h"

#include "Combat/Specifics/Projectile.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;

void ProjectileExplousionSpawnHandler::Construct(Factories::IFactoriesTable& factories) {
  // A failed search leaves a factory given through SetProjectilesFactory in place.
  if (auto projectiles = factories.FindFactory<IChildProjectilesFactory>()) _projectilesFactory = std::move(projectiles);
}

void ProjectileExplousionSpawnHandler::OnEnable() {
  AttributeHandler::OnEnable();
  // Looked up once per enabling, so the callback relies on OnEnable having run; before that the
  // handle is empty and a death spawns nothing.
  _projectile = Engine::ComponentHandle<Projectile>(dynamic_cast<Projectile*>(GetAttributable()));
}

void ProjectileExplousionSpawnHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<DeathAttribute>(*attribute)) return;
  Projectile* parent = _projectile.Get();
  if (parent == nullptr || !_projectilesFactory) return;
  const Engine::Transform* container = _projectileContainer.IsValid() ? _projectileContainer.Get() : &GetGameObject().GetTransform();
  const glm::vec3 point = container->Position();
  // Start and aim are the same point, so the two give the child no direction of flight. The
  // quaternion takes w first, which makes these values no rotation.
  _projectilesFactory->SpawnChildProjectile(_projectileKey, *parent, point, point, glm::quat(1, 0, 0, 0)).Forget();
}

void ProjectileExplousionSpawnHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_projectileKey", _projectileKey);
  archive.Field("_projectileContainer", _projectileContainer);
}

}  // namespace Implementations::Combat
