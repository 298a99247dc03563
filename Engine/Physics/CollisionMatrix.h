#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class JsonArchive;

/// A set of layers, one bit per layer (bit n is layer n).
using LayerMask = std::uint32_t;
/// Every layer.
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

/// The 32 named layers and which pairs of them collide. Symmetric: a pair either
/// collides both ways or not at all. By default every layer collides with every
/// layer and only layer 0 has a name ("Default").
///
/// Authored as content: "_layers" lists the names by layer number (an empty
/// string leaves a layer unnamed) and "_ignoredPairs" lists the pairs that do
/// not collide, by name: {"_a": "Ground", "_b": "FallDown"}.
class CollisionMatrix {
 public:
  static constexpr int kLayerCount = 32;

  CollisionMatrix();

  /// The name of a layer (0–31); empty when unnamed.
  const std::string& LayerName(int layer) const;
  /// Names a layer (0–31); an empty name unnames it.
  void SetLayerName(int layer, std::string name);
  /// The layer with this name, or -1 when no layer has it.
  int LayerFromName(std::string_view name) const;
  /// The mask of the named layers; an unknown name logs a warning and adds nothing.
  LayerMask MaskFromNames(std::initializer_list<std::string_view> names) const;

  /// True when colliders of the two layers (0–31) collide.
  bool Collides(int a, int b) const { return (_rows[Index(a)] >> Index(b)) & 1u; }
  /// Makes the two layers collide or not, both ways.
  void SetCollides(int a, int b, bool collides);
  /// The layers that collide with `layer`.
  LayerMask CollisionMask(int layer) const { return _rows[Index(layer)]; }

  /// Reads or writes the authored form; a read that names an unknown layer,
  /// repeats a name or lists more than 32 layers fails naming the JSON path.
  void Serialize(JsonArchive& archive);

 private:
  static std::size_t Index(int layer);

  std::array<std::string, kLayerCount> _names;
  std::array<LayerMask, kLayerCount> _rows;
};

}  // namespace Engine
