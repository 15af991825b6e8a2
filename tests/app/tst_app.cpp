/*
 * Runs the application's open step and the kit's widget registries under Qt Test, checking what
 * they leave behind in process-wide state. One test pins the clock and reads back the export name,
 * another supplies its own main window, and the last two put noting displays into a real window.
 * Those displays append their names to a list owned by the test, which makes refresh order
 * observable. Because the clock, export name and target text size outlive a single test, they are
 * put back after each one.
 */
#include "link/Globals.h"
#include "platform/Clock.h"
#include "ui/kit/Scaleable.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableWindow.h"
#include "app/App.h"
#include "ui/widgets/TemperatureWidget.h"

#include <QTest>
#include <memory>

namespace {

// A temperature widget that notes when it is asked to refresh.
class NotingDisplay : public kit::Scaleable<QWidget>, public TemperatureWidget {
public:
    // The list is held by reference, so it must outlive the widget.
    NotingDisplay(QWidget* parent, QString name, QStringList& asked)
        : Scaleable(parent, kit::Registry::TemperatureDisplays)
        , m_name(std::move(name))
        , m_asked(asked)
    {
    }
    void scale(scaleableWindow& window) override { scaleGeometry(window); }
    void updateAllTemps() override { m_asked.append(m_name); }

private:
    QString m_name;
    QStringList& m_asked;
};

} // namespace

class AppTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, even when one fails.
    void cleanup()
    {
        platform::setFixedDateTime(std::nullopt);
        Globals::logExportName.clear();
        App::AppTargetTextSize = 12;
    }

    void exportNameHoldsTheStartTime_data();
    void exportNameHoldsTheStartTime();
    void openResetsTargetAndShowsMainWindow();
    void temperatureWidgetsRefreshInOpeningOrder();
    void temperatureDisplayScalesLikeAContainer();
};

void AppTest::exportNameHoldsTheStartTime_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("name");
    QTest::newRow("new year") << QDateTime(QDate(2017, 1, 1), QTime(0, 0, 0))
                              << QStringLiteral("ZIDav-Log-0-0-0--1-1-2017.txt");
    QTest::newRow("last second") << QDateTime(QDate(2016, 12, 31), QTime(23, 59, 59))
                                 << QStringLiteral("ZIDav-Log-23-59-59--31-12-2016.txt");
    // Fields are not zero-padded and the day precedes the month: 09:05:07 on 3 April gives
    // 9-5-7--3-4-2016.
    QTest::newRow("single digits") << QDateTime(QDate(2016, 4, 3), QTime(9, 5, 7))
                                   << QStringLiteral("ZIDav-Log-9-5-7--3-4-2016.txt");
}

void AppTest::exportNameHoldsTheStartTime()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, name);
    // The clock must be fixed before opening, or the name would carry the real time.
    platform::setFixedDateTime(start);
    App app;
    app.Event_Open();
    QCOMPARE(Globals::logExportName, name);
}

void AppTest::openResetsTargetAndShowsMainWindow()
{
    // Starts away from 12, so the later comparison proves that opening reset it.
    App::AppTargetTextSize = 15;
    scaleableWindow* shown = nullptr;
    auto window = std::make_unique<scaleableWindow>();
    window->setDesignSize(720, 540);
    auto* button = new ScaleablePushButton(window->content());
    button->setGeometry(10, 10, 80, 20);
    App app([&] {
        shown = window.get();
        return window.get();
    });
    app.Event_Open();

    QCOMPARE(App::AppTargetTextSize, 12);
    QCOMPARE(shown, window.get());
    QCOMPARE(app.mainWindow(), window.get());
    QVERIFY(window->isVisible());
    QVERIFY(window->isOpen());
    QCOMPARE(button->textSize(), 12.0f);
    QVERIFY(App::scaleableButtons().contains(button));
}

void AppTest::temperatureWidgetsRefreshInOpeningOrder()
{
    // Declared before the window so that it is destroyed after the displays that refer to it.
    QStringList asked;
    auto window = std::make_unique<scaleableWindow>();
    // The unique_ptr owns the window; Qt deleting it on close as well would free it twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setDesignSize(720, 540);
    new NotingDisplay(window->content(), QStringLiteral("heating bed"), asked);
    auto* leaving = new NotingDisplay(window->content(), QStringLiteral("extruder"), asked);
    new NotingDisplay(window->content(), QStringLiteral("progress bed"), asked);
    // Displays that exist but have not been shown yet must not be asked.
    App::updateAllTempsGlobal();
    QCOMPARE(asked, QStringList());

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    App::updateAllTempsGlobal();
    QCOMPARE(asked,
        (QStringList {
            QStringLiteral("heating bed"), QStringLiteral("extruder"), QStringLiteral("progress bed") }));

    asked.clear();
    // Closing the middle display shows that the remaining two keep their order.
    leaving->Event_Close();
    App::updateAllTempsGlobal();
    QCOMPARE(asked, (QStringList { QStringLiteral("heating bed"), QStringLiteral("progress bed") }));
}

void AppTest::temperatureDisplayScalesLikeAContainer()
{
    QStringList asked;
    auto window = std::make_unique<scaleableWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setDesignSize(720, 540);
    auto* display = new NotingDisplay(window->content(), QStringLiteral("bed"), asked);
    display->setGeometry(186, 48, 510, 66);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A count of one also rules out double registration.
    QCOMPARE(App::temperatureDisplays().count(display), 1);

    // Doubling the 720x540 design size doubles position and size alike: 186 becomes 372 and 66
    // becomes 132. The comparison retries while events are processed.
    window->resize(1440, 1080);
    QTRY_COMPARE(display->geometry(), QRect(372, 96, 1020, 132));
}

// Supplies a main function with the application object that widgets require.
QTEST_MAIN(AppTest)
#include "tst_app.moc"
