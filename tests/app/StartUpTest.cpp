#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "form/FormState.h"
#include "TempWorkDir.h"
#include "app/StartUp.h"
#include "platform/PlatformError.h"

namespace pegelwart {
namespace {

namespace fs = std::filesystem;
using test::TempWorkDir;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr const char* kProgramPath = "/opt/pegelwart/bin/pegelwart";
constexpr const char* kDesktopEntry = "xdg/applications/pegelwart-pgwfile.desktop";

const EditId kResultFields[] = {EditId::Edit1, EditId::Edit11, EditId::Edit12, EditId::Edit13, EditId::Edit16};

// FileState, but without opening a FIFO, which would wait for a writer.
std::string ScratchState(const char* file) {
    return fs::is_fifo(fs::symlink_status(file)) ? "<fifo>" : TempWorkDir::FileState(file);
}

// A working folder with the shipped catalogues and the scratch files of a run
// that was closed by the close box with two drinks in the list.
class StartUpTest : public testing::Test {
protected:
    void SetUp() override { PrepareFolder(); }

    void PrepareFolder() {
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry);
        window = FormState();
        calculation = Calculation(WorkingFolder(dir.Path()), FormatSettings());
        const fs::path data = PEGELWART_DATA_DIR;
        fs::copy_file(data / "getraenke.txt", "getraenke.txt");
        fs::copy_file(data / "menge.txt", "menge.txt");
        TempWorkDir::WriteBytes(kGetrunkenFile, "13,2\r\n20\r\n");
        TempWorkDir::WriteBytes(kMengeGesamtFile, "330\r\n500\r\n");
        // Seen only if start-up leaves it alone.
        drinks.AlkoholInGramm = 33.2;
    }

    void Run() { StartUp(calculation, registration, {kProgramPath, "--user-folder"}); }

    void ExpectReadyWindow() {
        const std::size_t choices[] = {12, 15, 5};
        for (ComboId combo : {ComboId::ComboBox1, ComboId::ComboBox2, ComboId::ComboBox3}) {
            SCOPED_TRACE(static_cast<int>(combo));
            EXPECT_EQ(window.combos[combo].items.size(), choices[static_cast<int>(combo)]);
            EXPECT_EQ(window.ComboItemIndex(combo), 0);
        }
        EXPECT_EQ(window.ComboItemText(ComboId::ComboBox3), "leerer Magen");
        EXPECT_TRUE(window.ListBoxLines().empty());
        for (EditId field : kResultFields) EXPECT_EQ(window.EditText(field), "0");
        EXPECT_FALSE(window.labelsVisible[LabelId::Label18]);
        EXPECT_FALSE(window.labelsVisible[LabelId::Label23]);
        EXPECT_EQ(drinks.GetraenkeListe.Count(), 24);
        EXPECT_EQ(drinks.MengeListe.Count(), 30);
        EXPECT_EQ(window.Drinks().Count(DrinkPart::Grams), 0);
        EXPECT_EQ(window.Drinks().Count(DrinkPart::Millilitres), 0);
        EXPECT_EQ(drinks.AlkoholInGramm, 0.0);
    }

    TempWorkDir dir;
    // No database tools: nothing runs in the background of the test.
    TRegExtension registration{(dir.Path() / "xdg").string(), ""};
    Calculation calculation{WorkingFolder(dir.Path()), FormatSettings()};
    FormState& window = calculation.form;
    DrinkLists& drinks = calculation.drinks;
};

TEST_F(StartUpTest, FirstStartWithEmptyScratchFilesWritesNoFile) {
    TempWorkDir::WriteBytes(kGetrunkenFile, "");
    TempWorkDir::WriteBytes(kMengeGesamtFile, "");
    TempWorkDir::Backdate(kGetrunkenFile);
    TempWorkDir::Backdate(kMengeGesamtFile);
    const auto getrunkenTime = fs::last_write_time(kGetrunkenFile);
    const auto mengeGesamtTime = fs::last_write_time(kMengeGesamtFile);

    Run();

    ExpectReadyWindow();
    EXPECT_EQ(TempWorkDir::FileState(kGetrunkenFile), "");
    EXPECT_EQ(TempWorkDir::FileState(kMengeGesamtFile), "");
    EXPECT_EQ(fs::last_write_time(kGetrunkenFile), getrunkenTime);
    EXPECT_EQ(fs::last_write_time(kMengeGesamtFile), mengeGesamtTime);
    EXPECT_THAT(TempWorkDir::ReadBytes(kDesktopEntry),
                testing::HasSubstr(std::string("Exec=\"") + kProgramPath + "\" \"--user-folder\" %f\n"));
}

TEST_F(StartUpTest, StartAfterARunWithDrinksEmptiesBothScratchFiles) {
    Run();
    ExpectReadyWindow();
    EXPECT_EQ(TempWorkDir::FileState(kGetrunkenFile), "");
    EXPECT_EQ(TempWorkDir::FileState(kMengeGesamtFile), "");
}

// The files are those of the calculation's folder, wherever the process stands.
TEST_F(StartUpTest, StartWorksInTheCalculationsFolderNotTheCurrentOne) {
    const TempWorkDir elsewhere;
    TempWorkDir::WriteBytes(kGetrunkenFile, "99\r\n");

    Run();

    ExpectReadyWindow();
    EXPECT_EQ(TempWorkDir::FileState(dir.Path() / kGetrunkenFile), "");
    EXPECT_EQ(TempWorkDir::FileState(dir.Path() / kMengeGesamtFile), "");
    EXPECT_EQ(TempWorkDir::FileState(kGetrunkenFile), "99\r\n");
}

// Merely starting the program used to empty whatever file a scratch file
// linked to.
TEST_F(StartUpTest, StartReplacesLinkedScratchFilesAndLeavesTheirTargetsAlone) {
    for (const char* linked : {kGetrunkenFile, kMengeGesamtFile}) {
        SCOPED_TRACE(linked);
        PrepareFolder();
        fs::rename(linked, "anderes.txt");
        fs::create_symlink("anderes.txt", linked);
        const std::string other = TempWorkDir::FileState("anderes.txt");

        Run();

        ExpectReadyWindow();
        EXPECT_EQ(TempWorkDir::FileState(linked), "");
        EXPECT_EQ(TempWorkDir::FileState("anderes.txt"), other);
    }
}

// A folder given the catalogues alone, as a user copies them: a scratch file
// that does not exist is an empty one.
TEST_F(StartUpTest, MissingScratchFilesAreMadeEmpty) {
    const struct {
        const char* name;
        std::vector<const char*> missing;
    } rows[] = {
        {"getrunken", {kGetrunkenFile}},
        {"mengeGesamt", {kMengeGesamtFile}},
        {"both", {kGetrunkenFile, kMengeGesamtFile}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PrepareFolder();
        for (const char* file : row.missing) fs::remove(file);

        EXPECT_NO_THROW(Run());

        ExpectReadyWindow();
        for (const char* file : {kGetrunkenFile, kMengeGesamtFile}) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << file;
            EXPECT_EQ(TempWorkDir::FileState(file), "") << file;
        }
    }
}

TEST_F(StartUpTest, RegistrationThatCannotBeWrittenDoesNotStopTheStart) {
    TempWorkDir::WriteBytes("xdg", "kein Ordner");
    EXPECT_NO_THROW(Run());
    ExpectReadyWindow();
}

// The steps before the failing one stay done; the choice boxes and results
// are never reached.
TEST_F(StartUpTest, FailingStepStopsTheStart) {
    struct Row {
        const char* name;
        std::function<void()> spoil;
        std::string error;
        int drinkLines;
        int amountLines;
        std::string getrunkenTxt;
        std::string mengeGesamtTxt;
    };
    // Write-protected: refused even for root, who could write it.
    const auto unwritable = [](const char* file) {
        return [file] { fs::permissions(file, fs::perms::owner_read | fs::perms::group_read); };
    };
    const auto missing = [](const char* file) { return [file] { fs::remove(file); }; };
    // A missing scratch file is made; anything else at the name is not.
    const auto folder = [](const char* file) {
        return [file] {
            fs::remove(file);
            fs::create_directory(file);
        };
    };
    const auto linkToNothing = [](const char* file) {
        return [file] {
            fs::remove(file);
            fs::create_symlink("nirgends.txt", file);
        };
    };
    // Opening a FIFO for reading used to wait for a writer, with no window.
    const auto fifo = [](const char* file) {
        return [file] {
            fs::remove(file);
            ASSERT_EQ(::mkfifo(file, 0600), 0);
        };
    };
    const Row rows[] = {
        {"mengeGesamtFolder", folder(kMengeGesamtFile), "Datei mengegesamt.txt kann nicht geöffnet werden", 0, 0,
         "13,2\r\n20\r\n", "<folder>"},
        {"drinksMissing", missing("getraenke.txt"), "Datei getraenke.txt kann nicht geöffnet werden", 0, 0,
         "13,2\r\n20\r\n", "330\r\n500\r\n"},
        {"amountsMissing", missing("menge.txt"), "Datei menge.txt kann nicht geöffnet werden", 12, 0, "13,2\r\n20\r\n",
         "330\r\n500\r\n"},
        {"getrunkenLinkToNothing", linkToNothing(kGetrunkenFile), "Datei getrunken.txt kann nicht geöffnet werden", 12,
         15, "<link>", "330\r\n500\r\n"},
        {"getrunkenUnwritable", unwritable(kGetrunkenFile), "Datei getrunken.txt kann nicht erstellt werden", 12, 15,
         "13,2\r\n20\r\n", "330\r\n500\r\n"},
        {"mengeGesamtUnwritable", unwritable(kMengeGesamtFile), "Datei mengegesamt.txt kann nicht erstellt werden", 12,
         15, "", "330\r\n500\r\n"},
        {"drinksFifo", fifo("getraenke.txt"), "Datei getraenke.txt kann nicht geöffnet werden", 0, 0, "13,2\r\n20\r\n",
         "330\r\n500\r\n"},
        {"getrunkenFifo", fifo(kGetrunkenFile), "Datei getrunken.txt kann nicht geöffnet werden", 12, 15, "<fifo>",
         "330\r\n500\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PrepareFolder();
        row.spoil();

        EXPECT_THAT([&] { Run(); }, ThrowsMessage<PlatformError>(StrEq(row.error)));

        EXPECT_TRUE(fs::exists(kDesktopEntry));
        EXPECT_EQ(drinks.AlkoholInGramm, 0.0);
        EXPECT_EQ(drinks.GetraenkeListe.Count(), row.drinkLines);
        EXPECT_EQ(drinks.MengeListe.Count(), row.amountLines);
        EXPECT_EQ(ScratchState(kGetrunkenFile), row.getrunkenTxt);
        EXPECT_EQ(ScratchState(kMengeGesamtFile), row.mengeGesamtTxt);
        EXPECT_FALSE(fs::exists(fs::symlink_status("nirgends.txt")));
        // As loading each scratch file first left it: a list that was not
        // emptied holds its file's lines.
        const std::string name = row.name;
        EXPECT_EQ(window.Drinks().Count(DrinkPart::Grams), name == "getrunkenUnwritable" ? 2 : 0);
        EXPECT_EQ(window.Drinks().Count(DrinkPart::Millilitres), name == "mengeGesamtFolder" ? 0 : 2);
        EXPECT_EQ(window.ComboItemIndex(ComboId::ComboBox1), -1);
        EXPECT_EQ(window.ComboItemIndex(ComboId::ComboBox2), -1);
        // The stomach box shows its first item from the window's own layout.
        EXPECT_EQ(window.ComboItemIndex(ComboId::ComboBox3), 0);
        EXPECT_TRUE(window.combos[ComboId::ComboBox1].items.empty());
        EXPECT_TRUE(window.combos[ComboId::ComboBox2].items.empty());
        for (EditId field : kResultFields) EXPECT_EQ(window.EditText(field), "");
        EXPECT_TRUE(window.labelsVisible[LabelId::Label18]);
        EXPECT_TRUE(window.labelsVisible[LabelId::Label23]);
    }
}

}  // namespace
}  // namespace pegelwart
