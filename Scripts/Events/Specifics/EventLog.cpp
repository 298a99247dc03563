/*
 * Writes fired events as lines of text. The constructor fills a map from event type to a name and
 * a field writer; when an event is reported, its type is looked up there and the untyped record
 * goes to the matching writer, which casts it back. A type without an entry falls back to its
 * demangled class name. Entries added later through the header's template land in the same map.
 */
#include "Events/Specifics/EventLog.h"

#include <cxxabi.h>

#include <cstdlib>

#include "Engine/Time/Time.h"
#include "Events/Specifics/GameEvents.h"

namespace Implementations::Events {
namespace {

std::string ClassName(std::type_index type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, or null on failure, so the text is copied into name
  // before the free; freeing null does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Namespaces are cut off: Implementations::Events::GameWonEvent becomes GameWonEvent, and a name
  // without a scope stays whole.
  const std::size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

// A referenced scene object is written as set or none, never by its address, which
// differs from run to run.
void WriteObject(std::ostream& out, const char* field, const Fundamentals::AttributableSceneObject* object) {
  out << ' ' << field << '=' << (object ? "set" : "none");
}

}  // namespace

EventLog::EventLog(std::ostream& out) : _out(&out) {
  // The generic parameter lets one empty lambda serve the records without fields, whatever their
  // type; such events are written by name alone.
  const auto none = [](std::ostream&, const auto&) {};
  Describe<BossComingEvent>("BossComingEvent", none);
  Describe<BossHealthChangedEvent>("BossHealthChangedEvent", [](std::ostream& out, const BossHealthChangedEvent& e) {
    out << " MaxHealth=" << e.MaxHealth << " CurrentHealth=" << e.CurrentHealth;
  });
  Describe<BossInAttackZoneEvent>("BossInAttackZoneEvent", none);
  Describe<BossKilledEvent>("BossKilledEvent", none);
  Describe<DamageDealtEvent>("DamageDealtEvent", [](std::ostream& out, const DamageDealtEvent& e) {
    out << " Source=\"" << e.Source << "\" Damage=" << e.Damage;
  });
  Describe<ExplosionEvent>("ExplosionEvent", [](std::ostream& out, const ExplosionEvent& e) {
    out << " Source=\"" << e.Source << "\" Hits=" << e.Hits << " Damage=" << e.Damage;
  });
  Describe<GameLostEvent>("GameLostEvent", none);
  Describe<GameWonEvent>("GameWonEvent", none);
  Describe<GameplayLevelUp>("GameplayLevelUp",
                            [](std::ostream& out, const GameplayLevelUp& e) { out << " Level=" << e.Level; });
  Describe<MergeCardEvent>("MergeCardEvent",
                           [](std::ostream& out, const MergeCardEvent& e) { out << " MergeLevel=" << e.MergeLevel; });
  Describe<MeleeStrikeEvent>("MeleeStrikeEvent", [](std::ostream& out, const MeleeStrikeEvent& e) {
    out << " Attacker=\"" << e.Attacker << "\" Target=\"" << e.Target << '"';
  });
  Describe<OnLevelUpScreenClosed>("OnLevelUpScreenClosed", none);
  Describe<ShotFiredEvent>("ShotFiredEvent", [](std::ostream& out, const ShotFiredEvent& e) {
    out << " Shooter=\"" << e.Shooter << "\" Weapon=\"" << e.Weapon << "\" Target=\"" << e.Target << '"';
  });
  Describe<SkillAppliedEvent>("SkillAppliedEvent", [](std::ostream& out, const SkillAppliedEvent& e) {
    out << " Skill=\"" << e.Skill << "\" Level=" << e.Level << " Unit=\"" << e.Unit << "\" Damage=" << e.Damage;
  });
  Describe<StatusAppliedEvent>("StatusAppliedEvent", [](std::ostream& out, const StatusAppliedEvent& e) {
    out << " Status=\"" << e.Status << "\" Target=\"" << e.Target << "\" Source=\"" << e.Source << '"';
  });
  Describe<SupportCardUpgradeClosedEvent>("SupportCardUpgradeClosedEvent", none);
  Describe<TakeCaseEvent>("TakeCaseEvent", none);
  Describe<TutorialObjectHighlightReset>("TutorialObjectHighlightReset",
                                         [](std::ostream& out, const TutorialObjectHighlightReset& e) {
                                           WriteObject(out, "Attributable", e.Attributable);
                                         });
  Describe<TutorialObjectHighlighted>(
      "TutorialObjectHighlighted",
      [](std::ostream& out, const TutorialObjectHighlighted& e) { WriteObject(out, "Attributable", e.Attributable); });
}

// The pointer must refer to a live record of exactly the class that type names, since the
// describer casts it without a check. The log does not store the pointer.
void EventLog::OnEventFired(std::type_index type, const void* event) {
  *_out << Engine::Time::FrameCount() << ' ';
  const auto found = _describers.find(type);
  if (found == _describers.end()) {
    *_out << ClassName(type);
  } else {
    *_out << found->second.name;
    found->second.fields(*_out, event);
  }
  *_out << '\n';
  // Described and undescribed events count alike.
  ++_lines;
}

}  // namespace Implementations::Events
