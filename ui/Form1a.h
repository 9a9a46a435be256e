#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/Calculation.h"
#include "calc/HourQuestion.h"
#include "form/FormState.h"
#include "platform/UserDialogs.h"
#include "ui/DialogOnDemand.h"
#include "ui/NextDocumentFolder.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace pegelwart {

class ChoiceComboBox;
class ClickableImage;
class DigitsLineEdit;
class DocumentFileDialog;
class PairRadioButton;
class ResultField;
class BackCalcWindow;
class VerlaufWindow;

// The main window: it shows the calculation's form (calculation.form), each
// change at once, hands every edit of the user back to it, and its buttons
// and menu run the commands. Places are pixels in
// the 505 x 481 client area below the menu bar; nothing is laid out, so the
// controls stay put when the window is resized, and the window can be made
// smaller than its design size. Everything it hands to the commands, the
// calculation and the other windows included, is created before it and
// outlives it. Start-up (app/StartUp.h) fills it once it is built.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and makes the input fields digits-only.
    // `startHour` and `endHour` are Form2 and Form3, `aboutBox` is Form4.
    TForm1(UserDialogs& dialogs, Calculation& calculation, HourQuestion& startHour, HourQuestion& endHour,
           ModalDialog& aboutBox, QWidget* parent = nullptr);
    ~TForm1() override;

    // The user's documents folder (UTF-8): the dialogs start there instead
    // of a folder whose name they cannot show.
    void SetDocumentsFolder(const std::string& folder);
    // The folder (bytes as the system names it) that the next open or save
    // dialog starts in; empty leaves it to the dialogs.
    void SetDocumentFolder(const std::string& folder);
    // Opens a document as a confirmed "Öffnen" would, without the dialog: the
    // file the program was started with. Its folder becomes the document
    // folder, as the user will look for its neighbours there, and its name
    // OpenDialog1's, as after a confirmed Open.
    void OpenDocumentFile(const std::string& fileName);
    // Shows the window restored, raised and active, for a later start of the
    // program in the same folder.
    void BringToFront();

Q_SIGNALS:
    // Whenever calculation.result changes, whichever command changed it.
    // Another window follows the calculation through it, without reading
    // this window's controls.
    void ResultChanged(const pegelwart::CalculationResult& result);

public Q_SLOTS:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Exit1Click();
    void Verlauf1Click();
    void Rueckrechnung1Click();
    void Bedienung1Click();
    void Hintergrund1Click();
    void berPegelwart1Click();
    void Image1Click();

private:
    // Method band.
    QLabel* Label15;
    QWidget* Panel1;
    PairRadioButton* RadioButton5;
    PairRadioButton* RadioButton6;
    ClickableImage* Image1;

    // Body band: measures, sex, stomach, drinking times.
    QLabel* Label14;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QWidget* Panel2;
    PairRadioButton* RadioButton3;
    PairRadioButton* RadioButton4;
    QLabel* Label7;
    ChoiceComboBox* ComboBox3;
    QLabel* Label8;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label13;

    // Drink band.
    QLabel* Label1;
    ChoiceComboBox* ComboBox1;
    QLabel* Label2;
    ChoiceComboBox* ComboBox2;
    QPushButton* Button1;
    QListWidget* ListBox1;
    QPushButton* Button3;
    QPushButton* Button2;

    // Result band.
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label22;
    QLabel* Label18;
    QLabel* Label21;
    QLabel* Label28;
    QLabel* Label23;
    QGroupBox* GroupBox1;
    QLabel* Label24;
    QLabel* Label25;

    QFrame* Bevel1;
    QFrame* Bevel2;
    QFrame* Bevel3;
    QFrame* Bevel4;
    QFrame* Bevel5;

    QMenu* File1;
    QAction* New1;
    QAction* N1;
    QAction* Open1;
    QAction* Save1;
    QAction* N2;
    QAction* Exit1;
    QMenu* Ansicht1;
    QAction* Verlauf1;
    QAction* Rueckrechnung1;
    QMenu* Help1;
    QAction* Bedienung1;
    QAction* Hintergrund1;
    QAction* N3;
    QAction* berPegelwart1;

    DocumentFileDialog* OpenDialog1;
    DocumentFileDialog* SaveDialog1;

    // Form1aLayout.cpp
    void CreateLayout();
    void CreateMenu();
    void CreateMethodBand(QWidget* client);
    void CreateBodyBand(QWidget* client);
    void CreateTimeBand(QWidget* client);
    void CreateDrinkBand(QWidget* client);
    void CreateResultBand(QWidget* client);
    void CreateBevels(QWidget* client);
    void SetTabOrder();
    void NameForScreenReaders();
    void CenterOnScreen();
    // A field of the form, kept by its id: an input field admits typed digits only.
    void PlaceInputField(QWidget* client, EditId edit, const QRect& geometry, int typedLimit);
    void PlaceResultField(QWidget* client, EditId edit, const QRect& geometry, bool bold = false,
                          bool wholeTextTip = false);

    void ConnectHandlers();
    // Form1aBinding.cpp: the form shown, and the user's edits taken back.
    void BindForm();
    void ShowWholeForm();
    void Show(const FormChange& change);
    void ShowField(EditId edit);
    void ShowChoice(ComboId combo);
    void ShowListChange(const FormChange& change);
    void TakeUserEdits();

    QLineEdit* Edit(EditId edit) const { return edits_.at(edit); }
    PairRadioButton* Radio(RadioId radio) const;
    ChoiceComboBox* Combo(ComboId combo) const;

    std::map<EditId, QLineEdit*> edits_;

    UserDialogs& dialogs_;
    Calculation& calculation_;
    HourQuestion& startHour_;
    HourQuestion& endHour_;
    ModalDialog& aboutBox_;
    // Built when first opened; it closes with this window.
    VerlaufWindow* verlauf_ = nullptr;
    BackCalcWindow* rueckrechnung_ = nullptr;
    // Shared by OpenDialog1 and SaveDialog1, which never use it once it is gone.
    NextDocumentFolder documentFolder_;
    // Set while the window shows a change of the form, whose widget signals
    // are then no edits of the user.
    bool showingForm_ = false;
    // Where the first "Als PDF sichern…" of the Verlauf and the Rückrechnung starts, and the documents
    // folder that stands in for a folder the dialog cannot name (bytes).
    std::string reportFolder_;
    std::string documentsFolder_;
};

}  // namespace pegelwart
