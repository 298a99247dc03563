#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"

namespace Engine {
class Resolver;
}

namespace Implementations::Conditions {

/// The event-driven predicate that tasks, quests, tutorial anchors and controllers
/// author. A kind watches a source, tests itself when the source changes and raises
/// `OnSatisfied` from its satisfy step. A one-shot condition reports once and then goes
/// inactive; a repeatable one reports at every check that finds it holding.
/// An owner takes the authored instance (scene owners) or a `CopyInstance` (owners with
/// per-use state), injects it with `Inject`, subscribes and calls `Initialize` once.
/// A condition that already holds is satisfied inside `Initialize`.
class Condition : public Engine::Registered<Condition, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.Condition, Game";

  Engine::Event<Condition&> OnSatisfied;  ///< raised with the condition itself
  Engine::Event<> OnChanged;              ///< something the condition shows has changed

  Condition() = default;
  Condition(const Condition&) = delete;
  Condition& operator=(const Condition&) = delete;
  ~Condition() override = default;

  /// The kind's live test.
  virtual bool IsSatisfying() const = 0;
  bool WasSatisfied() const { return _wasSatisfied; }
  bool Initialized() const { return _initialized; }
  bool IsActive() const { return _isActive; }
  bool IsRepeatable() const { return _isRepeatable; }
  /// For authoring in code; content sets "_isRepeatable".
  void SetRepeatable(bool value) { _isRepeatable = value; }

  /// Starts the condition once: activates it unless it was satisfied before (a restored
  /// satisfied condition stays silent) and checks it. Later calls do nothing.
  virtual void Initialize();
  /// Switches the condition's reactions on or off.
  virtual void SetActive(bool value) { _isActive = value; }
  /// A new, uninjected, uninitialised condition of the same class with the flags and the
  /// kind's configured values.
  virtual std::shared_ptr<Condition> CopyInstance() const = 0;
  /// The full class name ("Implementations.Conditions.AndCondition"); value conditions show "current/target".
  virtual std::string ToString() const;

  /// Reads or writes "_isRepeatable", "_wasSatisfied" and "_isActive".
  void Serialize(Engine::JsonArchive& archive) override;

  /// Has the container inject the condition through its run-time class (its `Construct`);
  /// kinds that need no service are left as they are.
  static void Inject(Engine::Resolver& resolver, Condition& condition);

 protected:
  /// The only place that raises `OnSatisfied`; does nothing while inactive.
  virtual void Satisfy();
  /// Satisfies the condition when it is active and holds.
  void CheckSatisfying();
  /// Copies the three saved flags onto `copy`.
  void CopyFlagsTo(Condition& copy) const;
  void MarkInitialized() { _initialized = true; }
  /// Runs inside the satisfy step right before `OnSatisfied` is raised (after a one-shot
  /// condition went inactive); kinds stop listening or raise `OnChanged` there.
  virtual void OnSatisfying() {}

 private:
  bool _isRepeatable = false;
  bool _wasSatisfied = false;
  bool _isActive = false;
  bool _initialized = false;
};

}  // namespace Implementations::Conditions
