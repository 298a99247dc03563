/*
 * Declares the list step that clears the damage statistics; injection supplies the manager through
 * Construct, and Execute then calls it.
 */
#pragma once

#include <string_view>

#include "DpsManager/Basics/DpsManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Forgets the damage statistics of the previous run; completes at once.
class ResetDpsBehaviour : public Engine::Registered<ResetDpsBehaviour, IGameplayBehaviour>,
                          public Engine::Injectable<ResetDpsBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.ResetDpsBehaviour, Game";

  // Must run before Execute, which uses the pointer without a check. The manager is not owned and
  // has to outlive the step.
  void Construct(DpsManager::DpsManager& dpsManager) { _dpsManager = &dpsManager; }

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;

 private:
  DpsManager::DpsManager* _dpsManager = nullptr;
};

}  // namespace Implementations::Gameplay
