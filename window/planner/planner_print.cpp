// The plan on paper: "Print…" and "Export PDF…" lay out on one page what "Copy plan" gives -- the
// inputs beside the results, then the schedule -- and under it the chart, painted by the chart
// view's own code.
#include "sheet/field_sheet.h"
#include "window/planner/plan_chart_view.h"
#include "window/planner/planner_window.h"
#include "window/qt_text.h"
#include "window/records/file_dialog_history.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>

#include <memory>
#include <span>

namespace ionvale {

using namespace plan;
using namespace Qt::StringLiterals;

namespace {

void tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, qtText(programTitle), text, QMessageBox::Ok, parent);
    box.setObjectName(u"planMessage"_s);
    box.exec();
}

QString cellHtml(const std::string& cell, const char* tag = "td") {
    const QString name = QString::fromLatin1(tag);
    return u'<' + name + u'>' + qtText(cell).toHtmlEscaped() + u"</"_s + name + u'>';
}

// Rows of cells as an HTML table; the first row as the header where it is one.
QString tableHtml(std::span<const std::vector<std::string>> rows, bool header) {
    QString html = u"<table cellspacing=\"0\" cellpadding=\"3\">"_s;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        html += u"<tr>"_s;
        for (const std::string& cell : rows[k])
            html += cellHtml(cell, header && k == 0 ? "th" : "td");
        html += u"</tr>"_s;
    }
    return html + u"</table>"_s;
}

// The job sheet's three parts (inputs, results, schedule, between empty rows) as the page's text:
// the inputs beside the results, the schedule below them.
QString pageHtml(const Table& sheet) {
    std::vector<std::span<const std::vector<std::string>>> parts;
    std::size_t from = 0;
    for (std::size_t k = 0; k <= sheet.size(); ++k)
        if (k == sheet.size() || sheet[k].empty()) {
            parts.emplace_back(sheet.data() + from, k - from);
            from = k + 1;
        }
    parts.resize(3);
    return u"<p><b>"_s + QObject::tr("%1 plan").arg(qtText(programTitle)).toHtmlEscaped() +
           u"</b></p><table width=\"100%\" cellspacing=\"0\"><tr><td width=\"58%\">"_s +
           tableHtml(parts[0], false) + u"</td><td>"_s + tableHtml(parts[1], false) +
           u"</td></tr></table><p></p>"_s + tableHtml(parts[2], true);
}

// Ink on white paper whatever the screen's colours; the deposit's line in a blue that prints on
// black-and-white printers as a mid grey.
QPalette paperColours() {
    QPalette colours(Qt::black, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::PlaceholderText, Qt::darkGray);
    colours.setColor(QPalette::Highlight, QColor(0x1f, 0x5f, 0xbf));
    return colours;
}

} // namespace

bool PlannerWindow::paintPage(QPagedPaintDevice& device) const {
    const Table sheet = jobSheet();
    if (sheet.empty())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter starts at the top left of the page's printable area.
    const QSizeF page = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    QFont font = this->font();
    font.setPointSizeF(10);
    QTextDocument text;
    text.documentLayout()->setPaintDevice(&device);
    text.setDefaultFont(font);
    text.setDocumentMargin(0);
    text.setHtml(pageHtml(sheet));
    // The chart below takes what the text leaves, at least a third of the width in height; where
    // even that does not fit, the page is drawn smaller until it does: one page always.
    const double gap = device.logicalDpiY() / 4.0;
    const double chartMinimum = page.width() / 3;
    double scale = 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        text.setTextWidth(page.width() / scale);
        const double needed = text.size().height() + gap + chartMinimum;
        if (needed * scale <= page.height())
            break;
        scale = page.height() / needed;
    }
    painter.scale(scale, scale);
    const QSizeF area = page / scale;
    text.drawContents(&painter);
    const double chartTop = text.size().height() + gap;
    const double chartHeight = std::min(area.height() - chartTop, area.width() * 0.6);
    painter.translate(0, chartTop);
    painter.setFont(font);
    chart_->paint(painter, QSize(int(area.width()), int(chartHeight)), paperColours());
    return painter.end();
}

void PlannerWindow::printPlan() {
    if (!evaluation_.plan)
        return;
    // The dialog shares the printer with the step that prints once it is accepted.
    auto printer = std::make_shared<QPrinter>(QPrinter::ScreenResolution);
    printer->setDocName(tr("%1 plan").arg(qtText(programTitle)));
    auto* dialog = new QPrintDialog(printer.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(u"printDialog"_s);
    // One page, whole: no range, selection or current page to choose.
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    connect(dialog, &QDialog::accepted, this, [this, printer] {
        if (!paintPage(*printer) || printer->printerState() == QPrinter::Error)
            tell(this, tr("The plan was not printed: the printer did not take the page."));
    });
    dialog->open();
}

namespace {

// Why a PDF may not be written at this path, empty where it may: only a new file, or a regular
// file (also through a link) that it replaces, never a folder, a device, a pipe or a socket.
QString refusalOf(const QString& path) {
    const QFileInfo target(path);
    if (!target.exists())
        return {};
    const QString name = target.fileName();
    if (target.isDir())
        return QObject::tr("%1 is a folder.").arg(name);
    if (!target.isFile())
        return target.isSymLink()
                   ? QObject::tr("%1 is a link to something that is not a file.").arg(name)
                   : QObject::tr("%1 is not a file but a device, a pipe or a socket.").arg(name);
    return {};
}

} // namespace

void PlannerWindow::writePdf(const QString& path) {
    if (const QString refusal = refusalOf(path); !refusal.isEmpty()) {
        tell(this, tr("The PDF was not written: %1").arg(refusal));
        return;
    }
    // Written beside the file and renamed over it: a failure leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        tell(this, tr("The PDF was not written: %1").arg(file.errorString()));
        return;
    }
    bool painted = false;
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(logicalDpiY());
        pdf.setTitle(tr("%1 plan").arg(qtText(programTitle)));
        pdf.setCreator(qtText(programTitle));
        const bool us = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
        pdf.setPageLayout(QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4),
                                      QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        painted = paintPage(pdf);
    }
    if (!painted || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        tell(this, tr("The PDF was not written: %1")
                       .arg(painted ? file.errorString() : tr("the page could not be drawn.")));
        return;
    }
    if (!file.commit())
        tell(this, tr("The PDF was not written: %1").arg(file.errorString()));
}

// The file asked for in a dialog of the planner's own that does not block. Like the records'
// dialogs it leaves no history in Qt's settings and starts in the folder of the last PDF of this
// session, else in the user's documents: never the working folder, which for the Windows shortcut
// is the program's own folder, where a standard user cannot write.
QString PlannerWindow::pdfStartFolder() const {
    if (!lastPdfFolder_.isEmpty() && QFileInfo(lastPdfFolder_).isDir())
        return lastPdfFolder_;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void PlannerWindow::exportPdf() {
    if (!evaluation_.plan)
        return;
    const QString name = u"pdfFileDialog"_s;
    if (auto* open = findChild<QFileDialog*>(name); open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new QFileDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(name);
    keepNoDialogHistory(*dialog);
    dialog->setDirectory(pdfStartFolder());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({tr("PDF files (*.pdf)"), tr("All files (*)")});
    dialog->setDefaultSuffix(u"pdf"_s);
    dialog->setWindowTitle(tr("Export plan as PDF"));
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    // Written once the dialog has gone, so that a message about the file comes alone.
    connect(
        dialog, &QFileDialog::fileSelected, this,
        [this](const QString& path) {
            if (path.isEmpty())
                return;
            lastPdfFolder_ = QFileInfo(path).absolutePath();
            writePdf(path);
        },
        Qt::QueuedConnection);
    dialog->open();
}

} // namespace ionvale
