/*
 * Drives enemy spawning through coroutines in two modes. In wave mode InitializeSpawn renews the
 * run's state, then Spawn walks the waves and awaits SpawnUnit, which tracks and announces a unit
 * before the loop adds its multipliers. In endless mode EndlessLoop alternates a wait with
 * SpawnEndlessUnit, whose units are announced but not tracked. Three cancellations bound the
 * waits: one for the run, one for the endless wait and a lifetime from enable to disable. Waits
 * that can outlast a stopped run compare their saved run number with _runGeneration, because a new
 * run empties the list their indices point into.
 */
#include "Spawners/Specifics/EnemiesSpawnController.h"

#include <algorithm>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/EulerAngles.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/WillDropItemAttribute.h"
#include "Spawners/Basics/DropTargets.h"
#include "Spawners/Basics/SpawnChances.h"
#include "Status/Basics/OperationInfo.h"
#include "Status/Specifics/AttributesController.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/IUnitsFactory.h"
#include "Units/Specifics/Movement/WaveMovePointAttributeHandler.h"
#include "Units/Specifics/Paths/SpawnablePathPositionAttributeController.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Spawners {
namespace {

template <class TAttribute>
Status::OperationInfo MultiplyOperation(const std::string& id, float modifier) {
  return Status::OperationInfo(
      id, Status::AttributeKey{std::make_shared<Equipments::CharacteristicsTag>(), std::make_shared<TAttribute>()},
      Status::OperationType::Multiply, modifier, true, 0.0f, false);
}

}  // namespace

// The death callbacks capture this spawner, so they are removed from units that live on after it.
EnemiesSpawnController::~EnemiesSpawnController() {
  _normalCancellation.Cancel();
  Untrack();
}

// Keeps plain pointers and owns none of the services, so they must outlive the spawner's use of
// them.
void EnemiesSpawnController::Construct(Units::IUnitsFactory& unitsFactory, Levels::LevelsManager& levelsManager,
                                       Levels::GameplayDropManager& gameplayDropManager,
                                       Events::EventsManager& eventsManager, Units::UnitsManager& unitsManager) {
  _unitsFactory = &unitsFactory;
  _levelsManager = &levelsManager;
  _gameplayDropManager = &gameplayDropManager;
  _eventsManager = &eventsManager;
  _unitsManager = &unitsManager;
}

void EnemiesSpawnController::OnEnable() {
  _lifetime.Begin();
  // Without an events manager no subscription is made; the flag records this, so OnDisable touches
  // the manager only when there is something to undo, and a second enable does not subscribe
  // twice.
  if (_eventsManager != nullptr && !_subscribed) {
    _eventsManager->Subscribe<Events::GameLostEvent>(this, &EnemiesSpawnController::GameLostHandler);
    _subscribed = true;
  }
}

void EnemiesSpawnController::OnDisable() {
  // Two cancellations are needed: the first stops the waves, while ending the lifetime stops the
  // boss, device and endless waits, which do not listen to the first.
  _normalCancellation.Cancel();
  _lifetime.End();
  if (_subscribed) {
    _eventsManager->Unsubscribe<Events::GameLostEvent>(this, &EnemiesSpawnController::GameLostHandler);
    _subscribed = false;
  }
}

void EnemiesSpawnController::GameLostHandler() { StopSpawn(); }

// Only the waves stop here. The endless loop, the wait for a boss wave's deaths and pending damage
// multipliers hang on the lifetime and go on.
void EnemiesSpawnController::StopSpawn() { _normalCancellation.Cancel(); }

void EnemiesSpawnController::BeginSpawning() { StartDefaultSpawn().Forget(); }

Engine::Task<> EnemiesSpawnController::StartDefaultSpawn() {
  if (_unitsFactory == nullptr || _levelsManager == nullptr) {
    Engine::Log::Error("{}: the wave spawner has no services; it must be injected before it spawns",
                       GetGameObject().Name());
    co_return;
  }
  const std::shared_ptr<Levels::LevelData> level = _levelsManager->GetCurrentLevelData();
  std::shared_ptr<const Gameplay::SpawnConfig> config = level ? level->EnemiesSpawnConfig() : nullptr;
  if (!config) {
    Engine::Log::Warning("{}: level {} has no \"_enemiesSpawnConfig\"; it spawns no enemy", GetGameObject().Name(),
                         _levelsManager->CurrentLevel());
    config = std::make_shared<Gameplay::SpawnConfig>();
  }
  // Must come before Spawn, which copies the cancellation token and the run number at its start
  // and would otherwise hold those of the earlier run.
  InitializeSpawn(*config);
  co_await Spawn(config);
}

void EnemiesSpawnController::InitializeSpawn(const Gameplay::SpawnConfig& config) {
  // The old source is cancelled before it is replaced, since the earlier run holds its token; the
  // fresh source then gives the new run a token that is not yet cancelled.
  _normalCancellation.Cancel();
  _normalCancellation = Engine::CancellationSource();
  // With no drop manager the count is 0, which yields an empty target list and a run without
  // marked units.
  const int drops = _gameplayDropManager != nullptr ? _gameplayDropManager->GetDropsAmountAtCurrentLevel() : 0;
  _dropTargets =
      DropTargets::Generate(config.EnemiesAmount(), drops, _dropExcludedAmount, Engine::Random::Global().NextBits());
  // Unsubscribing needs the tokens stored in the list, so it has to happen before the list is
  // cleared.
  Untrack();
  _spawnedUnits.clear();
  _bossWaveUnits.clear();
  // Ends the boss and device waits of the earlier run, which the cancellation above does not
  // reach.
  ++_runGeneration;
}

Engine::Task<> EnemiesSpawnController::Spawn(std::shared_ptr<const Gameplay::SpawnConfig> config) {
  // The spawner may be destroyed while this coroutine is suspended; the handle and the local token
  // copy can be asked about that without touching a member.
  const Engine::ComponentHandle<EnemiesSpawnController> self(this);
  const Engine::CancellationToken token = _normalCancellation.Token();
  const std::uint64_t run = _runGeneration;
  int enemyIndex = 0;
  _bossWaveUnits.clear();
  _allWavesCompleted = false;
  // The reference stays valid across every wait because the coroutine holds the config through its
  // own shared pointer.
  const std::vector<Gameplay::Wave>& waves = config->Waves();
  for (std::size_t w = 0; w < waves.size(); ++w) {
    const Gameplay::Wave& wave = waves[w];
    if (wave.IsBossWave()) {
      _bossWaveUnits.clear();
      _eventsManager->Fire(Events::BossComingEvent{});
    }
    // Read once per wave, so all units of a wave get their meta multipliers from the same level.
    const int level = _levelsManager->CurrentLevel();
    for (const Gameplay::UnitsSpawnData& entry : wave.SpawnData()) {
      for (int i = 0; i < entry.UnitCount(); ++i) {
        const Engine::ComponentHandle<Units::Unit> unit = co_await SpawnUnit(entry, enemyIndex, token);
        // The handle is tested first, since no member may be read once the spawner is gone. The
        // token covers a stop that came while the factory was working.
        if (!self.IsValid() || token.IsCancellationRequested()) co_return;
        if (Units::Unit* spawned = unit.Get()) {
          const std::size_t index = _spawnedUnits.size() - 1;  // tracked by SpawnUnit
          ApplyHealthModifier(*spawned, kWaveModifierId, wave.HealthModifier());
          ApplyDamageModifier(*spawned, kWaveModifierId, wave.DamageModifier());
          ApplyHealthModifier(*spawned, kMetaModifierId, _unitsManager->GetEnemyMetaHealthModifier(level));
          ApplyDamageModifier(*spawned, kMetaModifierId, _unitsManager->GetEnemyMetaDamageModifier(level));
          if (wave.IsBossWave()) _bossWaveUnits.push_back(index);
        }
        // A cancelled wait ends this task as cancelled, which is never logged.
        if (entry.SpawnInterval() > 0.0f) co_await Engine::Delay(entry.SpawnInterval(), token);
        // Advances even when the factory delivered nothing, so a failed spawn uses up its index
        // and later units keep their places relative to the drop targets.
        ++enemyIndex;
      }
      if (entry.PostSpawnDelay() > 0.0f) co_await Engine::Delay(entry.PostSpawnDelay(), token);
    }
    // If none of the wave's units could be spawned, the list is empty, all_of is true and the wave
    // counts as beaten.
    if (wave.IsBossWave()) {
      // Bound to the spawner, not to the waves: after a loss the boss wave still ends.
      co_await Engine::WaitUntil(
          [this, run] {
            return run != _runGeneration || std::all_of(_bossWaveUnits.begin(), _bossWaveUnits.end(),
                                                        [this](std::size_t i) { return IsDead(i); });
          },
          _lifetime.Token());
      if (run != _runGeneration) co_return;  // a new run has begun; this one ends here
      _eventsManager->Fire(Events::BossKilledEvent{});
    }
    OnWavePassed.Raise(wave);
    // A listener may have destroyed the spawner, so this is checked before the next member is
    // read. The token is tested again after the delay, because a listener may also have stopped
    // the waves and a delay of 0 skips the wait that would notice it.
    if (!self.IsValid()) co_return;
    if (wave.PostSpawnDelay() > 0.0f) co_await Engine::Delay(wave.PostSpawnDelay(), token);
    if (token.IsCancellationRequested()) co_return;
    if (w + 1 == waves.size()) {
      // Set before the event is raised, so listeners that ask AllWavesCompleted already get true.
      _allWavesCompleted = true;
      OnAllWavesCompleted.Raise();
    }
  }
  // A level without waves is done at once; its listeners still hear the end of the loop.
  if (waves.empty()) OnAllWavesCompleted.Raise();
}

// Yields an empty handle both when the waves were stopped and when the factory failed, so the
// caller tells the two apart by the token. The entry is a reference into the config, which the
// awaiting Spawn keeps alive.
Engine::Task<Engine::ComponentHandle<Units::Unit>> EnemiesSpawnController::SpawnUnit(
    const Gameplay::UnitsSpawnData& entry, int enemyIndex, Engine::CancellationToken token) {
  const Engine::ComponentHandle<EnemiesSpawnController> self(this);
  const glm::vec3 position = GetRandomSpawnPosition(entry);
  const Engine::ComponentHandle<Units::Unit> unit = co_await _unitsFactory->Spawn(
      Units::UnitKey(entry.UnitType()), position, Engine::EulerAngles::ToRotation(_rotation), nullptr);
  Units::Unit* spawned = unit.Get();
  if (!self.IsValid() || token.IsCancellationRequested()) {
    // Nobody would count a unit that arrives after the waves stopped: back to its pool.
    if (spawned != nullptr) spawned->GetGameObject().SetActive(false);
    co_return Engine::ComponentHandle<Units::Unit>();
  }
  if (spawned == nullptr) {
    Engine::Log::Error("{}: the units factory spawned no \"{}\"; the wave goes on without it", GetGameObject().Name(),
                       entry.UnitType());
    co_return unit;
  }
  // Position and drop mark are settled before Announce, so the path controllers and the listeners
  // see the unit in its final place and already marked.
  AdjustPosition(*spawned);
  if (std::find(_dropTargets.begin(), _dropTargets.end(), enemyIndex) != _dropTargets.end())
    spawned->AddAttribute<Gameplay::EffectsTag, Levels::WillDropItemAttribute>();
  // Tracked first, so the spawner has counted a death before any listener of the unit hears it.
  Track(*spawned);
  Announce(*spawned);
  co_return unit;
}

// Takes the token of the current enable span, so the loop ends with that span and is not resumed
// by a later enable.
void EnemiesSpawnController::StartEndlessSpawn() { EndlessLoop(_lifetime.Token()).Forget(); }

void EnemiesSpawnController::SetSpawnInterval(float seconds) {
  // Stored before the cancel, so the loop reads the new value when it starts its wait again.
  _spawnInterval = seconds;
  _endlessCancellation.Cancel();
}

std::string EnemiesSpawnController::GetRandomUnitEndless() const {
  const int total = SpawnChances::Total(_spawnChance);
  // The upper bound is exclusive: weights 3 and 1 give a total of 4 and rolls 0 to 3, where 0-2
  // pick the first id and 3 the second. A total of 0 never reaches the draw.
  return total > 0 ? SpawnChances::Pick(_spawnChance, Engine::Random::Range(0, total)) : std::string();
}

Engine::Task<> EnemiesSpawnController::EndlessLoop(Engine::CancellationToken lifetime) {
  const Engine::ComponentHandle<EnemiesSpawnController> self(this);
  co_await SpawnEndlessUnit();
  while (self.IsValid() && !lifetime.IsCancellationRequested()) {
    // A cancelled source stays cancelled, so each wait gets a new one. Linking it to the lifetime
    // lets both a changed interval and a disable end the same wait.
    _endlessCancellation = Engine::CancellationSource::CreateLinked(lifetime, Engine::CancellationToken());
    const Engine::CancellationToken wait = _endlessCancellation.Token();
    bool restarted = false;
    try {
      co_await Engine::Delay(_spawnInterval, wait);
    } catch (const Engine::OperationCanceled&) {
      // A new interval starts the wait over; the end of the spawner ends the loop.
      if (lifetime.IsCancellationRequested()) throw;
      // Only a flag is set, because C++ does not allow co_await inside a handler; the spawn is
      // decided after the try block.
      restarted = true;
    }
    if (!restarted) co_await SpawnEndlessUnit();
  }
}

Engine::Task<> EnemiesSpawnController::SpawnEndlessUnit() {
  const Engine::ComponentHandle<EnemiesSpawnController> self(this);
  const std::string id = GetRandomUnitEndless();
  if (id.empty()) {
    Engine::Log::Warning("{}: \"_spawnChance\" holds no weight; the endless mode spawns nothing",
                         GetGameObject().Name());
    co_return;
  }
  // Sorting each axis lets the two corners of the box be authored in either order.
  const glm::vec3 lo = glm::min(_spawnAreaMin, _spawnAreaMax), hi = glm::max(_spawnAreaMin, _spawnAreaMax);
  const glm::vec3 position{Engine::Random::Range(lo.x, hi.x), Engine::Random::Range(lo.y, hi.y),
                           Engine::Random::Range(lo.z, hi.z)};
  const Engine::ComponentHandle<Units::Unit> unit =
      co_await _unitsFactory->Spawn(Units::UnitKey(id), position, Engine::EulerAngles::ToRotation(_rotation), nullptr);
  Units::Unit* spawned = unit.Get();
  if (spawned == nullptr) co_return;
  if (self.IsValid()) AdjustPosition(*spawned);
  // The unit arrived after the spawner was disabled or destroyed, so it is switched off and not
  // announced. The handle is tested first because _lifetime is a member.
  if (!self.IsValid() || !_lifetime.IsActive()) {
    spawned->GetGameObject().SetActive(false);
    co_return;
  }
  // Endless units have no spawn index to compare with the drop targets, so the mark is drawn by
  // chance.
  if (_endlessSpawn && Engine::Random::Range(0, 4) == 1)
    spawned->AddAttribute<Gameplay::EffectsTag, Levels::WillDropItemAttribute>();
  Announce(*spawned);
}

// Both controllers are optional. They run before the event, so its listeners meet a unit the
// controllers have already handled.
void EnemiesSpawnController::Announce(Units::Unit& unit) {
  if (Units::MoveTargetPositionController* moveTargets = _moveTargetPositionController.Get())
    moveTargets->HandleUnitSpawned(unit);
  if (Units::DashZoneController* dashZones = _dashZoneController.Get()) dashZones->HandleUnitSpawned(unit);
  OnUnitSpawned.Raise(unit);
}

void EnemiesSpawnController::AdjustPosition(Units::Unit& unit) const {
  const auto kind = unit.GetAttribute<Gameplay::ParametersTag, Units::UnitAttribute>();
  if (!kind || kind->Value() != "Balloon Enemy") return;
  const auto* sway = unit.GetGameObject().GetComponentInChildren<Units::WaveMovePointAttributeHandler>(true);
  if (sway == nullptr) return;
  const float amplitude = sway->Amplitude();
  Engine::Transform& transform = unit.GetGameObject().GetTransform();
  glm::vec3 position = transform.Position();
  const float maxX = std::max(_spawnAreaMin.x, _spawnAreaMax.x), minX = std::min(_spawnAreaMin.x, _spawnAreaMax.x);
  // Moving by at least the full overshoot brings the sway back to the edge or further in: with a
  // right edge of 10, an amplitude of 2 and x at 9, the overshoot is 1 and x ends between 7.7 and
  // 8.
  if (position.x + amplitude > maxX)
    position.x -= Engine::Random::Range(1.0f, 1.3f) * std::abs(position.x + amplitude - maxX);
  else if (position.x - amplitude < minX)
    position.x += Engine::Random::Range(1.0f, 1.3f) * std::abs(position.x - amplitude - minX);
  else
    return;
  transform.SetPosition(position);
}

Engine::Task<> EnemiesSpawnController::PreloadEnemies() {
  const Engine::ComponentHandle<EnemiesSpawnController> self(this);
  std::vector<std::string> kinds;
  const std::shared_ptr<Levels::LevelData> level = _levelsManager ? _levelsManager->GetCurrentLevelData() : nullptr;
  if (const std::shared_ptr<const Gameplay::SpawnConfig> config = level ? level->EnemiesSpawnConfig() : nullptr) {
    for (const Gameplay::Wave& wave : config->Waves())
      for (const Gameplay::UnitsSpawnData& entry : wave.SpawnData())
        if (std::find(kinds.begin(), kinds.end(), entry.UnitType()) == kinds.end()) kinds.push_back(entry.UnitType());
  }
  if (_unitsFactory == nullptr) co_return;
  // Holds one unit of each kind active until all have arrived; the handles are resolved only at
  // the end, as a unit may be gone by then.
  std::vector<Engine::ComponentHandle<Units::Unit>> kept;
  for (const std::string& kind : kinds) {
    // Each spawn suspends, so the spawner is checked again before the factory member is read for
    // the next kind.
    if (!self.IsValid()) co_return;
    kept.push_back(co_await _unitsFactory->Spawn(Units::UnitKey(kind), glm::vec3(0.0f, 0.0f, 75.0f),
                                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr));
  }
  co_await Engine::NextFrame(Engine::FramePhase::Update, {});
  co_await Engine::NextFrame(Engine::FramePhase::Update, {});
  for (const auto& unit : kept)
    if (Units::Unit* loaded = unit.Get()) loaded->GetGameObject().SetActive(false);  // back to its pool
}

glm::vec3 EnemiesSpawnController::GetRandomSpawnPosition(const Gameplay::UnitsSpawnData& entry) const {
  const glm::vec3 lo = glm::min(_spawnAreaMin, _spawnAreaMax), hi = glm::max(_spawnAreaMin, _spawnAreaMax);
  // An entry with its own position replaces only x; y and z still come from the spawn box.
  const float x = entry.SpecificPosition() ? Engine::Random::Range(entry.XRange().x, entry.XRange().y)
                                           : Engine::Random::Range(lo.x, hi.x);
  const float y = Engine::Random::Range(lo.y, hi.y);
  const float z = Engine::Random::Range(lo.z, hi.z);
  return {x, y, z};
}

std::size_t EnemiesSpawnController::Track(Units::Unit& unit) {
  const std::size_t index = _spawnedUnits.size();
  // This reference holds only until the next emplace_back, which may move the entries.
  Spawned& entry = _spawnedUnits.emplace_back();
  entry.unit = Engine::ComponentHandle<Units::Unit>(&unit);
  entry.dead = unit.ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
  // The callback captures the index, not the entry, since the list may reallocate as it grows. It
  // unsubscribes on the first death, so a later death of the same pooled unit does not reach this
  // entry.
  entry.deathToken = unit.OnDead.Subscribe(
      [this, index](Units::Unit& dying) {
        _spawnedUnits[index].dead = true;
        dying.OnDead.Unsubscribe(_spawnedUnits[index].deathToken);
      },
      Liveness());
  return index;
}

// Has to run before the list is emptied, since the callbacks index into it. Units that no longer
// exist are passed over.
void EnemiesSpawnController::Untrack() {
  for (Spawned& entry : _spawnedUnits)
    if (Units::Unit* unit = entry.unit.Get(); unit != nullptr && !entry.dead)
      unit->OnDead.Unsubscribe(entry.deathToken);
}

bool EnemiesSpawnController::IsDead(std::size_t index) const {
  // A unit that has died once stays dead for this run, even when its pool reuses it.
  const Spawned& entry = _spawnedUnits[index];
  // A destroyed unit counts as dead too; otherwise a boss wave would wait forever for a death that
  // cannot be reported.
  return entry.dead || !entry.unit.IsValid();
}

bool EnemiesSpawnController::AllUnitsDead() const {
  for (std::size_t i = 0; i < _spawnedUnits.size(); ++i)
    if (!IsDead(i)) return false;
  return true;
}

std::vector<Engine::ComponentHandle<Units::Unit>> EnemiesSpawnController::SpawnedUnits() const {
  // Returns copies of the handles, dead units included, so positions match the spawn order and
  // some handles may no longer resolve.
  std::vector<Engine::ComponentHandle<Units::Unit>> units;
  units.reserve(_spawnedUnits.size());
  for (const Spawned& entry : _spawnedUnits) units.push_back(entry.unit);
  return units;
}

// Health is set on the unit itself, while damage goes to the attributes of the device it holds,
// which may arrive later.
void EnemiesSpawnController::ApplyHealthModifier(Units::Unit& unit, const std::string& id, float modifier) {
  unit.ApplyOperationInfo(MultiplyOperation<Equipments::HealthAttribute>(id, modifier));
}

void EnemiesSpawnController::ApplyDamageModifier(Units::Unit& unit, const std::string& id, float modifier) {
  if (ApplyToDevice(unit, id, modifier)) return;
  // Assumes the unit is the last one tracked, so this must be called before the next spawn. The
  // lifetime token lets the wait survive a lost game.
  ApplyDamageModifierLater(_spawnedUnits.size() - 1, _runGeneration, id, modifier, _lifetime.Token()).Forget();
}

// The id is taken by value because the caller's string is a temporary that is gone before the wait
// ends.
Engine::Task<> EnemiesSpawnController::ApplyDamageModifierLater(std::size_t index, std::uint64_t run, std::string id,
                                                                float modifier, Engine::CancellationToken token) {
  // Ends with the unit's life in this run, so a pooled unit's next spawn never gets this multiplier.
  co_await Engine::WaitUntil(
      [this, index, run] {
        // Tested before the index is used, because a new run clears the list and the index could
        // then be out of range.
        if (run != _runGeneration) return true;
        const Units::Unit* unit = _spawnedUnits[index].unit.Get();
        if (IsDead(index) || unit == nullptr) return true;
        const auto device = unit->GetAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>();
        return device && device->Value().IsValid();
      },
      token);
  // The wait also ends on a new run or a death, so both are ruled out again; a unit that is not
  // dead has a handle that resolves, which the next line relies on.
  if (run != _runGeneration || IsDead(index)) co_return;
  ApplyToDevice(*_spawnedUnits[index].unit.Get(), id, modifier);
}

// The result says whether a device was there, not whether the multiplier was applied: a device
// without a controller gives a warning and true, so the caller does not start a wait for it.
bool EnemiesSpawnController::ApplyToDevice(Units::Unit& unit, const std::string& id, float modifier) {
  const auto attribute = unit.GetAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>();
  Combat::Device* device = attribute ? attribute->Value().Get() : nullptr;
  if (device == nullptr) return false;
  if (auto* controller = device->GetGameObject().GetComponent<Status::AttributesController>())
    controller->AddOperationInfo(MultiplyOperation<Equipments::DamageAttribute>(id, modifier));
  else
    Engine::Log::Warning("{}: \"{}\" not applied to the weapon of {}, which has no attributes controller",
                         device->GetGameObject().Name(), id, unit.GetGameObject().Name());
  return true;
}

// The strings are the keys of the authored data, so renaming one cuts the field off from existing
// scenes.
void EnemiesSpawnController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_dropExcludedAmount", _dropExcludedAmount);
  archive.Field("_spawnAreaMin", _spawnAreaMin);
  archive.Field("_spawnAreaMax", _spawnAreaMax);
  archive.Field("_rotation", _rotation);
  archive.Field("_endlessSpawn", _endlessSpawn);
  archive.PairsField("_spawnChance", _spawnChance);
  archive.Field("_spawnInterval", _spawnInterval);
  archive.Field("_moveTargetPositionController", _moveTargetPositionController);
  archive.Field("_dashZoneController", _dashZoneController);
}

}  // namespace Implementations::Spawners
