/*
 * Checks that the indicator's icon and text follow the connection flag in Globals, and that
 * pressing the icon asks the shell for the connection window only while not connected. The tests
 * write the flag directly instead of opening a port, then cause a paint, a refresh or a press and
 * look at the result. Painting the icon also rewrites the label, and refresh() corrects the label
 * without waiting for a paint. The pictures are replaced during the icon tests, so that a wrong
 * choice shows.
 */
#include "link/Globals.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/StatusIcons.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/widgets/StatusContainer.h"

#include <QTest>
#include <memory>

namespace {
// The full stop matters: the tests first write the same words without it, and can so tell the
// indicator's own text from one left over.
const QString connectedText = QStringLiteral("Tarvo connected.");
const QString notConnectedText = QStringLiteral("Tarvo not yet connected.");
} // namespace

// The connection status indicator on its own, in a window of the main
// window's size at the place the main window gives it, with a recording
// shell in place of the main window.
class TestStatusContainer : public QObject {
    Q_OBJECT

private slots:
    // Only the fixture is shared setup. The tests make their host as a local variable, which is
    // destroyed at the end of the test and so before cleanup() drops the fixture.
    void init() { f = std::make_unique<PageFixture>(); }
    void cleanup() { f.reset(); }

    void designValues();
    void iconAndTextFollowTheConnection_data();
    void iconAndTextFollowTheConnection();
    void refreshCorrectsTheTextAtOnce();
    void iconStretchesWithTheWindow();
    void onlyAPressOnTheIconWhileNotConnectedAsksForTheWindow_data();
    void onlyAPressOnTheIconWhileNotConnectedAsksForTheWindow();

private:
    using Host = PageHost<StatusContainer>;
    std::unique_ptr<PageFixture> f;
    static QRect place() { return QRect(20, 500, 232, 20); }
};

void TestStatusContainer::designValues()
{
    // The host is not opened here, so these are the values the indicator has from being built.
    Host host(place());
    StatusContainer* status = host.page;
    QCOMPARE(status->size(), QSize(232, 20));
    QCOMPARE(status->focusPolicy(), Qt::NoFocus);
    QVERIFY(!status->autoFillBackground());

    ScaleableLabel* label = status->StatusLabel();
    QCOMPARE(label->geometry(), QRect(32, 0, 200, 20));
    QCOMPARE(label->text(), notConnectedText);
    QCOMPARE(label->textColor(), QColor(Qt::black));
    QVERIFY(label->alignment() & Qt::AlignLeft);
    QVERIFY(!label->wordWrap());
    QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!label->font().bold());

    scaleableCanvas* canvas = status->StatusCanvas();
    QCOMPARE(canvas->geometry(), QRect(0, 0, 20, 20));
    QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
    QVERIFY(!canvas->autoFillBackground());

    // The label first, then the canvas.
    QVERIFY(label->creationOrder() < canvas->creationOrder());
    // Building the indicator must not ask the main window for anything.
    QCOMPARE(f->shell.calls, QStringList());
}

void TestStatusContainer::iconAndTextFollowTheConnection_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("text");
    QTest::newRow("not connected") << false << "Status-Icon-Warn.png" << notConnectedText;
    QTest::newRow("connected") << true << "Status-Icon-OK.png" << connectedText;
}

void TestStatusContainer::iconAndTextFollowTheConnection()
{
    QFETCH(bool, connected);
    QFETCH(QString, picture);
    QFETCH(QString, text);
    Host host(place());
    QVERIFY(host.open());
    // Set after the window is open, so the indicator has to read the flag when it paints and
    // cannot rely on what it saw while being built.
    Globals::mflagCommPortReady = connected;
    // A text written by someone else gives way to the indicator's own when
    // the icon is painted.
    host.page->StatusLabel()->setText(QStringLiteral("Tarvo connected"));
    // The other icon draws nothing, so that it shows if it is chosen.
    const StatusIcons icons(picture);

    // This paint has to come before both checks, because it draws the icon and also puts the
    // label's text right.
    const QImage painted = picturecheck::painted(*host.page->StatusCanvas());

    QCOMPARE(host.page->StatusLabel()->text(), text);
    const QString wrong = icons.check(painted);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestStatusContainer::refreshCorrectsTheTextAtOnce()
{
    Host host(place());
    QVERIFY(host.open());
    ScaleableLabel* label = host.page->StatusLabel();

    // As the connection steps do: their own text first, then a refresh. No
    // paint runs in between.
    Globals::mflagCommPortReady = true;
    label->setText(QStringLiteral("Tarvo connected"));
    host.page->refresh();
    QCOMPARE(label->text(), connectedText);

    // The flag goes back down to show that refresh() works in both directions and does not just
    // set the connected text once.
    Globals::mflagCommPortReady = false;
    host.page->refresh();
    QCOMPARE(label->text(), notConnectedText);
}

void TestStatusContainer::iconStretchesWithTheWindow()
{
    Host host(place());
    QVERIFY(host.open());
    // Twice the design size. The difference between height() and Height() is the part of the
    // window that does not belong to the design height; it is added unscaled, so that the design
    // area itself becomes 1080 high.
    host.window->resize(1440, 1080 + (host.window->height() - host.window->Height()));
    // The new layout may arrive only after events have run, so the size is waited for. The canvas
    // grows from 20 x 20 to 40 x 40.
    QTRY_COMPARE(host.page->StatusCanvas()->size(), QSize(40, 40));
    const StatusIcons icons(QStringLiteral("Status-Icon-Warn.png"));

    const QString wrong = icons.checkPainted(*host.page->StatusCanvas());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The rows cover all four combinations of the two flags, and only one of them may ask for the
// window. The text never does, connected or not.
void TestStatusContainer::onlyAPressOnTheIconWhileNotConnectedAsksForTheWindow_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("onIcon");
    QTest::addColumn<QStringList>("calls");
    const QStringList asked { QStringLiteral("showConnectionWindow") };
    QTest::newRow("icon, not connected") << false << true << asked;
    QTest::newRow("icon, connected") << true << true << QStringList();
    QTest::newRow("text, not connected") << false << false << QStringList();
    QTest::newRow("text, connected") << true << false << QStringList();
}

void TestStatusContainer::onlyAPressOnTheIconWhileNotConnectedAsksForTheWindow()
{
    QFETCH(bool, connected);
    QFETCH(bool, onIcon);
    QFETCH(QStringList, calls);
    Host host(place());
    QVERIFY(host.open());
    Globals::mflagCommPortReady = connected;

    // The cast gives both branches a common type, which the conditional needs because canvas and
    // label are different classes.
    QWidget* target = onIcon ? static_cast<QWidget*>(host.page->StatusCanvas()) : host.page->StatusLabel();
    // The point 5, 10 lies inside the 20 x 20 icon as well as inside the 200 x 20 label, so the
    // same press suits both targets.
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));

    // Compared after the release, so press and release together may ask for the window once and
    // not twice.
    QCOMPARE(f->shell.calls, calls);
}

QTEST_MAIN(TestStatusContainer)
#include "tst_statuscontainer.moc"
