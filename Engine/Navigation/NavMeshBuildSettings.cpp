/*
 * Moves the build settings to and from JSON, field by field, and on reading refuses values outside
 * their range. `PositiveField` covers the settings' own floats with a strict lower bound; the
 * polygon size and the area list have checks of their own. Writing checks nothing.
 */
#include "Engine/Navigation/NavMeshBuildSettings.h"

#include <fmt/format.h>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {
namespace {

// Reads or writes a float member; on read it must exceed `above`.
void PositiveField(JsonArchive& archive, const char* name, float& value, float above = 0.0f) {
  archive.Field(name, value);
  // Negating the comparison refuses NaN as well, since NaN is not above anything.
  if (archive.IsReading() && !(value > above))
    archive.Fail(fmt::format("\"{}\" above {}, found {}", name, above, value));
}

}  // namespace

void NavArea::Serialize(JsonArchive& archive) {
  archive.Field("name", name);
  archive.Field("cost", cost);
}

void NavMeshBuildSettings::Serialize(JsonArchive& archive) {
  PositiveField(archive, "cellSize", cellSize);
  PositiveField(archive, "cellHeight", cellHeight);
  PositiveField(archive, "agentHeight", agentHeight);
  // A bound just below zero lets 0 through: 0 > -1e-9 holds, while -0.1 fails.
  PositiveField(archive, "agentRadius", agentRadius, -1e-9f);
  PositiveField(archive, "agentMaxClimb", agentMaxClimb, -1e-9f);
  PositiveField(archive, "agentMaxSlopeDegrees", agentMaxSlopeDegrees);
  PositiveField(archive, "regionMinSize", regionMinSize, -1e-9f);
  PositiveField(archive, "regionMergeSize", regionMergeSize, -1e-9f);
  PositiveField(archive, "edgeMaxLength", edgeMaxLength, -1e-9f);
  PositiveField(archive, "edgeMaxError", edgeMaxError, -1e-9f);
  archive.Field("vertsPerPoly", vertsPerPoly);
  if (archive.IsReading() && (vertsPerPoly < 3 || vertsPerPoly > 6))
    archive.Fail(fmt::format("\"vertsPerPoly\" from 3 to 6, found {}", vertsPerPoly));
  PositiveField(archive, "detailSampleDistance", detailSampleDistance, -1e-9f);
  PositiveField(archive, "detailSampleMaxError", detailSampleMaxError, -1e-9f);
  archive.Field("areas", areas);
  if (archive.IsReading()) {
    // An area's index must fit 0 to 15, one bit each in an area mask, and the list needs at least
    // one entry.
    if (areas.empty() || areas.size() > static_cast<std::size_t>(kMaxAreas))
      archive.Fail(fmt::format("\"areas\" to list 1 to {} areas, found {}", kMaxAreas, areas.size()));
    for (std::size_t i = 0; i < areas.size(); ++i)
      if (!(areas[i].cost > 0.0f)) archive.Fail(fmt::format("\"areas\"[{}].cost above 0, found {}", i, areas[i].cost));
  }
}

}  // namespace Engine
