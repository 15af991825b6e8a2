#include "support/LinkTestSupport.h"

#include <QTest>

using Item = LinkView::Item;
using ByteChunks = QList<QByteArray>;
Q_DECLARE_METATYPE(ByteChunks)

// Odd and broken replies through the real pseudo-terminal: the application
// keeps running, keeps its connection and logs what it received.
class TestHostileReplies : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void hostileLines_data();
    void hostileLines();
    void valuesFromHostileLines();
    void endlessListingKeepsTenThousandRows();

private:
    // Sends the chunks a little apart, then a closing line, and returns the
    // received lines logged up to that line.
    QStringList deliver(const ByteChunks& chunks);

    std::unique_ptr<LinkFixture> f;
    std::unique_ptr<SimulatedPrinter> sim;
};

void TestHostileReplies::init()
{
    f = std::make_unique<LinkFixture>();
    sim = std::make_unique<SimulatedPrinter>();
    QVERIFY(connectTo(*sim));
}

void TestHostileReplies::cleanup()
{
    f.reset();
    sim.reset();
}

QStringList TestHostileReplies::deliver(const ByteChunks& chunks)
{
    const qsizetype before = receivedLog().size();
    for (const QByteArray& bytes : chunks) {
        sim->sendRaw(bytes);
        QTest::qWait(20);
    }
    sim->sendRaw("\necho:end of case\n");
    const QString closing = QStringLiteral("Received: echo:end of case\n");
    if (!QTest::qWaitFor([&] { return receivedLog().contains(closing); }, 5000))
        return { QStringLiteral("closing line never arrived") };
    QStringList lines = receivedLog().mid(before);
    lines.removeAll(closing);
    return lines;
}

void TestHostileReplies::hostileLines_data()
{
    QTest::addColumn<ByteChunks>("chunks");
    QTest::addColumn<QStringList>("logged");

    QTest::newRow("0x80 byte") << ByteChunks { "echo:\x80 high\n" }
                               << QStringList { QString::fromLatin1("Received: echo:\x80 high\n") };
    QTest::newRow("NUL byte") << ByteChunks { QByteArray("echo:a\0b\n", 9) }
                              << QStringList { QString::fromLatin1("Received: echo:a\0b\n", 19) };
    QTest::newRow("invalid UTF-8 in a file name")
        << ByteChunks { "Begin file list\nCAF\xc3(.GCO 10\nEnd file list\n" }
        << QStringList { "Received: Begin file list\n", QString::fromLatin1("Received: CAF\xc3(.GCO 10\n"),
               "Received: End file list\n" };
    QTest::newRow("CR-only endings") << ByteChunks { "echo:one\recho:two\r" }
                                     << QStringList { "Received: echo:one\n", "Received: echo:two\r\n" };
    QTest::newRow("CRLF endings") << ByteChunks { "echo:crlf\r\necho:again\r\n" }
                                  << QStringList { "Received: echo:crlf\r\n", "Received: echo:again\r\n" };
    QTest::newRow("a line split across two reads")
        << ByteChunks { "X:10.0", "0 Y:20.00 Z:1.00 E:0.00 Count X:800 Y:1600 Z:400\n" }
        << QStringList { "Received: X:10.00 Y:20.00 Z:1.00 E:0.00 Count X:800 Y:1600 Z:400\n" };
    QTest::newRow("ok glued to the end")
        << ByteChunks { "T:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0 ok\n" }
        << QStringList { "Received: T:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0 ok\n" };
    const QByteArray noise(100 * 1024, '#');
    // Each 64 KiB piece is one entry, cut to its first 1000 characters.
    QTest::newRow("100 KiB without a line feed")
        << ByteChunks { noise }
        << QStringList { "Received: " + QString(990, '#') + " [cut, 65546 characters in all]\n",
               "Received: " + QString(990, '#') + " [cut, 36874 characters in all]\n" };
    QTest::newRow("T: without numbers")
        << ByteChunks { "T: none\n" } << QStringList { "Received: T: none\n" };
    QTest::newRow("negative temperature")
        << ByteChunks { "T:-55.7 /0\n" } << QStringList { "Received: T:-55.7 /0\n" };
    QTest::newRow("Count with one decimal")
        << ByteChunks { "X:10.0 Y:20.0 Z:5.0 E:0.0 Count X:800 Y:1600\n" }
        << QStringList { "Received: X:10.0 Y:20.0 Z:5.0 E:0.0 Count X:800 Y:1600\n" };
}

void TestHostileReplies::hostileLines()
{
    QFETCH(ByteChunks, chunks);
    QFETCH(QStringList, logged);
    QCOMPARE(deliver(chunks), logged);
    QVERIFY(Globals::flagCommPortReady());
    QVERIFY(f->link().Serial1().isOpen());
    QVERIFY(!f->recorder.messages.contains("Connection Failed - Timeout!"));
    // Still answering: a command goes out and its "ok" comes back.
    sim->clearReceived();
    QVERIFY(Globals::serialWrite("M105\n", 45));
    QTRY_COMPARE(sim->receivedLines(), QStringList { "M105" });
}

void TestHostileReplies::valuesFromHostileLines()
{
    Globals::mT0Set = 220;
    deliver({ "T:-55.7 /0\n" });
    QCOMPARE(Globals::T0Current(), 0); // one number and a slash: no extruder value
    QCOMPARE(Globals::T0Set(), 220);

    deliver({ "T:-14.0 B:20.0\n" });
    QCOMPARE(Globals::T0Current(), 14); // the pattern has no sign
    QCOMPARE(Globals::BedCurrent(), 20);

    deliver({ "X:10.0 Y:20.0 Z:5.0 E:0.0 Count X:800 Y:1600\n" });
    QCOMPARE(f->view.texts.value(Item::XPositionLabel), QString("1600.00 X"));

    deliver({ "X:1", "2.50 Y:20.00 Z:1.00 E:0.00 Count X:1000 Y:1600 Z:400\n" });
    QCOMPARE(Globals::XPosition(), 12.5);

    deliver({ "Begin file list\nCAF\xc3(.GCO 10\nEnd file list\n" });
    QCOMPARE(f->view.fileRows, QStringList { QString::fromLatin1("CAF\xc3(.GCO") });
    // Latin-1 both ways: the name goes back to the printer byte for byte.
    QCOMPARE(f->view.fileRows.first().toLatin1(), QByteArray("CAF\xc3(.GCO"));
}

// A listing that never ends: the list stops growing at 10000 rows, the log
// says so once, and the printer is still heard.
void TestHostileReplies::endlessListingKeepsTenThousandRows()
{
    QByteArray listing = "Begin file list\n";
    for (int i = 1; i <= 10050; ++i)
        listing += QByteArray::number(i).rightJustified(8, '0') + ".GCO 10\n";
    deliver({ listing });

    QCOMPARE(f->view.fileRows.size(), 10000);
    QCOMPARE(f->view.fileRows.first(), QStringLiteral("00000001.GCO"));
    QCOMPARE(f->view.fileRows.last(), QStringLiteral("00010000.GCO"));
    const QString note
        = logEntry(QStringLiteral("File list cut at 10000 files: the files after these are not shown."));
    QCOMPARE(logEntries().count(note), 1);
    QVERIFY(Globals::ReceivingFiles);

    // A new listing starts the list afresh and may be cut again.
    deliver({ "Begin file list\nCUBE.GCO 99\nEnd file list\n" });
    QCOMPARE(f->view.fileRows, QStringList { "CUBE.GCO" });
    QVERIFY(Globals::SDFilesPresent);
}

QTEST_GUILESS_MAIN(TestHostileReplies)
#include "tst_hostilereplies.moc"
