/*
 * Tests ChosenWorkingFolder, which picks the working folder from the command line, the start
 * folder's contents and the data home. Without --user-folder, a start folder with any entry at
 * either catalogue name, even a dangling link or a folder, is kept; one with neither, or an empty
 * path, falls back to the user folder with a one-line notice on the given stream. With
 * --user-folder the user folder is always chosen and no notice is written. Choosing the user
 * folder prepares it, so its catalogues exist afterwards; a user folder that cannot be made throws
 * UserFolderError and writes nothing.
 */
#include "app/WorkingFolderChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "StartedWith.h"
#include "TempWorkDir.h"
#include "app/UserFolder.h"
#include "calc/DrinkLists.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::Started;
using test::TempWorkDir;

// A start folder (the temporary folder itself, empty), the shipped catalogues
// and a data home without the user folder yet.
class WorkingFolderChoiceTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(shipped);
        TempWorkDir::WriteBytes(shipped / kGetraenkeFile, "Bier / 5 %\r\n");
        TempWorkDir::WriteBytes(shipped / kMengeFile, "0,5 l\r\n");
    }

    fs::path Choose(bool userFolderOption, const fs::path& startFolder) {
        // Notices go to err, which each row clears before its call.
        return ChosenWorkingFolder(Started(userFolderOption), startFolder, dataHome.string(), {shipped.string()}, err);
    }

    TempWorkDir dir;
    fs::path start = dir.Path() / "projekt";
    fs::path shipped = dir.Path() / "shipped";
    fs::path dataHome = dir.Path() / "home/.local/share";
    fs::path userFolder = dataHome / "pegelwart";
    std::ostringstream err;
};

// A terminal start in a folder without catalogues used to show an error about
// mengegesamt.txt and empty drink lists.
TEST_F(WorkingFolderChoiceTest, StartFolderWithoutCataloguesGivesTheUserFolder) {
    // The notice names the start folder and the user folder; only rows that fall back without the
    // option expect it.
    const std::string notice = "pegelwart: In " + start.string() +
                               " liegen weder getraenke.txt noch menge.txt; Pegelwart arbeitet im Benutzerordner " +
                               userFolder.string() + ".\n";
    struct Row {
        const char* name;
        std::function<void()> prepare;
        bool userFolderOption;
        bool inUserFolder;
        std::string notice;
    };
    // Names are captured by value because the returned action runs after write has returned.
    const auto write = [this](std::vector<const char*> names) {
        return [this, names] {
            for (const char* name : names) TempWorkDir::WriteBytes(start / name, "");
        };
    };
    const Row rows[] = {
        {"bothCatalogues", write({kGetraenkeFile, kMengeFile}), false, false, ""},
        // The start-up names the missing one, as before.
        {"drinksOnly", write({kGetraenkeFile}), false, false, ""},
        {"amountsOnly", write({kMengeFile, kGetrunkenFile, kMengeGesamtFile}), false, false, ""},
        {"catalogueIsADanglingLink", [this] { fs::create_symlink("fehlt.txt", start / kGetraenkeFile); }, false, false,
         ""},
        {"catalogueIsAFolder", [this] { fs::create_directory(start / kMengeFile); }, false, false, ""},
        {"emptyFolder", [] {}, false, true, notice},
        {"scratchFilesOnly", write({kGetrunkenFile, kMengeGesamtFile}), false, true, notice},
        {"userFolderOptionBesideCatalogues", write({kGetraenkeFile, kMengeFile}), true, true, ""},
        {"userFolderOptionInEmptyFolder", [] {}, true, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing the data home lets the existence check below tell whether this row prepared the
        // user folder.
        fs::remove_all(start);
        fs::remove_all(dataHome);
        fs::create_directories(start);
        err.str("");
        row.prepare();

        const fs::path chosen = Choose(row.userFolderOption, start);

        EXPECT_EQ(chosen, row.inUserFolder ? userFolder : start);
        // The user folder's catalogue exists exactly when the user folder was chosen.
        EXPECT_EQ(fs::exists(userFolder / kGetraenkeFile), row.inUserFolder);
        EXPECT_EQ(err.str(), row.notice);
    }
}

TEST_F(WorkingFolderChoiceTest, DeletedStartFolderGivesTheUserFolder) {
    // An empty path stands for a start folder that no longer exists; the notice then says "Im
    // Startordner" without a path.
    EXPECT_EQ(Choose(false, fs::path()), userFolder);
    EXPECT_TRUE(fs::exists(userFolder / kMengeFile));
    EXPECT_EQ(err.str(),
              "pegelwart: Im Startordner liegen weder getraenke.txt noch menge.txt; Pegelwart arbeitet "
              "im Benutzerordner " +
                  userFolder.string() + ".\n");
}

// The error box says why; the line would only repeat its start.
TEST_F(WorkingFolderChoiceTest, UserFolderThatCannotBeMadeIsAnErrorWithoutTheLine) {
    fs::create_directories(start);
    fs::create_directories(dataHome);
    // A file in the user folder's place makes it impossible to create, so the choice throws before
    // any notice is written.
    TempWorkDir::WriteBytes(userFolder, "kein Ordner");
    EXPECT_THROW(Choose(false, start), UserFolderError);
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace pegelwart
