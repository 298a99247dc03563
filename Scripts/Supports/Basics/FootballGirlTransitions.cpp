/*
 * Keeps the state machine as an ordered table and picks the next state from it. `Next` returns the
 * target of the first row for the current state whose clauses all hold, so row order is priority.
 * The current state and the clause answers come from the caller.
 */
#include "Supports/Basics/FootballGirlTransitions.h"

namespace Implementations::Supports {

namespace {

using enum FootballGirlClause;
using S = FootballGirlState;

const std::vector<FootballGirlTransition>& Rows() {
  // From Patrol, both attacks stand before Chase because Chase asks for `Target` alone, which the
  // attack rows need too. With Chase first, neither attack could start from Patrol.
  static const std::vector<FootballGirlTransition> rows{
      {S::SecondAttack, S::MainAttack, {Done, Target, Facing10, ReachMain, MainReady}},
      {S::Chase, S::MainAttack, {Target, Facing10, ReachMain, MainReady}},
      {S::MainAttack, S::MainAttack, {Done, Target, Facing10, ReachMain, MainReady}},
      {S::Patrol, S::MainAttack, {Target, Facing10, ReachMain, MainReady}},
      {S::Chase, S::SecondAttack, {Target, Facing15, ReachSecond, SecondReady}},
      {S::MainAttack, S::SecondAttack, {Done, Target, Facing15, ReachSecond, SecondReady}},
      {S::SecondAttack, S::SecondAttack, {Done, Target, Facing15, ReachSecond, SecondReady}},
      {S::Patrol, S::SecondAttack, {Target, Facing15, ReachSecond, SecondReady}},
      {S::Patrol, S::Chase, {Target}},
      {S::SecondAttack, S::Chase, {Done, Target, OutOfSecondReach}},
      {S::MainAttack, S::Chase, {Done, Target, OutOfSecondReach}},
      {S::MainAttack, S::Patrol, {Done, NoTarget}},
      {S::SecondAttack, S::Patrol, {Done, NoTarget}},
      {S::Chase, S::Patrol, {NoTarget}},
  };
  return rows;
}

}  // namespace

std::span<const FootballGirlTransition> FootballGirlTransitions::Table() { return Rows(); }

std::optional<FootballGirlState> FootballGirlTransitions::Next(FootballGirlState from,
                                                               const std::function<bool(FootballGirlClause)>& holds) {
  for (const FootballGirlTransition& row : Rows()) {
    if (row.from != from) continue;
    bool all = true;
    for (FootballGirlClause clause : row.clauses) {
      if (!holds(clause)) {
        all = false;
        break;
      }
    }
    if (all) return row.to;
  }
  // No row held. This differs from a result equal to `from`, which both attack states can give
  // through their rows to themselves.
  return std::nullopt;
}

}  // namespace Implementations::Supports
