#pragma once

// The Detour state behind a NavMesh, shared with the Crowd that walks it.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

#include "Engine/Navigation/NavMesh.h"

namespace Engine {

namespace Detail {
struct DetourMeshDeleter {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct DetourQueryDeleter {
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

/// Engine area type n is Recast area n + 1 (Recast's 0 means unwalkable) and
/// polygon flag bit n, which the query filters test against the area mask.
inline unsigned char DetourArea(int area) { return static_cast<unsigned char>(area + 1); }
inline int EngineArea(unsigned char detourArea) { return static_cast<int>(detourArea) - 1; }
}  // namespace Detail

struct NavMesh::Impl {
  NavMeshBuildSettings settings;
  std::unique_ptr<dtNavMesh, Detail::DetourMeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, Detail::DetourQueryDeleter> query;
  int polygonCount = 0;

  /// A filter passing the areas of the mask, with the authored area costs.
  dtQueryFilter Filter(AreaMask areas) const;
};

}  // namespace Engine
