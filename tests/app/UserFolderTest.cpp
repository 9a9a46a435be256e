/*
 * Tests PrepareUserFolder, which takes a data home and a list of shipped data folders, returns the
 * user folder below that data home, copies both catalogues into it from the first listed folder
 * that holds both, and makes empty scratch files. The fixture writes each shipped folder's
 * catalogues with that folder's own name inside, so copied bytes show which source was used. Each
 * row builds a fresh TempWorkDir as start folder and then checks the current path, so a change of
 * directory by PrepareUserFolder is caught. Failures arrive as UserFolderError, whose text names
 * the folder and is compared whole.
 */
#include "app/UserFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempWorkDir.h"
#include "calc/DrinkLists.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::TempWorkDir;

// An installed data folder and a source tree's data folder, told apart by
// their catalogues' bytes, and a data home without the user folder yet. The
// start folder is the temporary folder itself.
class UserFolderTest : public testing::Test {
protected:
    // Every test starts with both shipped folders full; rows that damage them call ShipCatalogues
    // again before their own spoiling.
    void SetUp() override { ShipCatalogues(); }

    void ShipCatalogues() {
        for (const fs::path& shipped : {installed, sourceTree}) {
            fs::create_directories(shipped);
            // The bytes differ only by folder name, for example "Bier installed\r\n" against "Bier
            // source\r\n", which is what lets a test say where a copy came from.
            TempWorkDir::WriteBytes(shipped / kGetraenkeFile, "Bier " + shipped.filename().string() + "\r\n");
            TempWorkDir::WriteBytes(shipped / kMengeFile, "0,5 l " + shipped.filename().string() + "\r\n");
        }
    }

    // Installed comes before the source tree, so it wins whenever it holds both catalogues.
    std::string Enter() { return PrepareUserFolder(dataHome.string(), {installed.string(), sourceTree.string()}); }

    TempWorkDir dir;
    fs::path installed = dir.Path() / "installed";
    fs::path sourceTree = dir.Path() / "source";
    fs::path dataHome = dir.Path() / "home/.local/share";
    // The expected user folder is "pegelwart" directly under the data home; Enter's return value
    // is compared with it.
    fs::path userFolder = dataHome / "pegelwart";
};

TEST_F(UserFolderTest, FirstStartCopiesTheShippedCataloguesAndMakesEmptyScratchFiles) {
    struct Row {
        const char* name;
        std::function<void(const fs::path& installedFolder)> spoil;
        const char* copiedFrom;
    };
    const Row rows[] = {
        {"installed", [](const fs::path&) {}, "installed"},
        {"installedFolderMissing", [](const fs::path& folder) { fs::remove_all(folder); }, "source"},
        // Catalogues of two sources would not match each other.
        {"installedHoldsOneOfTwo", [](const fs::path& folder) { fs::remove(folder / kMengeFile); }, "source"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Constructing a TempWorkDir makes it the current folder, which the current_path check
        // below relies on.
        const TempWorkDir startFolder;
        // Without the data home every row is a first start, whatever the row before left.
        fs::remove_all(dataHome);
        ShipCatalogues();
        // Spoil gets only the installed path, so the source tree always stays complete as the
        // fallback.
        row.spoil(installed);

        EXPECT_EQ(Enter(), userFolder.string());

        // The program's files are named by the folder's path; the current folder stays.
        EXPECT_EQ(fs::current_path(), startFolder.Path());
        // copiedFrom names the subfolder whose bytes the copies must equal; ReadBytes reads that
        // source directly.
        const fs::path source = dir.Path() / row.copiedFrom;
        for (const char* catalogue : {kGetraenkeFile, kMengeFile})
            EXPECT_EQ(TempWorkDir::FileState(userFolder / catalogue), TempWorkDir::ReadBytes(source / catalogue))
                << catalogue;
        // Both scratch files are expected to exist and be empty after a first start.
        for (const char* scratch : {kGetrunkenFile, kMengeGesamtFile})
            EXPECT_EQ(TempWorkDir::FileState(userFolder / scratch), "") << scratch;
    }
}

// A user's own catalogues, links included, are never overwritten; only an
// absent file is made.
TEST_F(UserFolderTest, LaterStartKeepsWhatTheFolderHolds) {
    struct Row {
        const char* name;
        std::vector<std::string> shipped;
        std::function<void()> prepare;
        std::string drinks;
        std::string amounts;
        std::string getrunken;
    };
    // These match what ShipCatalogues wrote for the installed folder, the only one rows pass as
    // shipped.
    const std::string shippedDrinks = "Bier installed\r\n";
    const std::string shippedAmounts = "0,5 l installed\r\n";
    // The returned action writes a relative path, so it lands in whatever folder is current when
    // it runs, here the user folder.
    const auto write = [](const char* file, const char* bytes) {
        return [=] { TempWorkDir::WriteBytes(file, bytes); };
    };
    const Row rows[] = {
        {"editedDrinks", {installed.string()}, write(kGetraenkeFile, "Met\r\n"), "Met\r\n", shippedAmounts, ""},
        {"bothEditedNoneShipped",
         {},
         [&] {
             // Called at once, since write only builds the action.
             write(kGetraenkeFile, "Met\r\n")();
             write(kMengeFile, "1 l\r\n")();
         },
         "Met\r\n",
         "1 l\r\n",
         ""},
        {"linkedDrinks",
         {installed.string()},
         [] { fs::create_symlink("anderswo.txt", kGetraenkeFile); },
         "<link>",
         shippedAmounts,
         ""},
        {"scratchFromAnEarlierRun",
         {installed.string()},
         write(kGetrunkenFile, "20\r\n"),
         shippedDrinks,
         shippedAmounts,
         "20\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TempWorkDir startFolder;
        // Each row starts from an empty user folder, so files from an earlier row cannot leak in.
        fs::remove_all(userFolder);
        fs::create_directories(userFolder);
        // The prepare step writes relative names, so the user folder is made current only while it
        // runs, then the start folder is restored before the call.
        fs::current_path(userFolder);
        row.prepare();
        fs::current_path(startFolder.Path());

        // The row with no shipped folders shows that nothing needs copying when both catalogues
        // are already there.
        PrepareUserFolder(dataHome.string(), row.shipped);

        EXPECT_EQ(TempWorkDir::FileState(userFolder / kGetraenkeFile), row.drinks);
        EXPECT_EQ(TempWorkDir::FileState(userFolder / kMengeFile), row.amounts);
        EXPECT_EQ(TempWorkDir::FileState(userFolder / kGetrunkenFile), row.getrunken);
        // No row writes mengeGesamt, so it is always the absent file that PrepareUserFolder makes
        // empty.
        EXPECT_EQ(TempWorkDir::FileState(userFolder / kMengeGesamtFile), "");
    }
}

// The error names the folder, and the program stays where it was started.
TEST_F(UserFolderTest, FolderThatCannotBeMadeOrFilledIsAnError) {
    struct Row {
        const char* name;
        std::string dataHome;
        std::vector<std::string> shipped;
        std::function<void()> spoil;
        std::string error;
    };
    const std::string folder = userFolder.string();
    // The error lists the searched folders in the order given, joined by a comma and a space.
    const std::string shippedFolders = installed.string() + ", " + sourceTree.string();
    // A regular file at the path blocks any folder from being made there or below it.
    const auto fileAt = [](const fs::path& path) {
        return [path] {
            fs::create_directories(path.parent_path());
            TempWorkDir::WriteBytes(path, "kein Ordner");
        };
    };
    const Row rows[] = {
        {"noDataHome",
         "",
         {},
         [] {},
         "Der Benutzerordner kann nicht angelegt werden: weder XDG_DATA_HOME noch HOME nennt einen absoluten "
         "Ordner"},
        {"fileInPlaceOfTheFolder",
         dataHome.string(),
         {},
         fileAt(userFolder),
         "Der Benutzerordner " + folder + " kann nicht angelegt werden"},
        {"fileInPlaceOfTheDataHome",
         dataHome.string(),
         {},
         fileAt(dataHome),
         "Der Benutzerordner " + folder + " kann nicht angelegt werden"},
        {"noShippedCatalogues",
         dataHome.string(),
         {installed.string(), sourceTree.string()},
         [&] {
             // Each shipped folder lacks a different catalogue, so neither holds both and the
             // error calls both missing.
             fs::remove(installed / kGetraenkeFile);
             fs::remove(sourceTree / kMengeFile);
         },
         "Der Benutzerordner " + folder + " kann nicht gefüllt werden: getraenke.txt und menge.txt fehlen in " +
             shippedFolders},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TempWorkDir startFolder;
        // Removing "home" clears the data home and anything a spoil step left inside it.
        fs::remove_all(dir.Path() / "home");
        ShipCatalogues();
        row.spoil();

        // A sentinel, so a call that does not throw fails the comparison instead of passing.
        std::string error = "<kein Fehler>";
        try {
            PrepareUserFolder(row.dataHome, row.shipped);
        } catch (const UserFolderError& thrown) {
            error = thrown.what();
        }

        EXPECT_EQ(error, row.error);
        EXPECT_EQ(fs::current_path(), startFolder.Path());
    }
}

// A data home of 128 KiB took seconds to show in full.
TEST_F(UserFolderTest, ErrorsQuoteFoldersShort) {
    // Both names are far longer than the 100 characters an error quotes before cutting with "…".
    const std::string longHome = (dir.Path() / std::string(300, 'h')).string();
    const std::string longShipped = (dir.Path() / std::string(300, 's')).string();
    // The user folder would be longHome + "/pegelwart"; cut to 100 characters it equals the first
    // 100 of longHome, which is the quoted text.
    TempWorkDir::WriteBytes(longHome, "kein Ordner");
    const auto errorOf = [](const std::function<void()>& enter) {
        try {
            enter();
        } catch (const UserFolderError& thrown) {
            return std::string(thrown.what());
        }
        return std::string("<kein Fehler>");
    };
    EXPECT_EQ(errorOf([&] { PrepareUserFolder(longHome, {}); }),
              "Der Benutzerordner " + longHome.substr(0, 100) + "… kann nicht angelegt werden");
    // The second search folder is now absent but short, so it is quoted in full after the cut
    // first one.
    fs::remove_all(installed);
    EXPECT_EQ(errorOf([&] {
                  PrepareUserFolder(dataHome.string(), {longShipped, installed.string()});
              }),
              "Der Benutzerordner " + userFolder.string() +
                  " kann nicht gefüllt werden: getraenke.txt und menge.txt fehlen in " + longShipped.substr(0, 100) +
                  "…, " + installed.string());
}

}  // namespace
}  // namespace pegelwart
