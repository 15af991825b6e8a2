/*
 * Exercises the platform services: modal windows, message box, debug log, save dialog, web links
 * and clock. Calls such as showModal() block in an event loop of their own, so a test first queues
 * a timer or a whenShown() step, which then runs inside that loop, looks at the window and closes
 * it. The tests named after the recorder first call useAndDropARecorder() and then expect the real
 * service to answer. Fixed clock values and the URL handler are shared by the whole process, so
 * cleanup() resets them.
 */
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalWindow.h"
#include "platform/WebLink.h"
#include "support/PlatformRecorder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Waits, with the event loop of whatever modal step is running, for a
// visible top-level widget of type W and hands it to `step` once.
template <typename W> void whenShown(std::function<void(W*)> step)
{
    // On the heap because this function returns before the blocking call that shows the widget has
    // even begun.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            W* found = qobject_cast<W*>(widget);
            if (found && found->isVisible()) {
                // Stopped before the step runs, so that an event loop started by the step cannot
                // hand the widget over a second time. The deletion is deferred because the running
                // lambda belongs to this timer's connection.
                poll->stop();
                poll->deleteLater();
                step(found);
                return;
            }
        }
    });
    poll->start();
}

// Uses every service once through a recorder that is gone afterwards, so a
// service still pointing at it would reach freed memory.
void useAndDropARecorder()
{
    PlatformRecorder gone;
    platform::showMessage(QStringLiteral("recorded"));
    platform::debugLog(QStringLiteral("recorded"));
    platform::saveFileName(QStringLiteral("recorded.txt"));
    platform::openUrl(QUrl(QStringLiteral("tarvo-test:recorded")));
    QWidget window;
    platform::showModal(&window);
    // Shows that the calls really went to the recorder. A failed comparison here leaves only this
    // helper; the calling test carries on, already marked as failed.
    QCOMPARE(gone.messages.size(), 1);
    QCOMPARE(gone.modals.size(), 1);
}

} // namespace

// Receives the web addresses the desktop services hand to the test's scheme.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // setUrlHandler() is given this slot's name as a string, so a rename here must be made there
    // as well.
    void open(const QUrl& url) { urls.append(url); }
};

// The platform services: the real modal window loop, the real services
// back once a test's recorder has gone, and the clock.
class TestServices : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void showModalReturnsWhenTheWindowGoes_data();
    void showModalReturnsWhenTheWindowGoes();
    void showModalGivesBackTheWindowsOwnModality();
    void showModalWithoutAWindowReturnsAtOnce();
    void showModalOutlastsMinimising();
    void showModalRestoresAMinimisedWindow();

    void realMessageBoxIsBackAfterTheRecorder();
    void realDebugLogIsBackAfterTheRecorder();
    void realWebLinkIsBackAfterTheRecorder();
    void realSaveDialogIsBackAfterTheRecorder();
    void realModalWindowIsBackAfterTheRecorder();

    void fixedDateTimeIsHonoured();
    void fixedTimeOfDayTextWins();
    void nulloptReturnsToTheRealClock();
};

void TestServices::cleanup()
{
    platform::setFixedDateTime(std::nullopt);
    platform::setFixedTimeOfDayText(std::nullopt);
    QDesktopServices::unsetUrlHandler(QStringLiteral("tarvo-test"));
}

void TestServices::showModalReturnsWhenTheWindowGoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("deleteOnClose");
    // "how" selects the branch taken in the test's timer; anything other than "close" or "hide"
    // destroys the window.
    QTest::newRow("closed") << "close" << false;
    QTest::newRow("closed, deletes itself") << "close" << true;
    QTest::newRow("hidden") << "hide" << false;
    QTest::newRow("destroyed") << "delete" << false;
}

void TestServices::showModalReturnsWhenTheWindowGoes()
{
    QFETCH(QString, how);
    QFETCH(bool, deleteOnClose);
    // Turns null when the window is deleted, which is how the test tells a destroyed window from a
    // hidden one.
    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    bool visibleWhileShown = false;
    Qt::WindowModality modalityWhileShown = Qt::NonModal;
    // Queued before showModal() blocks, so it runs from the event loop inside it and sees the
    // window as the user would.
    QTimer::singleShot(0, window, [&] {
        visibleWhileShown = window->isVisible();
        modalityWhileShown = window->windowModality();
        if (how == QLatin1String("close"))
            window->close();
        else if (how == QLatin1String("hide"))
            window->hide();
        else
            delete window;
    });

    platform::showModal(window);

    QVERIFY(visibleWhileShown);
    QCOMPARE(modalityWhileShown, Qt::ApplicationModal);
    // showModal() has to return even though the window it was waiting for no longer exists.
    if (how == QLatin1String("delete")) {
        QVERIFY(window.isNull());
    } else if (deleteOnClose) {
        // The window keeps its own setting: the close deletes it.
        QTRY_VERIFY(window.isNull());
    } else {
        // Closed or hidden without deletion, the window survives and has its earlier modality
        // back.
        QVERIFY(!window->isVisible());
        QCOMPARE(window->windowModality(), Qt::NonModal);
        // Shown again, the window is modal again and the loop ends again.
        modalityWhileShown = Qt::NonModal;
        // The recorded modality was reset just before, so the value left from the first round
        // cannot pass for a second success.
        QTimer::singleShot(0, window, [&] {
            modalityWhileShown = window->windowModality();
            window->close();
        });
        platform::showModal(window);
        QCOMPARE(modalityWhileShown, Qt::ApplicationModal);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->windowModality(), Qt::NonModal);
        delete window;
    }
}

void TestServices::showModalGivesBackTheWindowsOwnModality()
{
    QWidget parent;
    // Qt::Window makes the child a top-level window in spite of its parent.
    QWidget* window = new QWidget(&parent, Qt::Window);
    // Unlike the default, this value tells giving back the old modality from merely clearing it to
    // NonModal.
    window->setWindowModality(Qt::WindowModal);
    QTimer::singleShot(0, window, [window] { window->close(); });
    platform::showModal(window);
    QCOMPARE(window->windowModality(), Qt::WindowModal);
}

void TestServices::showModalOutlastsMinimising()
{
    QPointer<QWidget> window = new QWidget;
    bool returned = false;
    bool modalWhileMinimised = false;
    QTimer::singleShot(0, window, [&] {
        window->showMinimized();
        // The 50 ms give showModal() the chance to return wrongly. If it did, modalWhileMinimised
        // would still be false when it is checked below.
        QTimer::singleShot(50, window, [&] {
            modalWhileMinimised = !returned && window->isMinimized()
                && window->windowModality() == Qt::ApplicationModal
                && QApplication::activeModalWidget() == window;
            window->close();
        });
    });

    platform::showModal(window);
    returned = true;

    QVERIFY(modalWhileMinimised);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    delete window;
}

void TestServices::showModalRestoresAMinimisedWindow()
{
    QWidget window;
    window.showMinimized();
    QVERIFY(window.isMinimized());
    bool restored = false;
    QTimer::singleShot(0, &window, [&] {
        // Both conditions are needed, since Qt counts a minimised window as visible.
        restored = !window.isMinimized() && window.isVisible();
        window.close();
    });
    platform::showModal(&window);
    QVERIFY(restored);
}

void TestServices::showModalWithoutAWindowReturnsAtOnce()
{
    PlatformRecorder recorder;
    // A null window must neither block nor reach the recorder as an entry.
    platform::showModal(nullptr);
    QVERIFY(recorder.modals.isEmpty());
}

void TestServices::realMessageBoxIsBackAfterTheRecorder()
{
    useAndDropARecorder();
    QString shown;
    // Has to be set up first: showMessage() returns only after the box is closed, which the click
    // on Ok does.
    whenShown<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });

    platform::showMessage(QStringLiteral("Connection Failed - Timeout!"));

    QCOMPARE(shown, QStringLiteral("Connection Failed - Timeout!"));
}

void TestServices::realDebugLogIsBackAfterTheRecorder()
{
    useAndDropARecorder();
    // This is the actual check: QtTest fails the test if the announced message never arrives.
    QTest::ignoreMessage(QtDebugMsg, "MonitorTimer Fired");

    platform::debugLog(QStringLiteral("MonitorTimer Fired"));
}

void TestServices::realWebLinkIsBackAfterTheRecorder()
{
    useAndDropARecorder();
    UrlCatcher catcher;
    // With a handler for the scheme, Qt calls the slot instead of passing the address to the
    // desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("tarvo-test"), &catcher, "open");
    const QUrl url(QStringLiteral("tarvo-test:help"));

    platform::openUrl(url);

    // The catcher is a local object, so the handler is removed before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("tarvo-test"));
    QCOMPARE(catcher.urls, QList<QUrl> { url });
}

void TestServices::realSaveDialogIsBackAfterTheRecorder()
{
    useAndDropARecorder();
    QStringList proposed;
    bool saves = false;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        // Read while the dialog is open: the proposal is gone once it is rejected, and the
        // rejection makes saveFileName() return an empty string.
        proposed = dialog->selectedFiles();
        saves = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->reject();
    });

    const QString chosen = platform::saveFileName(QStringLiteral("TarvoLog.txt"));

    QVERIFY(saves);
    // A bare file name is proposed inside the user's home folder.
    QCOMPARE(proposed, QStringList { QDir::home().filePath(QStringLiteral("TarvoLog.txt")) });
    QCOMPARE(chosen, QString());
}

void TestServices::realModalWindowIsBackAfterTheRecorder()
{
    useAndDropARecorder();
    QWidget window;
    bool shownModal = false;
    QTimer::singleShot(0, &window, [&] {
        shownModal = window.isVisible() && window.isModal();
        window.close();
    });

    platform::showModal(&window);

    QVERIFY(shownModal);
}

void TestServices::fixedDateTimeIsHonoured()
{
    const QDateTime fixed(QDate(2001, 2, 3), QTime(4, 5, 6));

    platform::setFixedDateTime(fixed);

    QCOMPARE(platform::currentDateTime(), fixed);
    // The expected text is built with the system locale as well, so the test does not depend on
    // one time format.
    QCOMPARE(platform::longTimeOfDay(), QLocale::system().toString(QTime(4, 5, 6), QLocale::LongFormat));
}

void TestServices::fixedTimeOfDayTextWins()
{
    const QDateTime fixed(QDate(2001, 2, 3), QTime(4, 5, 6));
    platform::setFixedDateTime(fixed);

    platform::setFixedTimeOfDayText(QStringLiteral("12:00:00"));

    // The fixed text replaces only the time of day text. The fixed date and time stays in force,
    // and its 4:05:06 shows again once the text is cleared.
    QCOMPARE(platform::longTimeOfDay(), QStringLiteral("12:00:00"));
    QCOMPARE(platform::currentDateTime(), fixed);
    platform::setFixedTimeOfDayText(std::nullopt);
    QCOMPARE(platform::longTimeOfDay(), QLocale::system().toString(QTime(4, 5, 6), QLocale::LongFormat));
}

void TestServices::nulloptReturnsToTheRealClock()
{
    // Both values are set first, so that clearing them has something to undo.
    platform::setFixedDateTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    platform::setFixedTimeOfDayText(QStringLiteral("12:00:00"));
    platform::setFixedDateTime(std::nullopt);
    platform::setFixedTimeOfDayText(std::nullopt);
    const auto realText
        = [] { return QLocale::system().toString(QDateTime::currentDateTime().time(), QLocale::LongFormat); };

    // The real clock is read on both sides of the calls. If the second turns in between, say from
    // 10:00:00 to 10:00:01, the service may rightly give either text.
    const QDateTime before = QDateTime::currentDateTime();
    const QString textBefore = realText();
    const QDateTime now = platform::currentDateTime();
    const QString text = platform::longTimeOfDay();
    const QString textAfter = realText();
    const QDateTime after = QDateTime::currentDateTime();

    QVERIFY(before <= now && now <= after);
    QVERIFY2(text == textBefore || text == textAfter, qPrintable(text));
}

// The widgets here need a full QApplication, which the guiless variant does not create.
QTEST_MAIN(TestServices)
#include "tst_services.moc"
