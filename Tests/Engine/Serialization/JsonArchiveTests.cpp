#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Serialization/JsonArchive.h"

using namespace Engine;

namespace {

struct IShape : ISerializable {
  virtual std::string Describe() const = 0;
};

struct Circle : IShape {
  float _radius = 0.0f;
  std::string _label;
  void Serialize(JsonArchive& a) override {
    a.Field("_radius", _radius);
    a.Field("_label", _label);
  }
  std::string Describe() const override { return "circle " + _label; }
};

struct Square : IShape {
  int _side = 0;
  std::vector<int> _marks;
  void Serialize(JsonArchive& a) override {
    a.Field("_side", _side);
    a.Field("_marks", _marks);
  }
  std::string Describe() const override { return "square"; }
};

struct Unrelated : ISerializable {
  void Serialize(JsonArchive&) override {}
};

struct Drawing {
  std::vector<std::shared_ptr<IShape>> _shapes;
  std::map<std::string, int> _counts;
  std::vector<std::pair<std::string, float>> _weights;
  void Serialize(JsonArchive& a) {
    a.Field("_shapes", _shapes);
    a.Field("_counts", _counts);
    a.PairsField("_weights", _weights);
  }
};

TypeRegistry& Registry() {
  static TypeRegistry registry = [] {
    TypeRegistry r;
    r.Register<ISerializable>("Engine.ISerializable, Engine");
    r.Register<IShape>("Tests.IShape, Tests", Bases<ISerializable>{});
    r.Register<Circle>("Tests.Circle, Tests", Bases<IShape>{});
    r.Register<Square>("Tests.Square, Tests", Bases<IShape>{});
    r.Register<Unrelated>("Tests.Unrelated, Tests", Bases<ISerializable>{});
    r.Register<Drawing>("Tests.Drawing, Tests");
    return r;
  }();
  return registry;
}

Drawing SampleDrawing() {
  Drawing drawing;
  auto circle = std::make_shared<Circle>();
  circle->_radius = 0.1f;
  circle->_label = "sun";
  auto square = std::make_shared<Square>();
  square->_side = 3;
  square->_marks = {1, 2};
  drawing._shapes = {circle, square, nullptr};
  drawing._counts = {{"a", 1}, {"b", 2}};
  drawing._weights = {{"z", 0.5f}, {"y", 0.25f}};
  return drawing;
}

}  // namespace

TEST(JsonArchive, PolymorphicListRoundTripsWithTypeFirstAndMemberOrderKept) {
  Drawing drawing = SampleDrawing();
  const Json json = ToJson(drawing, Registry());
  const std::string text = json.dump();
  EXPECT_EQ(text,
            R"({"$type":"Tests.Drawing, Tests","_shapes":{"$type":"System.Collections.Generic.List`1[[Tests.IShape, Tests]], System.Private.CoreLib","$values":[)"
            R"({"$type":"Tests.Circle, Tests","_radius":0.1,"_label":"sun"},)"
            R"({"$type":"Tests.Square, Tests","_side":3,"_marks":{"$type":"System.Collections.Generic.List`1[[System.Int32]], System.Private.CoreLib","$values":[1,2]}},null]},)"
            R"("_counts":{"$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]], System.Private.CoreLib","a":1,"b":2},)"
            R"("_weights":{"$type":"System.Collections.Generic.List`1[[System.Collections.Generic.KeyValuePair`2[[System.String],[System.Single]], System.Private.CoreLib]], System.Private.CoreLib","$values":[{"Key":"z","Value":0.5},{"Key":"y","Value":0.25}]}})");

  Drawing loaded;
  FromJson(ParseJson(text, "drawing.json"), loaded, "drawing.json", Registry());
  ASSERT_EQ(loaded._shapes.size(), 3u);
  auto circle = std::dynamic_pointer_cast<Circle>(loaded._shapes[0]);
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->_radius, 0.1f);
  EXPECT_EQ(circle->_label, "sun");
  auto square = std::dynamic_pointer_cast<Square>(loaded._shapes[1]);
  ASSERT_TRUE(square);
  EXPECT_EQ(square->_marks, (std::vector<int>{1, 2}));
  EXPECT_EQ(loaded._shapes[2], nullptr);
  EXPECT_EQ(loaded._counts, drawing._counts);
  EXPECT_EQ(loaded._weights, drawing._weights);
  EXPECT_EQ(ToJson(loaded, Registry()).dump(), text);
}

TEST(JsonArchive, RejectsBadInputWithFileAndPathInTheMessage) {
  struct Case {
    const char* name;
    const char* json;
    const char* path;
    const char* expectation;
  };
  const Case cases[] = {
      {"unknown type", R"({"_shapes":{"$values":[{"$type":"Tests.Nope, Tests"}]}})", "$._shapes.$values[0]",
       "unknown \"Tests.Nope, Tests\""},
      {"foreign type", R"({"_shapes":[{"$type":"Tests.Unrelated, Tests"}]})", "$._shapes[0]",
       "expected a type derived from Tests.IShape, Tests"},
      {"wrong kind", R"({"_shapes":[{"$type":"Tests.Circle, Tests","_radius":"big"}]})", "$._shapes[0]._radius",
       "expected a number, found string"},
      {"duplicate key", R"({"_weights":{"$values":[{"Key":"a","Value":1},{"Key":"a","Value":2}]}})",
       "$._weights.$values[1]", "duplicate key"},
      {"missing type", R"({"_shapes":[{"_radius":1}]})", "$._shapes[0]", "expected an object with \"$type\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drawing drawing;
    try {
      FromJson(ParseJson(c.json, "Content/bad.json"), drawing, "Content/bad.json", Registry());
      ADD_FAILURE() << "expected a JsonError";
    } catch (const JsonError& error) {
      EXPECT_EQ(error.File(), "Content/bad.json");
      EXPECT_EQ(error.Path(), c.path);
      EXPECT_NE(error.Expectation().find(c.expectation), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("Content/bad.json"), std::string::npos);
    }
  }
}

TEST(JsonArchive, SyntaxErrorNamesTheFile) {
  try {
    ParseJson("{\"a\": ", "Saves/levels.database");
    FAIL() << "expected a JsonError";
  } catch (const JsonError& error) {
    EXPECT_EQ(error.File(), "Saves/levels.database");
  }
}

TEST(JsonArchive, FloatsReadBackToTheSameFloat) {
  for (float value : {0.1f, 1.0f / 3.0f, 1e-7f, 123456.789f, -2.5f, 3.4e38f}) {
    const std::string text = ToJson(value).dump();
    float back = 0.0f;
    FromJson(ParseJson(text, "f"), back);
    EXPECT_EQ(back, value) << text;
  }
  EXPECT_EQ(ToJson(0.1f).dump(), "0.1");
}

TEST(JsonArchive, BareArraysAndIntegerKeyedMapsAreRead) {
  std::vector<int> levels;
  FromJson(ParseJson("[1,1,0]", "levels"), levels);
  EXPECT_EQ(levels, (std::vector<int>{1, 1, 0}));

  std::map<int, std::string> byLevel{{2, "b"}, {10, "j"}};
  std::map<int, std::string> back;
  FromJson(ToJson(byLevel), back);
  EXPECT_EQ(back, byLevel);
}

TEST(TypeRegistry, AnswersIsAAndRefusesToCreateWhatIsNotAT) {
  TypeRegistry& r = Registry();
  EXPECT_TRUE(r.IsA(typeid(Circle), typeid(ISerializable)));
  EXPECT_TRUE(r.IsA(typeid(Circle), typeid(IShape)));
  EXPECT_FALSE(r.IsA(typeid(Unrelated), typeid(IShape)));
  EXPECT_EQ(r.Find("Tests.Circle, Tests")->base, r.Find<IShape>());
  EXPECT_EQ(r.Create<IShape>("Tests.Square, Tests")->Describe(), "square");
  EXPECT_THROW(r.Create<IShape>("Tests.Unrelated, Tests"), TypeError);
  EXPECT_THROW(r.Create<IShape>("Tests.IShape, Tests"), TypeError);
  EXPECT_THROW(r.Create<IShape>("Tests.Missing, Tests"), TypeError);
  EXPECT_EQ(r.TypesDerivedFrom(typeid(IShape)).size(), 3u);
}
