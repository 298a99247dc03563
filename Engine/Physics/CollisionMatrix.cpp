/*
 * Stores the collision rules as one 32-bit row per layer, where bit b of row a says whether a and
 * b collide. Changes set or clear both mirrored bits, which keeps the table symmetric. The
 * authored form refers to layers by name, so writing needs names on both layers of a non-colliding
 * pair, and reading must settle the names before it resolves the pairs.
 */
#include "Engine/Physics/CollisionMatrix.h"

#include <cassert>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {
namespace {

// One authored pair of layers that do not collide.
struct LayerPair {
  std::string _a;
  std::string _b;
  void Serialize(JsonArchive& archive) {
    archive.Field("_a", _a);
    archive.Field("_b", _b);
  }
};

}  // namespace

CollisionMatrix::CollisionMatrix() {
  _names[0] = "Default";
  _rows.fill(kAllLayers);
}

std::size_t CollisionMatrix::Index(int layer) {
  assert(layer >= 0 && layer < kLayerCount && "layers are 0 to 31");
  return static_cast<std::size_t>(layer);
}

const std::string& CollisionMatrix::LayerName(int layer) const { return _names[Index(layer)]; }

void CollisionMatrix::SetLayerName(int layer, std::string name) { _names[Index(layer)] = std::move(name); }

int CollisionMatrix::LayerFromName(std::string_view name) const {
  // An empty name would otherwise match the first unnamed layer.
  if (name.empty()) return -1;
  for (int layer = 0; layer < kLayerCount; ++layer)
    if (_names[static_cast<std::size_t>(layer)] == name) return layer;
  return -1;
}

LayerMask CollisionMatrix::MaskFromNames(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view name : names) {
    const int layer = LayerFromName(name);
    if (layer < 0) {
      Log::Warning("Collision matrix: no layer is named '{}'; it adds nothing to the mask", name);
      continue;
    }
    mask |= 1u << layer;
  }
  return mask;
}

// With a = 1, b = 3 and collides false, bit 3 of row 1 and bit 1 of row 3 are cleared. With a == b
// both lines touch the same bit.
void CollisionMatrix::SetCollides(int a, int b, bool collides) {
  const std::size_t ia = Index(a), ib = Index(b);
  if (collides) {
    _rows[ia] |= 1u << ib;
    _rows[ib] |= 1u << ia;
  } else {
    _rows[ia] &= ~(1u << ib);
    _rows[ib] &= ~(1u << ia);
  }
}

void CollisionMatrix::Serialize(JsonArchive& archive) {
  std::vector<std::string> names;
  std::vector<LayerPair> ignored;
  if (archive.IsWriting()) {
    // Names are written up to the last one in use: with only layers 0 and 3 named, count is 4 and
    // layers 1 and 2 go out as empty strings, which keeps layer 3 at its index.
    std::size_t count = 0;
    for (std::size_t i = 0; i < _names.size(); ++i)
      if (!_names[i].empty()) count = i + 1;
    names.assign(_names.begin(), _names.begin() + static_cast<std::ptrdiff_t>(count));
    // Starting b at a lists a symmetric pair once and still covers a layer that does not collide
    // with itself.
    for (int a = 0; a < kLayerCount; ++a)
      for (int b = a; b < kLayerCount; ++b)
        if (!Collides(a, b)) {
          if (LayerName(a).empty() || LayerName(b).empty())
            archive.Fail(
                fmt::format("both layers of a non-colliding pair named before writing, found layers {} and {}", a, b));
          ignored.push_back({LayerName(a), LayerName(b)});
        }
    archive.Field("_layers", names);
    archive.Field("_ignoredPairs", ignored);
    return;
  }

  // Reading fills a fresh matrix that replaces this one at the end, so earlier names and ignored
  // pairs do not linger.
  CollisionMatrix read;
  if (archive.Has("_layers")) {
    archive.Field("_layers", names);
    if (names.size() > static_cast<std::size_t>(kLayerCount))
      archive.Fail(fmt::format("\"_layers\" to list at most 32 layer names, found {}", names.size()));
    // A given list replaces the default name as well; without "_layers", layer 0 stays "Default"
    // and pairs may refer to it.
    read._names = {};
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Name i is not stored yet, so the lookup sees only the names before it. Empty names may
      // repeat.
      if (!names[i].empty() && read.LayerFromName(names[i]) >= 0)
        archive.Fail(fmt::format("unique layer names in \"_layers\", found '{}' twice", names[i]));
      read._names[i] = names[i];
    }
  }
  archive.Field("_ignoredPairs", ignored);
  for (std::size_t i = 0; i < ignored.size(); ++i) {
    const int a = read.LayerFromName(ignored[i]._a);
    const int b = read.LayerFromName(ignored[i]._b);
    if (a < 0 || b < 0)
      archive.Fail(fmt::format("\"_ignoredPairs\"[{}] to name two layers of \"_layers\", found '{}' and '{}'", i,
                               ignored[i]._a, ignored[i]._b));
    read.SetCollides(a, b, false);
  }
  *this = std::move(read);
}

}  // namespace Engine
