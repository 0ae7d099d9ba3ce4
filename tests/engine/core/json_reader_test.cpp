/*
 * Checks that ParseJson reads valid documents and gives a readable reason for refusing others.
 * Each case is a text with either no error or the expected start of one, and runs through both the
 * plain and the ordered document type. One group of cases tests the nesting limit from both sides,
 * the other the reported position of syntax errors. A last test looks at the values themselves.
 */
#include "engine/core/json_reader.h"

#include <gtest/gtest.h>

#include "tests/support/nested_json.h"

namespace {

using engine::MAX_JSON_DEPTH;
using test_support::NestedArrays;
using test_support::NestedObjects;

struct ReadCase {
  const char* name;
  std::string text;
  const char* error;  // nullptr: the document is read
};

// GoogleTest finds this by its name and prints the case's name in reports, not its contents, which
// can run to hundreds of thousands of characters.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class JsonReader : public testing::TestWithParam<ReadCase> {};

TEST_P(JsonReader, ReadsOrSaysWhyNot) {
  const ReadCase& c = GetParam();
  for (const bool ordered : {false, true}) {
    SCOPED_TRACE(ordered ? "ordered_json" : "json");
    // The marker shows that a successful read leaves the caller's error string alone.
    std::string error = "untouched";
    const bool read = ordered ? !engine::ParseJson<nlohmann::ordered_json>(c.text, &error).is_discarded()
                              : !engine::ParseJson(c.text, &error).is_discarded();
    if (c.error) {
      EXPECT_FALSE(read);
      // Only the start has to match, since the parser's own message goes on after the position.
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    } else {
      EXPECT_TRUE(read);
      EXPECT_EQ(error, "untouched");
    }
  }
}

// The cases keep a pointer into this string, so it needs to live as long as they do.
const std::string kTooDeep = "nests arrays and objects deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";

// Depth counts the levels open at one time. In the mixed case the outer object is one level, so
// arrays nested one short of the limit just fit; two such siblings in an array fit as well,
// because the first is closed before the second opens.
INSTANTIATE_TEST_SUITE_P(
    Depth, JsonReader,
    testing::Values(
        ReadCase{"ArraysAtTheLimit", NestedArrays(MAX_JSON_DEPTH, "1"), nullptr},
        ReadCase{"ObjectsAtTheLimit", NestedObjects(MAX_JSON_DEPTH), nullptr},
        ReadCase{"MixedAtTheLimit",
                 "{\"a\":" + NestedObjects(MAX_JSON_DEPTH - 2) + ",\"b\":" + NestedArrays(MAX_JSON_DEPTH - 1) + "}",
                 nullptr},
        ReadCase{"ArraysPastTheLimit", NestedArrays(MAX_JSON_DEPTH + 1), kTooDeep.c_str()},
        ReadCase{"ObjectsPastTheLimit", NestedObjects(MAX_JSON_DEPTH + 1), kTooDeep.c_str()},
        // Far too deep and left open: refused at the limit, the rest is never read.
        ReadCase{"UnclosedHundredThousand", std::string(100000, '['), kTooDeep.c_str()},
        ReadCase{"TwoHundredThousandArrays", NestedArrays(200000), kTooDeep.c_str()},
        ReadCase{"HundredThousandObjectsUnderAKey", "{\"x\":" + NestedObjects(100000) + "}", kTooDeep.c_str()},
        ReadCase{"SiblingsDoNotAddUp",
                 "[" + NestedArrays(MAX_JSON_DEPTH - 1) + "," + NestedArrays(MAX_JSON_DEPTH - 1) + "]", nullptr}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Syntax, JsonReader,
    testing::Values(ReadCase{"Scalar", "3", nullptr}, ReadCase{"Empty", "", "is not valid JSON: parse error at line 1"},
                    ReadCase{"Torn", R"({"level": 8)", "is not valid JSON: parse error at line 1, column 12"},
                    ReadCase{"TrailingText", "{} {}", "is not valid JSON: parse error at line 1, column 4"},
                    ReadCase{"SecondLine", "[1,\n 2,,]", "is not valid JSON: parse error at line 2, column 4"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(JsonReaderValues, KeepTheirOrderAndTypes) {
  const auto document = engine::ParseJson<nlohmann::ordered_json>(R"({"b": [1, 2.5, "x"], "a": {"n": null}})");
  ASSERT_TRUE(document.is_object());
  // The plain json type sorts its keys and would put "a" first; the ordered type keeps them as
  // written.
  EXPECT_EQ(document.begin().key(), "b");
  EXPECT_EQ(document.dump(), R"({"b":[1,2.5,"x"],"a":{"n":null}})");
}

}  // namespace
