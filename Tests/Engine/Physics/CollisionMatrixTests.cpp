/*
 * Checks the layer collision matrix as content: names resolve to layer numbers, ignored pairs hold
 * in both directions, and a matrix survives a trip through JSON. The first and last tests parse
 * text through one helper, while the middle one builds its matrix in code and goes through ToJson
 * and FromJson. Malformed input has to end in a JsonError whose text tells an author what to
 * correct.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Serialization/JsonArchive.h"

using namespace Engine;

namespace {

// The label "matrix.json" is what error messages quote as the source, and the bad-content cases
// look for it.
CollisionMatrix Read(const std::string& text) {
  CollisionMatrix matrix;
  FromJson(ParseJson(text, "matrix.json"), matrix, "matrix.json");
  return matrix;
}

}  // namespace

TEST(CollisionMatrix, TheAuthoredMatrixReadsByName) {
  std::ifstream file("Content/Physics/CollisionMatrix.json");
  ASSERT_TRUE(file) << "run from the project root";
  std::stringstream text;
  text << file.rdbuf();
  const CollisionMatrix matrix = Read(text.str());

  const int ground = matrix.LayerFromName("Ground");
  const int fallDown = matrix.LayerFromName("FallDown");
  const int enemy = matrix.LayerFromName("Enemy");
  ASSERT_GE(ground, 0);
  ASSERT_GE(fallDown, 0);
  EXPECT_FALSE(matrix.Collides(ground, fallDown));
  EXPECT_FALSE(matrix.Collides(fallDown, ground));
  EXPECT_TRUE(matrix.Collides(enemy, ground));
  EXPECT_EQ(matrix.MaskFromNames({"Ground", "Enemy"}), (1u << ground) | (1u << enemy));
  // A mask holds one bit per layer; a cleared bit means the pair is ignored.
  EXPECT_EQ(matrix.CollisionMask(fallDown) & (1u << ground), 0u);
  EXPECT_EQ(matrix.LayerFromName("Nothing"), -1);
}

TEST(CollisionMatrix, WritesAndReadsBackTheSameMatrix) {
  CollisionMatrix matrix;
  matrix.SetLayerName(4, "Enemy");
  matrix.SetLayerName(31, "Last");
  matrix.SetCollides(4, 31, false);
  matrix.SetCollides(4, 4, false);
  const Json json = ToJson(matrix);
  CollisionMatrix back;
  FromJson(json, back);
  // Layers left at their defaults are compared too, so reading must not disturb them.
  for (int a = 0; a < CollisionMatrix::kLayerCount; ++a) {
    EXPECT_EQ(back.LayerName(a), matrix.LayerName(a));
    EXPECT_EQ(back.CollisionMask(a), matrix.CollisionMask(a)) << "layer " << a;
  }
}

TEST(CollisionMatrix, BadContentNamesTheFileAndWhatWasExpected) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"_layers": ["Default", "Ground"], "_ignoredPairs": [{"_a": "Ground", "_b": "Water"}]})",
       "matrix.json: $: \"_ignoredPairs\"[0] to name two layers of \"_layers\", found 'Ground' and 'Water'"},
      {R"({"_layers": ["Default", "Ground", "Ground"]})", "unique layer names in \"_layers\", found 'Ground' twice"},
      {R"({"_layers": ["Default", 3]})", "matrix.json: $._layers[1]: expected a string"},
  };
  for (const Case& c : cases) {
    try {
      Read(c.json);
      // ADD_FAILURE records the miss without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}
