/*
 * Writes small JSON language files into a temporary folder and loads them through the localization
 * class. The tests follow a term from lookup through fallback and placeholder replacement, and
 * check that the chosen language survives in the preferences. Malformed files must be rejected
 * with a message that points at the faulty field. Files have to be written before the object under
 * test is built, since its constructor reads the folder. The last test loads the real content
 * folder instead.
 */
#include "platform/localization/Localization.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

using Loc = Localization::Localization;

namespace {

// A folder of language files written by each test, removed afterwards.
class LocalizationFixture : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs apart, and clearing the folder first removes
    // what an aborted run with the same id left. The subfolder is created here because an output
    // stream does not create directories.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("brannok-loc-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Localization");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Replaces an existing file of that name. The temporary stream is closed at the end of the
    // statement, so the text is on disk when a loader opens it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "Localization" / name) << text;
    }
    // German lacks "Info/Reward" and "Info/OnlyEnglish", which gives the fallback test a term
    // found only in English.
    void WriteEnglishAndGerman() {
        Write("English.json", R"({"language": "English", "code": "en", "terms": {
            "Items/I001": "Copper ore", "Info/Level": "Level {0} of {1}",
            "Info/Reward": "You got {[AMOUNT]} {[WHAT]}", "Info/OnlyEnglish": "Only here"}})");
        Write("German.json", R"({"language": "Deutsch", "code": "de", "terms": {
            "Items/I001": "Kupfererz", "Info/Level": "Stufe {0} von {1}"}})");
    }

    std::filesystem::path dir;
};

} // namespace

TEST_F(LocalizationFixture, TranslatesWithFallbackToEnglishThenTheKey) {
    WriteEnglishAndGerman();
    Loc loc(dir / "Localization");
    ASSERT_EQ(loc.Languages().size(), 2u);
    // "de" comes first although English.json sorts before German.json, so the list does not follow
    // file names.
    EXPECT_EQ(loc.Languages()[0].code, "de");
    EXPECT_EQ(loc.Languages()[0].name, "Deutsch");
    EXPECT_EQ(loc.CurrentLanguage(), "en");
    EXPECT_EQ(loc.Translate("Items/I001"), "Copper ore");

    ASSERT_TRUE(loc.SetCurrentLanguage("de"));
    EXPECT_EQ(loc.Translate("Items/I001"), "Kupfererz");

    Engine::LogCapture log;
    EXPECT_EQ(loc.Translate("Info/OnlyEnglish"), "Only here");
    EXPECT_EQ(loc.Translate("Blocks/Nowhere"), "Blocks/Nowhere");
    EXPECT_EQ(loc.Translate("Blocks/Nowhere"), "Blocks/Nowhere");
    // Two lookups of the same missing term give one log line, so a text translated repeatedly does
    // not flood the log.
    EXPECT_EQ(log.Count("Localization: missing term \"Blocks/Nowhere\" in language \"de\""), 1);
    // Falling back to English is logged too, even though a translation was returned.
    EXPECT_TRUE(log.ContainsFragment("\"Info/OnlyEnglish\""));
    // HasTerm also counts the English fallback, as the current language here is German.
    EXPECT_TRUE(loc.HasTerm("Info/OnlyEnglish"));
    EXPECT_FALSE(loc.HasTerm("Blocks/Nowhere"));
}

TEST_F(LocalizationFixture, LanguageIsKeptInPrefsAndChangesAreAnnounced) {
    WriteEnglishAndGerman();
    // The inner scope destroys the first Prefs before the file is opened again, so the second one
    // sees only what reached the disk.
    const auto prefsFile = dir / "prefs.json";
    {
        Engine::Prefs prefs(prefsFile);
        Loc loc(dir / "Localization", &prefs);
        int changes = 0;
        auto sub = loc.onLanguageChanged.Subscribe([&] { ++changes; });
        Engine::LogCapture log;
        // An unknown code is refused and leaves the current language alone.
        EXPECT_FALSE(loc.SetCurrentLanguage("xx"));
        EXPECT_EQ(loc.CurrentLanguage(), "en");
        EXPECT_TRUE(loc.SetCurrentLanguage("de"));
        // Choosing the current language again succeeds but announces nothing, hence a single
        // change.
        EXPECT_TRUE(loc.SetCurrentLanguage("de"));
        EXPECT_EQ(changes, 1);
    }
    Engine::Prefs prefs(prefsFile);
    EXPECT_EQ(prefs.GetString("language"), "de");
    EXPECT_EQ(Loc(dir / "Localization", &prefs).Translate("Items/I001"), "Kupfererz");
}

TEST_F(LocalizationFixture, PositionalAndNamedPlaceholders) {
    WriteEnglishAndGerman();
    Loc loc(dir / "Localization");
    EXPECT_EQ(Loc::Format(loc.Translate("Info/Level"), 3, "7"), "Level 3 of 7");
    EXPECT_EQ(Loc::Format("{0}%", 12.5f), "12.5%");
    // Arguments may be repeated and used out of order. A number without an argument, a name and an
    // unclosed brace stay as written.
    EXPECT_EQ(Loc::Format("{1}{0}{1} {2} {x} {", "a", std::string("b")), "bab {2} {x} {");

    loc.SetParameter("AMOUNT", "5");
    loc.SetParameter("WHAT", "keys");
    EXPECT_EQ(loc.Translate("Info/Reward"), "You got 5 keys");
    // A parameter given with the call wins over the stored one, so "gems" replaces "keys", while
    // the stored amount of 5 is still used.
    EXPECT_EQ(loc.Translate("Info/Reward", {{"WHAT", "gems"}}), "You got 5 gems");
    loc.ClearParameters();
    EXPECT_EQ(loc.Translate("Info/Reward"), "You got {[AMOUNT]} {[WHAT]}");
    // Only "A" has a value; the unknown "B" and the unterminated "{[A" are left in the text.
    EXPECT_EQ(Loc::ApplyParameters("{[A]}{[B]}{[A", {{"A", "1"}}), "1{[B]}{[A");
}

TEST_F(LocalizationFixture, BadFilesNameFileAndField) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Fragments give the file and the path to the field. A slash inside a key appears as ~1 in the
    // number error, as JSON Pointer writes it, but stays a plain slash in the error for a term
    // that is not a string. 1e400 is valid JSON yet lies beyond the largest double, about 1.8e308.
    const std::vector<Case> cases = {
        {R"({"language": "X", "code": "xx", "terms": {)", "Broken.json: /terms: expected valid JSON"},
        {R"({"language": "X", "code": "xx", "terms": {"Info/Big": 1e400}})",
         "Broken.json: /terms/Info~1Big: expected a number a double can hold, found 1e400"},
        {R"([1, 2])", "Broken.json: /: expected an object"},
        {R"({"language": "X", "terms": {}})", "Broken.json: /code"},
        {R"({"language": "", "code": "xx", "terms": {}})", "Broken.json: /language"},
        {R"({"language": "X", "code": "xx"})", "Broken.json: /terms"},
        {R"({"language": "X", "code": "xx", "terms": {"Items/I002": 5}})", "Broken.json: /terms/Items/I002"},
        {R"({"language": "Again", "code": "en", "terms": {}})",
         "/code: language \"en\" is already defined by"},
    };
    // This valid file stays in place for all cases; the last one needs it to clash over the code
    // "en".
    Write("English.json", R"({"language": "English", "code": "en", "terms": {}})");
    for (const Case& c : cases) {
        // Overwrites the previous case, so a single bad file exists at a time.
        Write("Broken.json", c.text);
        try {
            Loc loc(dir / "Localization");
            // Reached only if the constructor did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Loc(dir / "Missing"), std::runtime_error);
}

TEST(LocalizationContent, ShippedLanguageFilesLoadWithEnglishAsDefault) {
    // No preferences are passed, so a saved language cannot hide what the default is.
    Loc loc(std::filesystem::path(BRANNOK_CONTENT_DIR) / "Localization");
    EXPECT_EQ(loc.CurrentLanguage(), "en");
    ASSERT_FALSE(loc.Languages().empty());
}
