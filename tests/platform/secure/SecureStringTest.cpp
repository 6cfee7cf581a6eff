/*
 * Exercises the text masking of SecureString with a shared set of texts and with matching, wrong
 * and malformed keys. Encrypt yields UTF-32 code points and EncryptToString yields the same result
 * as UTF-8, so the tests check each form's round trip, the shape of masked text, the handling of
 * bad input and, last, that both forms agree.
 */
#include "platform/secure/SecureString.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Toolkit::SecureString;

namespace {

const std::string KEY = "k3y0f36charsmadeoflettersanddigits42";

// Tests below fetch index 1 as the ASCII JSON record and index 2 as the multi-byte text, so the
// order matters. The nul entry passes its length because a bare literal would end at the embedded
// zero.
const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = {
        "",
        R"({"Money":{"hidden":-5,"key":77,"check":9},"Name":"Miner"})",
        "Grüße, 鉱山 and a pick ⛏ \U0001F48E",
        std::string("nul\0inside", 10),
        KEY,
    };
    return texts;
}

} // namespace

TEST(SecureString, RightKeyRestoresTextInBothForms) {
    for (const std::string& text : Texts()) {
        EXPECT_EQ(SecureString::Decrypt(SecureString::Encrypt(text, KEY), KEY), text);
        EXPECT_EQ(SecureString::DecryptFromString(SecureString::EncryptToString(text, KEY), KEY), text);
    }
}

TEST(SecureString, MaskedTextHidesTheOriginalAndStaysValid) {
    const std::string json = Texts()[1];
    const std::u32string masked = SecureString::Encrypt(json, KEY);
    ASSERT_EQ(masked.size(), json.size());
    EXPECT_EQ(masked.find(U"Money"), std::u32string::npos);
    for (char32_t c : masked) {
        EXPECT_LT(c, 0x80u) << "ASCII text under an ASCII key stays ASCII";
    }
    const std::u32string wide = SecureString::Encrypt(Texts()[2], "\xff\xfe");
    // A surrogate or a value past U+10FFFF has no valid UTF-8 form, so the byte form could not
    // restore the text.
    for (char32_t c : wide) {
        EXPECT_FALSE(c >= 0xD800 && c <= 0xDFFF);
        EXPECT_LE(c, 0x10FFFFu);
    }
    EXPECT_EQ(SecureString::EncodeUtf8(SecureString::DecodeUtf8(SecureString::EncodeUtf8(wide))),
              SecureString::EncodeUtf8(wide));
}

TEST(SecureString, WrongKeyGivesGarbageThatIsNotJson) {
    const std::string json = Texts()[1];
    // The second key changes only the case of the first letter, a flip of 0x20. That turns the
    // leading '{' (0x7B) into '[' (0x5B), and a name followed by a colon cannot parse inside an
    // array.
    for (const std::string& wrongKey : {std::string("another-key"), "K" + KEY.substr(1), std::string("")}) {
        const std::string decoded =
            SecureString::DecryptFromString(SecureString::EncryptToString(json, KEY), wrongKey);
        EXPECT_NE(decoded, json) << wrongKey;
        EXPECT_TRUE(nlohmann::json::parse(decoded, nullptr, false).is_discarded()) << wrongKey;
    }
}

TEST(SecureString, InvalidInputIsReplacedNeverThrown) {
    struct Case {
        std::string input;
        std::u32string decoded;
    };
    // Each undecodable byte becomes its own U+FFFD. The first literal is split because the hex
    // escape would otherwise take the b as another digit.
    const std::vector<Case> cases = {
        {"a\xff"
         "b",
         U"a\uFFFDb"},
        {"\xc3", U"\uFFFD"},                               // truncated two-byte sequence
        {"\xc0\xaf", U"\uFFFD\uFFFD"},                     // overlong '/'
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xe2\x82\xac", U"\u20AC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SecureString::DecodeUtf8(c.input), c.decoded);
        EXPECT_NO_THROW((void)SecureString::DecryptFromString(c.input, KEY));
    }
    EXPECT_EQ(SecureString::Decrypt(std::u32string{0xD800, 0x110000, U'A'}, ""), "\xEF\xBF\xBD\xEF\xBF\xBD"
                                                                                 "A");
}

TEST(SecureString, ByteFormAgreesWithCodePointForm) {
    std::vector<std::string> texts = Texts();
    texts.push_back("a\xff"
                    "b");
    texts.push_back(std::string(1000, '{') + "tail");
    const std::vector<std::string> keys = {KEY, "\xff\xfe", "", "z", std::string(2000, 'q')};
    for (const std::string& text : texts) {
        for (const std::string& key : keys) {
            const std::string masked = SecureString::EncryptToString(text, key);
            EXPECT_EQ(masked, SecureString::EncodeUtf8(SecureString::Encrypt(text, key)))
                << text << " / " << key;
            EXPECT_EQ(SecureString::DecryptFromString(masked, key),
                      SecureString::Decrypt(SecureString::DecodeUtf8(masked), key))
                << text << " / " << key;
        }
    }
    // Masking is XOR with a repeating key: 0x41^1 and 0x42^2 both give '@', then the key starts
    // over and 0x43^1 gives 'B'.
    EXPECT_EQ(SecureString::EncryptToString("ABC", "\x01\x02"), "@@B");
    // The key advances per code point, not per byte: U+00E9 ^ 2 is U+00EB, encoded as c3 ab.
    EXPECT_EQ(SecureString::EncryptToString("A\xc3\xa9", "\x01\x02"), "@\xc3\xab");
}
