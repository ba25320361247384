// An element picker as a simple combo box: a text field with its list always open beneath it. The
// user types into the text field or chooses a row, by clicking it or with Up and Down in the text
// field; the program shows the picker's text and selected row. The picker itself selects nothing:
// it reports a choice and shows the row it is told to.
#pragma once

#include <QWidget>

class QAbstractItemModel;
class QLineEdit;
class QListView;

namespace ionvale {

class ElementPicker : public QWidget {
    Q_OBJECT

public:
    // The rows are shared, read-only, by all three pickers.
    ElementPicker(QAbstractItemModel* rows, QWidget* parent = nullptr);

    QLineEdit* textField() const { return textField_; }
    QListView* list() const { return list_; }

    // Highlights a row and scrolls it into view; -1 highlights none.
    void showRow(int row);
    int shownRow() const;

signals:
    // One choice of the user: a click on a row, or one step of Up or Down.
    void rowChosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeParts();

    QLineEdit* textField_;
    QListView* list_;
};

} // namespace ionvale
