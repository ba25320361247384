#include "window/main/element_picker.h"

#include "form/geometry.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include <algorithm>
#include <limits>

namespace ionvale {

ElementPicker::ElementPicker(QAbstractItemModel* rows, QWidget* parent)
    : QWidget(parent), textField_(new QLineEdit(this)), list_(new QListView(this)) {
    setFocusProxy(textField_);
    textField_->setMaxLength(std::numeric_limits<int>::max());
    textField_->installEventFilter(this);

    list_->setModel(rows);
    // Only a choice of the user, through the sheet, selects a row; the list shows it.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        textField_->setFocus(Qt::MouseFocusReason);
        emit rowChosen(index.row());
    });
}

void ElementPicker::showRow(int row) {
    QItemSelectionModel* selection = list_->selectionModel();
    const QModelIndex index = list_->model()->index(row, 0);
    if (!index.isValid()) {
        selection->clear();
        return;
    }
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(index);
}

int ElementPicker::shownRow() const {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

bool ElementPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != textField_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
        return false;
    // With no row selected, either key chooses the first row; at either end of the list a further
    // step is no move and so no choice.
    const int rowCount = list_->model()->rowCount();
    const int row = shownRow();
    const int next =
        row < 0 ? 0 : std::clamp(row + (key->key() == Qt::Key_Down ? 1 : -1), 0, rowCount - 1);
    if (next != row && next < rowCount)
        emit rowChosen(next);
    return true;
}

void ElementPicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeParts();
}

// The text field takes the height of a one-line field, the list as many whole rows as fit in what
// is left; below the last whole row the window's background shows.
void ElementPicker::placeParts() {
    const int fieldHeight = std::min(height(), pixelsOf(fieldHeightTwips));
    textField_->setGeometry(0, 0, width(), fieldHeight);

    const int frame = 2 * list_->frameWidth();
    const int rowHeight = std::max(1, list_->sizeHintForRow(0));
    const int rowsThatFit = std::max(1, (height() - fieldHeight - frame) / rowHeight);
    list_->setGeometry(0, fieldHeight, width(), rowsThatFit * rowHeight + frame);
}

} // namespace ionvale
