/*
 * Shows plain-text modal message boxes whose parent is the active modal dialog if there is one,
 * else the owner window. owner_ is a QPointer, so a deleted owner leaves the box without a parent.
 */
#include "ui/QtUserDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "platform/PlatformError.h"

namespace pegelwart {

QtUserDialogs::QtUserDialogs(QString errorTitle) : errorTitle_(std::move(errorTitle)) {}

void QtUserDialogs::SetOwner(QWidget* owner) { owner_ = owner; }

QWidget* QtUserDialogs::Parent() const {
    // Parenting on the open modal dialog keeps the box above it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return owner_;
}

void QtUserDialogs::MessageBox(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    Parent());
    // Plain text stops Qt from reading a message with tags as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtUserDialogs::Confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigung"), QString::fromStdString(text),
                    QMessageBox::NoButton, Parent());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Escape picks Nein, so anything but Ja gives false.
    return box.clickedButton() == yes;
}

void QtUserDialogs::ShowError(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, errorTitle_, QString::fromStdString(ErrorDisplayText(message)),
                    QMessageBox::Ok, Parent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace pegelwart
