#pragma once

#include <string>
#include <vector>

namespace Engine {

class JsonArchive;

/// A kind of walkable surface; its index in `NavMeshBuildSettings::areas` is its
/// area type (0–15), the bit it sets in an area mask.
struct NavArea {
  std::string name;
  float cost = 1.0f;  ///< multiplies the length of paths across it; >= 1 makes it avoided

  void Serialize(JsonArchive& archive);
};

/// How a navigation mesh is built from level geometry. Authored as content; the
/// JSON members carry the field names. Cell-based sizes count voxels of
/// `cellSize` across and `cellHeight` up.
struct NavMeshBuildSettings {
  static constexpr int kMaxAreas = 16;

  float cellSize = 0.15f;                                 ///< metres, horizontal size of a voxel
  float cellHeight = 0.1f;                                ///< metres, vertical size of a voxel
  float agentHeight = 2.0f;                               ///< metres of headroom an agent needs
  float agentRadius = 0.5f;                               ///< metres kept clear of walls
  float agentMaxClimb = 0.4f;                             ///< metres of step an agent walks up
  float agentMaxSlopeDegrees = 45.0f;                     ///< steeper triangles are not walkable
  float regionMinSize = 8.0f;                             ///< cells along a side: smaller islands are dropped
  float regionMergeSize = 20.0f;                          ///< cells along a side: smaller regions merge into neighbours
  float edgeMaxLength = 12.0f;                            ///< metres; longer border edges are split
  float edgeMaxError = 1.3f;                              ///< cells a simplified border may stray from the voxels
  int vertsPerPoly = 6;                                   ///< 3–6
  float detailSampleDistance = 6.0f;                      ///< cells between height samples of the detail mesh
  float detailSampleMaxError = 1.0f;                      ///< cells the detail mesh may stray from the surface
  std::vector<NavArea> areas{NavArea{"Walkable", 1.0f}};  ///< at most 16

  /// Reads or writes the authored form; a read with a bad value fails naming the JSON path.
  void Serialize(JsonArchive& archive);
};

}  // namespace Engine
