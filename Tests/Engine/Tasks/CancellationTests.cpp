/*
 * Checks that cancelling a source runs its registered callbacks once, that late registrations run
 * immediately, and that a linked source follows a parent without cancelling the other one.
 */
#include <gtest/gtest.h>

#include "Engine/Tasks/CancellationToken.h"

using namespace Engine;

TEST(Cancellation, RegistrationsRunOnceAndLateOnesRunAtOnce) {
  CancellationSource source;
  CancellationToken token = source.Token();
  int calls = 0;
  token.Register([&] { ++calls; });
  // Adds 100 so that a callback surviving Unregister would stand out from a repeated first one.
  SubscriptionToken removed = token.Register([&] { calls += 100; });
  token.Unregister(removed);
  source.Cancel();
  source.Cancel();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(token.IsCancellationRequested());
  token.Register([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(CancellationToken::None().CanBeCancelled());
}

TEST(Cancellation, LinkedSourceFollowsEitherParent) {
  CancellationSource a, b;
  CancellationSource linked = CancellationSource::CreateLinked(a.Token(), b.Token());
  EXPECT_FALSE(linked.IsCancellationRequested());
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());
}
