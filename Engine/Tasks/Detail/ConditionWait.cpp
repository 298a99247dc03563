/*
 * Answers both the start check and the later polls with the same predicate, which must therefore
 * tolerate being called repeatedly.
 */
#include "Engine/Tasks/Detail/ConditionWait.h"

#include <utility>

namespace Engine::Detail {

ConditionWait::ConditionWait(std::function<bool()> predicate, CancellationToken token)
    : ScheduledWait(FramePhase::Update, std::move(token)), _predicate(std::move(predicate)) {}

bool ConditionWait::IsOverAtStart() { return _predicate(); }

bool ConditionWait::IsOver() { return _predicate(); }

}  // namespace Engine::Detail
