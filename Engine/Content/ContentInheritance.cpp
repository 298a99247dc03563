/*
 * Loads JSON content and folds a file's differences into the base file it names. `ApplyChain`
 * recurses to the furthest base first, then lays each file over the result on the way back, so the
 * nearest file wins. `Merger` handles objects and their lists by matching entries on a key, while
 * `DeepMerge` handles the inside of a matched component member by member. Documents are passed by
 * value and changed in place, and errors carry the overriding file and the path of the override in
 * it.
 */
#include "Engine/Content/ContentInheritance.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "Engine/Content/ContentError.h"
#include "Engine/Serialization/JsonError.h"

namespace Engine {
namespace {

constexpr const char* kBase = "$base";
constexpr const char* kAdd = "$add";
constexpr const char* kRemove = "$remove";
constexpr const char* kAfter = "$after";
constexpr const char* kPrefabType = "Engine.Prefab, Engine";
constexpr const char* kSceneType = "Engine.SceneAsset, Engine";

// Returns false and leaves `text` as it was when the file cannot be opened. Binary mode hands the
// bytes to the parser without newline translation.
bool ReadText(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// A marker counts only when it is the boolean true; false, a string or a number is the same as no
// marker.
bool Flag(const Json& node, const char* name) {
  return node.is_object() && node.contains(name) && node[name].is_boolean() && node[name].get<bool>();
}

// The markers steer the merge only, so they are taken off before a node enters the result.
void StripFlags(Json& node) {
  node.erase(kAdd);
  node.erase(kRemove);
  node.erase(kAfter);
}

/// Rewrites every {"$ref": path} that starts at `from` to start at `to`.
void RenameReferences(Json& node, const std::string& from, const std::string& to) {
  if (node.is_object()) {
    if (node.contains("$ref") && node["$ref"].is_string()) {
      const std::string path = node["$ref"].get<std::string>();
      // The "/" keeps longer names apart: renaming "Enemy" to "Boss" turns "Enemy/Gun" into
      // "Boss/Gun" but leaves "EnemyB/Gun" alone.
      if (path == from)
        node["$ref"] = to;
      else if (path.starts_with(from + "/"))
        node["$ref"] = to + path.substr(from.size());
    }
    for (auto& [key, value] : node.items()) RenameReferences(value, from, to);
  } else if (node.is_array()) {
    for (Json& value : node) RenameReferences(value, from, to);
  }
}

// Lays `over` on `base` in place. Over {"speed": 2, "tint": {"r": 1, "g": 1}}, the override
// {"tint": {"g": 0}} gives {"speed": 2, "tint": {"r": 1, "g": 0}}. Types count as different only
// when both sides state "$type" and the names differ, so an override may leave it out. A null
// override is not an object and therefore replaces the base's value with null.
void DeepMerge(Json& base, const Json& over) {
  const bool sameKind = base.is_object() && over.is_object() && !over.contains(kValuesMember) &&
                        (!over.contains(kTypeMember) || !base.contains(kTypeMember) || over[kTypeMember] == base[kTypeMember]);
  if (!sameKind) {
    base = over;
    return;
  }
  for (const auto& [key, value] : over.items()) {
    if (base.contains(key))
      DeepMerge(base[key], value);
    else
      base[key] = value;
  }
}

class Merger {
 public:
  explicit Merger(std::string file) : _file(std::move(file)) {}

  // Merges one object node into its base node. Only "components" and "children" are matched entry
  // by entry; another member, such as "position", replaces the base's value whole. `isRoot` lets
  // "name" through, which is how a prefab's root gets renamed.
  void MergeObject(Json& base, const Json& over, const std::string& path, bool isRoot) {
    if (!over.is_object()) Fail(path, std::string("expected an object node, found ") + over.type_name());
    for (const auto& [key, value] : over.items()) {
      if (key == kAdd || key == kRemove || key == kAfter) continue;
      if (key == "name" && !isRoot) continue;  // it matched by name
      if ((key == "components" || key == "children") && !base.contains(key))
        base[key] = value;  // a list the base lacks is taken as written
      else if (key == "components")
        MergeList(base[key], value, path + ".components", /*components=*/true);
      else if (key == "children")
        MergeList(base[key], value, path + ".children", /*components=*/false);
      else
        base[key] = value;
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& path, const std::string& expectation) const {
    throw JsonError(_file, path, expectation);
  }

  /// The entries of a sequence member ({"$values": [...]} or a bare array), made when absent.
  static Json& Entries(Json& member) {
    // A null member becomes an empty list, so it can take "$add" entries. The returned reference
    // points into `member`, so writing to it changes the base document.
    if (member.is_null()) member = Json::array();
    if (member.is_object() && member.contains(kValuesMember)) return member[kValuesMember];
    return member;
  }

  // The key an entry is matched by: its "$type" for components, its "name" for objects. An empty
  // result means the entry has no usable key.
  static std::string KeyOf(const Json& node, bool components) {
    const char* member = components ? kTypeMember : "name";
    return node.is_object() && node.contains(member) && node[member].is_string() ? node[member].get<std::string>() : "";
  }

  // Works in two passes: the first matches overrides against the untouched order of the base and
  // only marks removals, the second builds the new list and places the additions. Removing at once
  // would shift the count of equal keys. With two objects "Gun" in the base, an override {"name":
  // "Gun", "$remove": true} followed by {"name": "Gun", "layer": 3} drops the first and changes
  // the second.
  void MergeList(Json& baseMember, const Json& overMember, const std::string& path, bool components) {
    Json& base = Entries(baseMember);
    if (!base.is_array()) Fail(path, "expected the base's sequence here to be a list");
    const Json* overList = &overMember;
    std::string prefix;
    if (overMember.is_object() && overMember.contains(kValuesMember)) {
      overList = &overMember[kValuesMember];
      prefix = std::string(".") + kValuesMember;
    }
    if (!overList->is_array()) Fail(path, std::string("expected a sequence, found ") + overMember.type_name());

    const char* what = components ? "a component of type" : "an object named";
    std::vector<bool> removed(base.size(), false);
    std::map<std::string, std::size_t> seen;  // overrides of each key so far
    std::vector<std::pair<std::string, Json>> added;
    for (std::size_t i = 0; i < overList->size(); ++i) {
      const Json& entry = (*overList)[i];
      const std::string at = path + prefix + "[" + std::to_string(i) + "]";
      const std::string key = KeyOf(entry, components);
      if (key.empty())
        Fail(at, components ? "expected a component with \"$type\"" : "expected an object with a \"name\"");
      // Tested before the count in `seen` is raised, so an added entry does not use up a match,
      // and "$add" wins over "$remove" when both are set.
      if (Flag(entry, kAdd)) {
        Json node = entry;
        std::string after;
        if (node.contains(kAfter)) {
          if (!node[kAfter].is_string()) Fail(at + "." + kAfter, "expected the name or type of an entry to follow");
          after = node[kAfter].get<std::string>();
        }
        StripFlags(node);
        added.emplace_back(after, std::move(node));
        continue;
      }
      const std::size_t wanted = seen[key]++;
      // `base.size()` stands for "no match" until the search finds one.
      std::size_t match = base.size();
      // `count` goes up only on entries with the same key. For the second override of "Gun",
      // `wanted` is 1: the first "Gun" compares 0 with 1 and is passed over, the next compares 1
      // with 1 and is taken.
      for (std::size_t j = 0, count = 0; j < base.size(); ++j)
        if (KeyOf(base[j], components) == key && count++ == wanted) {
          match = j;
          break;
        }
      if (match == base.size())
        Fail(at, "expected the base to have " + std::string(what) + " \"" + key + "\"" +
                     (wanted > 0 ? " (" + std::to_string(wanted + 1) + " of them)" : std::string()) +
                     " to override, found none; mark a new entry \"$add\": true");
      if (Flag(entry, kRemove)) {
        removed[match] = true;
      } else if (components) {
        Json over = entry;
        StripFlags(over);
        DeepMerge(base[match], over);
      } else {
        // The flags need no stripping here, because `MergeObject` skips them.
        MergeObject(base[match], entry, at, false);
      }
    }
    Json merged = Json::array();
    for (std::size_t j = 0; j < base.size(); ++j)
      if (!removed[j]) merged.push_back(std::move(base[j]));
    // Additions are placed in file order into the list as it stands, so "$after" may name an entry
    // added earlier but not a removed one. With several entries of that key the first is used.
    // Adding X and then Y after A to [A, B] gives [A, Y, X, B]. An empty "$after" means the end of
    // the list.
    for (std::size_t k = 0; k < added.size(); ++k) {
      auto& [after, node] = added[k];
      if (after.empty()) {
        merged.push_back(std::move(node));
        continue;
      }
      auto place = std::find_if(merged.begin(), merged.end(), [&](const Json& e) { return KeyOf(e, components) == after; });
      if (place == merged.end())
        Fail(path + "." + kAfter, "expected \"$after\" to name an entry of the list, found \"" + after + "\"");
      merged.insert(place + 1, std::move(node));
    }
    base = std::move(merged);
  }

  std::string _file;
};

// Returns `document` merged over its base, with no "$base" left in the result. `chain` holds the
// files being resolved, from the first one down.
Json ApplyChain(Json document, const std::string& root, const std::string& file, std::vector<std::string>& chain) {
  if (!document.is_object() || !document.contains(kBase)) return document;
  const Json& baseName = document[kBase];
  if (!baseName.is_string() || baseName.get<std::string>().empty())
    throw JsonError(file, "$.$base", "expected the path of a base file under the content root");
  const std::string type = document.contains(kTypeMember) && document[kTypeMember].is_string()
                               ? document[kTypeMember].get<std::string>()
                               : std::string();
  if (type != kPrefabType && type != kSceneType)
    throw JsonError(file, "$.$base", "expected a base only in a prefab or a scene");
  const std::string baseFile = baseName.get<std::string>();
  // A base stays inside the content folder: no absolute path, no step up out of it.
  const std::filesystem::path basePath(baseFile);
  if (basePath.is_absolute() || basePath.has_root_name() ||
      std::any_of(basePath.begin(), basePath.end(), [](const std::filesystem::path& part) { return part == ".."; }))
    throw JsonError(file, "$.$base", "expected a path inside the content folder, found \"" + baseFile + "\"");
  // The file goes in before the search, so one that names itself is caught too. When A names B and
  // B names A, the chain is [A, B] and the message shows "A -> B -> A".
  chain.push_back(file);
  if (std::find(chain.begin(), chain.end(), baseFile) != chain.end()) {
    std::string loop;
    for (const std::string& link : chain) loop += link + " -> ";
    throw JsonError(file, "$.$base", "expected no loop of bases, found " + loop + baseFile);
  }
  std::string text;
  if (!ReadText(std::filesystem::path(root) / baseFile, text))
    throw JsonError(file, "$.$base", "expected a base file, found none at '" + baseFile + "' under '" + root + "'");
  // The base arrives with its own bases applied, so the merge below sees a complete document. The
  // type check follows, which makes every file along the chain share one "$type".
  Json base = ApplyChain(ParseJson(text, baseFile), root, baseFile, chain);
  chain.pop_back();
  if (!base.is_object() || !base.contains(kTypeMember) || base[kTypeMember] != type)
    throw JsonError(file, "$.$base", "expected the base '" + baseFile + "' to be a " + type + " too");

  Merger merger(file);
  for (const auto& [key, value] : document.items()) {
    if (key == kBase || key == kTypeMember) continue;
    if (key == "root" && type == kPrefabType && base.contains("root")) {
      // References are renamed before the merge, so only those from the base change; references in
      // the override stay as written and should use the new name.
      Json& baseRoot = base["root"];
      const std::string oldName = baseRoot.value("name", "");
      if (value.is_object() && value.contains("name") && value["name"].is_string() && value["name"] != oldName &&
          !oldName.empty())
        RenameReferences(baseRoot, oldName, value["name"].get<std::string>());
      merger.MergeObject(baseRoot, value, "$.root", true);
    } else if (key == "objects" && type == kSceneType && base.contains("objects")) {
      Json wrapper = Json::object();
      wrapper["children"] = std::move(base["objects"]);
      Json over = Json::object();
      over["children"] = value;
      // Scene roots merge like the children of one object; the paths read "$.objects".
      try {
        merger.MergeObject(wrapper, over, "$", false);
      } catch (const JsonError& error) {
        std::string path = error.Path();
        // "$.children" is 10 characters long, so "$.children[2].components[0]" is reported as
        // "$.objects[2].components[0]".
        if (path.starts_with("$.children")) path = "$.objects" + path.substr(10);
        throw JsonError(file, path, error.Expectation());
      }
      base["objects"] = std::move(wrapper["children"]);
    } else {
      base[key] = value;
    }
  }
  return base;
}

}  // namespace

Json ContentInheritance::Apply(Json document, const std::string& contentRoot, const std::string& file) {
  std::vector<std::string> chain;
  return ApplyChain(std::move(document), contentRoot, file, chain);
}

Json ContentInheritance::Read(const std::string& contentRoot, const std::string& file) {
  std::string text;
  if (!ReadText(std::filesystem::path(contentRoot) / file, text))
    throw ContentError("cannot read '" + file + "' under '" + contentRoot + "'");
  return Apply(ParseJson(text, file), contentRoot, file);
}

}  // namespace Engine
