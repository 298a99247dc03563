/*
 * Turns object references into paths when a tree is copied and turns paths back into objects when
 * content is read. Readers add each root and defer references with `AddFixup`; `ResolveFixups`
 * must run after the tree is complete, since a reference may point at an object read later.
 * `PathOf` and `FindByPath` share the segment form "Name" or "Name[k]".
 */
#include "Engine/Content/Detail/ContentContext.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine::Detail {
namespace {

// A segment is "Name" (the first child of that name) or "Name[k]" (the k-th, from 0).
std::pair<std::string_view, std::size_t> SplitSegment(std::string_view segment) {
  // "A[0]" is the shortest indexed form, hence more than three characters. "Gun[2]" splits into
  // "Gun" and 2, while "Gun[]" and "Gun[x]" are taken whole as names with index 0.
  if (segment.size() > 3 && segment.back() == ']') {
    const auto open = segment.rfind('[');
    if (open != std::string_view::npos) {
      std::size_t index = 0;
      bool digits = open + 1 < segment.size() - 1;
      for (std::size_t i = open + 1; i + 1 < segment.size(); ++i) {
        if (segment[i] < '0' || segment[i] > '9')
          digits = false;
        else
          index = index * 10 + static_cast<std::size_t>(segment[i] - '0');
      }
      if (digits) return {segment.substr(0, open), index};
    }
  }
  return {segment, 0};
}

// Destroyed candidates are passed over without being counted. For "Gun[2]" two objects named "Gun"
// are skipped and the third is returned, or null when there are fewer.
template <class Range>
GameObject* Pick(const Range& candidates, std::string_view segment) {
  auto [name, index] = SplitSegment(segment);
  for (GameObject* candidate : candidates) {
    if (candidate->IsDestroyed() || candidate->Name() != name) continue;
    if (index == 0) return candidate;
    --index;
  }
  return nullptr;
}

std::string Segment(const GameObject& object, const std::vector<const GameObject*>& siblings) {
  std::size_t sameName = 0;
  for (const GameObject* sibling : siblings) {
    if (sibling == &object) break;
    if (sibling->Name() == object.Name()) ++sameName;
  }
  std::string segment = object.Name();
  if (sameName == 0) return segment;
  segment += '[';
  segment += std::to_string(sameName);
  segment += ']';
  return segment;
}

}  // namespace

ContentContext::ContentContext(SceneManager& scenes, AssetCatalogue* catalogue, std::string file)
    : _scenes(&scenes), _catalogue(catalogue), _file(std::move(file)) {}

ContentContext* ContentContext::Of(const JsonArchive& archive) {
  auto* context = static_cast<ContentContext*>(archive.UserContext());
  // The archive's user context carries no type of its own, so the magic value decides whether it
  // is a content context.
  return context != nullptr && context->_magic == kMagic ? context : nullptr;
}

void ContentContext::AddFixup(std::string jsonPath, std::string path, std::string expectation,
                              std::function<bool(GameObject&)> assign) {
  _fixups.push_back(Fixup{std::move(jsonPath), std::move(path), std::move(expectation), std::move(assign)});
}

void ContentContext::ResolveFixups() {
  // The list is taken out first, so it is empty even if a reference fails, and a reference
  // deferred by `assign` waits for the next call.
  std::vector<Fixup> fixups = std::move(_fixups);
  _fixups.clear();
  for (Fixup& fixup : fixups) {
    GameObject* target = FindByPath(fixup.path);
    if (target == nullptr || !fixup.assign(*target))
      throw JsonError(_file, fixup.jsonPath, fixup.expectation + ", found \"" + fixup.path + "\"");
  }
}

std::string ContentContext::PathOf(const GameObject& object) const {
  if (_writeRoot == nullptr) return {};
  std::vector<const GameObject*> chain;
  for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
    chain.push_back(node);
    if (node == _writeRoot) break;
  }
  if (chain.back() != _writeRoot) return {};
  std::string path = _writeRoot->Name();
  // `chain` runs from the object up to the write root, so it is walked backwards from just below
  // the root. For [Barrel, Gun, Enemy] the index goes 1, 0 and the path becomes
  // "Enemy/Gun/Barrel"; for the root itself the loop does not run.
  for (std::size_t i = chain.size() - 1; i-- > 0;) {
    const GameObject& parent = *chain[i + 1];
    std::vector<const GameObject*> siblings;
    for (std::size_t c = 0; c < parent.ChildCount(); ++c) siblings.push_back(&parent.Child(c));
    path += '/';
    path += Segment(*chain[i], siblings);
  }
  return path;
}

GameObject* ContentContext::FindByPath(std::string_view path) const {
  auto slash = path.find('/');
  // The first segment is looked up among the roots, each later one among the children of the
  // object before it. "Enemy/Gun[1]" picks the root "Enemy", then its second child named "Gun".
  GameObject* node = Pick(_roots, path.substr(0, slash));
  while (node != nullptr && slash != std::string_view::npos) {
    path = path.substr(slash + 1);
    slash = path.find('/');
    std::vector<GameObject*> children;
    for (std::size_t c = 0; c < node->ChildCount(); ++c) children.push_back(&node->Child(c));
    node = Pick(children, path.substr(0, slash));
  }
  return node;
}

}  // namespace Engine::Detail
