/*
 * Drives a ContainerControl10 page against the simulated printer and checks the exact G-code that
 * each of its extrude actions sends, as well as its look. Each test gets a new fixture and page
 * from init(). Those that send call connectFirst() first, then click and wait for the bytes, and
 * may also follow the simulated extruder's position. Shell calls and user messages are kept in
 * separate lists here, so a refusal must show in the messages while the shell's list stays empty.
 * The picture tests replace the image files to see which file and which part a canvas draws.
 */
#include "pages/getstarted/ContainerControl10.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/PageControls.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCanvas.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {

// G91 switches to relative moves, G1 feeds 50 mm of filament at 250 mm per minute, G90 returns to
// absolute moves and M114 asks for the position. Without the G90, later absolute moves would be
// taken as relative ones.
const QByteArray extrude50("G91\nG1 F250 E50\nG90\nM114\n");

// The page's controls by name, in the order the page creates them.
PageControls controlsOf(ContainerControl10& page)
{
    // The names are looked up by row tag and the order is checked against the page's children.
    // BevelButton1 has its place here but no row in the design table, as
    // extrudeButtonIsOrangeWithABlackCaption() checks it on its own.
    return {
        { "ExtrudeButton", page.ExtrudeButton() },
        { "Label8", page.Label8() },
        { "Label9", page.Label9() },
        { "Label10", page.Label10() },
        { "Label11", page.Label11() },
        { "Label12", page.Label12() },
        { "ExtrudeButton1", page.ExtrudeButton1() },
        { "Filament1Canvas", page.Filament1Canvas() },
        { "Filament2Canvas", page.Filament2Canvas() },
        { "BevelButton1", page.BevelButton1() },
        { "Label13", page.Label13() },
    };
}

using Click = std::function<void(ContainerControl10&)>;

} // namespace

// Makes Click known to Qt's type system, so that it can be the type of a test data column. The
// macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Click)

// The load-filament page on its own, against the simulated printer: its
// design and pictures, and the extrusion each click sends through the
// link's relative move, refused when no printer is connected or a print
// runs. The page never touches Next.
class TestLoadFilamentPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void controlsStandInCreationOrder();
    void textsAreTheDesignTexts();
    void extrudeButtonIsOrangeWithABlackCaption();

    void eachClickSendsOneRelativeExtrusion_data();
    void eachClickSendsOneRelativeExtrusion();
    void clicksDoNotWaitForTheReplies();
    void extrusionIsRefused_data();
    void extrusionIsRefused();
    void twoPagesStandApart();

    void picturesShowTheirPartStretched_data();
    void picturesShowTheirPartStretched();
    void missingPicturesDrawNothing();

private:
    bool connectFirst();

    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<ContainerControl10>> host;
};

// Messages are not copied into the shell's list here, so an empty shell.calls speaks of the shell
// alone, even in a test where a message appears.
void TestLoadFilamentPage::init()
{
    f = std::make_unique<PageFixture>();
    host = std::make_unique<PageHost<ContainerControl10>>();
    QVERIFY(host->open());
}

void TestLoadFilamentPage::cleanup()
{
    // The reverse of the order in init(), so the page never outlives the fixture it was built on.
    host.reset();
    f.reset();
}

// Tells the caller whether the link came up. The calls that connecting itself makes are dropped,
// since the tests expect a list that is empty from start to end.
bool TestLoadFilamentPage::connectFirst()
{
    if (!f->connect())
        return false;
    f->shell.calls.clear();
    return true;
}

void TestLoadFilamentPage::controlsStandAsDesigned_data()
{
    QTest::addColumn<DesignRow>("design");
    // Most controls here are showing and enabled, so the base says so and the exception,
    // ExtrudeButton1, switches both off in its row.
    const DesignRow control = DesignRow().scaleable().showing().enabled().bold(false).opaque(false);
    const DesignRow text
        = control.multiLine().horizontalAlignment(Qt::AlignLeft).textColor(QColor(0, 0, 0)).plainText();
    // The two plain buttons must not be default buttons, unlike the heating page's, where pressing
    // Enter has a next step to trigger.
    const DesignRow button = control.defaultButton(false);
    // clang-format off
    QTest::newRow("ExtrudeButton") << button.at(QRect(578, 158, 225, 20));
    QTest::newRow("Label8") << text.at(QRect(20, 41, 225, 72));
    QTest::newRow("Label9") << text.at(QRect(20, 138, 233, 84));
    QTest::newRow("Label10") << text.at(QRect(20, 201, 233, 60));
    QTest::newRow("Label11") << text.at(QRect(20, 264, 225, 36)).opaque();
    QTest::newRow("Label12") << text.at(QRect(65, 337, 381, 36)).bold().opaque().horizontalAlignment(Qt::AlignHCenter);
    QTest::newRow("ExtrudeButton1") << button.at(QRect(534, 371, 225, 20)).showing(false).enabled(false);
    QTest::newRow("Filament1Canvas") << control.at(QRect(265, 41, 225, 56));
    QTest::newRow("Filament2Canvas") << control.at(QRect(265, 138, 225, 56));
    QTest::newRow("Label13") << text.at(QRect(20, 14, 233, 20)).bold().multiLine(false).horizontalAlignment(Qt::AlignHCenter);
    // clang-format on
}

void TestLoadFilamentPage::controlsStandAsDesigned()
{
    QFETCH(DesignRow, design);
    ContainerControl10& page = *host->page;
    // An unknown tag must fail at the QVERIFY below, so that the pointer is not used without a
    // control behind it.
    QWidget* widget = controlNamed(controlsOf(page), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &page);
    VERIFY_DESIGN(widget, design);
}

void TestLoadFilamentPage::controlsStandInCreationOrder()
{
    ContainerControl10& page = *host->page;
    // This list includes BevelButton1, so a change in where the page creates it shows here even
    // though the design table leaves it out.
    QCOMPARE(childWidgets(page), widgetsOf(controlsOf(page)));
}

void TestLoadFilamentPage::textsAreTheDesignTexts()
{
    ContainerControl10& page = *host->page;
    // The three extrude buttons are spelled differently: "Extrude 50mm", "Extrude 25 mm" and
    // "EXTRUDE 50 mm". Label11 quotes the first spelling and the bevel button's tool tip the last,
    // and the test holds each as it stands.
    QCOMPARE(page.ExtrudeButton()->text(), QStringLiteral("Extrude 50mm"));
    QCOMPARE(page.Label8()->text(),
        QStringLiteral("A.  Place the PLA filament spool on the spool holder so that the loose end points up "
                       "toward the filament guide.  Cut the end of the filament so that the tip is flat."));
    QCOMPARE(page.Label9()->text(),
        QStringLiteral("B.  Thread the filament up through the black filament guide, and then through the "
                       "clear filament tube."));
    QCOMPARE(page.Label10()->text(),
        QStringLiteral("C.  Insert the filament into the hole on top of the extruder and push it in as far "
                       "as it will go."));
    QCOMPARE(page.Label11()->text(),
        QStringLiteral("D.  Click \"Extrude 50mm\" while gently pushing the filament into the hole."));
    QCOMPARE(page.Label12()->text(),
        QStringLiteral(
            "After your filament extrudes a thin, consistent strand, you are ready to click \"Next\"."));
    QCOMPARE(page.ExtrudeButton1()->text(), QStringLiteral("Extrude 25 mm"));
    QCOMPARE(page.BevelButton1()->text(), QStringLiteral("EXTRUDE 50 mm"));
    QCOMPARE(page.BevelButton1()->toolTip(),
        QStringLiteral("Click \"EXTRUDE 50 mm\" to Extrude 50 mm of filament.\n\nNote: Some curling of "
                       "extruded filament is normal."));
    QCOMPARE(page.Label13()->text(), QStringLiteral("LOAD FILAMENT"));
}

// Checks the colour twice, first as the palette holds it and then as pixels, because a style is
// free to paint a button's face without following the palette.
void TestLoadFilamentPage::extrudeButtonIsOrangeWithABlackCaption()
{
    scaleableBevelButton& button = *host->page->BevelButton1();
    QCOMPARE(button.geometry(), QRect(265, 264, 225, 48));
    QVERIFY(button.isVisible() && button.isEnabled());
    QVERIFY(button.icon().isNull());
    QVERIFY(!button.menu());
    QCOMPARE(button.palette().color(QPalette::Button), QColor(0xFF, 0x6E, 0x35));
    QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(0, 0, 0));

    // What the user sees: the style shades the face, but it stays orange in
    // the corners, away from the caption in its middle.
    QImage image(button.size(), QImage::Format_ARGB32);
    // White has no hue, and Qt reports it as -1, so a corner the button leaves unpainted fails the
    // hue check below.
    image.fill(Qt::white);
    button.render(&image);
    // The button is 225 by 48, so the points are (6, 6) and (218, 41), each six pixels in from two
    // edges.
    for (const QPoint at : { QPoint(6, 6), QPoint(button.width() - 7, button.height() - 7) }) {
        const QColor seen = image.pixelColor(at);
        // The palette's orange (255, 110, 53) has a hue of about 17 and a saturation of 202. The
        // range of 5 to 30 and the floor of 80 leave room for the style's shading but still rule
        // out grey, red and yellow.
        QVERIFY2(
            seen.hsvHue() >= 5 && seen.hsvHue() <= 30 && seen.hsvSaturation() > 80, qPrintable(seen.name()));
    }
}

void TestLoadFilamentPage::eachClickSendsOneRelativeExtrusion_data()
{
    // The action is a function because the three buttons cannot be reached in the same way: by a
    // mouse click, by click() in code, or by calling the handler. click() does nothing on a
    // disabled button, so it would not serve for the 25 mm one.
    QTest::addColumn<Click>("click");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("EXTRUDE 50 mm") << Click([](ContainerControl10& page) {
        QTest::mouseClick(page.BevelButton1(), Qt::LeftButton);
    }) << extrude50;
    // Off the page: only code reaches it.
    QTest::newRow("Extrude 50mm") << Click([](ContainerControl10& page) { page.ExtrudeButton()->click(); })
                                  << extrude50;
    // Hidden and disabled: its handler alone.
    QTest::newRow("Extrude 25 mm") << Click([](ContainerControl10& page) { page.ExtrudeButton1_Action(); })
                                   << QByteArray("G91\nG1 F250 E25\nG90\nM114\n");
}

void TestLoadFilamentPage::eachClickSendsOneRelativeExtrusion()
{
    QFETCH(Click, click);
    QFETCH(QByteArray, sent);
    // The connection has to stand before the action runs, otherwise the move would be refused with
    // a message.
    QVERIFY(connectFirst());

    click(*host->page);

    QVERIFY(awaitReceived(f->sim, sent));
    QVERIFY(f->recorder.messages.isEmpty());
    QCOMPARE(f->shell.calls, QStringList());
    // The simulated extruder took the filament in.
    const double fed = sent.contains("E25") ? 25 : 50;
    // The bytes may have arrived before the simulator has carried out the move, so the position is
    // polled. It ends at 25 for the row that sends E25 and at 50 for the other two.
    QTRY_COMPARE(f->sim.position('E'), fed);
}

// Three clicks follow one another with no wait in between, so a button that ignored clicks until
// the printer answered would lose some of them.
void TestLoadFilamentPage::clicksDoNotWaitForTheReplies()
{
    QVERIFY(connectFirst());
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, extrude50 + extrude50 + extrude50));
    // Three relative moves of 50 add up to 150. Had they been absolute, each would have gone to 50
    // and the position would have stayed there.
    QTRY_COMPARE(f->sim.position('E'), 150.0);
    QCOMPARE(f->shell.calls, QStringList());
}

void TestLoadFilamentPage::extrusionIsRefused_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("message");
    // In the first row the page is used as init() leaves it, with no printer. The second row has
    // to connect, or the refusal would be for the missing connection and not for the print.
    QTest::newRow("not connected") << false << "Not Connected!";
    QTest::newRow("printing") << true << "Can't do this while printing!";
}

void TestLoadFilamentPage::extrusionIsRefused()
{
    QFETCH(bool, connected);
    QFETCH(QString, message);
    if (connected) {
        QVERIFY(connectFirst());
        Globals::flagPrinting = true;
    }

    QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);

    QCOMPARE(f->recorder.messages, QStringList { message });
    // A refused extrusion leaves no entry in the log at all, unlike the heating page's commands,
    // which are logged as tried.
    QVERIFY(sentEntries().isEmpty());
    QCOMPARE(f->shell.calls, QStringList());
    // With a link up, the simulator is asked as well, since an empty log does not by itself show
    // that nothing reached the printer.
    if (connected)
        QVERIFY(onlyMarkerArrives(f->sim));
}

// The change-filament window holds a page of its own beside the Get Started
// tab's; a click in one leaves the other as it was.
void TestLoadFilamentPage::twoPagesStandApart()
{
    // The second page belongs to the window's content, which deletes it along with the window. It
    // joins a window that is already open, so it needs its own show() to appear.
    auto* other = new ContainerControl10(host->window->content());
    other->setGeometry(0, 0, 510, 400);
    other->show();
    QVERIFY(connectFirst());

    QTest::mouseClick(other->BevelButton1(), Qt::LeftButton);

    QVERIFY(awaitReceived(f->sim, extrude50));
    // Both pages must look the same after the click: the clicked one is not locked while its
    // extrusion is under way, and neither has its 25 mm button enabled.
    for (ContainerControl10* page : { host->page, other }) {
        QVERIFY(page->BevelButton1()->isEnabled());
        QCOMPARE(page->BevelButton1()->text(), QStringLiteral("EXTRUDE 50 mm"));
        QVERIFY(page->ExtrudeButton()->isEnabled());
        QVERIFY(!page->ExtrudeButton1()->isEnabled());
    }
}

// The stretched sizes change the proportions in opposite directions, 120 by 90 being taller and
// 470 by 30 flatter than the design's 225 by 56.
void TestLoadFilamentPage::picturesShowTheirPartStretched_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<QSize>("canvasSize");
    QTest::newRow("spool, design size") << true << QSize(225, 56);
    QTest::newRow("spool, stretched") << true << QSize(120, 90);
    QTest::newRow("guide and tube, design size") << false << QSize(225, 56);
    QTest::newRow("guide and tube, stretched") << false << QSize(470, 30);
}

void TestLoadFilamentPage::picturesShowTheirPartStretched()
{
    QFETCH(bool, first);
    QFETCH(QSize, canvasSize);
    // The files by their names, so that a canvas drawing another file shows.
    const QString picture
        = first ? QStringLiteral("Filament1Image.jpg") : QStringLiteral("Filament2Image.jpg");
    // Both files are emptied first, and the tested picture is set up after that for its own name.
    // A canvas that drew the wrong file would find an empty picture. In the other order the
    // emptying would wipe out the tested picture.
    picturecheck::PictureOverride none(
        { QStringLiteral("Filament1Image.jpg"), QStringLiteral("Filament2Image.jpg") }, QPixmap());
    // The part is 450 by 112, twice the canvas's design size in both directions.
    const picturecheck::QuarteredPicture tested(picture, QRect(0, 0, 450, 112));
    QWidget* canvas = first ? static_cast<QWidget*>(host->page->Filament1Canvas())
                            : static_cast<QWidget*>(host->page->Filament2Canvas());
    QCOMPARE(canvas->size(), QSize(225, 56));

    const QString wrong = tested.checkAt(*canvas, canvasSize);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestLoadFilamentPage::missingPicturesDrawNothing()
{
    // Both names are emptied together, so neither canvas can fall back on the other's file
    // unnoticed.
    picturecheck::PictureOverride none(
        { QStringLiteral("Filament1Image.jpg"), QStringLiteral("Filament2Image.jpg") }, QPixmap());
    QVERIFY(picturecheck::paintsNothing(*host->page->Filament1Canvas()));
    QVERIFY(picturecheck::paintsNothing(*host->page->Filament2Canvas()));
}

// The .moc include stays at the end, after the class it describes, because the generated code
// needs the full definition.
QTEST_MAIN(TestLoadFilamentPage)
#include "tst_loadfilamentpage.moc"
