/*
 * Spawns projectiles from pooled assets and hands each one over a frame after it was dressed. The
 * id forms look up the contract table and pass on to the contract forms, which await Place for an
 * instance standing at its start pose and then run the builder's setup steps on it. The preload
 * walks the same table and dresses each instance from an empty origin before releasing it.
 * Construct must have supplied the assets manager before a contract is placed or preloaded. A
 * failed lookup or load gives an empty handle, not an exception.
 */
#include "Factories/Specifics/ProjectilesFactory.h"

#include <stdexcept>
#include <vector>

#include "Combat/Specifics/Projectiles/ProjectilesBuilder.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Basics/AttributableContainer.h"

namespace Implementations::Factories {

using Combat::ProjectilesBuilder;

Engine::Task<ProjectilesFactory::ProjectileHandle> ProjectilesFactory::SpawnProjectile(
    const std::string& projectileId, const Fundamentals::IAttributable* deviceAttributable, glm::vec3 startPosition,
    glm::vec3 targetPosition, glm::quat startRotation, bool canShootDown) {
  const auto found = _projectileContracts.find(projectileId);
  if (found == _projectileContracts.end()) co_return ProjectileHandle();
  // Passing found->second copies the shared pointer into the callee's by-value parameter, so the
  // contract stays alive during the waits even if its table entry is replaced meanwhile.
  co_return co_await SpawnProjectile(found->second, deviceAttributable, startPosition, targetPosition, startRotation,
                                     canShootDown);
}

Engine::Task<ProjectilesFactory::ProjectileHandle> ProjectilesFactory::SpawnProjectile(
    std::shared_ptr<Contract> contract, const Fundamentals::IAttributable* deviceAttributable,
    glm::vec3 startPosition, glm::vec3 targetPosition, glm::quat startRotation, bool canShootDown) {
  // The device is first read after this wait, so the caller must keep deviceAttributable alive
  // until the asset has arrived, not just for the call itself.
  const ProjectileHandle projectile = co_await Place(std::move(contract), startPosition, startRotation);
  if (!projectile) co_return ProjectileHandle();
  // The origin is read here, before the next wait: it need live only until then.
  Combat::Projectile& dressed = *projectile.Get();
  ProjectilesBuilder::SetupCombatValues(dressed, deviceAttributable);
  ProjectilesBuilder::SetupCharacteristicsValues(dressed, deviceAttributable);
  ProjectilesBuilder::SetupMovementValues(dressed, deviceAttributable, targetPosition, canShootDown);
  ProjectilesBuilder::SetupStatusesValues(dressed, deviceAttributable);
  // The handle is not tested again after this wait. A projectile released or destroyed during that
  // frame is still returned, so callers check the handle before using it.
  co_await Engine::NextFrame(Engine::FramePhase::Initialization, Engine::CancellationToken::None());
  co_return projectile;
}

Engine::Task<ProjectilesFactory::ProjectileHandle> ProjectilesFactory::SpawnChildProjectile(
    const std::string& projectileId, const Fundamentals::IAttributable& parentProjectile, glm::vec3 startPosition,
    glm::vec3 targetPosition, glm::quat startRotation) {
  const auto found = _projectileContracts.find(projectileId);
  if (found == _projectileContracts.end()) co_return ProjectileHandle();
  co_return co_await SpawnChildProjectile(found->second, parentProjectile, startPosition, targetPosition,
                                          startRotation);
}

Engine::Task<ProjectilesFactory::ProjectileHandle> ProjectilesFactory::SpawnChildProjectile(
    std::shared_ptr<Contract> contract, const Fundamentals::IAttributable& parentProjectile, glm::vec3 startPosition,
    glm::vec3 targetPosition, glm::quat startRotation) {
  // parentProjectile is a reference read only after this wait, so a parent that is dying must
  // outlive the load of its child.
  const ProjectileHandle projectile = co_await Place(std::move(contract), startPosition, startRotation);
  if (!projectile) co_return ProjectileHandle();
  ProjectilesBuilder::SetupCharacteristics(*projectile.Get(), parentProjectile);
  // This overload takes no device and no shoot-down flag; the combat and statuses steps of a
  // normal spawn are not run for a child either.
  ProjectilesBuilder::SetupMovementValues(*projectile.Get(), targetPosition);
  co_await Engine::NextFrame(Engine::FramePhase::Initialization, Engine::CancellationToken::None());
  co_return projectile;
}

Engine::Task<ProjectilesFactory::ProjectileHandle> ProjectilesFactory::Place(std::shared_ptr<Contract> contract,
                                                                             glm::vec3 startPosition,
                                                                             glm::quat startRotation) {
  if (_assetsManager == nullptr)
    throw std::logic_error("ProjectilesFactory: spawned before it was injected with the assets manager");
  // A null contract ends here, before anything is queued; the missing manager above throws even
  // when the contract is null.
  if (!contract) co_return ProjectileHandle();
  // Queued before the load is awaited, so the contract is already in the queue if the load then
  // yields nothing.
  _assetsManager->EnqueueContract(contract);
  const ProjectileHandle projectile = co_await _assetsManager->GetAsset<Combat::Projectile>(contract);
  if (!projectile) co_return ProjectileHandle();
  // The pose is set before the handle goes back to the spawn method, so the builder's setup steps
  // find the projectile already at its start.
  Engine::Transform& transform = projectile->GetGameObject().GetTransform();
  transform.SetPosition(startPosition);
  transform.SetRotation(startRotation);
  co_return projectile;
}

void ProjectilesFactory::ReleaseProjectile(const ProjectileHandle& projectile) {
  if (Combat::Projectile* held = projectile.Get()) held->Release();
}

// Forget drops the task, so the caller gets no signal when the warm-up has ended.
void ProjectilesFactory::PreloadProjectiles() { Preload().Forget(); }

Engine::Task<> ProjectilesFactory::Preload() {
  if (_assetsManager == nullptr)
    throw std::logic_error("ProjectilesFactory: preloaded before it was injected with the assets manager");
  // Stands in for the firing device. It lives in the coroutine's frame, so the pointers to it hold
  // across every wait of the loop.
  const Fundamentals::AttributableContainer origin;
  // A copy: the table is not to change under the warm-up, but a spawn may add to it.
  const std::vector<std::shared_ptr<Contract>> contracts = [this] {
    std::vector<std::shared_ptr<Contract>> all;
    for (const auto& [id, contract] : _projectileContracts) all.push_back(contract);
    return all;
  }();
  for (const auto& contract : contracts) {
    _assetsManager->EnqueueContract(contract);
    const ProjectileHandle projectile = co_await _assetsManager->GetAsset<Combat::Projectile>(contract);
    // One contract that fails to load does not stop the warm-up of those after it.
    if (!projectile) continue;
    ProjectilesBuilder::SetupCombatValues(*projectile.Get(), &origin);
    ProjectilesBuilder::SetupCharacteristicsValues(*projectile.Get(), &origin);
    ProjectilesBuilder::SetupMovementValues(*projectile.Get(), &origin, glm::vec3(0.0f), false);
    // Contracts are warmed one after another, each held for a frame wait before its release: three
    // that load take at least three such waits.
    co_await Engine::NextFrame(Engine::FramePhase::Initialization, Engine::CancellationToken::None());
    ReleaseProjectile(projectile);
  }
}

void ProjectilesFactory::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_projectileContracts", _projectileContracts);
  if (!archive.IsReading()) return;
  // Runs only after a read, when the table holds what the archive supplied; writing returns above
  // without this test.
  for (const auto& [id, contract] : _projectileContracts)
    if (!contract)
      archive.Fail("expected \"_projectileContracts\" entry \"" + id + "\" to hold a contract, found null");
}

}  // namespace Implementations::Factories
