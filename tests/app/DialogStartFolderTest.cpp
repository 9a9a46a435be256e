/*
 * Checks DialogStartFolder, which picks the folder that file dialogs open in. A fixture builds a
 * home with several documents folders, a config folder and a start folder. The tables vary the
 * contents of user-dirs.dirs, the home and XDG_CONFIG_HOME values, the kind of start, and folder
 * names that are not UTF-8. Each row compares the returned path, or an empty string, with the one
 * expected.
 */
#include "app/DialogStartFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StartedWith.h"
#include "TempWorkDir.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::Started;
using test::TempWorkDir;

// A home with documents folders of several names, a folder for
// $XDG_CONFIG_HOME, and a start folder.
class DialogStartFolderTest : public testing::Test {
protected:
    // Every documents folder a row may name must exist, since a named folder that is missing falls
    // back to home (folderMissing).
    void SetUp() override {
        for (const fs::path& folder : {home / "Dokumente", home / "Documents", home / "Doku\"mente",
                                       home / "Doku$mente", home / ".config", config, start})
            fs::create_directories(folder);
    }

    // Declared before the paths built from it: members start in declaration order, so dir exists
    // when home, config and start take its Path().
    TempWorkDir dir;
    fs::path home = dir.Path() / "home";
    fs::path config = dir.Path() / "config";
    fs::path start = dir.Path() / "projekt";
};

// Under --user-folder the dialogs used to start in the hidden
// ~/.local/share/pegelwart.
TEST_F(DialogStartFolderTest, UserFolderStartGivesTheDocumentsFolder) {
    struct Row {
        const char* name;
        std::string userDirs;  // $XDG_CONFIG_HOME/user-dirs.dirs; none when empty
        fs::path expected;
    };
    // An absolute folder outside home, for the row whose entry needs no $HOME.
    const std::string elsewhere = (dir.Path() / "Ablage").string();
    fs::create_directories(elsewhere);
    // Traced: lastEntryCounts names Dokumente, then Documents, and gets Documents. An entry that
    // is relative, unquoted or built on $HOMEX instead of $HOME is ignored and falls back to home.
    const Row rows[] = {
        {"relativeToHome", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         home / "Dokumente"},
        {"absolute", "XDG_DOCUMENTS_DIR=\"" + elsewhere + "\"\n", elsewhere},
        {"blanksAndComments", "# written by xdg-user-dirs-update\n  XDG_DOCUMENTS_DIR = \"$HOME/Dokumente\"\n",
         home / "Dokumente"},
        {"lastEntryCounts", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n",
         home / "Documents"},
        {"escapedQuote", "XDG_DOCUMENTS_DIR=\"$HOME/Doku\\\"mente\"\n", home / "Doku\"mente"},
        // As xdg-user-dirs-update writes a "$".
        {"escapedDollar", "XDG_DOCUMENTS_DIR=\"$HOME/Doku\\$mente\"\n", home / "Doku$mente"},
        {"noFile", "", home},
        {"noEntry", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n", home},
        {"folderMissing", "XDG_DOCUMENTS_DIR=\"$HOME/Fehlt\"\n", home},
        {"relativeValueIgnored", "XDG_DOCUMENTS_DIR=\"Dokumente\"\n", home},
        {"otherVariableIgnored", "XDG_DOCUMENTS_DIR=\"$HOMEX/Dokumente\"\n", home},
        {"unquotedIgnored", "XDG_DOCUMENTS_DIR=$HOME/Dokumente\n", home},
        {"homeItself", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", home},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one config folder, so each row first drops the file the row before it
        // wrote; noFile then really has none.
        fs::remove(config / "user-dirs.dirs");
        if (!row.userDirs.empty()) TempWorkDir::WriteBytes(config / "user-dirs.dirs", row.userDirs);
        // Started(true) is the user-folder start, so in this table the start folder is never the
        // answer.
        EXPECT_EQ(DialogStartFolder(Started(true), start, home.c_str(), config.c_str()), row.expected.string());
    }
}

TEST_F(DialogStartFolderTest, ConfigFolderFallsBackToTheHomeFolder) {
    // Two files with different entries show which one was read: home/.config gives Documents,
    // config gives Dokumente.
    TempWorkDir::WriteBytes(home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    TempWorkDir::WriteBytes(config / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    struct Row {
        const char* name;
        const char* home;
        const char* xdgConfigHome;
        std::string expected;
    };
    // An unset or relative XDG_CONFIG_HOME falls back to home/.config. An unset or relative home
    // yields an empty string, even beside a config file whose entry starts with $HOME.
    const Row rows[] = {
        {"configHomeSet", home.c_str(), config.c_str(), (home / "Dokumente").string()},
        {"configHomeUnset", home.c_str(), nullptr, (home / "Documents").string()},
        {"configHomeRelative", home.c_str(), "config", (home / "Documents").string()},
        {"homeUnset", nullptr, nullptr, ""},
        {"homeRelative", "home", nullptr, ""},
        // "$HOME/..." needs a home; an absolute entry does not.
        {"homeUnsetBesideConfig", nullptr, config.c_str(), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DialogStartFolder(Started(true), start, row.home, row.xdgConfigHome), row.expected);
    }
}

// A terminal start works in its folder, and the documents are expected there.
TEST_F(DialogStartFolderTest, OtherStartsKeepTheStartFolder) {
    TempWorkDir::WriteBytes(config / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // The start folder is kept even though a documents folder is on offer; an empty start folder
    // gives an empty string.
    EXPECT_EQ(DialogStartFolder(Started(false), start, home.c_str(), config.c_str()), start.string());
    EXPECT_EQ(DialogStartFolder(Started(false), fs::path(), home.c_str(), config.c_str()), "");
}

// The dialogs cannot show a folder whose name is not UTF-8 ("x\xFF" shows as
// "x�", and a name typed there went into the folder "x\xEF\xBF\xBD"): such a
// folder is passed over for the documents folder, the home folder or, last,
// the root folder.
TEST_F(DialogStartFolderTest, FolderThatIsNotUtf8IsPassedOver) {
    // "\xFF" alone is not valid UTF-8, while "\xC3\xBF" is a valid two-byte sequence, so named and
    // unnamed differ only in that.
    const fs::path unnamed = dir.Path() / "x\xFF";
    const fs::path named = dir.Path() / "x\xC3\xBF";
    const fs::path unnamedHome = dir.Path() / "heim\xFF";
    for (const fs::path& folder : {unnamed, named, unnamedHome, home / "Doku\xFF"}) fs::create_directories(folder);
    struct Row {
        const char* name;
        bool userFolder;
        fs::path start;
        fs::path home;
        std::string documentsEntry;  // in user-dirs.dirs
        std::string expected;
    };
    // The fallbacks are tried in turn. In homeNotUtf8Either the start folder and home are both
    // invalid, and the documents entry "$HOME" names that same home, so only "/" is left.
    const Row rows[] = {
        {"startFolderUtf8", false, named, home, "$HOME/Dokumente", named.string()},
        {"startFolderNotUtf8", false, unnamed, home, "$HOME/Dokumente", (home / "Dokumente").string()},
        {"documentsFolderNotUtf8Either", false, unnamed, home, "$HOME/Doku\xFF", home.string()},
        {"homeNotUtf8Either", false, unnamed, unnamedHome, "$HOME", "/"},
        {"userFolderStartDocumentsNotUtf8", true, named, home, "$HOME/Doku\xFF", home.string()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row writes its own documents entry into the shared config file before the call.
        TempWorkDir::WriteBytes(config / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + row.documentsEntry + "\"\n");
        EXPECT_EQ(DialogStartFolder(Started(row.userFolder), row.start, row.home.c_str(), config.c_str()),
                  row.expected);
    }
}

}  // namespace
}  // namespace pegelwart
