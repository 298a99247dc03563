/*
 * Checks that objects survive the trip to JSON and back, and that bad input is refused with a
 * precise location. A few shape types and a Drawing that holds them supply a polymorphic list, a
 * map and an ordered pair list, each described by one Serialize method used for both reading and
 * writing. Type names are resolved through one of two shared registries. Later tests cover number
 * conversion, nesting limits in the text parser and in the reader, warnings for unknown members,
 * and the registry itself.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"

using namespace Engine;

namespace {

// Abstract because of Describe, so the registry knows its name but cannot create one.
struct IShape : ISerializable {
  virtual std::string Describe() const = 0;
};

struct Circle : IShape {
  float _radius = 0.0f;
  std::string _label;
  // The call order here is the member order in the written text, and the strings are the exact
  // JSON names.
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

/// A shape that holds another: nests as deep as its JSON does.
struct Chain : IShape {
  // A null pointer ends the chain and is itself a value one level below its link, which matters
  // for the depth counts below.
  std::shared_ptr<IShape> _next;
  void Serialize(JsonArchive& a) override { a.Field("_next", _next); }
  std::string Describe() const override { return "chain"; }
};

// Registered and serializable but not an IShape, which makes it a known type that a shape slot
// must refuse.
struct Unrelated : ISerializable {
  void Serialize(JsonArchive&) override {}
};

// Has no base class and no virtual methods: its Serialize is found through the static type. The
// pair list keeps insertion order, whereas the map sorts its keys.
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

// Bases names the direct base; more distant ones are reached through it, as from Circle to IShape
// to ISerializable. Registering Chain adds another IShape, which would change the count of derived
// types checked in the last test.
TypeRegistry MakeRegistry(bool withChain) {
  TypeRegistry r;
  r.Register<ISerializable>("Engine.ISerializable, Engine");
  r.Register<IShape>("Tests.IShape, Tests", Bases<ISerializable>{});
  r.Register<Circle>("Tests.Circle, Tests", Bases<IShape>{});
  r.Register<Square>("Tests.Square, Tests", Bases<IShape>{});
  if (withChain) r.Register<Chain>("Tests.Chain, Tests", Bases<IShape>{});
  r.Register<Unrelated>("Tests.Unrelated, Tests", Bases<ISerializable>{});
  r.Register<Drawing>("Tests.Drawing, Tests");
  return r;
}

TypeRegistry& Registry() {
  // Built on first use and then shared by reference, so a type registered by one test would be
  // visible to those that follow.
  static TypeRegistry registry = MakeRegistry(false);
  return registry;
}

/// The registry with the nesting shape too.
TypeRegistry& ChainRegistry() {
  static TypeRegistry registry = MakeRegistry(true);
  return registry;
}

// The values are picked to expose mistakes: 0.1f has no exact binary form, the last shape is null,
// and "z" comes before "y" in the pairs, so sorting them would show.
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
  // Comparing the whole text fixes the member order, the place of "$type" ahead of the other
  // members, and the wrapper that puts list items under "$values". The null shape is kept as null,
  // so positions in the list do not shift.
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
  // Exact equality on purpose: the shortest text "0.1" must read back to the identical float.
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
  // The path follows the form of the input: a wrapped list adds ".$values" before the index, a
  // bare array does not. For the duplicate key, the second pair is named, index 1, not the first.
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
      // Reached when nothing was thrown; it records a failure without returning, so the remaining
      // cases still run.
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
    // The text stops where a value is due, and the parser's failure must arrive as a JsonError
    // that carries the file name.
    ParseJson("{\"a\": ", "Saves/levels.database");
    FAIL() << "expected a JsonError";
  } catch (const JsonError& error) {
    EXPECT_EQ(error.File(), "Saves/levels.database");
  }
}

TEST(JsonArchive, FloatsReadBackToTheSameFloat) {
  // Covers a repeating fraction, a very small value, a negative one and one close to the largest
  // float; the comparison is exact, with no tolerance.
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
  // A plain array is accepted without the "$type" and "$values" wrapper that writing a list member
  // produces.
  FromJson(ParseJson("[1,1,0]", "levels"), levels);
  EXPECT_EQ(levels, (std::vector<int>{1, 1, 0}));

  // 2 and 10 sort differently as numbers and as text, and the keys must come back as integers.
  std::map<int, std::string> byLevel{{2, "b"}, {10, "j"}};
  std::map<int, std::string> back;
  FromJson(ToJson(byLevel), back);
  EXPECT_EQ(back, byLevel);
}

TEST(JsonArchive, IntegersReadOnlyFromIntegralNumbers) {
  struct Case {
    const char* json;
    std::int64_t value;      // read into a 64-bit integer
    const char* expectation;  // or the error
  };
  // A number qualifies by its value, not its spelling, so 2.0 reads as 2. The largest 64-bit
  // integer must not pass through a double, which would round it up to 2^63, out of range. 1e30 is
  // whole but does not fit, so it gets the same error as 2.5. The 0 in the failing rows is not
  // compared.
  const Case cases[] = {
      {"7", 7, nullptr},
      {"-7", -7, nullptr},
      {"2.0", 2, nullptr},
      {"9223372036854775807", 9223372036854775807LL, nullptr},
      {"2.5", 0, "expected an integer, found number"},
      {"1e30", 0, "expected an integer, found number"},
      {"-1e300", 0, "expected an integer, found number"},
      {"true", 0, "expected an integer, found boolean"},
      {"\"7\"", 0, "expected an integer, found string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::int64_t value = 0;
    try {
      FromJson(ParseJson(c.json, "n"), value, "n");
      EXPECT_EQ(c.expectation, nullptr) << "read " << value;
      EXPECT_EQ(value, c.value);
    } catch (const JsonError& error) {
      ASSERT_NE(c.expectation, nullptr) << error.what();
      EXPECT_EQ(error.Expectation(), c.expectation);
    }
  }
}

namespace {
/// {"$type": Chain, "_next": {...}} nested `depth` times, built without recursion.
Json ChainJson(std::size_t depth) {
  // Grows from the innermost null outwards. Moving root into each new link avoids copying the
  // chain built so far; depth 0 returns null and depth 1 a single link whose "_next" is null.
  Json root = nullptr;
  for (std::size_t i = 0; i < depth; ++i) {
    Json link = Json::object();
    link[kTypeMember] = "Tests.Chain, Tests";
    link["_next"] = std::move(root);
    root = std::move(link);
  }
  return root;
}

// Counts matches that do not overlap, since each search resumes after the previous match. The part
// must not be empty, or the position would not advance.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}
}  // namespace

TEST(JsonArchive, NestingPastTheDepthLimitFailsWithFilePathAndLimit) {
  struct Case {
    const char* name;
    std::size_t links;  // each link nests one value deeper
    bool fails;
  };
  // The list is level 1 and the first link level 2, so link n sits at level n + 1. With 1022 links
  // the final null is at level 1024 and is read; with 1023 it is at 1025 and fails.
  const Case cases[] = {
      // The innermost value (a null "_next") sits one level below the last link.
      {"at the limit", JsonArchive::kDefaultMaxDepth - 2, false},
      {"one past the limit", JsonArchive::kDefaultMaxDepth - 1, true},
      {"hostile", 16000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built as a value instead of parsed from text, because the parser has its own nesting limit
    // and would refuse the deeper cases before the reader saw them.
    const Json json = Json{{"_shapes", Json::array({ChainJson(c.links)})}};
    Drawing drawing;
    try {
      FromJson(json, drawing, "Content/deep.json", ChainRegistry());
      EXPECT_FALSE(c.fails) << "expected a JsonError";
    } catch (const JsonError& error) {
      EXPECT_TRUE(c.fails) << error.what();
      EXPECT_EQ(error.File(), "Content/deep.json");
      EXPECT_EQ(error.Expectation(), "nesting deeper than 1024 levels");
      // "._shapes" and "[0]" are two levels; the first value past the limit (level 1025) is named.
      EXPECT_EQ(error.Path().rfind("$._shapes[0]._next", 0), 0u) << error.Path();
      // Level 1025 minus the two outer levels leaves 1023 "._next" steps. The count is the same
      // for 16000 links, since reading stops at the first value that is too deep.
      EXPECT_EQ(Occurrences(error.Path(), "._next"), JsonArchive::kDefaultMaxDepth - 1) << error.Path();
    }
  }
}

TEST(JsonArchive, DeeplyNestedTextIsRefusedBeforeParsing) {
  struct Case {
    const char* name;
    std::string text;
    const char* failsAt;  // the byte named, or null when the text parses
  };
  auto nested = [](std::size_t depth, const char* open, const char* close) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
  };
  // Byte positions count from 1 and name the opening bracket that goes too deep. Each object
  // opener is 5 bytes, so 1024 of them fill 5120 and the next brace is byte 5121. In the last case
  // the escaped quote does not end the string, so the brace after it is still text.
  const Case cases[] = {
      {"arrays at the limit", nested(1024, "[", "]"), nullptr},
      {"arrays past the limit", nested(1025, "[", "]"), "byte 1025"},
      {"16,000 arrays", nested(16000, "[", "]"), "byte 1025"},
      {"16,000 objects", nested(16000, "{\"a\":", "}"), "byte 5121"},
      {"brackets inside strings do not count", "[\"" + nested(1100, "[", "]") + "\\\"{\"]", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      const Json json = ParseJson(c.text, "Saves/deep.database");
      EXPECT_EQ(c.failsAt, nullptr) << "expected a JsonError";
    } catch (const JsonError& error) {
      ASSERT_NE(c.failsAt, nullptr) << error.what();
      EXPECT_EQ(error.File(), "Saves/deep.database");
      // No value tree exists yet at this stage, so the path holds a byte position instead of a "$"
      // path.
      EXPECT_EQ(error.Path(), c.failsAt);
      EXPECT_EQ(error.Expectation(), "nesting deeper than 1024 levels");
    }
  }
}

TEST(JsonArchive, UnknownMembersWarnWithFileAndPathWhenSwitchedOn) {
  struct Case {
    const char* name;
    const char* json;
    std::vector<std::string> warnings;  // the paths named, in order
  };
  // An object's unknown members are reported after its known fields have been read, so the nested
  // "_b" precedes "_a" although "_a" comes first in the text. The array under "_b" gives one
  // warning, not one per element. On lists and maps an unregistered "$type" such as "x" neither
  // fails nor warns.
  const Case cases[] = {
      {"known members", R"({"_counts":{"a":1},"_weights":{"$values":[]}})", {}},
      {"unknown member", R"({"_count":{"a":1},"_shapes":[]})", {"$._count"}},
      {"nested unknown member", R"({"_shapes":{"$values":[{"$type":"Tests.Circle, Tests","_radiuss":2}]}})",
       {"$._shapes.$values[0]._radiuss"}},
      {"type and values are not members", R"({"$type":"Tests.Drawing, Tests","_shapes":{"$type":"x","$values":[]}})",
       {}},
      {"map keys are not members", R"({"_counts":{"$type":"x","zz":1}})", {}},
      {"each unknown member once", R"({"_a":1,"_shapes":[{"$type":"Tests.Square, Tests","_b":[1,2]}],"_c":2})",
       {"$._shapes[0]._b", "$._a", "$._c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Json json = ParseJson(c.json, "Content/drawing.json");
    for (bool on : {true, false}) {
      // A fresh capture for each pass keeps the warnings of the first pass out of the count for
      // the second.
      LogCapture log;
      Drawing drawing;
      JsonArchive archive = JsonArchive::Reader(json, "Content/drawing.json", Registry());
      archive.SetWarnUnknownMembers(on);
      // Goes through the codec directly, because the warning switch is set on the archive and must
      // be in place before reading starts.
      JsonCodec<Drawing>::Read(archive, drawing);
      if (!on) {
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "off for saves";
        continue;
      }
      // Must stop the test on a mismatch, as the loop below indexes the captured lines by the
      // expected count.
      ASSERT_EQ(log.Count(LogLevel::Warning), c.warnings.size());
      for (std::size_t i = 0; i < c.warnings.size(); ++i) {
        EXPECT_EQ(log.Lines()[i].text.find("Content/drawing.json: " + c.warnings[i] + ": unknown member"), 0u)
            << log.Lines()[i].text;
      }
    }
  }
}

TEST(TypeRegistry, AnswersIsAAndRefusesToCreateWhatIsNotAT) {
  TypeRegistry& r = Registry();
  EXPECT_TRUE(r.IsA(typeid(Circle), typeid(ISerializable)));
  EXPECT_TRUE(r.IsA(typeid(Circle), typeid(IShape)));
  EXPECT_FALSE(r.IsA(typeid(Unrelated), typeid(IShape)));
  // The base is the direct parent's own registry entry, compared by address.
  EXPECT_EQ(r.Find("Tests.Circle, Tests")->base, r.Find<IShape>());
  EXPECT_EQ(r.Create<IShape>("Tests.Square, Tests")->Describe(), "square");
  // Three separate reasons to refuse: a registered type that is not an IShape, an abstract type,
  // and a name that is not registered.
  EXPECT_THROW(r.Create<IShape>("Tests.Unrelated, Tests"), TypeError);
  EXPECT_THROW(r.Create<IShape>("Tests.IShape, Tests"), TypeError);
  EXPECT_THROW(r.Create<IShape>("Tests.Missing, Tests"), TypeError);
  // Counts IShape itself along with Circle and Square.
  EXPECT_EQ(r.TypesDerivedFrom(typeid(IShape)).size(), 3u);
}
