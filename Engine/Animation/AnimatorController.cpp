/*
 * Fills an animator controller from JSON or writes it out, with one field list per type serving
 * both directions. The Serialize methods hand their members to the archive and, on a read, some
 * also check the ranges that one object can judge alone. AnimatorController::Serialize then calls
 * Resolve, which needs parameters, clips and layers together: it checks names against each other
 * and turns references by name into indices. A failed check ends the read with an error at the
 * member concerned. The indices are not written, but worked out again on each read.
 */
#include "Engine/Animation/AnimatorController.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <utility>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonPlace.h"

namespace Engine {
namespace {

// Serves reading, writing and, through TypeName, error messages. A new enumerator needs an entry
// here, or it would be written as an empty string and could not be read back.
constexpr std::array<std::pair<AnimatorParameterType, const char*>, 4> kParameterTypeNames{{
    {AnimatorParameterType::Float, "Float"},
    {AnimatorParameterType::Int, "Int"},
    {AnimatorParameterType::Bool, "Bool"},
    {AnimatorParameterType::Trigger, "Trigger"},
}};

constexpr std::array<std::pair<AnimatorConditionMode, const char*>, 6> kConditionModeNames{{
    {AnimatorConditionMode::If, "If"},
    {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"},
    {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},
    {AnimatorConditionMode::NotEqual, "NotEqual"},
}};

// Enums are authored by name; an unknown name fails the read with the names allowed.
template <class E, std::size_t N>
void NamedEnumField(JsonArchive& archive, std::string_view member, E& value,
                    const std::array<std::pair<E, const char*>, N>& names) {
  // Stays empty when the value has no entry in the table.
  std::string text;
  for (const auto& [item, name] : names)
    if (item == value) text = name;
  archive.Field(member, text);
  // An absent member leaves the value as it was, so a freshly built parameter without "_type"
  // stays Float.
  if (!archive.IsReading() || !archive.Has(member)) return;
  std::string allowed;
  for (const auto& [item, name] : names) {
    // The match is exact and case-sensitive: "float" does not select "Float".
    if (text == name) {
      value = item;
      return;
    }
    allowed += (allowed.empty() ? "" : ", ") + std::string(name);
  }
  FailAtMember(archive, member, "expected one of " + allowed + ", found \"" + text + "\"");
}

// Gives the authored spelling, so that the message in Resolve matches what stands in the JSON.
const char* TypeName(AnimatorParameterType type) {
  for (const auto& [item, name] : kParameterTypeNames)
    if (item == type) return name;
  return "?";
}

// Decides which tests make sense for a parameter. Resolve rejects other pairs, so ConditionsHold
// can pick the stored value without checking the pair again.
bool ModeFitsType(AnimatorConditionMode mode, AnimatorParameterType type) {
  using Mode = AnimatorConditionMode;
  switch (type) {
    case AnimatorParameterType::Trigger:
      return mode == Mode::If;
    case AnimatorParameterType::Bool:
      return mode == Mode::If || mode == Mode::IfNot;
    case AnimatorParameterType::Float:
      // Equality is left out because ConditionsHold compares the integer value for Equals and
      // NotEqual, which is not where a float parameter keeps its number.
      return mode == Mode::Greater || mode == Mode::Less;
    case AnimatorParameterType::Int:
      // Written as an exclusion, so a mode added to the enum would be accepted for Int until it is
      // ruled out here.
      return mode != Mode::If && mode != Mode::IfNot;
  }
  return false;
}

// The same rules as ModeFitsType in words, for the error message; the two must change together.
const char* ModesOf(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger:
      return "If";
    case AnimatorParameterType::Bool:
      return "If or IfNot";
    case AnimatorParameterType::Float:
      return "Greater or Less";
    case AnimatorParameterType::Int:
      return "Greater, Less, Equals or NotEqual";
  }
  return "";
}

}  // namespace

void AnimatorParameterDefinition::Serialize(JsonArchive& archive) {
  archive.Field("_name", name);
  NamedEnumField(archive, "_type", type, kParameterTypeNames);
  archive.Field("_defaultFloat", defaultFloat);
  archive.Field("_defaultInt", defaultInt);
  archive.Field("_defaultBool", defaultBool);
}

// The threshold is a float for Int parameters too; ConditionsHold rounds it when testing equality.
// The parameter's name is checked later, in Resolve.
void AnimatorCondition::Serialize(JsonArchive& archive) {
  archive.Field("_parameter", parameter);
  NamedEnumField(archive, "_mode", mode, kConditionModeNames);
  archive.Field("_threshold", threshold);
}

void AnimatorTransition::Serialize(JsonArchive& archive) {
  archive.Field("_from", from);
  archive.Field("_to", to);
  archive.Field("_conditions", conditions);
  archive.Field("_hasExitTime", hasExitTime);
  archive.Field("_exitTime", exitTime);
  archive.Field("_duration", duration);
  archive.Field("_hasFixedDuration", hasFixedDuration);
  archive.Field("_offset", offset);
  if (!archive.IsReading()) return;
  // The negated comparison also rejects NaN, for which every ordering test is false. Values above
  // 1 are allowed: 2.5 on a looping clip means halfway through its third pass.
  if (!(exitTime >= 0.0f)) FailAtMember(archive, "_exitTime", "expected a normalised time of 0 or more");
  if (!(duration >= 0.0f)) FailAtMember(archive, "_duration", "expected a duration of 0 or more");
  if (!(offset >= 0.0f && offset <= 1.0f)) FailAtMember(archive, "_offset", "expected a normalised time within [0, 1]");
}

void AnimatorStateDefinition::Serialize(JsonArchive& archive) {
  archive.Field("_name", name);
  archive.Field("_clip", clip);
  archive.Field("_speed", speed);
  if (!archive.IsReading()) return;
  // A nameless state could not be referred to, since an empty "_from" means any state and an empty
  // "_defaultState" means the first.
  if (name.empty()) FailAtMember(archive, "_name", "expected the state's name");
  // Speed 0 is valid and freezes the state; AnimatorStateMachine::LengthSeconds avoids dividing by
  // it.
  if (!(speed >= 0.0f)) FailAtMember(archive, "_speed", "expected a speed of 0 or more");
}

void AnimatorLayerDefinition::Serialize(JsonArchive& archive) {
  archive.Field("_name", name);
  archive.Field("_defaultWeight", defaultWeight);
  archive.Field("_defaultState", defaultState);
  archive.Field("_states", states);
  archive.Field("_transitions", transitions);
  if (!archive.IsReading()) return;
  // Checked for the first layer as well, although Rebind gives that one a weight of 1 whatever is
  // authored.
  if (!(defaultWeight >= 0.0f && defaultWeight <= 1.0f))
    FailAtMember(archive, "_defaultWeight", "expected a weight within [0, 1]");
}

// Linear search for the first exact match. Resolve rejects duplicate names, so after a successful
// read there is at most one match.
int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (std::size_t i = 0; i < _layers.size(); ++i)
    if (_layers[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
  const auto& states = _layers[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer refers into _clips, so it lasts only as long as the controller and that vector's
// elements.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  for (const AnimationClip& clip : _clips)
    if (clip.Name() == name) return &clip;
  return nullptr;
}

void AnimatorController::Serialize(JsonArchive& archive) {
  archive.Field("_name", _name);
  archive.Field("_parameters", _parameters);
  archive.Field("_clips", _clips);
  archive.Field("_layers", _layers);
  // Must follow the four fields, because layers refer to clips and parameters by name.
  if (archive.IsReading()) Resolve(archive);
}

void AnimatorController::Resolve(const JsonArchive& archive) {
  const JsonPlace root = JsonPlace::Current(archive);
  // The code below counts on a failure not returning: a missing parameter's index of -1, for
  // instance, is used as a subscript right after its check.
  auto fail = [&](const std::string& path, const std::string& expectation) { FailAt(archive, path, expectation); };

  // Holds views of the names instead of copies, so the vectors must not change while this runs. An
  // insert that adds nothing reveals a duplicate.
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < _parameters.size(); ++i) {
    const std::string& name = _parameters[i].name;
    if (name.empty() || !seen.insert(name).second)
      fail(root.Element("_parameters", i).path + "._name", "expected a unique parameter name, found \"" + name + "\"");
  }
  seen.clear();
  for (std::size_t i = 0; i < _clips.size(); ++i)
    if (!seen.insert(_clips[i].Name()).second)
      fail(root.Element("_clips", i).path + "._name",
           "expected a unique clip name, found \"" + _clips[i].Name() + "\"");

  if (_layers.empty()) fail(root.Member("_layers").path, "expected at least one layer");
  seen.clear();
  for (std::size_t l = 0; l < _layers.size(); ++l) {
    AnimatorLayerDefinition& layer = _layers[l];
    const JsonPlace layerAt = root.Element("_layers", l);
    if (!seen.insert(layer.name).second)
      fail(layerAt.path + "._name", "expected a unique layer name, found \"" + layer.name + "\"");
    // Guarantees that index 0 exists, which the default state falls back to below.
    if (layer.states.empty()) fail(layerAt.path + "._states", "expected at least one state");

    std::set<std::string_view> stateNames;
    for (std::size_t s = 0; s < layer.states.size(); ++s) {
      AnimatorStateDefinition& state = layer.states[s];
      const std::string statePath = layerAt.Element("_states", s).path;
      if (!stateNames.insert(state.name).second)
        fail(statePath + "._name", "expected a unique state name in the layer, found \"" + state.name + "\"");
      // Clears an index left by an earlier read. A state without a clip keeps -1, which ClipOf
      // turns into null.
      state.clipIndex = -1;
      if (state.clip.empty()) continue;
      for (std::size_t c = 0; c < _clips.size(); ++c)
        if (_clips[c].Name() == state.clip) state.clipIndex = static_cast<int>(c);
      if (state.clipIndex < 0)
        fail(statePath + "._clip", "expected the name of a clip of the controller, found \"" + state.clip + "\"");
    }

    const int layerIndex = static_cast<int>(l);
    // With states "Idle" and "Run", an empty default gives 0, "Run" gives 1 and "Walk" gives -1,
    // which fails.
    layer.defaultStateIndex = layer.defaultState.empty() ? 0 : FindState(layerIndex, layer.defaultState);
    if (layer.defaultStateIndex < 0)
      fail(layerAt.path + "._defaultState", "expected a state of the layer, found \"" + layer.defaultState + "\"");

    for (std::size_t t = 0; t < layer.transitions.size(); ++t) {
      AnimatorTransition& transition = layer.transitions[t];
      const JsonPlace transitionAt = layerAt.Element("_transitions", t);
      // Here -1 can mean either any state or an unknown name, so the check below looks at the text
      // as well.
      transition.fromState = transition.from.empty() ? -1 : FindState(layerIndex, transition.from);
      if (!transition.from.empty() && transition.fromState < 0)
        fail(transitionAt.path + "._from",
             "expected a state of the layer (or nothing for any state), found \"" + transition.from + "\"");
      // Unlike the source, the target must be named: an empty name matches no state, because
      // states with empty names were refused.
      transition.toState = FindState(layerIndex, transition.to);
      if (transition.toState < 0)
        fail(transitionAt.path + "._to", "expected a state of the layer, found \"" + transition.to + "\"");
      // With neither, nothing would hold the transition back and it would be taken as soon as it
      // was tried.
      if (transition.conditions.empty() && !transition.hasExitTime)
        fail(transitionAt.path + "._conditions", "expected a condition or an exit time");
      for (std::size_t c = 0; c < transition.conditions.size(); ++c) {
        AnimatorCondition& condition = transition.conditions[c];
        const std::string conditionPath = transitionAt.Element("_conditions", c).path;
        condition.parameterIndex = FindParameter(condition.parameter);
        if (condition.parameterIndex < 0)
          fail(conditionPath + "._parameter",
               "expected a parameter of the controller, found \"" + condition.parameter + "\"");
        const AnimatorParameterType type = _parameters[static_cast<std::size_t>(condition.parameterIndex)].type;
        // Equals on a Float parameter "Speed" fails with: expected Greater or Less for the Float
        // parameter "Speed".
        if (!ModeFitsType(condition.mode, type))
          fail(conditionPath + "._mode", fmt::format("expected {} for the {} parameter \"{}\"", ModesOf(type),
                                                     TypeName(type), condition.parameter));
      }
    }
  }
}

}  // namespace Engine
