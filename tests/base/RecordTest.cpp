/*
 * Declares two records and sends them through ToJson, FromJson and MergePatch. The tests settle
 * what is written, which input falls back to a field's default and which is refused with
 * InvalidData. Whole records are compared through their JSON text.
 */
#include "base/Record.h"

#include <gtest/gtest.h>

namespace jichuan {
namespace {

struct Seed {
    std::string name;
    int count = 1;
    JICHUAN_RECORD(name, count)
};

// One field for each kind of value the tests need, with defaults that differ from zero where a
// lost default should show. `beds` nests the record in itself.
struct Plot {
    bool wet = true;
    std::int64_t ripe = 0;
    std::uint32_t salt = 0;
    float share = 0.1f;
    std::vector<Seed> seeds = {{"麦"}};
    std::array<int, 2> size = {3, 4};
    std::vector<bool> rows;
    std::optional<Seed> spare;
    std::optional<std::vector<int>> marks;
    std::vector<Plot> beds;
    JICHUAN_RECORD(wet, ripe, salt, share, seeds, size, rows, spare, marks, beds);
};

TEST(Record, WritesKeysInOrderAndLeavesOutWhatIsAbsent) {
    // Optionals without a value are left out, while the empty `beds` is still written as [].
    EXPECT_EQ(ToJson(Plot{.rows = {true, false}}),
              R"({"wet":true,"ripe":0,"salt":0,"share":0.1,"seeds":[{"name":"麦","count":1}],"size":[3,4],)"
              R"("rows":[true,false],"beds":[]})");
}

TEST(Record, RoundTripsExtremes) {
    const Plot plot{.ripe = INT64_MIN,
                    .salt = UINT32_MAX,
                    .seeds = {{"\"\\\n\x01😀", INT32_MIN}, {}},
                    .rows = {false, true},
                    .spare = Seed{"豆", 2},
                    .marks = std::vector<int>{},
                    .beds = {Plot{.wet = false}}};
    const Plot read = FromJson<Plot>(ToJson(plot));
    EXPECT_EQ(read.seeds[0].name, plot.seeds[0].name);
    EXPECT_EQ(ToJson(read), ToJson(plot));
}

TEST(Record, KeepsDefaultsAndSkipsUnknownKeys) {
    // The `wet` and `salt` inside the unknown key must not reach the plot's own fields, and null
    // leaves `seeds` at its default.
    const Plot plot = FromJson<Plot>(R"({"new":{"wet":[1,{"salt":5}]},"spare":null,"seeds":null,"share":2,"ripe":7})");
    EXPECT_EQ(ToJson(plot), ToJson(Plot{.ripe = 7, .share = 2}));
}

TEST(Record, RefusesWhatDoesNotFit) {
    // Nesting 100000 deep under an unknown key has to be refused, not followed until the stack
    // runs out.
    const std::string deep = R"({"new":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The explicit length 4 keeps the NUL and the x behind it in the string. 9223372036854775808
    // is one more than INT64_MAX, and 2147483648 one more than INT32_MAX.
    for (const std::string& json : std::vector<std::string>{
             "", "null", "[]", "{", "{} x", std::string("{}\0x", 4), deep, R"({"wet":1})", R"({"ripe":"1"})",
             R"({"ripe":1.5})", R"({"ripe":9223372036854775808})", R"({"salt":-1})", R"({"share":1e60})",
             R"({"seeds":{}})", R"({"seeds":[{"count":2147483648}]})", R"({"size":[1,2,3]})", R"({"rows":[0]})",
             "{\"spare\":{\"name\":\"\xff\"}}"}) {
        EXPECT_THROW(FromJson<Plot>(json), InvalidData) << json.substr(0, 60);
    }
}

TEST(Record, ReplacesBytesThatAreNotUtf8) {
    EXPECT_EQ(FromJson<Seed>(ToJson(Seed{"a\xff"})).name, "a\uFFFD");
}

TEST(Record, MergesAPatch) {
    // A null removes `c`, objects merge, and the array replaces the number outright.
    EXPECT_EQ(MergePatch(R"({"b":{"c":1,"d":2},"a":3})", R"({"b":{"c":null},"a":[4]})"), R"({"b":{"d":2},"a":[4]})");
    EXPECT_THROW(MergePatch("{}", "{"), InvalidData);
    EXPECT_THROW(MergePatch(std::string(100000, '['), "{}"), InvalidData);
}

}  // namespace
}  // namespace jichuan
