/*
 * Checks that JSON text survives writing and reading, that repeated keys are found, and that
 * errors say where they arose. A value remembers the file name given to Parse and its own path, so
 * a failed read deep inside can name both.
 */
#include "engine/core/json.h"

#include "support/world_test.h"

using namespace Engine;

namespace {

TEST(JsonTest, KeepsOrderAndDigitsThroughARoundTrip) {
    const Json json =
        Json::Object({{"z", 0.1f}, {"a", Json::Array({1, true, "x", nullptr})}, {"ticks", std::int64_t(1) << 62}});
    // The key z stays ahead of a, the float 0.1f is not widened to 0.10000000149, and 2 to the
    // power of 62 is written as a whole number.
    EXPECT_EQ(json.Dump(), R"({"z":0.1,"a":[1,true,"x",null],"ticks":4611686018427387904})");
    EXPECT_EQ(Json::Parse(json.Dump()), json);
}

TEST(JsonTest, AFailedCheckShowsItsText) {
    const Json value = Json::Parse(R"({"lock": 30, "pieces": [{"kind": "peg"}]})");
    EXPECT_EQ(testing::PrintToString(value), value.Dump());
    EXPECT_EQ(testing::PrintToString(std::vector<Json>{Json(1), Json("two")}), R"({ 1, "two" })");
}

TEST(JsonTest, FindsKeysGivenTwiceInOneObject) {
    // Inner repeats come first because the second a stands at the end. The values need not match,
    // and a list adds [] without an index.
    EXPECT_THAT(Json::RepeatedKeys(R"({"a": 1, "b": {"c": 1, "c": 2, "d": [{"e": 1, "e": 2}, {"e": 3}]}, "a": {}})"),
                testing::ElementsAre("b.c", "b.d[].e", "a"));
    EXPECT_THAT(Json::RepeatedKeys(R"({"a": {"x": 1}, "b": {"x": 1}})"), testing::IsEmpty());
    // Text that breaks off gives an empty list and does not throw.
    EXPECT_THAT(Json::RepeatedKeys(R"({"a": )"), testing::IsEmpty());
}

TEST(JsonTest, ErrorsNameTheFileAndThePlace) {
    const Json room =
        Json::Parse(R"({"lock": 2.5, "big": 3000000000, "pieces": [{"at": [1, "x"], "sise": 1}]})", "a.json");
    // Each read runs inside the matcher, which catches its error. 3000000000 is whole but above
    // the 2147483647 of an int.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { room["lock"].As<int>(); }, "a.json: lock: expected a whole number"},
        {[&] { room["big"].As<int>(); }, "a.json: big: the number is too large"},
        {[&] { room["pieces"][0]["at"].As<Vec2>(); }, "a.json: pieces[0].at[1]: expected a number"},
        {[&] { room["pieces"][0]["kind"]; }, "a.json: pieces[0]: \"kind\" is missing"},
        {[&] { room["pieces"][0].AllowOnly({"at"}); }, "a.json: pieces[0].sise: unknown field"},
        {[] { Json::Parse("{\n]", "b.json"); }, "b.json: parse error at line 2"},
        {[] { Json::Parse(std::string(100000, '[')); }, "nested too deeply"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(testing::StartsWith(message)));
}

}  // namespace
