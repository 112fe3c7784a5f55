/*
 * Checks value code without a scene where it can: JSON records and texts, escaped and formatted
 * text, dates, rotations, seeded random numbers and curves. The record tests share Purse, whose
 * describe names the keys that fromJson reads and toJson writes. Refusals are checked by part of
 * the exception's message, so rewording a message can break a test. The tween tests need the
 * EngineTest fixture and move time on themselves before they look at a node.
 */
#include "engine/system/DateTime.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace starwake {
namespace {

using testing::HasSubstr;

// The gap makes Gold 6, so the tests can use "6" as a second spelling of Gold and "9" as a number
// that no member has.
NAMED_ENUM(Coin, Copper, Silver = 5, Gold);

struct Purse {
    std::int64_t ticks = 0;
    float weight = 2;
    Coin best = Coin::Copper;
    std::optional<std::string> owner;
    OrderedMap<Coin, int> coins;
    std::vector<std::shared_ptr<Purse>> inner;

    // The order of these calls is the order of the keys in the written text, which the first test
    // compares as a whole.
    static void describe(Schema<Purse>& s) {
        s.field("ticks", &Purse::ticks);
        s.field("weight", &Purse::weight);
        s.field("best", &Purse::best);
        s.field("owner", &Purse::owner);
        s.field("coins", &Purse::coins);
        s.field("inner", &Purse::inner);
    }
};

TEST(Records, ReadLenientlyAndWriteInOrder) {
    // TICKS is odd and above 2^53, so a detour through double would change its last digits. The
    // input also holds a key in the wrong case, an unknown key that is dropped, and no weight,
    // which therefore keeps its default and is written as 2.0.
    const auto purse =
        fromJson<Purse>(R"({"inner": [null], "TICKS": 638412345678901237, "best": "gold", "other": 1,
                                           "coins": {"6": 1, "Silver": 2, "9": 3}, "owner": "舰\"长"})");
    EXPECT_EQ(toJson(purse), R"({"ticks":638412345678901237,"weight":2.0,"best":6,"owner":"舰\"长",)"
                             R"("coins":{"Gold":1,"Silver":2,"9":3},"inner":[null]})");
}

TEST(Records, RefuseWhatDoesNotFitAndNameTheKey) {
    // 3000000000 is above the largest 32-bit int, 2147483647, and 1e300 is above the largest
    // float. A list index counts as a step of the path, hence "inner.0". The run of brackets has
    // to end in an exception before nested calls use up the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"inner": [{"coins": {"Gold": 3000000000}}]})", "inner.0.coins.Gold"},
        {R"({"ticks": 1.5})", "ticks"},
        {R"({"best": "Tin"})", "not a member of Coin"},
        {R"({"weight": 1e300})", "weight"},
        {"[]", "expected an object"},
        {std::string(100'000, '['), "too deeply"},
    };
    for (const auto& [json, complaint] : cases) {
        EXPECT_THAT([&json = json] { fromJson<Purse>(json); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST(Records, ReadAKeyOrNameOnlyInTheFormThatIsWritten) {
    // As numbers, "01" and " 1" would both fall on the entry of "1". They are refused for their
    // spelling, so one key has one written form.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"1": 5, "01": 7})", "plain digits"},
        {R"({"1": 5, " 1": 7})", "plain digits"},
        {R"({"+1": 7})", "plain digits"},
    };
    for (const auto& [json, complaint] : cases) {
        using Counts = OrderedMap<int, int>;
        EXPECT_THAT([json = json] { fromJson<Counts>(json); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)))
            << json;
    }
    // Both spellings are valid and differ as text, so this repeat shows up once they are turned
    // into the same Coin. The message quotes the later one.
    EXPECT_THAT(
        [] { fromJson<Purse>(R"({"coins": {"Gold": 1, "6": 2}})"); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("coins: \"6\" names an entry given before")));
    using Counts = OrderedMap<int, int>;
    EXPECT_EQ(toJson(fromJson<Counts>(R"({"-3": 1, "20001": 2})")), R"({"-3":1,"20001":2})");
    // A member's name in another letter case counts only where the exact name is missing.
    for (const char* twins : {R"({"ticks": 5, "TICKS": 7})", R"({"Ticks": 7, "ticks": 5})"}) {
        EXPECT_EQ(fromJson<Purse>(twins).ticks, 5) << twins;
    }
}

TEST(JsonText, AKeyThatStandsTwiceIsRefusedByNameAndLines) {
    EXPECT_THAT([] { Json::parse("{\"a\": 1,\n \"b\": {\"c\": 1, \"d\": 2},\n // \"a\"\n \"a\": 2}"); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("the key \"a\" stands twice, in lines 1 and 4")));
    EXPECT_NO_THROW(Json::parse(R"({"a": {"x": 1}, "b": {"x": 1}, "c": [{"x": 1}, {"x": 2}]})"));
}

TEST(JsonText, ADamagedTextIsReadWithEachFlawInItsPlace) {
    // Holds a stray byte, lone halves of surrogate pairs, a raw control character and an unknown
    // escape. The pair in "f" is complete and must survive as one character.
    const std::string text =
        "{\"a\": \"ok\", \"b\": [\"x\xFF\", \"y\", \"\\ud800\"], \"c\\udc00\": 1,\n"
        " \"d\": {\"e\": \"\x01\", \"f\": \"\\ud83d\\ude00\"}, \"a\": 3, \"g\": \"\\q\"}";
    std::vector<JsonFlaw> flaws;
    const Json json = Json::parseDamaged(text, flaws);
    const auto members = json.members();
    ASSERT_EQ(members.size(), 6u);
    EXPECT_EQ(json.dump(),
              R"({"a":"ok","b":[null,"y",null],"c\\udc00":1,"d":{"e":null,"f":"😀"},"a":3,"g":null})");
    const auto placesOf = [&flaws](JsonFlaw::Kind kind) {
        std::vector<std::vector<std::size_t>> places;
        for (const JsonFlaw& flaw : flaws) {
            if (flaw.kind == kind) places.push_back(flaw.at);
        }
        return places;
    };
    using Places = std::vector<std::vector<std::size_t>>;
    // A place is a path of positions, not of names, so the two members called "a" stay apart: they
    // are 0 and 4. {1, 2} is the third element of the second member, "b".
    EXPECT_EQ(placesOf(JsonFlaw::BadText), (Places{{1, 0}, {1, 2}, {3, 0}, {5}}));
    EXPECT_EQ(placesOf(JsonFlaw::BadKey), (Places{{2}}));
    EXPECT_EQ(placesOf(JsonFlaw::RepeatedKey), (Places{{4}}));
    EXPECT_EQ(json["a"].asString(), "ok") << "the first of a repeated key is found";
    // A string that never ends and a member with no value leave no structure to go on with, so
    // even the lenient reader throws.
    for (const std::string& structure : {std::string("{\"a\": \"\xFF"), std::string("{\"a\xFF\": }")}) {
        EXPECT_THROW(Json::parseDamaged(structure, flaws), std::runtime_error);
    }
}

TEST(Formatting, OutsideTextsArePrintableAndBounded) {
    // The length is passed along because a plain literal would end at its zero byte. In the third
    // case \xC3 announces a second byte, but "(" cannot be one, so the lead byte is escaped and
    // the bracket stays.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\tline\r\n", "tab\\x09line\\x0D\\x0A"},
        {"\xFF\xC3(\xE2\x82", "\\xFF\\xC3(\\xE2\\x82"},         // not UTF-8, or cut off
        {"\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},  // overlong, surrogate
        {"舰队 Fleet \x7F", "舰队 Fleet \\x7F"},
        {std::string(130, 'x'), std::string(120, 'x') + "... (130 bytes)"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(printableText(text), shown);

    // The level is shared by the whole process and has to let errors through before the capture,
    // or there would be nothing to compare.
    Log::setPrintLevel(LogLevel::Error);
    testing::internal::CaptureStderr();
    Log::write(LogLevel::Error, std::string("before\0after", 12));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: before\\x00after\n");
    Log::setPrintLevel(LogLevel::Off);  // as the engine's tests keep it
}

TEST(Formatting, FillsPatternsAndLeavesMalformedOnesAlone) {
    EXPECT_EQ(formatText("{1}-{0}-{1} {{0}}", Coin::Gold, 2.5f), "2.5-Gold-2.5 {0}");
    // 0.25 is exact in binary, so 0.3 shows that halves round away from zero; rounding to even
    // would give 0.2.
    EXPECT_EQ(formatText("{0:D2}:{1:00} {2:F1} {3:N0} {4:P0} {5:0.##}", 5, 7, 0.25f, -1234567, 0.156f, 3.5f),
              "05:07 0.3 -1,234,567 16% 3.5");
    EXPECT_EQ(formatText("{0}", 12'000'000.0f), "12000000");
    // A placeholder with no matching argument, with no valid index or without its closing brace is
    // copied as it stands. An absurd precision is dropped and the value still shown.
    EXPECT_EQ(formatText("{1} {x} {-1} {0:F999999} {0", 3), "{1} {x} {-1} 3 {0");
}

TEST(Dates, ParseFormatAndCountTicks) {
    const DateTime time = DateTime::parse("2024/02/28 23:59:30");
    EXPECT_EQ(time.plusSeconds(45).format("yyyy-MM-dd HH:mm:ss"), "2024-02-29 00:00:15");
    EXPECT_EQ(time.dayOfWeek(), 3);
    // 719,162 days lie between 0001-01-01 and 1970-01-01; times 86,400 seconds and 10,000,000
    // ticks a second, that is this number.
    EXPECT_EQ(DateTime::of(1970, 1, 1).ticks, 621'355'968'000'000'000);
    for (const char* text : {"", "2023-02-29", "2024-01-01 24:00", "2024-01", "2024-01-01 x:00"}) {
        EXPECT_FALSE(DateTime::tryParse(text)) << text;
    }
}

TEST(Dates, SumsStayWithinTheDatesThatReadBack) {
    const DateTime last = DateTime::of(9999, 12, 31, 23, 59, 59);
    EXPECT_EQ(DateTime::of(9999, 12, 31, 12).plusDays(3), last);
    // 1e30 seconds is far beyond what a 64-bit tick count holds, so the limit has to apply before
    // the sum becomes an integer.
    EXPECT_EQ(last.plusSeconds(1e30), last);
    EXPECT_EQ(DateTime::of(1, 1, 1, 1).plusSeconds(-7200), DateTime::of(1, 1, 1));
    EXPECT_EQ(DateTime::parse(last.plusSeconds(60).format("yyyy-MM-dd HH:mm:ss")), last);
}

TEST(Rotations, TurnTheWayTheAxesSay) {
    EXPECT_LT(distance(fromEuler(0, 90, 0) * axis::forward, axis::right), 1e-5f);
    EXPECT_LT(distance(fromEuler(90, 0, 0) * axis::forward, -axis::up), 1e-5f);
    // toEuler gives angles from 0 up to 360, so -30 comes back as 330.
    EXPECT_LT(distance(toEuler(fromEuler(-30, 200, 45)), Vec3(330, 200, 45)), 1e-3f);
    EXPECT_LT(distance(toEuler(lookRotation({-1, 1, 0})), Vec3(315, 270, 0)), 1e-3f);
    // Opposite directions have a zero cross product, so the turning axis must be chosen in another
    // way.
    EXPECT_LT(distance(rotationBetween(axis::up, -axis::up) * axis::up, -axis::up), 1e-5f);
    EXPECT_NEAR(angleBetween(rotateTowards({}, fromEuler(0, 90, 0), 10), Quat()), 10, 1e-3f);
}

TEST(RandomNumbers, ASeedRepeatsNumbersAndGuids) {
    const auto draw = [] {
        // Seeding inside the lambda starts both calls from the same state. The upper bound of
        // range is left out, so 7 and 8 are the possible draws, and "78" shows that both occur.
        // The 36 characters skipped below are the guid.
        Random::seed(7);
        std::string text = Random::guid();
        for (int i = 0; i < 200; ++i) text += toText(Random::range(7, 9));
        return text;
    };
    EXPECT_EQ(draw(), draw());
    EXPECT_THAT(draw().substr(36), testing::AllOf(testing::MatchesRegex("[78]+"), HasSubstr("78")));
}

using TweenTest = EngineTest;

TEST_F(TweenTest, WaitsMovesBackAndForthAndStops) {
    const auto node = Node::create("Buoy");
    int legs = 0;
    Tween::moveTo(
        node, {60, 0, 0},
        {.seconds = 1, .ease = Ease::Linear, .delay = 0.5f, .loop = TweenLoop::PingPong, .onComplete = [&] {
             ++legs;
         }});
    // 0.75 s less the 0.5 s delay is a quarter of the leg: 15 of 60. One second later the first
    // leg is done and a quarter of the way back is covered, 60 - 15 = 45, so the delay does not
    // come again between legs.
    runSeconds(0.75f);
    EXPECT_NEAR(node->position().x, 15, 0.1f);
    runSeconds(1);
    EXPECT_NEAR(node->position().x, 45, 0.1f);
    EXPECT_EQ(legs, 1);
    Tween::stop(node);
    runSeconds(1);
    EXPECT_NEAR(node->position().x, 45, 0.1f);
}

TEST_F(TweenTest, ALaterTweenReplacesItsKindAndAllDieWithTheNode) {
    const auto node = Node::create("Card");
    const auto never = [] { ADD_FAILURE() << "completed"; };
    Tween::scaleTo(node, Vec3(5), {.seconds = 1, .onComplete = never});
    runFrame();
    Tween::scaleTo(node, Vec3(2), {.seconds = 0.2f, .ease = Ease::OutBack});
    // Moving is another kind than scaling, so this tween runs beside the second one. At 2 s it is
    // unfinished; the node then dies, and the last 2 s run past its end at 3 s to show that its
    // callback stays silent.
    Tween::moveTo(node, Vec3(9), {.seconds = 3, .onComplete = never});
    runSeconds(2);
    EXPECT_EQ(node->localScale(), Vec3(2));
    node->destroy();
    runSeconds(2);
}

TEST(Curves, PassThroughTheirKeysWithoutOvershooting) {
    // The steep rise to 1 followed by a flat stretch is where a smooth curve tends to swing past
    // its keys. The loop also starts before the first key and ends after the last, where the value
    // must stay in range too.
    const auto curve = fromJson<Curve>("[[0, 0], [0.1, 1], [1, 1], [2, 0]]");
    for (float time = -1; time < 3; time += 0.01f) {
        EXPECT_GE(curve.evaluate(time), 0);
        EXPECT_LE(curve.evaluate(time), 1.00001f);
    }
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(fromJson<Curve>("[[0, 0], [2, 4]]").evaluate(0.5f), 1);
}

}  // namespace
}  // namespace starwake
