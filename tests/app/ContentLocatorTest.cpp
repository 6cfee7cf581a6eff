/*
 * Checks how the game's content folder is chosen, in two stages: Places builds an ordered list of
 * candidate folders, each with a reason, and Find takes the first that holds GameData.json. The
 * list is compared for made-up paths, the search runs on a temporary tree, and at the end both run
 * from the test program's real folder. On a miss Find returns an empty result and writes the
 * message to the string passed in.
 */
#include "app/ContentLocator.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core/GameManagerHarness.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;

// Flattens each place to "folder (reason)", so one vector comparison checks paths, reasons and
// order together.
std::vector<std::string> Folders(const std::vector<ContentLocator::Place>& places) {
    std::vector<std::string> folders;
    for (const auto& place : places) {
        folders.push_back(place.folder.string() + " (" + place.reason + ")");
    }
    return folders;
}

TEST(ContentLocator, ANamedFolderIsTheOnlyPlaceElseTheProgramsTwoPlacesInOrder) {
    struct Case {
        fs::path option;
        const char* environment;
        std::vector<std::string> places;
    };
    // An empty variable counts as unset: the last two rows expect the same places. The installed
    // folder is derived from the program's, so /opt/game/bin gives /opt/game/share/brannok/data.
    const Case cases[] = {
        {"mine", "from-env", {"mine (--content)"}},
        {"", "from-env", {"from-env (BRANNOK_CONTENT)"}},
        {"", "", {"/opt/game/bin/data (beside the program)", "/opt/game/share/brannok/data (installed)"}},
        {"",
         nullptr,
         {"/opt/game/bin/data (beside the program)", "/opt/game/share/brannok/data (installed)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Folders(ContentLocator::Places(c.option, c.environment, "/opt/game/bin")), c.places)
            << c.option << " / " << (c.environment ? c.environment : "unset");
    }
    // With no option, variable or program folder there is nothing to build a place from.
    EXPECT_TRUE(ContentLocator::Places("", nullptr, "").empty());
}

TEST(ContentLocator, TheFirstPlaceHoldingContentWinsAndAMissSaysWhereItLookedInOneLine) {
    Testing::TempDir dir;
    const fs::path bin = dir.Path() / "usr" / "bin";
    const fs::path installed = dir.Path() / "usr" / "share" / "brannok" / "data";
    fs::create_directories(bin / "data"); // a folder, but no content in it
    fs::create_directories(installed);
    const auto places = ContentLocator::Places("", nullptr, bin);
    std::string error;
    EXPECT_FALSE(ContentLocator::Find(places, error));
    EXPECT_EQ(error, "no game content (a folder with GameData.json) in " + (bin / "data").string() +
                         " (beside the program), " + installed.string() +
                         " (installed): name the folder with --content DIR or BRANNOK_CONTENT=DIR");

    // The temporary stream closes at the end of the statement, so the file exists before Find
    // looks. The same list is searched each time; bin/data wins once it has content because it
    // comes earlier.
    std::ofstream(installed / "GameData.json") << "{}";
    EXPECT_EQ(ContentLocator::Find(places, error), installed);
    std::ofstream(bin / "data" / "GameData.json") << "{}";
    EXPECT_EQ(ContentLocator::Find(places, error), bin / "data");
    // A named folder without content is not passed over for one that has it.
    EXPECT_FALSE(ContentLocator::Find(ContentLocator::Places(dir.Path(), nullptr, bin), error));
    EXPECT_NE(error.find(dir.Path().string() + " (--content)"), std::string::npos) << error;
}

TEST(ContentLocator, TheBuildTreesProgramFindsTheSourcesContentBesideIt) {
    // The test program lives beside the game in the build folder, where the build links `data`.
    std::string error;
    const auto found =
        ContentLocator::Find(ContentLocator::Places("", nullptr, ContentLocator::ProgramFolder()), error);
    ASSERT_TRUE(found) << error;
    // Compares the folders the paths resolve to, since a link and its target differ as text.
    EXPECT_TRUE(fs::equivalent(*found, BRANNOK_CONTENT_DIR));
}

} // namespace
} // namespace Brannok
