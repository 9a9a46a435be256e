#include "ui/FixedDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/ApplicationLook.h"
#include "ui/ScreenPlacement.h"

namespace pegelwart {

FixedDialog::FixedDialog(const QString& title, QSize clientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    setFixedSize(clientSize);
    setFont(ClassicFont(8));
}

QLabel* FixedDialog::AddLabel(const char* name, const QString& text, QPoint place) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->move(place);
    label->adjustSize();
    return label;
}

QPushButton* FixedDialog::AddButton(const char* name, const QString& text, QRect geometry) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) return;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // The buttons are not auto-default, which would make Enter in an edit
    // field press them; so a focused button does not take Enter by itself.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && enter && plain) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::showEvent(QShowEvent* event) {
    // QDialog would centre over the main window; these windows centre on the desktop.
    if (!event->spontaneous()) setGeometry(CentredOnScreen(size(), screen()->availableGeometry()));
    QWidget::showEvent(event);
}

}  // namespace pegelwart
