/*
 * Keeps each list line at the height given to the constructor, while the width still comes from
 * the default size hint.
 */
#include "ui/FixedLineHeightDelegate.h"

namespace pegelwart {

FixedLineHeightDelegate::FixedLineHeightDelegate(int lineHeight, QObject* parent)
    : QStyledItemDelegate(parent), lineHeight_(lineHeight) {}

QSize FixedLineHeightDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), lineHeight_};
}

}  // namespace pegelwart
