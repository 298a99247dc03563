/*
 * Turns world-space triangles, each with an area type, into a single-tile Detour mesh and answers
 * nearest-point queries on it. Triangles gathered by `Add` are validated, then `Build` runs them
 * through Recast's stages (voxels, regions, contours, polygons) and packs the result for Detour.
 * Each stage consumes the output of the one before, so their order is fixed, and a failure at a
 * required stage ends the build with null. Area types travel through as Recast area numbers and
 * end as polygon flags, which `Filter` matches against a mask for `SamplePosition` and for crowds.
 */
#include "Engine/Navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Navigation/Detail/NavMeshImpl.h"
#include "Engine/Physics/TriangleMesh.h"

namespace Engine {
namespace {

// Nodes Detour's queries may search; enough for paths across a whole level.
constexpr int kQueryNodes = 2048;

// Routes Recast's build errors to the engine's log.
class BuildContext : public rcContext {
 public:
  BuildContext() : rcContext(true) {}

 protected:
  // Recast's build steps report their errors through here, so `Build` can return null after a
  // failed step without a message of its own. Warnings and progress messages are dropped.
  void doLog(const rcLogCategory category, const char* message, const int) override {
    if (category == RC_LOG_ERROR) Log::Error("Navigation build: {}", message);
  }
};

template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Returns the first problem found, or null when the source is usable. `Build` relies on these
// checks: at least one index, with every index below the vertex count, also proves that the vertex
// array is not empty.
const char* SourceProblem(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  if (source.indices.empty() || source.indices.size() % 3 != 0) return "the source needs whole triangles";
  if (source.areas.size() != source.indices.size() / 3) return "the source needs one area type per triangle";
  for (std::uint32_t index : source.indices)
    if (index >= source.vertices.size()) return "a triangle index points past the vertices";
  for (std::uint8_t area : source.areas)
    if (area >= settings.areas.size()) return "a triangle's area type is not among the settings' areas";
  // Each area needs its own bit in Detour's 16-bit polygon flags.
  if (settings.areas.size() > static_cast<std::size_t>(NavMeshBuildSettings::kMaxAreas))
    return "the settings list more than 16 areas";
  return nullptr;
}

// Finds the nearest point over every polygon a box query touches.
struct NearestPoint : dtPolyQuery {
  const dtNavMeshQuery* query = nullptr;
  const float* center = nullptr;
  // 0 means nothing found yet. It is tested before the distances are compared, so the initial
  // distance of 0 never wins.
  dtPolyRef best = 0;
  float bestDistanceSquared = 0.0f;
  float bestPoint[3] = {0, 0, 0};

  // Detour may hand over the polygons in several batches, so the best candidate is kept in fields
  // between calls.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float closest[3];
      if (dtStatusFailed(query->closestPointOnPoly(refs[i], center, closest, nullptr))) continue;
      const float d = dtVdistSqr(center, closest);
      // Equal distances go to the lower polygon reference, so answers repeat.
      if (best == 0 || d < bestDistanceSquared || (d == bestDistanceSquared && refs[i] < best)) {
        best = refs[i];
        bestDistanceSquared = d;
        dtVcopy(bestPoint, closest);
      }
    }
  }
};

}  // namespace

void NavMeshSource::Add(const TriangleMesh& mesh, const glm::mat4& toWorld, int area) {
  // Indices in the mesh count from its own first vertex. With 8 vertices already gathered, its
  // index 2 becomes 10. The base must be taken before the new vertices are appended.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (const glm::vec3& v : mesh.vertices) vertices.push_back(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
  for (std::uint32_t index : mesh.indices) indices.push_back(base + index);
  areas.insert(areas.end(), mesh.TriangleCount(), static_cast<std::uint8_t>(area));
}

// A polygon passes when its flags share at least one bit with the mask, so an empty mask passes
// nothing. Costs are stored under the Detour area number, one above the engine's.
dtQueryFilter NavMesh::Impl::Filter(AreaMask areas) const {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areas & kAllAreas));
  filter.setExcludeFlags(0);
  for (std::size_t a = 0; a < settings.areas.size(); ++a)
    filter.setAreaCost(Detail::DetourArea(static_cast<int>(a)), settings.areas[a].cost);
  return filter;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source, const NavMeshBuildSettings& s) {
  if (const char* problem = SourceProblem(source, s)) {
    Log::Error("Navigation build: {}", problem);
    return nullptr;
  }
  BuildContext context;
  const float* vertices = &source.vertices[0].x;
  const int vertexCount = static_cast<int>(source.vertices.size());
  const int* triangles = reinterpret_cast<const int*>(source.indices.data());
  const int triangleCount = static_cast<int>(source.indices.size() / 3);

  rcConfig config{};
  config.cs = s.cellSize;
  config.ch = s.cellHeight;
  config.walkableSlopeAngle = s.agentMaxSlopeDegrees;
  // Recast wants these limits in whole cells. Height and radius round up so the agent surely fits,
  // climb rounds down so it never steps higher than allowed. With cells of 0.25, a height of 1.8
  // gives 8, a climb of 0.4 gives 1 and a radius of 0.6 gives 3.
  config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  config.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
  config.maxSimplificationError = s.edgeMaxError;
  // The settings give the side of a square and Recast wants its area in cells: a size of 8 means
  // 64 cells.
  config.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
  config.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
  // Detour polygons hold at most 6 vertices.
  config.maxVertsPerPoly = std::clamp(s.vertsPerPoly, 3, 6);
  // A distance of 0 turns off the extra height samples; otherwise the setting counts in cells and
  // is scaled to world units.
  config.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
  config.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
  rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  // Rasterise the triangles with their areas; steep ones become unwalkable.
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                     config.ch))
    return nullptr;
  // Shifted up by one, since area 0 would mark a triangle as unwalkable.
  std::vector<unsigned char> areas(source.areas.size());
  std::transform(source.areas.begin(), source.areas.end(), areas.begin(),
                 [](std::uint8_t a) { return Detail::DetourArea(a); });
  // Only resets the triangles that are too steep to area 0; the others keep the area they were
  // given.
  rcClearUnwalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles, triangleCount,
                             areas.data());
  if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount, *solid,
                            config.walkableClimb))
    return nullptr;

  // Drop what an agent cannot stand on: ledges and spans without headroom.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  // Runs after the low obstacles were made walkable, so that spans restored there can still be
  // dropped as ledges or for lack of headroom.
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
    return nullptr;
  solid.reset();
  // Pulls the walkable area back from walls and edges by the agent's radius, so that paths can
  // treat the agent as a point.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return nullptr;
  // The regions are grown from this distance field, so it must be built first.
  if (!rcBuildDistanceField(&context, *compact)) return nullptr;
  if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return nullptr;

  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
    return nullptr;
  PolyMesh polygons(rcAllocPolyMesh());
  if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) return nullptr;
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  // Takes surface heights from the compact heightfield, which therefore has to live until here.
  if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                        config.detailSampleMaxError, *detail))
    return nullptr;
  if (polygons->npolys == 0) {
    Log::Error("Navigation build: nothing in the source is walkable with these settings");
    return nullptr;
  }
  // Gives each polygon the flag bit that filters test. Engine area 2 is Recast area 3 and gets the
  // flag 1 << 2, which is 4.
  for (int i = 0; i < polygons->npolys; ++i)
    polygons->flags[i] = polygons->areas[i] == RC_NULL_AREA
                             ? 0
                             : static_cast<unsigned short>(1u << Detail::EngineArea(polygons->areas[i]));

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes these in world units, unlike the cell counts in the Recast configuration.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  dtVcopy(params.bmin, polygons->bmin);
  dtVcopy(params.bmax, polygons->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  // The tree speeds up box searches such as the one in `SamplePosition`.
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    Log::Error("Navigation build: Detour could not pack the mesh (too many vertices?)");
    return nullptr;
  }

  auto impl = std::make_unique<Impl>();
  impl->settings = s;
  impl->polygonCount = polygons->npolys;
  impl->mesh.reset(dtAllocNavMesh());
  // On success the mesh owns the data and frees it with its tile. On failure it has not taken it
  // over, so it is freed here.
  if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Log::Error("Navigation build: Detour could not load the mesh");
    return nullptr;
  }
  // The query keeps a pointer to the mesh. `Impl` declares the mesh first, so the query is
  // destroyed before it.
  impl->query.reset(dtAllocNavMeshQuery());
  if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), kQueryNodes))) {
    Log::Error("Navigation build: Detour could not create a query");
    return nullptr;
  }
  return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

bool NavMesh::SamplePosition(glm::vec3 point, float maxDistance, AreaMask areas, NavMeshHit& hit) const {
  // Written as a negation so that NaN is refused too; a distance of 0 is allowed.
  if (!(maxDistance >= 0.0f)) return false;
  const dtQueryFilter filter = _impl->Filter(areas);
  const float halfExtents[3] = {maxDistance, maxDistance, maxDistance};
  NearestPoint nearest;
  nearest.query = _impl->query.get();
  nearest.center = &point.x;
  _impl->query->queryPolygons(&point.x, halfExtents, &filter, &nearest);
  // The search covers a box, whose corners lie farther away than `maxDistance`. With a limit of 2,
  // a point offset by 1.5 on two axes is inside the box, but its squared distance of 4.5 exceeds 4
  // and it is refused. `hit` is then left untouched.
  if (nearest.best == 0 || nearest.bestDistanceSquared > maxDistance * maxDistance) return false;
  unsigned char area = 0;
  _impl->mesh->getPolyArea(nearest.best, &area);
  hit.position = glm::vec3(nearest.bestPoint[0], nearest.bestPoint[1], nearest.bestPoint[2]);
  hit.distance = std::sqrt(nearest.bestDistanceSquared);
  hit.area = Detail::EngineArea(area);
  return true;
}

const NavMeshBuildSettings& NavMesh::Settings() const { return _impl->settings; }
int NavMesh::PolygonCount() const { return _impl->polygonCount; }

}  // namespace Engine
