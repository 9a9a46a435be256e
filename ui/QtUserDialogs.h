#pragma once

#include <QPointer>
#include <QString>

#include "platform/UserDialogs.h"

class QWidget;

namespace pegelwart {

// The message box, the confirmation question and the error display as Qt
// message boxes. Each is modal over the open modal dialog, else over the
// owner window once it is set.
class QtUserDialogs : public UserDialogs {
public:
    // The application title, which heads the error display.
    explicit QtUserDialogs(QString errorTitle);

    void SetOwner(QWidget* owner);

    void MessageBox(const std::string& text, const std::string& caption) override;
    bool Confirm(const std::string& text) override;
    void ShowError(const std::string& message) override;

private:
    QWidget* Parent() const;

    QString errorTitle_;
    QPointer<QWidget> owner_;
};

}  // namespace pegelwart
