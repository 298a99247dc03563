#pragma once

#include <vector>

namespace Implementations::Gameplay {

/// The game's side of the publisher's analytics: level start and level end
/// notifications. This build has no transport, so the service records each call and
/// writes it to the log; callers never wait for it.
class AnalyticsService {
 public:
  struct Notification {
    bool finished = false;   ///< false: a start
    bool completed = false;  ///< a win (finished only)
    float score = 0.0f;      ///< waves passed (finished only)
    int level = 0;
    friend bool operator==(const Notification&, const Notification&) = default;
  };

  void OnGameStarted(int level);
  void OnGameFinished(bool completed, float score, int level);

  /// Every notification so far, in order.
  const std::vector<Notification>& Notifications() const { return _notifications; }

 private:
  std::vector<Notification> _notifications;
};

}  // namespace Implementations::Gameplay
