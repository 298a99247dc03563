#include "Units/Specifics/Paths/BarricadeController.h"

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Game/Basics/Constants.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Units {

void BarricadeController::Construct(Data::DataManager& dataManager) {
  SetPlayer(dataManager.GetData<Unit>(Game::Constants::Player));
  if (!_player.IsValid())
    Engine::Log::Warning("{}: no player is registered under \"{}\" when the barricade is constructed; register the "
                         "player before the level's injection",
                         GetGameObject().Name(), Game::Constants::Player);
}

void BarricadeController::SetBarricade(Engine::SplinePathComponent* barricade) {
  _barricade = Engine::ComponentHandle<Engine::SplinePathComponent>(barricade);
}

void BarricadeController::SetPlayer(Unit* player) { _player = Engine::ComponentHandle<Unit>(player); }

void BarricadeController::OnEnable() {
  Unit* player = _player.Get();
  if (player == nullptr) return;
  Fundamentals::GetOrAddAttribute<Gameplay::ParametersTag, Combat::BarricadePathAttribute>(*player)->SetValue(_barricade);
}

void BarricadeController::Serialize(Engine::JsonArchive& archive) { archive.Field("_barricade", _barricade); }

}  // namespace Implementations::Units
