#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Implementations::Supports {

/// The football girl's four states.
enum class FootballGirlState { Patrol, Chase, MainAttack, SecondAttack };

/// One test of a transition's AND list.
enum class FootballGirlClause {
  Done,              ///< the source state reports its stage as completed
  Target,            ///< she has a combat target
  NoTarget,          ///< she has none
  Facing10,          ///< she faces the target within 10 degrees
  Facing15,          ///< within 15 degrees
  ReachMain,         ///< the target's surface is within the main device's attack distance
  ReachSecond,       ///< within the second device's attack distance
  OutOfSecondReach,  ///< beyond the second device's attack distance
  MainReady,         ///< the main device is idle and the shield attack is unlocked
  SecondReady,       ///< the second device is idle
};

/// One row: from, to, and the clauses tested in order (stopping at the first false).
struct FootballGirlTransition {
  FootballGirlState from;
  FootballGirlState to;
  std::vector<FootballGirlClause> clauses;
};

/// The fourteen transitions of her machine, in the order they are added; the main
/// (shield) attack is preferred whenever it is possible.
class FootballGirlTransitions {
 public:
  static std::span<const FootballGirlTransition> Table();
  /// The state the first holding row from `from` leads to, or none; `holds` answers
  /// each clause, and is asked in table order only as far as each AND list needs.
  static std::optional<FootballGirlState> Next(FootballGirlState from,
                                               const std::function<bool(FootballGirlClause)>& holds);
};

}  // namespace Implementations::Supports
