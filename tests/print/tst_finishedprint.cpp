/*
 * Drives the finished-print page through a tab fixture and reads back page visibility, the
 * recorded shell calls and the global step. Qt Test runs a _data method first, then init(), the
 * test and cleanup() for each of its rows, so rows never share a fixture. The button tests reach
 * their starting state through finishPrint(), click one button and compare the whole list of shell
 * calls. The layout and picture tests skip that state and check widget properties and painting
 * instead.
 */
#include "PrintTab.h"
#include "platform/Pictures.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "ui/kit/scaleableCanvas.h"

#include <QTest>
#include <memory>

namespace {

const QString finishedText = QStringLiteral(
    "Congratulations, you have finished your first print!\n\n"
    "If the print looks similar to the one pictured to the right, your Tarvo is successfully setup and is "
    "ready "
    "to serve.  Click Done to move to the Advanced tab, where you can access manual controls for the Tarvo; "
    "or "
    "click \"Print Something Else\" to go back to the Heating step to prepare the Tarvo for another "
    "print.\n\n"
    "If the print does not look like the one pictured to the right, click \"Retry\" to go back to the "
    "Heating "
    "step, to prepare the Tarvo for a second try.\n\n"
    "If you have continued trouble, click on \"Support Site\" for information on how to contact our Support "
    "team.");

} // namespace

// The Print tab's finished-print page: what it shows at the end of a print
// and where its three buttons lead.
class TestFinishedPrint : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designValues_data();
    void designValues();
    void doneLeadsToTheAdvancedTab();
    void retryAndADifferentFileLeadBackToHeating_data();
    void retryAndADifferentFileLeadBackToHeating();
    void canvasShowsTheSamplePictureAtAnySize_data();
    void canvasShowsTheSamplePictureAtAnySize();

private:
    // The tab as the end of a print leaves it.
    void finishPrint();

    // Empty outside a test: init() fills it and cleanup() clears it, so _data methods must not use
    // it.
    std::unique_ptr<PrintTabFixture> f;
};

void TestFinishedPrint::init()
{
    f = std::make_unique<PrintTabFixture>();
}

void TestFinishedPrint::cleanup()
{
    // Assigning in init() would build the new fixture before destroying the old one, so it is
    // released here to keep two from existing at once.
    f.reset();
}

// Opens the tab first, because isVisible() is true only once the ancestors are shown too. A failed
// QVERIFY returns from this helper alone; the calling test is marked as failed but keeps running.
void TestFinishedPrint::finishPrint()
{
    QVERIFY(f->tab.open());
    f->tabView.setItemVisible(LinkView::Item::FileChooser, false);
    f->tabView.setItemVisible(LinkView::Item::PrintProgressPage, false);
    f->tabView.setItemVisible(LinkView::Item::FinishedPrintPage, true);
    QVERIFY(f->tab.finished->isVisible());
    // Gives both outcomes something to show: Done must leave 7 alone, while the two Heating
    // buttons must bring it to 6.
    Globals::gStep = 7;
}

void TestFinishedPrint::designValues_data()
{
    addDesignColumns();
    // Rows hold functions rather than widget pointers because no tab exists yet when a _data
    // method runs; the test applies them to its own tab.
    const ControlOf page = [](PrintTab& t) -> QWidget* { return t.finished; };
    auto row = [&](const char* name, ControlOf control, const char* className, QRect place,
                   const QString& text, int style) {
        QTest::newRow(name) << control << page << designRow(className, place, text, true, true, style);
    };
    using T = PrintTab&;
    // clang-format off
    row("PrintDoneButton", [](T t) -> QWidget* { return t.finished->PrintDoneButton(); }, "ScaleablePushButton", QRect(510, 385, 150, 20), "Done", Plain);
    row("Label1", [](T t) -> QWidget* { return t.finished->Label1(); }, "ScaleableLabel", QRect(20, 20, 320, 261), finishedText, Multiline);
    row("RetryPrint", [](T t) -> QWidget* { return t.finished->RetryPrint(); }, "ScaleablePushButton", QRect(20, 385, 150, 20), "Retry", Plain);
    row("SampleBraceletCanvas", [](T t) -> QWidget* { return t.finished->SampleBraceletCanvas(); }, "scaleableCanvas", QRect(352, 20, 308, 261), QString(), Plain);
    row("PrintSomethingElse", [](T t) -> QWidget* { return t.finished->PrintSomethingElse(); }, "ScaleablePushButton", QRect(348, 385, 150, 20), "Print A Different File", Plain);
    // clang-format on
}

void TestFinishedPrint::designValues()
{
    QVERIFY(f->tab.open());
    checkDesign(f->tab);
    // A failure inside checkDesign() does not leave this method by itself, so it is asked for
    // explicitly.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!f->tab.finished->isVisible());
    QCOMPARE(f->tab.finished->Label1()->textColor(), QColor(Qt::black));
}

void TestFinishedPrint::doneLeadsToTheAdvancedTab()
{
    finishPrint();
    QTest::mouseClick(f->tab.finished->PrintDoneButton(), Qt::LeftButton);
    QVERIFY(f->tab.chooser->isVisible());
    QVERIFY(!f->tab.progress->isVisible());
    QVERIFY(!f->tab.finished->isVisible());
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("selectMainTab 2") });
    QCOMPARE(Globals::gStep, 7);
    // Not connected, so anything sent would have shown "Not Connected!".
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestFinishedPrint::retryAndADifferentFileLeadBackToHeating_data()
{
    QTest::addColumn<bool>("retry");
    QTest::newRow("Retry") << true;
    QTest::newRow("Print A Different File") << false;
}

void TestFinishedPrint::retryAndADifferentFileLeadBackToHeating()
{
    QFETCH(bool, retry);
    finishPrint();
    QTest::mouseClick(
        retry ? f->tab.finished->RetryPrint() : f->tab.finished->PrintSomethingElse(), Qt::LeftButton);
    QVERIFY(f->tab.chooser->isVisible());
    QVERIFY(!f->tab.progress->isVisible());
    QVERIFY(!f->tab.finished->isVisible());
    // Order counts in this comparison: the tab is selected before step 6 is shown.
    QCOMPARE(
        f->shell.calls, (QStringList { QStringLiteral("selectMainTab 0"), QStringLiteral("showStep 6") }));
    QCOMPARE(Globals::gStep, 6);
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestFinishedPrint::canvasShowsTheSamplePictureAtAnySize_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QSize>("canvasSize");
    QTest::newRow("design size, half scale") << QSize(720, 540) << QSize(308, 261);
    // Both sides grow by 1.5: 308 becomes 462, and 261 becomes 391.5, rounded to 392.
    QTest::newRow("one and a half times") << QSize(1080, 810) << QSize(462, 392);
    // The window is twice as wide but no taller, and the smaller ratio, 1, decides, so the canvas
    // keeps its size.
    QTest::newRow("wider than designed") << QSize(1440, 540) << QSize(308, 261);
}

void TestFinishedPrint::canvasShowsTheSamplePictureAtAnySize()
{
    QFETCH(QSize, windowSize);
    QFETCH(QSize, canvasSize);
    const QPixmap& picture = platform::picture(QStringLiteral("BraceletSamplePrint.jpg"));
    QVERIFY(picture.width() >= 616 && picture.height() >= 522);
    // The source rectangle 616 x 522 fills the canvas, whatever its size.
    const picturecheck::QuarteredPicture sample(
        QStringLiteral("BraceletSamplePrint.jpg"), QRect(0, 0, 616, 522));

    f->tab.chooser->setVisible(false);
    f->tab.finished->setVisible(true);
    QVERIFY(f->tab.open());
    scaleableWindow& window = *f->tab.host.window;
    window.resize(windowSize);
    // Resizing settles through the event loop, so both sizes are awaited before the painting is
    // compared; a check made earlier could meet the old layout.
    QTRY_COMPARE(window.content()->size(), windowSize);
    scaleableCanvas* canvas = f->tab.finished->SampleBraceletCanvas();
    QTRY_COMPARE(canvas->size(), canvasSize);

    const QString wrong = sample.checkPainted(*canvas);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(TestFinishedPrint)
#include "tst_finishedprint.moc"
