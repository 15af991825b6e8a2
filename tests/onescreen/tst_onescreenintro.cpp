#include "platform/Pictures.h"
#include "procedures/onescreen/OneScreenIntro.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/PictureCheck.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"

#include <QTest>
#include <memory>

// The intro page before the one-screen procedure, on its own.
class TestOneScreenIntro : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsItsTexts();
    void pictureFillsItsCanvasWhateverTheWindow();
    void clicksDoNothing();

private:
    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<OneScreenIntro>> host;
};

void TestOneScreenIntro::init()
{
    f = std::make_unique<PageFixture>();
    host = std::make_unique<PageHost<OneScreenIntro>>();
    QVERIFY(host->open());
}

void TestOneScreenIntro::cleanup()
{
    host.reset();
    f.reset();
}

void TestOneScreenIntro::buildsItsTexts()
{
    OneScreenIntro* page = host->page;
    QCOMPARE(page->size(), QSize(510, 400));
    QCOMPARE(page->focusPolicy(), Qt::NoFocus);
    const struct {
        ScaleableLabel* label;
        QRect geometry;
        const char* text;
        bool bold;
        bool multiLine;
    } labels[] = {
        { page->Label1(), { 20, 20, 477, 20 },
            "Now it's time to check your hardware.  This involves two steps:", true, true },
        { page->Label2(), { 20, 52, 149, 20 }, "Check Starting Height", true, false },
        { page->Label3(), { 20, 84, 165, 48 }, "This process will ensure that your prints adhere to the bed.",
            false, true },
        { page->Label4(), { 20, 144, 165, 20 }, "Check Bed Level", true, false },
        { page->Label5(), { 20, 176, 165, 57 },
            "In this process we'll check that your bed is aligned with the nozzle (\"level\").", false,
            true },
    };
    for (const auto& l : labels) {
        QCOMPARE(l.label->geometry(), l.geometry);
        QCOMPARE(l.label->text(), QString::fromLatin1(l.text));
        QCOMPARE(l.label->font().bold(), l.bold);
        QCOMPARE(l.label->wordWrap(), l.multiLine);
        QVERIFY(l.label->alignment() & Qt::AlignLeft);
        QVERIFY(!(l.label->textInteractionFlags() & Qt::TextSelectableByMouse));
        QVERIFY(l.label->isVisible());
    }
    QCOMPARE(page->Canvas1()->geometry(), QRect(197, 52, 300, 339));
    QCOMPARE(page->Canvas1()->focusPolicy(), Qt::NoFocus);
    QVERIFY(page->Canvas1()->isVisible());
}

void TestOneScreenIntro::pictureFillsItsCanvasWhateverTheWindow()
{
    QVERIFY(!platform::picture(QStringLiteral("check_layout.png")).isNull());
    // A test picture of another size than the canvas, all of it the part to
    // draw.
    const picturecheck::QuarteredPicture picture(
        QStringLiteral("check_layout.png"), QRect(0, 0, 400, 300), 0);
    scaleableCanvas* canvas = host->page->Canvas1();
    for (const QSize windowSize : { QSize(720, 540), QSize(1440, 540), QSize(760, 1100) }) {
        host->window->resize(windowSize);
        QTRY_COMPARE(host->window->size(), windowSize);
        const QString wrong = picture.checkPainted(*canvas);
        QVERIFY2(wrong.isEmpty(),
            qPrintable(
                QStringLiteral("%1 at %2 x %3").arg(wrong).arg(canvas->width()).arg(canvas->height())));
    }
}

void TestOneScreenIntro::clicksDoNothing()
{
    OneScreenIntro* page = host->page;
    for (QWidget* w :
        std::initializer_list<QWidget*> { page->Label1(), page->Label3(), page->Label5(), page->Canvas1() })
        QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(f->shell.calls, QStringList());
}

QTEST_MAIN(TestOneScreenIntro)
#include "tst_onescreenintro.moc"
