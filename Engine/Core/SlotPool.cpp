/*
 * Logs a pool's leaked entries as one error; the pool template calls it only for a nonzero count.
 */
#include "Engine/Core/SlotPool.h"

#include "Engine/Core/Log.h"

namespace Engine::Detail {

void ReportPoolLeaks(std::string_view owner, std::string_view kind, std::size_t count) {
  Log::Error("{} shut down with {} {} entries still alive: something kept them past its shutdown", owner, count, kind);
}

}  // namespace Engine::Detail
