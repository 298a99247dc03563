#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/Paths/SplinePath.h"
#include "Engine/Serialization/JsonArchive.h"

using namespace Engine;

TEST(SplinePath, AStraightPathIsSampledByFractionOfItsLength) {
  // Unevenly spaced points on a line: t follows distance, not the points.
  const SplinePath path({{-5, 0, 0}, {-4, 0, 0}, {5, 0, 0}});
  EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
  const float ts[] = {0.0f, 0.25f, 0.5f, 0.7f, 1.0f};
  for (float t : ts) {
    const glm::vec3 p = path.Evaluate(t);
    EXPECT_NEAR(p.x, -5.0f + 10.0f * t, 0.01f) << "t = " << t;
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
  }
  EXPECT_EQ(path.Evaluate(-1.0f), glm::vec3(-5, 0, 0)) << "clamped at the start";
  EXPECT_EQ(path.Evaluate(2.0f), glm::vec3(5, 0, 0)) << "clamped at the end";
  EXPECT_NEAR(glm::distance(path.EvaluateTangent(0.5f), glm::vec3(1, 0, 0)), 0.0f, 1e-3f);
}

TEST(SplinePath, ACurvedPathPassesThroughItsPointsWithEvenSteps) {
  // Points on a quarter circle of radius 10 around the origin.
  std::vector<glm::vec3> points;
  for (int i = 0; i <= 4; ++i) {
    const float a = glm::half_pi<float>() * static_cast<float>(i) / 4.0f;
    points.push_back({10.0f * std::cos(a), 0, 10.0f * std::sin(a)});
  }
  const SplinePath path(points);
  EXPECT_NEAR(path.Length(), 10.0f * glm::half_pi<float>(), 0.05f);
  EXPECT_EQ(path.Evaluate(0.0f), points.front());
  EXPECT_NEAR(glm::distance(path.Evaluate(1.0f), points.back()), 0.0f, 1e-4f);
  // 40 equal steps cover equal stretches of the path.
  const float step = path.Length() / 40.0f;
  for (int i = 0; i < 40; ++i) {
    const float chord = glm::distance(path.Evaluate(i / 40.0f), path.Evaluate((i + 1) / 40.0f));
    EXPECT_NEAR(chord, step, 0.01f * step) << "step " << i;
  }
  // It stays close to the circle between its points (the straight extension past the ends pulls the
  // end segments in a little).
  for (int i = 0; i <= 20; ++i) EXPECT_NEAR(glm::length(path.Evaluate(i / 20.0f)), 10.0f, 0.15f);
  for (int i = 5; i <= 15; ++i) EXPECT_NEAR(glm::length(path.Evaluate(i / 20.0f)), 10.0f, 0.02f);
}

TEST(SplinePath, DegeneratePathsAndContent) {
  EXPECT_EQ(SplinePath().Evaluate(0.5f), glm::vec3(0.0f));
  EXPECT_EQ(SplinePath({{1, 2, 3}}).Evaluate(0.5f), glm::vec3(1, 2, 3));
  EXPECT_EQ(SplinePath({{1, 2, 3}}).EvaluateTangent(0.5f), glm::vec3(0.0f));

  SplinePath read;
  FromJson(ParseJson(R"({"_points": [[0, 0, 0], [0, 0, 8]]})", "path.json"), read, "path.json");
  EXPECT_NEAR(read.Length(), 8.0f, 1e-4f);
  EXPECT_NEAR(read.Evaluate(0.25f).z, 2.0f, 1e-3f);
  SplinePath back;
  FromJson(ToJson(read), back);
  EXPECT_EQ(back.Points(), read.Points());
}
