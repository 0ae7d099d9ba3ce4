// Every content fault is one error line naming the file and the field, and the
// rest of the file still loads.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/assets/content_fixture.h"
#include "tests/engine/assets/fixture_types.h"
#include "tests/support/log_capture.h"
#include "tests/support/nested_json.h"

namespace assets_test {
namespace {

// Chooses the document that bad is spliced into: Asset puts it among the fields of a Tuning asset,
// Scene puts it in the list of a scene file as a second entry after a good object.
enum class Kind { Asset, Scene };

// The cases fill this by position, so one that has a check but no other files must pass {} for
// otherFiles first. The last two members have defaults and can be left off.
struct BadFieldCase {
  std::string name;
  Kind kind;
  // Raw JSON text that lands right after a comma, so it must not be empty and must bring no comma
  // of its own at either end.
  std::string bad;                    // a member of the asset's fields, or an object of the scene
  std::vector<std::string> expected;  // whole error lines; "$/" is the content folder
  // Pairs of a path relative to the content folder and the file's text, such as
  // "Resources/Other.json", for cases whose bad part refers to a second file.
  std::vector<std::pair<std::string, std::string>> otherFiles = {};
  // Looks at what the faulty field holds after the load. It runs for Asset cases alone, and an
  // empty function means there is nothing more to check than the good field and the log.
  std::function<void(const Tuning&)> check = {};
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// BadFieldCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadFieldCase& c, std::ostream* out) { *out << c.name; }

// Joins the temporary content and runtime of ContentTest with one table row for each test, so that
// both tests and helpers can reach root_, resources_ and runtime_.
class AssetsBadContent : public ContentTest, public testing::WithParamInterface<BadFieldCase> {
 protected:
  // Turns a table line into the line that is really logged, whose folder is known only at run
  // time. Every "$/" is replaced, since a line can name two files: the MissingAsset case has one
  // for the missing palette and one for T.json. The search starts again from the front after each
  // replacement, so it ends only if the root path itself holds no "$/". The generic form keeps
  // forward slashes on every platform.
  std::string Expand(std::string line) const {
    for (auto at = line.find("$/"); at != std::string::npos; at = line.find("$/")) {
      line.replace(at, 2, root_.generic_string() + "/");
    }
    return line;
  }
};

// Next to each bad part the file holds a good one, which must still load.
TEST_P(AssetsBadContent, LogsOneLineAndLoadsTheRest) {
  const BadFieldCase& c = GetParam();
  // The referenced files have to exist before the load below, because loading T.json or S.json is
  // what follows the references to them.
  for (const auto& [path, text] : c.otherFiles) Write(path, text);
  // The expected lines are announced before anything is loaded; the exact number of times each was
  // logged is checked at the end.
  for (const std::string& line : c.expected) test_support::ExpectErrorLog(Expand(line));

  if (c.kind == Kind::Asset) {
    // With the OutOfRange case this becomes {"asset": "Tuning", "fields": {"count": 9, "speed":
    // 12}}. The good field comes first and the bad one last, and the two share one object, so a
    // loader that gave up on the whole object would lose count.
    Write("Resources/T.json", R"({"asset": "Tuning", "fields": {"count": 9, )" + c.bad + "}}");
    const auto tuning = resources_.Load<Tuning>("T");
    // A bad field must not cost the asset: the load still returns an object. The assertion is
    // fatal because the lines below dereference it.
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->count, 9);
    if (c.check) c.check(*tuning);
  } else {
    // The ids here are part of the case table. "goodMover" and "goodMarker" are targets for
    // references of the wrong kind, and IdUsedTwice claims "good" a second time, so renaming one
    // of them changes what those cases test. The speed of 9 lies inside the 0..100 that the
    // FieldOfAChild case reports for Mover.
    Write("Scenes/S.json", R"({"scene": [{"name": "Good", "id": "good", "components": [
        {"type": "Mover", "id": "goodMover", "fields": {"speed": 9}}, {"type": "Marker", "id": "goodMarker"}]}, )" +
                               c.bad + "]}");
    // Loading reports success even though the second entry is faulty; false is kept for a scene
    // that cannot be used at all, as in SceneThatDoesNotLoad below.
    ASSERT_TRUE(resources_.LoadScene("S", runtime_.ActiveScene()));
    // The good object is looked up by its name rather than its id, and each pointer is checked
    // with a fatal assertion before the next line uses it.
    engine::SceneObject* good = runtime_.ActiveScene().Find("Good");
    ASSERT_TRUE(good);
    ASSERT_TRUE(good->GetComponent<Mover>());
    EXPECT_EQ(good->GetComponent<Mover>()->speed, 9.0f);
  }
  // A count of exactly 1 fails on a line that is repeated as well as on one that is missing. The
  // unexpanded line is printed on failure, so the output matches the text in the table.
  for (const std::string& line : c.expected) {
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error, Expand(line)), 1) << line;
  }
}

// Prefixes of the lines about the file under test. They must match the paths that the test body
// writes, Resources/T.json for Asset cases and Scenes/S.json for Scene cases.
const std::string kT = "$/Resources/T.json: ";
const std::string kS = "$/Scenes/S.json: ";

// A rejected value leaves the field at its default and is not clamped: a speed of 12 with the
// range 0..10 ends as 1, not 10. Inside a record or list only the faulty member is lost, so
// reward.label is kept beside a bad amount. Broken.json has 20 characters and stops after its
// comma, hence the error at column 21. In UnknownComponentTypeAndAReferenceToIt the reference to
// the unknown component has no line of its own. The last argument makes each name part of the
// test's name, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetsBadContent,
    testing::Values(
        // Values that do not fit their field.
        BadFieldCase{"UnknownField", Kind::Asset, R"("spede": 3)", {kT + R"(field "spede" of Tuning: no such field)"}},
        BadFieldCase{"WrongType",
                     Kind::Asset,
                     R"("speed": "fast")",
                     {kT + R"(field "speed" of Tuning: expected a number, got "fast")"},
                     {},
                     [](const Tuning& tuning) { EXPECT_EQ(tuning.speed, 1.0f); }},
        BadFieldCase{"OutOfRange",
                     Kind::Asset,
                     R"("speed": 12)",
                     {kT + R"(field "speed" of Tuning: 12 is outside 0..10)"},
                     {},
                     [](const Tuning& tuning) { EXPECT_EQ(tuning.speed, 1.0f); }},
        BadFieldCase{"NotAnInteger",
                     Kind::Asset,
                     R"("big": 1.5)",
                     {kT + R"(field "big" of Tuning: expected an integer, got 1.5)"}},
        BadFieldCase{"IntegerDoesNotFitItsType",
                     Kind::Asset,
                     R"("small": 300)",
                     {kT + R"(field "small" of Tuning: 300 does not fit in unsigned char)"},
                     {},
                     [](const Tuning& tuning) { EXPECT_EQ(tuning.small, 0); }},
        BadFieldCase{
            "NotABool", Kind::Asset, R"("flag": 1)", {kT + R"(field "flag" of Tuning: expected true or false, got 1)"}},
        BadFieldCase{
            "NotAString", Kind::Asset, R"("title": 4)", {kT + R"(field "title" of Tuning: expected a string, got 4)"}},
        BadFieldCase{"UnknownEnumName",
                     Kind::Asset,
                     R"("mood": "Sleepy")",
                     {kT + R"(field "mood" of Tuning: "Sleepy" is not a value of assets_test::Mood (Calm, Angry))"}},
        BadFieldCase{"UnknownEnumNumber",
                     Kind::Asset,
                     R"("mood": 3)",
                     {kT + R"(field "mood" of Tuning: 3 is not a value of assets_test::Mood (Calm, Angry))"}},
        BadFieldCase{"VectorOfTheWrongSize",
                     Kind::Asset,
                     R"("position": [1, 2])",
                     {kT + R"(field "position" of Tuning: expected [x, y, z], got [1,2])"}},
        BadFieldCase{"ZeroQuaternion",
                     Kind::Asset,
                     R"("turn": [0, 0, 0, 0])",
                     {kT + R"(field "turn" of Tuning: [0,0,0,0] is not a rotation (its length is 0))"},
                     {},
                     [](const Tuning& tuning) { EXPECT_EQ(tuning.turn, engine::IdentityQuat()); }},
        BadFieldCase{"RecordMember",
                     Kind::Asset,
                     R"("reward": {"amount": "x", "label": "kept"})",
                     {kT + R"(field "reward.amount" of Tuning: expected an integer, got "x")"},
                     {},
                     [](const Tuning& tuning) { EXPECT_EQ(tuning.reward.label, "kept"); }},
        BadFieldCase{"ListElement",
                     Kind::Asset,
                     R"("rewards": [{"amount": 1}, {"amount": 2000}, {"amount": 3}])",
                     {kT + R"(field "rewards[1].amount" of Tuning: 2000 is outside 0..1000)"},
                     {},
                     [](const Tuning& tuning) {
                       // The faulty element keeps its place, so later elements do not move to a
                       // lower index. The fatal assertion leaves just this lambda, which is enough
                       // to protect the indexing below.
                       ASSERT_EQ(tuning.rewards.size(), 3u);
                       // The refused 2000 leaves 0 here rather than the upper limit of 1000.
                       EXPECT_EQ(tuning.rewards[1].amount, 0);
                       // Reading goes on after the fault, so the element behind it has its value
                       // from the file.
                       EXPECT_EQ(tuning.rewards[2].amount, 3);
                     }},
        BadFieldCase{"ListElementOutOfTheFieldsRange",
                     Kind::Asset,
                     R"("numbers": [1, 9])",
                     {kT + R"(field "numbers[1]" of Tuning: 9 is outside -5..5)"}},
        BadFieldCase{
            "NotAList", Kind::Asset, R"("names": "a")", {kT + R"(field "names" of Tuning: expected a list, got "a")"}},
        BadFieldCase{"RuntimeOnlyField",
                     Kind::Asset,
                     R"("cached": 3)",
                     {kT + R"(field "cached" of Tuning: is set at run time and cannot be loaded)"}},
        BadFieldCase{"CurveWithTwoKeysAtOneTime",
                     Kind::Asset,
                     R"("curve": [[0, 0], [0, 1]])",
                     {kT + R"(field "curve" of Tuning: key 1: another key has the time 0)"}},
        BadFieldCase{
            "CurveKeyOfThreeNumbers",
            Kind::Asset,
            R"("curve": [[0, 0, 1]])",
            {kT +
             R"(field "curve" of Tuning: key 0: expected [time, value] or [time, value, inTangent, outTangent], got [0,0,1])"}},
        BadFieldCase{"GradientMode",
                     Kind::Asset,
                     R"("tint": {"mode": "Smooth"})",
                     {kT + R"(field "tint" of Tuning: mode: expected "Blend" or "Fixed", got "Smooth")"}},
        BadFieldCase{"GradientKey",
                     Kind::Asset,
                     R"("tint": {"alphaKeys": [{"time": 0, "alpha": 1}, {"time": 1}]})",
                     {kT + R"(field "tint" of Tuning: alphaKeys 1: expected {"time": t, "alpha": a}, got {"time":1})"}},
        // References.
        BadFieldCase{
            "AssetReferenceAsAString",
            Kind::Asset,
            R"("palette": "Colors/Warm")",
            {kT + R"(field "palette" of Tuning: expected {"asset": "resource/path"} or null, got "Colors/Warm")"}},
        BadFieldCase{
            "MissingAsset",
            Kind::Asset,
            R"("palette": {"asset": "Colors/None"})",
            {R"($/Resources/Colors/None.json: does not exist (needed by field "palette" of Tuning in $/Resources/T.json))"}},
        BadFieldCase{"AssetOfTheWrongType",
                     Kind::Asset,
                     R"("palette": {"asset": "Other"})",
                     {kT + R"(field "palette" of Tuning: the resource "Other" is a Tuning, not a Palette)"},
                     {{"Resources/Other.json", R"({"asset": "Tuning"})"}}},
        BadFieldCase{"ReferencedFileIsNotJson",
                     Kind::Asset,
                     R"("palette": {"asset": "Broken"})",
                     {"$/Resources/Broken.json: is not valid JSON: parse error at line 1, column 21"},
                     {{"Resources/Broken.json", R"({"asset": "Palette",)"}}},
        BadFieldCase{"LocalIdInAnAsset",
                     Kind::Asset,
                     R"("target": {"ref": "nobody"})",
                     {kT + R"(field "target" of Tuning: nothing in this file has the id "nobody")"}},
        BadFieldCase{
            "UnknownComponentTypeAndAReferenceToIt",
            Kind::Scene,
            R"({"name": "Bad", "components": [{"type": "Nope", "id": "n"}, {"type": "Marker", "fields": {"mover": {"ref": "n"}}}]})",
            {kS + R"(component 0 of object "Bad": unknown type "Nope")"}},
        BadFieldCase{"AssetTypeAsAComponent",
                     Kind::Scene,
                     R"({"name": "Bad", "components": [{"type": "Palette"}]})",
                     {kS + R"(component 0 of object "Bad": type "Palette" is not a component)"}},
        BadFieldCase{"ComponentWithoutAType",
                     Kind::Scene,
                     R"({"name": "Bad", "components": [{"fields": {}}]})",
                     {kS + R"(component 0 of object "Bad": has no "type")"}},
        BadFieldCase{"MissingLocalId",
                     Kind::Scene,
                     R"({"name": "Bad", "components": [{"type": "Mover", "fields": {"target": {"ref": "ghost"}}}]})",
                     {kS + R"(field "target" of Mover on "Bad": nothing in this file has the id "ghost")"}},
        BadFieldCase{
            "ObjectReferenceToAComponent",
            Kind::Scene,
            R"({"name": "Bad", "components": [{"type": "Mover", "fields": {"target": {"ref": "goodMover"}}}]})",
            {kS + R"(field "target" of Mover on "Bad": the id "goodMover" names a component, not an object)"}},
        BadFieldCase{
            "ComponentReferenceToAnObjectWithoutIt",
            Kind::Scene,
            R"({"name": "Bad", "id": "plain", "components": [{"type": "Marker", "fields": {"mover": {"ref": "plain"}}}]})",
            {kS + R"(field "mover" of Marker on "Bad": the id "plain" names an object without a Mover)"}},
        BadFieldCase{
            "ComponentReferenceToAnotherComponent",
            Kind::Scene,
            R"({"name": "Bad", "components": [{"type": "Marker", "fields": {"mover": {"ref": "goodMarker"}}}]})",
            {kS + R"(field "mover" of Marker on "Bad": the id "goodMarker" names a Marker, not a Mover)"}},
        BadFieldCase{
            "MalformedObjectReference",
            Kind::Scene,
            R"({"name": "Bad", "components": [{"type": "Mover", "fields": {"target": "good"}}]})",
            {kS +
             R"(field "target" of Mover on "Bad": expected {"ref": id}, {"template": "resource/path"} or null, got "good")"}},
        BadFieldCase{
            "MissingTemplate",
            Kind::Scene,
            R"({"name": "Bad", "components": [{"type": "Mover", "fields": {"target": {"template": "Nope"}}}]})",
            {R"($/Resources/Nope.json: does not exist (needed by field "target" of Mover on "Bad" in $/Scenes/S.json))"}},
        BadFieldCase{
            "TemplateThatIsAnAsset",
            Kind::Scene,
            R"({"name": "Bad", "components": [{"type": "Mover", "fields": {"target": {"template": "Warm"}}}]})",
            {R"($/Resources/Warm.json: is a data asset, not a template (needed by field "target" of Mover on "Bad" in $/Scenes/S.json))"},
            {{"Resources/Warm.json", R"({"asset": "Palette"})"}}},
        // Objects.
        BadFieldCase{"LayerOutOfRange",
                     Kind::Scene,
                     R"({"name": "Bad", "layer": 40})",
                     {kS + R"(field "layer" of object "Bad": 40 is outside 0..31)"}},
        BadFieldCase{"IdUsedTwice",
                     Kind::Scene,
                     R"({"name": "Bad", "id": "good"})",
                     {kS + R"(object "Bad": id "good" is already used in this file)"}},
        BadFieldCase{"TransformMember",
                     Kind::Scene,
                     R"({"name": "Bad", "transform": {"position": [1]}})",
                     {kS + R"(field "transform.position" of object "Bad": expected [x, y, z], got [1])"}},
        BadFieldCase{
            "FieldOfAChild",
            Kind::Scene,
            R"({"name": "Bad", "children": [{"name": "Kid", "components": [{"type": "Mover", "fields": {"speed": -1}}]}]})",
            {kS + R"(field "speed" of Mover on "Bad/Kid": -1 is outside 0..100)"}},
        BadFieldCase{"UnknownObjectMember",
                     Kind::Scene,
                     R"({"name": "Bad", "compnents": []})",
                     {kS + R"(field "compnents" of object "Bad": no such field)"}},
        BadFieldCase{"ComponentsNotAList",
                     Kind::Scene,
                     R"({"name": "Bad", "components": {"type": "Mover"}})",
                     {kS + R"(field "components" of object "Bad": expected a list, got {"type":"Mover"})"}},
        BadFieldCase{
            "SceneEntryNotAnObject", Kind::Scene, R"("Bad")", {kS + R"(field "scene": expected objects, got "Bad")"}}),
    [](const testing::TestParamInfo<BadFieldCase>& caseInfo) { return caseInfo.param.name; });

// A fault of the whole file, where nothing can be loaded, in contrast to the single bad parts of
// BadFieldCase.
struct BadFileCase {
  std::string name;
  // An absent text differs from an empty one: with std::nullopt the file is not created at all,
  // which is how the Missing case gets its error.
  std::optional<std::string> text;  // none: no file
  std::string expected;             // after "<file>: "
};

// Printing the name alone also keeps failures readable for NestedTooDeep, whose text holds 200000
// nested arrays.
void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

// The TEST_F tests further down share this fixture but run without a parameter, so they must not
// call GetParam().
class AssetsBadFile : public ContentTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(AssetsBadFile, GivesNoneWithOneLine) {
  const BadFileCase& c = GetParam();
  if (c.text) Write("Resources/T.json", *c.text);
  // The prefix is added here, so a row states only the reason. The same file name is used for
  // every row, including the one where that file does not exist.
  test_support::ExpectErrorLog(FileName("Resources/T.json") + ": " + c.expected);
  // No partly filled asset comes back when the document itself is unusable; the caller gets null.
  EXPECT_EQ(resources_.LoadAsset("T"), nullptr);
}

// The rows go from no file, through text that does not parse, to valid JSON of the wrong shape and
// finally a type name that does not fit. In NotJson the first comma is character 19 and the
// second, which breaks the syntax, is character 20, the column in the message. NestedTooDeep goes
// far beyond the limit of 128 levels and must end in an error line instead of exhausting the
// stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetsBadFile,
    testing::Values(BadFileCase{"Missing", std::nullopt, "does not exist"},
                    BadFileCase{"NotJson", R"({"asset": "Tuning",, })",
                                "is not valid JSON: parse error at line 1, column 20: syntax error"},
                    BadFileCase{"NotAnObject", "[1]", R"(expected a document such as {"asset": ...}, got [1])"},
                    BadFileCase{
                        "NestedTooDeep",
                        R"({"asset": "Tuning", "fields": {"numbers": )" + test_support::NestedArrays(200000) + "}}",
                        "nests arrays and objects deeper than 128 levels"},
                    BadFileCase{"AnotherKind", R"({"template": {}})", "is a template, not a data asset"},
                    BadFileCase{"NoKind", R"({"fields": {}})", R"(has no "asset" member, so it is not a data asset)"},
                    BadFileCase{"TypeNameNotAString", R"({"asset": 3})", R"("asset" must be a type name, got 3)"},
                    BadFileCase{"UnknownType", R"({"asset": "Nope"})", R"(unknown type "Nope")"},
                    BadFileCase{"ComponentType", R"({"asset": "Mover"})", R"(type "Mover" is not a data asset)"}),
    [](const testing::TestParamInfo<BadFileCase>& caseInfo) { return caseInfo.param.name; });

// A misspelled member beside "asset" is reported like a bad field and does not reject the file. As
// "feilds" is not read as "fields", the asset loads without any field values.
TEST_F(AssetsBadFile, UnknownDocumentMemberStillLoads) {
  Write("Resources/T.json", R"({"asset": "Tuning", "feilds": {}})");
  test_support::ExpectErrorLog(FileName("Resources/T.json") + R"(: document: unknown member "feilds")");
  EXPECT_TRUE(resources_.Load<Tuning>("T"));
}

// A failed load by scene name gives two lines, one with the file and the cause and one with the
// scene's name, so both are expected.
TEST_F(AssetsBadFile, SceneThatDoesNotLoad) {
  // Has to come before LoadSceneNow, which is given only the name "Level" and depends on the
  // installed source to find Scenes/Level.json.
  engine::Resources::InstallSceneSource(runtime_);
  // The member is present but is an object where a list is needed, so there is no entry to load
  // and the whole scene is refused.
  Write("Scenes/Level.json", R"({"scene": {}})");
  test_support::ExpectErrorLog(FileName("Scenes/Level.json") + R"(: "scene" must be a list of objects, got {})");
  test_support::ExpectErrorLog(R"(Scene "Level" could not be loaded)");
  EXPECT_FALSE(runtime_.LoadSceneNow("Level"));
}

}  // namespace
}  // namespace assets_test
