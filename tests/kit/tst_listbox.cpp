/*
 * Drives a two-row list box with simulated mouse and key events and checks which row texts stay
 * selected. Each case makes its own Box, has open() fill the list and open the window, acts
 * through clickRow() or Qt's event helpers, and reads the outcome through selected(). Clicks aim
 * at laid-out rows, so open() has to come first.
 */
#include "KitTestWindows.h"
#include "ui/kit/scaleableListBox.h"

#include <QTest>

// A list box that requires a selection: once the user has chosen a row, no
// click or key of theirs leaves none chosen.
class TestListBox : public QObject {
    Q_OBJECT

private slots:
    void keepsTheChosenRowAgainstTheUser_data();
    void keepsTheChosenRowAgainstTheUser();
    void anotherRowCanStillBeChosen();
    void codeCanStillClearTheChoice();

private:
    // window is declared before list because members are initialised in that order and list needs
    // window->content().
    struct Box {
        std::unique_ptr<scaleableWindow> window = makeWindow();
        scaleableListBox* list = new scaleableListBox(window->content());
    };
    static bool open(Box& box, bool required);
    static QStringList selected(const scaleableListBox* list);
    static void clickRow(scaleableListBox* list, int row, Qt::KeyboardModifiers keys = Qt::NoModifier);
};

bool TestListBox::open(Box& box, bool required)
{
    // The height of 100 has to leave bare space under the two rows, since one gesture clicks 3
    // pixels above the bottom of the viewport.
    box.list->setGeometry(20, 20, 200, 100);
    box.list->addItems({ QStringLiteral("A.GCO"), QStringLiteral("B.GCO") });
    box.list->setRequiresSelection(required);
    return openWindow(*box.window);
}

QStringList TestListBox::selected(const scaleableListBox* list)
{
    QStringList texts;
    for (const QListWidgetItem* item : list->selectedItems())
        texts.append(item->text());
    return texts;
}

void TestListBox::clickRow(scaleableListBox* list, int row, Qt::KeyboardModifiers keys)
{
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the list itself; row must be 0 or 1, the rows open() adds.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualItemRect(list->item(row)).center());
}

void TestListBox::keepsTheChosenRowAgainstTheUser_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QStringList>("left");
    // Each gesture runs with and without the requirement: the empty result shows that it does
    // clear an ordinary list, without which the B.GCO result would prove little.
    const QStringList b { QStringLiteral("B.GCO") };
    QTest::newRow("Ctrl+click, not required") << "ctrl-click" << false << QStringList();
    QTest::newRow("Ctrl+click, required") << "ctrl-click" << true << b;
    QTest::newRow("Ctrl+Space, not required") << "ctrl-space" << false << QStringList();
    QTest::newRow("Ctrl+Space, required") << "ctrl-space" << true << b;
    QTest::newRow("Ctrl+click below the rows, not required") << "ctrl-click-below" << false << QStringList();
    QTest::newRow("Ctrl+click below the rows, required") << "ctrl-click-below" << true << b;
}

void TestListBox::keepsTheChosenRowAgainstTheUser()
{
    QFETCH(QString, gesture);
    QFETCH(bool, required);
    QFETCH(QStringList, left);
    Box box;
    QVERIFY(open(box, required));
    clickRow(box.list, 1);
    QCOMPARE(selected(box.list), QStringList { QStringLiteral("B.GCO") });

    if (gesture == QLatin1String("ctrl-click")) {
        clickRow(box.list, 1, Qt::ControlModifier);
    } else if (gesture == QLatin1String("ctrl-space")) {
        box.list->setFocus();
        // The click on row 1 also made it current, so Ctrl+Space acts on B.GCO.
        QTest::keyClick(box.list, Qt::Key_Space, Qt::ControlModifier);
    } else {
        QTest::mouseClick(box.list->viewport(), Qt::LeftButton, Qt::ControlModifier,
            QPoint(10, box.list->viewport()->height() - 3));
    }
    QCOMPARE(selected(box.list), left);
}

void TestListBox::anotherRowCanStillBeChosen()
{
    Box box;
    QVERIFY(open(box, true));
    clickRow(box.list, 1);
    // Ctrl+click must replace B.GCO with A.GCO, not add to it; Down then goes from row 0 to row 1.
    clickRow(box.list, 0, Qt::ControlModifier);
    QCOMPARE(selected(box.list), QStringList { QStringLiteral("A.GCO") });
    box.list->setFocus();
    QTest::keyClick(box.list, Qt::Key_Down);
    QCOMPARE(selected(box.list), QStringList { QStringLiteral("B.GCO") });
}

void TestListBox::codeCanStillClearTheChoice()
{
    Box box;
    QVERIFY(open(box, true));
    clickRow(box.list, 0);
    box.list->clearSelection();
    QCOMPARE(selected(box.list), QStringList());
    // Choosing again gives clear() a selected row to remove.
    clickRow(box.list, 1);
    box.list->clear();
    QCOMPARE(box.list->count(), 0);
    QCOMPARE(selected(box.list), QStringList());
}

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
