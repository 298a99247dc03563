/*
 * Keeps the player's companions in a limited number of slots per kind and spawns new ones under
 * scene containers. Enabling clears the slots and rebuilds the common list a frame later.
 * CreateUnit picks the kind, reserves a slot, awaits the factory and records the unit in its
 * kind's list and the common one; disabling releases the companions. List sizes and pending
 * counters together decide which slot is next, and the shared _alive flag tells a resumed creation
 * whether the component still exists.
 */
#include "Turrets/Specifics/PlayerUnitsController.h"

#include <stdexcept>

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Game/Basics/Constants.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/IUnitsFactory.h"
#include "Vocabulary/Attributes/AbilityTypeAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/SupportTypeAttribute.h"
#include "Vocabulary/Attributes/UnitTypeAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {

using Gameplay::EffectsTag;
using Gameplay::ParametersTag;

PlayerUnitsController::PlayerUnitsController() = default;

// Creations still waiting on the factory hold a copy of this flag and read it before they touch a
// member again.
PlayerUnitsController::~PlayerUnitsController() { *_alive = false; }

void PlayerUnitsController::Construct(Units::IUnitsFactory& unitsFactory, Units::UnitsManager& unitsManager,
                                      Data::DataManager& dataManager, Events::EventsManager& eventsManager) {
  _unitsFactory = &unitsFactory;
  _unitsManager = &unitsManager;
  _eventsManager = &eventsManager;
  _player = UnitHandle(dataManager.GetData<Units::Unit>(
      Game::Constants::Player, Data::DataUpdateHandler<Units::Unit>(*this, &PlayerUnitsController::OnPlayerHandler)));
}

void PlayerUnitsController::OnPlayerHandler(Units::Unit* player) {
  _player = UnitHandle(player);
  // The player may arrive after the units were rebuilt: it heads the friendly units, and
  // companions spawned from now on measure their reach from it.
  if (_units.empty())
    _units.push_back(_player);
  else
    _units.front() = _player;
  _playerTransform = PlayerTransform();
}

Engine::ComponentHandle<Engine::Transform> PlayerUnitsController::PlayerTransform() const {
  Units::Unit* player = _player.Get();
  if (player == nullptr) return {};
  // A link that is present but holds no valid handle also falls through to the player's own
  // transform.
  if (const auto link = player->GetAttribute<ParametersTag, Combat::PlayerTransformAttribute>())
    if (link->Value().IsValid()) return link->Value();
  return Engine::ComponentHandle<Engine::Transform>(&player->GetTransform());
}

void PlayerUnitsController::SetContainers(Engine::Transform* footballGirl, std::vector<Engine::Transform*> supports,
                                          std::vector<Engine::Transform*> turrets, Engine::Transform* skills) {
  _footballGirlContainer = Engine::ComponentHandle<Engine::Transform>(footballGirl);
  _supportContainers.clear();
  for (Engine::Transform* container : supports) _supportContainers.emplace_back(container);
  _turretContainers.clear();
  for (Engine::Transform* container : turrets) _turretContainers.emplace_back(container);
  _skillContainer = Engine::ComponentHandle<Engine::Transform>(skills);
}

void PlayerUnitsController::SetMaximums(int supports, int turrets, int skills) {
  _maxSupports = supports;
  _maxTurrets = turrets;
  _maxSkills = skills;
}

void PlayerUnitsController::OnEnable() {
  _supports.clear();
  _turrets.clear();
  _skills.clear();
  _pendingSupports = _pendingTurrets = _pendingSkills = 0;
  RebuildUnits(DisableCancellationToken()).Forget();
}

Engine::Task<> PlayerUnitsController::RebuildUnits(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  _units.clear();
  // The player's entry goes in even while its handle is empty, which keeps index 0 reserved for
  // OnPlayerHandler to overwrite.
  _units.push_back(_player);
  _playerTransform = PlayerTransform();
  // The flag keeps a repeated enabling from subscribing twice and tells OnDisable whether there is
  // anything to undo.
  if (_eventsManager != nullptr && !_subscribed) {
    _eventsManager->Subscribe(this, &PlayerUnitsController::GameLostHandler);
    _subscribed = true;
  }
}

void PlayerUnitsController::OnDisable() {
  // Walking the three kind lists instead of _units keeps the player from being released with the
  // companions.
  for (std::vector<UnitHandle>* list : {&_supports, &_turrets, &_skills}) {
    for (const UnitHandle& unit : *list)
      if (Units::Unit* live = unit.Get()) live->Release();
    list->clear();
  }
  if (_subscribed) {
    _eventsManager->Unsubscribe(this, &PlayerUnitsController::GameLostHandler);
    _subscribed = false;
  }
}

void PlayerUnitsController::GameLostHandler(Events::GameLostEvent&) {
  // A unit that is dead already keeps its marker: the container raises nothing for a second one.
  const std::vector<UnitHandle> units = _units;
  for (const UnitHandle& unit : units)
    if (Units::Unit* live = unit.Get()) live->AddAttribute<EffectsTag, Combat::DeathAttribute>();
}

Engine::Task<PlayerUnitsController::UnitHandle> PlayerUnitsController::CreateUnit(std::string id) {
  std::shared_ptr<const Units::UnitData> data = _unitsManager ? _unitsManager->GetUnitData(id) : nullptr;
  if (!data) throw std::runtime_error("No unit definition with id \"" + id + "\" for a companion");
  co_return co_await CreateUnit(std::move(data));
}

Engine::Task<PlayerUnitsController::UnitHandle> PlayerUnitsController::CreateUnit(
    std::shared_ptr<const Units::UnitData> unitData) {
  if (!unitData) throw std::invalid_argument("a companion needs a unit definition");
  if (_unitsFactory == nullptr) throw std::runtime_error("the player units controller has no units factory");
  const auto idAttribute = unitData->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  const std::string id = idAttribute ? idAttribute->Value() : std::string();
  const auto type = unitData->GetAttribute<Fundamentals::StaticsTag, Units::UnitTypeAttribute>();

  // Turrets are the default. An ability or support type switches list, counter, maximum and word
  // together, so the code below serves the three kinds alike.
  std::vector<UnitHandle>* list = &_turrets;
  int* pending = &_pendingTurrets;
  int maximum = _maxTurrets;
  const char* word = "turret";
  if (type && Fundamentals::IsInstance<Units::AbilityTypeAttribute>(*type)) {
    list = &_skills, pending = &_pendingSkills, maximum = _maxSkills, word = "skill";
  } else if (type && Fundamentals::IsInstance<Units::SupportTypeAttribute>(*type)) {
    list = &_supports, pending = &_pendingSupports, maximum = _maxSupports, word = "support";
  }
  // One finished turret and one still spawning make 2, so the default maximum of 2 refuses a
  // third. With just one spawning, the result is 1 and the next turret stands under containers[1].
  const int taken = static_cast<int>(list->size()) + *pending;
  if (taken >= maximum) throw std::runtime_error(std::string("No empty slots available for ") + word);

  Engine::Transform* container = nullptr;
  // The container is chosen by id here, yet the unit still counts against the maximum of its kind.
  if (id == kFootballGirlId) {
    container = _footballGirlContainer.Get();
  } else if (list == &_skills) {
    container = _skillContainer.Get();
  } else {
    const auto& containers = list == &_supports ? _supportContainers : _turretContainers;
    // A container list shorter than the maximum leaves the pointer null, which is reported below
    // instead of read out of range.
    if (static_cast<std::size_t>(taken) < containers.size()) container = containers[taken].Get();
  }
  if (container == nullptr)
    throw std::runtime_error(std::string("no container is set for the ") + word + " \"" + id + "\"");

  // Reserved before the first suspension, so an overlapping creation sees the slot as taken. The
  // checks above throw before this point and have nothing to give back.
  ++*pending;
  // This local copy outlives the component; after the wait, members may be touched only if it
  // still reads true.
  const std::shared_ptr<bool> alive = _alive;
  UnitHandle unit;
  try {
    unit = co_await _unitsFactory->Spawn(Units::UnitKey(id), container->Position(), container->Rotation(),
                                         &container->GetGameObject());
  } catch (...) {
    // The counter lives inside the component, so the slot is given back only while that exists.
    if (*alive) --*pending;
    throw;
  }
  if (!*alive) throw std::runtime_error("the player units controller is gone");
  --*pending;
  Units::Unit* live = unit.Get();
  if (live == nullptr) throw std::runtime_error("the units factory made no companion for \"" + id + "\"");

  auto link = live->GetAttribute<ParametersTag, Combat::PlayerTransformAttribute>();
  // An existing attribute is reused and just gets a new value; a unit without one has it added
  // first.
  if (!link) {
    link = std::make_shared<Combat::PlayerTransformAttribute>();
    live->AddAttribute<ParametersTag, Combat::PlayerTransformAttribute>(nullptr, link);
  }
  link->SetValue(_playerTransform);
  list->push_back(unit);
  // The kind's list counts the slots, while _units is what the lost game handler and the buff tool
  // go through.
  _units.push_back(unit);
  co_return unit;
}

void PlayerUnitsController::Serialize(Engine::JsonArchive& archive) {
  Component::Serialize(archive);
  // These names are the keys of the stored content, so a renamed one no longer matches data
  // written before.
  archive.Field("_footballGirlContainer", _footballGirlContainer);
  archive.Field("_supportContainers", _supportContainers);
  archive.Field("_turretContainers", _turretContainers);
  archive.Field("_skillContainer", _skillContainer);
  archive.Field("_maxSupports", _maxSupports);
  archive.Field("_maxTurrets", _maxTurrets);
  archive.Field("_maxSkills", _maxSkills);
}

}  // namespace Implementations::Turrets
