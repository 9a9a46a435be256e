#pragma once

#include <QStyledItemDelegate>

namespace pegelwart {

// List lines of one fixed height, whatever the font asks for.
class FixedLineHeightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    FixedLineHeightDelegate(int lineHeight, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int lineHeight_;
};

}  // namespace pegelwart
