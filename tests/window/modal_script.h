// Answers the modal windows that an action opens, as a person does: the file dialog typed into,
// the message boxes clicked. Shared by the window suites that open dialogs.
#pragma once

#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace ionvale::test {

using namespace Qt::StringLiterals;

// Answers the modal windows that an action opens, in order: each step gets the next modal
// window to appear, and the action fails the test if one is left unanswered.
class ModalScript {
public:
    using Step = std::function<void(QWidget* modal)>;
    explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == last_ || steps_.empty())
                return;
            // A window counts once it has stayed for a tick: a file dialog whose overwrite
            // question was just answered is the modal one for a moment before it closes too.
            if (modal != candidate_) {
                candidate_ = modal;
                return;
            }
            last_ = modal; // a window comes up again once the one it opened has closed
            // Run apart from this tick: a step that opens the next window waits inside it, and a
            // timer does not fire again while its own tick runs. A window gone by then leaves
            // its step to the next one.
            QTimer::singleShot(0, &timer_,
                               [this, step = std::move(steps_.front()), modal = QPointer(modal)] {
                                   if (modal && modal->isVisible()) {
                                       step(modal);
                                       return;
                                   }
                                   steps_.push_front(step);
                                   last_ = nullptr;
                               });
            steps_.pop_front();
        });
    }
    void run(const std::function<void()>& action) {
        const WindowFixture::ExpectingMessageBoxes expecting;
        // A window that no step answers fails the test, and is closed then rather than hang it.
        QTimer::singleShot(12000, &timer_, [] {
            while (QWidget* modal = QApplication::activeModalWidget()) {
                const auto* box = qobject_cast<QMessageBox*>(modal);
                QTest::qFail(qPrintable(u"a window that no step answered: "_s +
                                        QString::fromLatin1(modal->metaObject()->className()) +
                                        u' ' + (box ? box->text() : QString())),
                             __FILE__, __LINE__);
                modal->close();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
            }
        });
        QWidget* active = QApplication::activeWindow();
        timer_.start();
        action();
        // The file dialogs do not block: the steps run while the test waits for them.
        QTRY_VERIFY_WITH_TIMEOUT(steps_.empty() && !QApplication::activeModalWidget(), 15000);
        timer_.stop();
        // Offscreen has no window manager to give the window back its activation.
        if (active) {
            QApplication::setActiveWindow(active);
            QVERIFY(QTest::qWaitForWindowActive(active));
        }
        QVERIFY2(steps_.empty(), "a window that the test expected did not open");
    }

private:
    QTimer timer_;
    std::deque<Step> steps_;
    QPointer<QWidget> last_;
    QPointer<QWidget> candidate_;
};

// Types the path into the dialog's file name, as a person does, dismisses the completer's list
// that typing opened, and clicks Save or Open.
inline ModalScript::Step typePath(const QString& path) {
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, qPrintable(modal->metaObject()->className()));
        auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        QVERIFY(name);
        QTest::qWait(100); // the dialog reads its folder first, as a person waits for it
        name->setFocus();
        QTest::keyClicks(name, path);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
        QVERIFY(buttons);
        QAbstractButton* accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave
                                                      ? QDialogButtonBox::Save
                                                      : QDialogButtonBox::Open);
        QVERIFY(accept);
        if (QCompleter* completer = name->completer();
            completer && completer->popup() && completer->popup()->isVisible())
            QTest::keyClick(completer->popup(), Qt::Key_Escape); // as a person dismisses it
        QTest::mouseClick(accept, Qt::LeftButton);
    };
}

inline ModalScript::Step answer(QMessageBox::StandardButton button, QString* text = nullptr) {
    return [button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        if (text)
            *text = box->text();
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    };
}

} // namespace ionvale::test
