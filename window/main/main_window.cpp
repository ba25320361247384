#include "window/main/main_window.h"

#include "form/control_table.h"
#include "form/geometry.h"
#include "form/key_decision.h"
#include "form/settings.h"
#include "window/fonts.h"
#include "window/main/control_builder.h"
#include "window/main/element_picker.h"
#include "window/main/form_menu.h"
#include "window/main/input_field.h"
#include "window/main/link_label.h"
#include "window/main/panel_cache.h"
#include "window/main/program_icon.h"
#include "window/main/screen_fit.h"
#include "window/push_button.h"
#include "window/qt_text.h"
#include "window/window_role.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringListModel>
#include <QStyle>
#include <QStyleFactory>
#include <QUrl>
#include <QWindow>

#include <algorithm>

namespace ionvale {

namespace {

QStringList elementNames(const FieldSheet& sheet) {
    QStringList names;
    const std::vector<std::string>& rows = sheet.rows(Field::Element1);
    names.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::string& row : rows)
        names.append(qtText(row));
    return names;
}

// Fusion paints a button's face in its palette's button colour; some platform styles draw their
// own face whatever the palette says. Nothing is made where Fusion already is the style.
QStyle* buttonStyleFor(QWidget* window) {
    if (window->style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        return nullptr;
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion)
        fusion->setParent(window);
    return fusion;
}

// Under Fusion, the fields' panels are drawn once for each sort, by a Fusion of their own; other
// styles draw them as they do.
QStyle* fieldStyleFor(QWidget* window) {
    if (window->style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return nullptr;
    auto* style = new PanelCache;
    style->setParent(window);
    return style;
}

// A text the program wrote shows at once. In the field being typed in, the caret keeps its
// distance from the end, so that a reaction rewriting '02' as '2' leaves it after the '2'.
void showText(QLineEdit* field, const QString& text) {
    if (field->text() == text)
        return;
    if (field->window()->focusWidget() == field) {
        const qsizetype fromEnd = field->text().size() - field->cursorPosition();
        field->setText(text);
        field->setCursorPosition(static_cast<int>(std::max<qsizetype>(0, text.size() - fromEnd)));
    } else {
        field->setText(text);
        field->setCursorPosition(0); // a long text shows its beginning
    }
}

// A line edit lays out its empty text in the application's font before it takes its own: with
// the desktop's font, that loads a font the window never shows, and its fallbacks. With the
// window's font as the application's while the controls are made, that layout uses the font the
// window loads anyway. The application's font is given back afterwards, as it was.
class ApplicationFontWhileBuilding {
public:
    explicit ApplicationFontWhileBuilding(const QFont& font) { QGuiApplication::setFont(font); }
    ~ApplicationFontWhileBuilding() { QGuiApplication::setFont(applicationFont_); }
    ApplicationFontWhileBuilding(const ApplicationFontWhileBuilding&) = delete;
    ApplicationFontWhileBuilding& operator=(const ApplicationFontWhileBuilding&) = delete;

private:
    const QFont applicationFont_ = QGuiApplication::font();
};

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      elementNames_(new QStringListModel(elementNames(sheet_), this)) {
    setObjectName(QStringLiteral("Form2"));
    installWindowRoles();
    setWindowTitle(qtText(programTitle));
    setWindowIcon(programIcon());
    setFixedSize(clientSize.width, clientSize.height);

    // The font and background first, so that every control inherits them as it is made.
    setFont(fonts::fontOf(fonts::window));
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Active, QPalette::Highlight));
    setPalette(background);
    setAutoFillBackground(true);

    buildControls();
    chainTabStops();
    makeFormActions();

    sheet_.setChangeObserver([this](Field field) { showField(field); });
    sheet_.setMessageHook(
        [this](const std::string& text, const std::string& title) { showMessage(text, title); });
    for (const FieldInfo& info : fieldCatalogue)
        showField(info.field);

    giveFocusTo(Control::Element1);
}

MainWindow::~MainWindow() {
    // The controls outlive the sheet by a little, as Qt destroys children last.
    sheet_.setChangeObserver(nullptr);
    sheet_.setMessageHook(nullptr);
    // The frame would delete this window with its other children.
    if (scrollingFrame_)
        scrollingFrame_->takeWidget();
}

void MainWindow::showCentred() {
    const QScreen* screen = this->screen();
    if (!screen) {
        show();
        return;
    }
    // The platform's window knows the frame it will get once it is made.
    create();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect available = screen->availableGeometry();
    const QSize client = fittedClientSize(size(), frame, available,
                                          style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    QWidget* shown = client == size() ? static_cast<QWidget*>(this) : scrollingFrame();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client, available);
    shown->setGeometry(keptInside(centred, frame, available));
    shown->show();
}

QScrollArea* MainWindow::scrollingFrame() {
    if (scrollingFrame_)
        return scrollingFrame_.get();
    scrollingFrame_ = std::make_unique<QScrollArea>();
    QScrollArea* frame = scrollingFrame_.get();
    frame->setWindowFlags(windowFlags());
    frame->setWindowTitle(windowTitle());
    frame->setWindowIcon(windowIcon());
    frame->setFrameShape(QFrame::NoFrame);
    frame->setPalette(palette());
    frame->setWidget(this); // this becomes the frame's child, and the frame the window
    // Enter and the program move the focus too, not only Tab: the focused control comes into view.
    connect(qApp, &QApplication::focusChanged, frame, [frame](QWidget*, QWidget* now) {
        if (now && frame->isAncestorOf(now))
            frame->ensureWidgetVisible(now, 0, 0);
    });
    return frame;
}

QWidget* MainWindow::control(std::string_view name) const {
    const ControlRow* row = controlNamed(name);
    return row ? control(row->control) : nullptr;
}

void MainWindow::giveFocusTo(Control id) {
    control(id)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::giveFocusTo(std::string_view name) {
    if (QWidget* widget = control(name))
        widget->setFocus(Qt::OtherFocusReason);
}

QMenu* MainWindow::formMenu() {
    if (!formMenu_) {
        formMenu_ = new QMenu(this);
        formMenu_->setObjectName(QStringLiteral("formMenu"));
        formMenu_->setAccessibleName(qtText(programTitle));
        formMenu_->addActions(formActions_);
    }
    return formMenu_;
}

QAction* MainWindow::formAction(std::string_view objectName) const {
    const QString name = qtText(objectName);
    for (QAction* action : formActions_)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    popUpFormMenu(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
}

// The actions live on the window from the start, so that their shortcuts work before the menu is
// first shown. A line edit takes no Ctrl+letter chord as its own, so these shortcuts come before
// the key filter of the field that has the focus.
void MainWindow::makeFormActions() {
    for (const FormMenuItem& item : formMenuItems) {
        auto* action = new QAction(qtText(item.text), this);
        action->setObjectName(QString::fromLatin1(item.objectName));
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        connect(action, &QAction::triggered, this, [this, run = item.run] { run(*this); });
        addAction(action);
        formActions_.append(action);
    }
    // The keyboard's ways to the menu, at the control that has the focus.
    auto* opener = new QAction(this);
    opener->setObjectName(QStringLiteral("openFormMenu"));
    opener->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(opener, &QAction::triggered, this, [this] {
        const QWidget* focused = focusWidget();
        const QPoint below = focused ? focused->mapToGlobal(QPoint(0, focused->height()))
                                     : mapToGlobal(rect().center());
        popUpFormMenu(below, true);
    });
    addAction(opener);
}

void MainWindow::popUpFormMenu(const QPoint& globalPosition, bool fromKeyboard) {
    if (formActions_.isEmpty())
        return;
    QMenu* menu = formMenu();
    menu->popup(globalPosition);
    // As desktop menus opened from the keyboard do: the first item is ready for Enter.
    if (fromKeyboard)
        menu->setActiveAction(formActions_.front());
}

void MainWindow::buildControls() {
    const ApplicationFontWhileBuilding buildingFont(font());
    const ControlBuilder builder(palette(), elementNames_, buttonStyleFor(this),
                                 fieldStyleFor(this));
    for (const ControlRow& row : controlTable)
        controls_[indexOf(row.control)] = buildControl(row, builder);
    // Last, so that the lines lie over the labels they touch.
    for (const LineRow& row : lineTable)
        builder.line(row, this);
}

// Makes the control of a row and connects what it does, as its kind's binding says: a picker and
// an input write the user's edits to their fields, a picker reports the rows chosen, an input
// moves the focus on Enter, the buttons run their commands and the link labels open the web page.
QWidget* MainWindow::buildControl(const ControlRow& row, const ControlBuilder& builder) {
    switch (kindOf(row.kind).binding) {
    case Binding::Picker: {
        ElementPicker* picker = builder.picker(row, this);
        writeEditsOf(picker->textField(), *row.field);
        connect(picker, &ElementPicker::rowChosen, this,
                [this, field = *row.field](int chosen) { sheet_.choose(field, chosen); });
        return picker;
    }
    case Binding::Input: {
        InputField* input = builder.input(row, this);
        writeEditsOf(input, *row.field);
        connect(input, &InputField::enterTyped, this, [this, &row, input] {
            if (const std::optional<Control> focus = focusOnEnter(row, input->text().toStdString()))
                giveFocusTo(*focus);
        });
        return input;
    }
    case Binding::Output:
        return builder.output(row, this);
    case Binding::Calculate: {
        PushButton* button = builder.button(row, this);
        connect(button, &QPushButton::clicked, this, [this] {
            sheet_.calculate();
            lastCalculation_ = QTime::currentTime();
            ++calculations_;
            emit calculated();
        });
        return button;
    }
    case Binding::Clear: {
        PushButton* button = builder.button(row, this);
        connect(button, &QPushButton::clicked, this, [this] { sheet_.clear(); });
        return button;
    }
    case Binding::Caption:
        break;
    }
    if (!row.opensWebPage)
        return builder.label(row, this);
    LinkLabel* link = builder.link(row, this);
    connect(link, &LinkLabel::clicked, this, &MainWindow::openWebPage);
    return link;
}

// Only the user's edits are written: a text the program shows raises no textEdited.
void MainWindow::writeEditsOf(QLineEdit* edit, Field field) {
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { sheet_.write(field, text.toStdString()); });
}

// Tab walks the stops in the order of their numbers.
void MainWindow::chainTabStops() {
    std::array<QWidget*, controlCount> stops{};
    for (const ControlRow& row : controlTable)
        if (row.tabStop != 0)
            stops[static_cast<std::size_t>(row.tabStop - 1)] = control(row.control);
    QWidget* previous = nullptr;
    for (QWidget* stop : stops) {
        if (!stop)
            break;
        if (QWidget* proxy = stop->focusProxy())
            stop = proxy;
        if (previous)
            setTabOrder(previous, stop);
        previous = stop;
    }
}

void MainWindow::showField(Field field) {
    const std::optional<Control> shownBy = controlShowing[indexOf(field)];
    if (!shownBy)
        return; // the hidden fields live in the sheet alone
    const QString text = qtText(sheet_.text(field));
    QWidget* shown = control(*shownBy);
    if (auto* picker = qobject_cast<ElementPicker*>(shown)) {
        showText(picker->textField(), text);
        picker->showRow(sheet_.listIndex(field));
    } else if (auto* edit = qobject_cast<QLineEdit*>(shown)) {
        showText(edit, text);
    }
}

void MainWindow::showMessage(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, qtText(title), qtText(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    // The window's messages read the same in every language, their button too, which Qt's own
    // catalogue would otherwise name in the language chosen ("Aceptar").
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

// The desktop opens the page in the default browser; the handler neither waits nor reports.
void MainWindow::openWebPage() {
    QDesktopServices::openUrl(QUrl(qtText(settings::webPage)));
}

} // namespace ionvale
