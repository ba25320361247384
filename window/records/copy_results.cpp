/*
 * Offers the sheet's table to the clipboard in two forms at once, for the pasting program to
 * choose from.
 */
#include "window/records/copy_results.h"

#include "records/results_table.h"
#include "window/main/main_window.h"
#include "window/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace ionvale {

void copyResults(MainWindow& window) {
    auto* data = new QMimeData;
    data->setText(qtText(records::resultsTsv(window.sheet())));
    data->setHtml(qtText(records::resultsHtml(window.sheet())));
    // The clipboard takes ownership of data.
    QApplication::clipboard()->setMimeData(data);
}

} // namespace ionvale
