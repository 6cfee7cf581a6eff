/*
 * Checks that SecureInt, SecureFloat and SecureBool behave like the plain types they stand for,
 * and that a value altered in memory is noticed. Operators are compared with results computed
 * separately, and the JSON tests round-trip the hidden, key and check words. The last tests
 * separate two kinds of damage: a changed live value is reported through TamperDetection when it
 * is read, while an edited saved form makes FromJson throw without any report. The fixture clears
 * the process-wide flag around each test and counts reports in its own member.
 */
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/secure/SecureBool.h"
#include "platform/secure/SecureCipher.h"
#include "platform/secure/SecureFloat.h"
#include "platform/secure/SecureInt.h"
#include "platform/secure/TamperDetection.h"

using Toolkit::SecureBool;
using Toolkit::SecureFloat;
using Toolkit::SecureInt;
using Toolkit::TamperDetection;

namespace {

// Starts every test with the process-wide flag clear and counts reports made during the test.
class SecureValues : public ::testing::Test {
protected:
    void SetUp() override {
        TamperDetection::Reset();
        _subscription = TamperDetection::Subscribe([this] { ++reports; });
    }
    // Some tests end with the flag set, and it would otherwise still be set for whatever runs next
    // in the process.
    void TearDown() override { TamperDetection::Reset(); }

    int reports = 0;

private:
    // Declared after reports, so it is destroyed first, before the counter its callback writes to.
    Engine::Subscription _subscription;
};

// Reduces a 64-bit result modulo 2^32 and reinterprets it as signed. INT_MAX + 1 is 2147483648, or
// 0x80000000, which comes back as INT_MIN.
std::int32_t Wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Pairs a SecureInt operator with a plain calculation of the result it must give.
struct IntOp {
    // Not just a label: the test loop compares this text to find the two dividing operators.
    const char* name;
    std::function<void(SecureInt&, std::int32_t)> secure;
    std::function<std::int32_t(std::int32_t, std::int32_t)> expected;
};

// The expected results are worked out in 64 bits because the same int32 arithmetic could overflow,
// which is undefined. INT_MIN / -1, for example, is 2147483648 and wraps back to INT_MIN.
const std::vector<IntOp>& IntOps() {
    static const std::vector<IntOp> ops = {
        {"+=", [](SecureInt& s, std::int32_t b) { s += b; },
         [](std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} + b); }},
        {"-=", [](SecureInt& s, std::int32_t b) { s -= b; },
         [](std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} - b); }},
        {"*=", [](SecureInt& s, std::int32_t b) { s *= b; },
         [](std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} * b); }},
        {"/=", [](SecureInt& s, std::int32_t b) { s /= b; },
         [](std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} / b); }},
        {"%=", [](SecureInt& s, std::int32_t b) { s %= b; },
         [](std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} % b); }},
        {"&=", [](SecureInt& s, std::int32_t b) { s &= b; },
         [](std::int32_t a, std::int32_t b) { return a & b; }},
        {"|=", [](SecureInt& s, std::int32_t b) { s |= b; },
         [](std::int32_t a, std::int32_t b) { return a | b; }},
        {"^=", [](SecureInt& s, std::int32_t b) { s ^= b; },
         [](std::int32_t a, std::int32_t b) { return a ^ b; }},
        {"<<=", [](SecureInt& s, std::int32_t b) { s <<= b; },
         [](std::int32_t a, std::int32_t b) {
             // Only the low five bits of the count are used, so 33 shifts by 1 and -1 by 31.
             // Multiplying by a power of two gives the shifted value, and even INT_MIN * 2^31 fits
             // in 64 bits.
             return Wrap(std::int64_t{a} * (std::int64_t{1} << (b & 31)));
         }},
        {">>=", [](SecureInt& s, std::int32_t b) { s >>= b; },
         [](std::int32_t a, std::int32_t b) {
             // An arithmetic right shift rounds toward negative infinity, hence floor: -7 shifted
             // by 1 is floor(-3.5) = -4, where integer division would give -3. A double holds
             // every int32 and these quotients exactly.
             return static_cast<std::int32_t>(std::floor(static_cast<double>(a) / std::ldexp(1.0, b & 31)));
         }},
    };
    return ops;
}

} // namespace

TEST_F(SecureValues, IntCompoundOperatorsMatchWrappingInt32) {
    // 31 and 33 lie on either side of the shift width, and 1000003 squared no longer fits in 32
    // bits.
    const std::vector<std::int32_t> operands = {0, 1, -1, 7, -7, 3, 31, 33, 1000003, INT_MAX, INT_MIN};
    for (const IntOp& op : IntOps()) {
        for (std::int32_t a : operands) {
            for (std::int32_t b : operands) {
                const bool divides = std::string(op.name) == "/=" || std::string(op.name) == "%=";
                // The expected lambda would itself divide by zero here; a separate test covers
                // zero divisors.
                if (divides && b == 0) {
                    continue;
                }
                SecureInt s = a;
                op.secure(s, b);
                EXPECT_EQ(static_cast<std::int32_t>(s), op.expected(a, b)) << a << ' ' << op.name << ' ' << b;
            }
        }
    }
    EXPECT_EQ(reports, 0);
}

TEST_F(SecureValues, IntIncrementsWrapAndReadLikeInt) {
    SecureInt s = INT_MAX;
    // Postfix forms return the value from before the change. The steps go INT_MAX, INT_MIN,
    // INT_MAX, INT_MAX - 1 and back to INT_MAX, crossing the wrap in both directions.
    EXPECT_EQ(s++, INT_MAX);
    EXPECT_EQ(s, INT_MIN);
    EXPECT_EQ(--s, INT_MAX);
    EXPECT_EQ(s--, INT_MAX);
    EXPECT_EQ(++s, INT_MAX);

    SecureInt a = 5, b = 9;
    EXPECT_TRUE(a < b && b > a && a != b && a == 5 && 5 == a);
    EXPECT_EQ(a + b * 2, 23);
    EXPECT_EQ(-a, -5);
    a = b;
    EXPECT_EQ(a, 9);
    EXPECT_EQ(reports, 0);
}

TEST_F(SecureValues, IntDivisionByZeroThrowsAndKeepsValue) {
    SecureInt s = 42;
    // The exception must come before anything is stored, so the value is still 42 after both
    // attempts.
    EXPECT_THROW(s /= 0, std::domain_error);
    EXPECT_THROW(s %= 0, std::domain_error);
    EXPECT_EQ(s, 42);
}

TEST_F(SecureValues, FloatOperatorsMatchPlainFloatBitForBit) {
    const std::vector<float> operands = {0.0f,  -0.0f,  0.1f,     -2.5f,
                                         1e30f, 1e-40f, 3.14159f, std::numeric_limits<float>::infinity()};
    for (float a : operands) {
        for (float b : operands) {
            SecureFloat add = a, sub = a, mul = a, div = a;
            add += b;
            sub -= b;
            mul *= b;
            div /= b;
            // Bits are compared because == cannot tell -0.0f from 0.0f and is false for NaN, which
            // inf - inf and 0 * inf produce in these loops.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(add)),
                      std::bit_cast<std::uint32_t>(a + b));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(sub)),
                      std::bit_cast<std::uint32_t>(a - b));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(mul)),
                      std::bit_cast<std::uint32_t>(a * b));
            // Skips -0.0f as well, since it compares equal to 0.0f.
            if (b != 0.0f) {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(div)),
                          std::bit_cast<std::uint32_t>(a / b));
            }
        }
    }
    SecureFloat f = 1.5f;
    EXPECT_EQ(f++, 1.5f);
    EXPECT_EQ(--f, 1.5f);
    EXPECT_TRUE(f > 1.0f && f < 2.0f && f == 1.5f);
    EXPECT_EQ(reports, 0);
}

TEST_F(SecureValues, BoolBehavesLikeBool) {
    SecureBool b;
    // A default-constructed SecureBool reads as false, and reading it must not count as a
    // detection.
    EXPECT_FALSE(b);
    b |= true;
    EXPECT_TRUE(b);
    b &= false;
    EXPECT_FALSE(b);
    b ^= true;
    EXPECT_TRUE(b && !(!b));
    b = false;
    EXPECT_TRUE(!b);
    EXPECT_EQ(reports, 0);
}

TEST_F(SecureValues, ScrambledFormDiffersPerInstanceAndCopiesRekey) {
    SecureInt a = 1234;
    SecureInt b = 1234;
    // Copying takes over the value but not the key, so the two objects hold different words for
    // the same 1234.
    SecureInt c = a;
    const auto ja = a.ToJson(), jb = b.ToJson(), jc = c.ToJson();
    EXPECT_NE(ja["key"], jb["key"]);
    EXPECT_NE(ja["key"], jc["key"]);
    EXPECT_NE(ja["hidden"], jb["hidden"]);
    EXPECT_EQ(c, 1234);
    EXPECT_EQ(ja.size(), 3u);
}

TEST_F(SecureValues, IntAndBoolJsonRoundTripExactly) {
    for (std::int32_t value : {0, 1, -1, 42, INT_MAX, INT_MIN}) {
        const auto json = SecureInt(value).ToJson();
        const SecureInt back = SecureInt::FromJson(json);
        EXPECT_EQ(back, value);
        // Loading keeps the saved key, unlike copying, so saving again gives exactly the same
        // three words.
        EXPECT_EQ(back.ToJson(), json);
        const SecureInt reparsed = SecureInt::FromJson(nlohmann::json::parse(json.dump()));
        EXPECT_EQ(reparsed, value);
    }
    for (bool value : {false, true}) {
        const auto json = SecureBool(value).ToJson();
        EXPECT_EQ(SecureBool::FromJson(nlohmann::json::parse(json.dump())), value);
        EXPECT_EQ(SecureBool::FromJson(json).ToJson(), json);
    }
    EXPECT_EQ(reports, 0);
}

TEST_F(SecureValues, FloatJsonRoundTripKeepsEveryBit) {
    // JSON numbers cannot express infinity or NaN, and printing could lose the sign of zero or a
    // NaN payload. The float survives because its bits are saved as integer words.
    const std::vector<float> values = {0.0f,
                                       -0.0f,
                                       0.1f,
                                       -123.456f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::bit_cast<float>(0x7FC01234u)};
    for (float value : values) {
        const auto json = SecureFloat(value).ToJson();
        const SecureFloat back = SecureFloat::FromJson(nlohmann::ordered_json::parse(json.dump()));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.Value()), std::bit_cast<std::uint32_t>(value)) << value;
        EXPECT_EQ(back.ToJson(), json);
    }
    EXPECT_EQ(reports, 0);
}

TEST_F(SecureValues, RecordsWriteAndReadFieldsThroughJsonConversions) {
    SecureInt money = -77;
    SecureFloat damage = 2.5f;
    SecureBool unlocked = true;
    nlohmann::ordered_json record;
    // Assignment and get<> go through the types' JSON conversions, so each field becomes a nested
    // object with its own words. Both ordered_json and plain json must work.
    record["Money"] = money;
    record["Damage"] = damage;
    record["Unlocked"] = unlocked;
    ASSERT_TRUE(record["Money"].is_object());

    const auto parsed = nlohmann::ordered_json::parse(record.dump());
    EXPECT_EQ(parsed["Money"].get<SecureInt>(), -77);
    EXPECT_EQ(parsed["Damage"].get<SecureFloat>(), 2.5f);
    EXPECT_TRUE(parsed["Unlocked"].get<SecureBool>());

    nlohmann::json plain;
    plain["Money"] = money;
    EXPECT_EQ(plain["Money"].get<SecureInt>(), -77);
    EXPECT_EQ(reports, 0);
}

TEST_F(SecureValues, MalformedJsonThrowsNamingTheField) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Shape, presence, type and range are each broken in turn. 4294967296 is 2^32 and -2147483649
    // is one below INT_MIN, so neither fits a 32-bit word. The error must name the broken field,
    // not merely report that the words disagree.
    const std::vector<Case> cases = {
        {R"(5)", "expected an object"},
        {R"({"key": 1, "check": 2})", "\"hidden\""},
        {R"({"hidden": 1, "check": 2})", "\"key\""},
        {R"({"hidden": 1, "key": 2})", "\"check\""},
        {R"({"hidden": "1", "key": 2, "check": 3})", "\"hidden\""},
        {R"({"hidden": 1.5, "key": 2, "check": 3})", "\"hidden\""},
        {R"({"hidden": 4294967296, "key": 2, "check": 3})", "\"hidden\""},
        {R"({"hidden": 1, "key": -2147483649, "check": 3})", "\"key\""},
        {R"({"hidden": 1, "key": 2, "check": null})", "\"check\""},
    };
    for (const Case& c : cases) {
        const auto json = nlohmann::json::parse(c.json);
        for (const auto& read : std::vector<std::function<void()>>{
                 [&] { (void)SecureInt::FromJson(json); }, [&] { (void)SecureFloat::FromJson(json); },
                 [&] { (void)SecureBool::FromJson(json); }}) {
            try {
                read();
                ADD_FAILURE() << "accepted " << c.json;
            } catch (const std::invalid_argument& e) {
                EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            }
        }
    }
}

TEST_F(SecureValues, ChangedHiddenWordIsReportedOnceOnRead) {
    SecureInt i = 100;
    SecureFloat f = 1.0f;
    SecureBool b = false;

    i.Corrupt_ForTests();
    // Corrupting the value raises nothing by itself; the check happens on the next read, which
    // returns the altered value.
    EXPECT_FALSE(TamperDetection::IsDetected());
    EXPECT_NE(i.Value(), 100);
    EXPECT_TRUE(TamperDetection::IsDetected());
    EXPECT_EQ(reports, 1);
    (void)i.Value();
    // Reports are counted per value: reading i again adds none, but f and b below each add one
    // although the flag is already set.
    EXPECT_EQ(reports, 1);

    f.Corrupt_ForTests();
    // The conversion to float needed for the addition counts as a read.
    EXPECT_NE(f + 0.0f, 1.0f);
    EXPECT_EQ(reports, 2);

    b.Corrupt_ForTests();
    EXPECT_TRUE(b);
    EXPECT_EQ(reports, 3);

    TamperDetection::Reset();
    EXPECT_FALSE(TamperDetection::IsDetected());
}

TEST_F(SecureValues, TamperedValueIsReportedThroughCopiesAndSaves) {
    SecureInt source = 5;
    source.Corrupt_ForTests();
    // Copying reads the source, so the damage is reported here. The copy then carries the altered
    // value as its own, and comparing the two adds no second report.
    const SecureInt copy = source;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(copy, source);
    EXPECT_EQ(reports, 1);

    SecureInt saved = 5;
    saved.Corrupt_ForTests();
    (void)saved.ToJson();
    // Saving also reads the value, so damage cannot reach a saved form unreported.
    EXPECT_EQ(reports, 2);
}

TEST_F(SecureValues, AnEditedSavedFormIsUnreadableAndNoDetection) {
    // A copy damaged on disk or edited by hand fails to load like any malformed copy; only a value
    // changed in memory while the game runs is a detection.
    struct Edit {
        const char* field;
        std::int32_t flip;
    };
    // Each edit flips a single bit, so the word changes but still fits an int32. The range check
    // passes, and the mismatch between the words has to cause the rejection.
    const std::vector<Edit> edits = {{"hidden", 0x40}, {"key", 0x1000}, {"check", 1}};
    const std::vector<std::pair<const char*, std::function<void(const nlohmann::ordered_json&)>>> types = {
        {"SecureInt", [](const nlohmann::ordered_json& j) { (void)SecureInt::FromJson(j); }},
        {"SecureFloat", [](const nlohmann::ordered_json& j) { (void)SecureFloat::FromJson(j); }},
        {"SecureBool", [](const nlohmann::ordered_json& j) { (void)SecureBool::FromJson(j); }},
    };
    const std::vector<nlohmann::ordered_json> saved = {SecureInt(10).ToJson(), SecureFloat(2.5f).ToJson(),
                                                       SecureBool(true).ToJson()};
    // saved and types are parallel lists and must keep the same order.
    for (std::size_t t = 0; t < types.size(); ++t) {
        for (const Edit& edit : edits) {
            auto json = saved[t];
            json[edit.field] = json[edit.field].get<std::int32_t>() ^ edit.flip;
            try {
                types[t].second(json);
                ADD_FAILURE() << types[t].first << " accepted an edited " << edit.field;
            } catch (const std::invalid_argument& e) {
                EXPECT_NE(std::string(e.what()).find(types[t].first), std::string::npos) << e.what();
            }
        }
    }
    // A bool word other than 0 or 1 is never sealed, even under a matching check word.
    auto forged = SecureBool(true).ToJson();
    // The words are saved as signed numbers, while the XOR and the check calculation work on
    // unsigned ones.
    const auto key = static_cast<std::uint32_t>(forged["key"].get<std::int32_t>());
    forged["hidden"] = static_cast<std::int32_t>(2u ^ key);
    // The check is computed over the plain value 2 and the key, so the three words agree and only
    // the test for 0 or 1 can refuse them.
    forged["check"] = static_cast<std::int32_t>(Toolkit::SecureCipher::Check(2u, key));
    EXPECT_THROW((void)SecureBool::FromJson(forged), std::invalid_argument);
    EXPECT_FALSE(TamperDetection::IsDetected());
    EXPECT_EQ(reports, 0);
}
