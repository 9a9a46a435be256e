// The yardstick for Pegelwart's start-up: a plain Qt main window of the same
// shape (a 505 x 481 client area under a menu bar with two menus, and about
// as many labels, fields, drop-down boxes, buttons, radio pairs and frames at
// fixed places), with Qt's default look and nothing read from files. What
// Pegelwart needs beyond this form to show its window is its own cost.

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QSize kClientSize(505, 481);

void AddMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu(QStringLiteral("Datei"));
    file->addAction(QStringLiteral("&Neu"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    file->addSeparator();
    file->addAction(QStringLiteral("Ö&ffnen"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(QStringLiteral("&Speichern"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    file->addAction(QStringLiteral("&Beenden"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    QMenu* help = bar->addMenu(QStringLiteral("Hilfe"));
    help->addAction(QStringLiteral("&Anleitung"));
    help->addAction(QStringLiteral("&Hintergrund"));
    help->addSeparator();
    help->addAction(QStringLiteral("Ü&ber"));
}

// Labels in three columns on the upper half, fields in two columns beside them.
void AddLabelsAndFields(QWidget* client) {
    for (int i = 0; i < 25; ++i)
        (new QLabel(QStringLiteral("Beschriftung %1").arg(i + 1), client))
            ->setGeometry(8 + (i % 3) * 110, 8 + (i / 3) * 20, 100, 16);
    for (int i = 0; i < 12; ++i)
        (new QLineEdit(QStringLiteral("0"), client))->setGeometry(340 + (i % 2) * 80, 8 + (i / 2) * 26, 70, 21);
}

void AddChoices(QWidget* client) {
    for (int i = 0; i < 3; ++i) {
        auto* box = new QComboBox(client);
        for (int item = 0; item < 5; ++item) box->addItem(QStringLiteral("Eintrag %1").arg(item + 1));
        box->setGeometry(8 + i * 130, 190, 120, 22);
    }
    (new QListWidget(client))->setGeometry(8, 220, 265, 81);
    for (int i = 0; i < 3; ++i)
        (new QPushButton(QStringLiteral("Knopf %1").arg(i + 1), client))->setGeometry(288, 220 + i * 30, 89, 25);
    for (int pair = 0; pair < 2; ++pair) {
        auto* panel = new QWidget(client);
        panel->setGeometry(390, 220 + pair * 40, 100, 34);
        (new QRadioButton(QStringLiteral("eins"), panel))->setGeometry(0, 0, 100, 17);
        (new QRadioButton(QStringLiteral("zwei"), panel))->setGeometry(0, 17, 100, 17);
    }
}

void AddFrames(QWidget* client) {
    for (int y : {2, 180, 310, 470}) {
        auto* line = new QFrame(client);
        line->setFrameShape(QFrame::HLine);
        line->setGeometry(8, y, 489, 2);
    }
    auto* box = new QFrame(client);
    box->setFrameShape(QFrame::Box);
    box->setGeometry(16, 320, 260, 140);
    auto* group = new QGroupBox(QStringLiteral("Gruppe"), client);
    group->setGeometry(288, 400, 193, 55);
    (new QLabel(QStringLiteral("Erste Zeile"), group))->setGeometry(8, 20, 170, 15);
    (new QLabel(QStringLiteral("Zweite Zeile"), group))->setGeometry(8, 35, 170, 15);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Formular"));
    AddMenus(window.menuBar());
    auto* client = new QWidget;
    client->setFixedSize(kClientSize);
    window.setCentralWidget(client);
    AddLabelsAndFields(client);
    AddChoices(client);
    AddFrames(client);
    window.show();
    return QApplication::exec();
}
