/*
 * Asks for the projectile warm-up from a coroutine that Awake starts and Construct releases by
 * raising a flag. The coroutine polls that flag, so it does not matter which of the two runs
 * first.
 */
#include "Gameplay/Specifics/Preloading/AssetsPreloader.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/ProjectilesFactory.h"

namespace Implementations::Gameplay {

void AssetsPreloader::Construct(Factories::FactoriesManager& factoriesManager) {
  try {
    _projectilesFactory = factoriesManager.GetFactory<Factories::ProjectilesFactory>();
  } catch (const std::logic_error& error) {
    Engine::Log::Error("The projectile pools of {} are not warmed: {}", GetGameObject().Name(), error.what());
  }
  // Raised even when the lookup failed, so the waiting coroutine goes on and ends at its null
  // check.
  _isConstructed = true;
}

void AssetsPreloader::Awake() { PreloadWhenConstructed().Forget(); }

Engine::Task<> AssetsPreloader::PreloadWhenConstructed() {
  const Engine::CancellationToken token = DestroyCancellationToken();
  co_await Engine::WaitUntil([this] { return _isConstructed; }, token);
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  if (!_projectilesFactory) co_return;
  _preloadFrame = Engine::Time::FrameCount();
  _projectilesFactory->PreloadProjectiles();
}

}  // namespace Implementations::Gameplay
