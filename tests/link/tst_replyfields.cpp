/*
 * Hands single reply lines to the functions that read them and compares the fields they return
 * with tables of expected values. Temperatures, Position and Progress hold optionals: an empty one
 * means that the line did not carry the value, which is not the same as 0. The operators and
 * toString functions in the ReplyFields namespace serve QCOMPARE, which finds them by
 * argument-dependent lookup, the operators to compare and toString to print both sides of a
 * failure. The tests share no state, so they need no fixture and no order.
 */
#include "link/ReplyFields.h"
#include "link/SDFileName.h"
#include "platform/Numbers.h"

#include <QTest>
#include <limits>
#include <tuple>

using ReplyFields::Position;
using ReplyFields::Progress;
using ReplyFields::Temperatures;

// The table columns below pass their values through QMetaType. The macro has to stand outside any
// namespace, so it comes before the helpers.
Q_DECLARE_METATYPE(Temperatures)
Q_DECLARE_METATYPE(Position)
Q_DECLARE_METATYPE(Progress)

// Field by field comparison and a readable form for the tables below.
namespace ReplyFields {

// An empty field reads "none", so that a failure message tells it from a value of 0.
QString shown(const std::optional<int>& value)
{
    return value ? platform::numberText(*value) : QStringLiteral("none");
}

QString shown(const std::optional<double>& value)
{
    return value ? platform::numberText(*value) : QStringLiteral("none");
}

// The tuple refers to the fields of t and copies none of them, so it must not outlive t. With an
// auto return type, the body has to come before its use in operator==.
auto tied(const Temperatures& t)
{
    return std::tie(t.t0Current, t.t0Set, t.bedCurrent, t.bedSet, t.t1Current, t.t1Set);
}

// Two empty optionals are equal and an empty one differs from 0, so a value read where none is
// expected fails the row.
bool operator==(const Temperatures& a, const Temperatures& b)
{
    return tied(a) == tied(b);
}

// QTest frees the returned text with delete[], so it has to be a copy made by qstrdup. The bytes
// from toUtf8 live until the end of the whole expression, long enough to be copied.
char* toString(const Temperatures& t)
{
    return qstrdup(QStringLiteral("T0 %1 /%2, bed %3 /%4, T1 %5 /%6")
                       .arg(shown(t.t0Current), shown(t.t0Set), shown(t.bedCurrent), shown(t.bedSet),
                           shown(t.t1Current), shown(t.t1Set))
                       .toUtf8()
                       .constData());
}

// The coordinates are compared exactly, without the tolerance that QCOMPARE has for two plain
// doubles. This works because line and table write the same decimal, such as -20.50 and -20.5.
bool operator==(const Position& a, const Position& b)
{
    return std::tie(a.x, a.y, a.z, a.e) == std::tie(b.x, b.y, b.z, b.e);
}

char* toString(const Position& p)
{
    return qstrdup(QStringLiteral("X %1, Y %2, Z %3, E %4")
                       .arg(shown(p.x), shown(p.y), shown(p.z), shown(p.e))
                       .toUtf8()
                       .constData());
}

// The flag takes part too: both numbers can be right and the row still fails if countsFit is
// wrong.
bool operator==(const Progress& a, const Progress& b)
{
    return std::tie(a.printed, a.size, a.countsFit) == std::tie(b.printed, b.size, b.countsFit);
}

char* toString(const Progress& p)
{
    return qstrdup(QStringLiteral("%1 of %2, %3")
                       .arg(shown(p.printed), shown(p.size), p.countsFit ? "fits" : "does not fit")
                       .toUtf8()
                       .constData());
}

} // namespace ReplyFields

namespace {
// Converts to an empty optional of int or of double, so one short word serves the tables below.
constexpr std::nullopt_t none = std::nullopt;
} // namespace

// Reply lines, as the line cutter hands them over (line end included), and
// the fields they carry. Nothing is connected and nothing is stored.
class TestReplyFields : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first and then its namesake once for each row.
    void readsTemperatures_data();
    void readsTemperatures();
    void readsPosition_data();
    void readsPosition();
    void readsProgressAndWhetherItsCountsFit_data();
    void readsProgressAndWhetherItsCountsFit();
    void readsZOffset_data();
    void readsZOffset();
    void readsListedFileName_data();
    void readsListedFileName();
};

void TestReplyFields::readsTemperatures_data()
{
    QTest::addColumn<QString>("line");
    // Extruder current and target, bed current and target, second extruder
    // current and target.
    QTest::addColumn<Temperatures>("fields");

    QTest::newRow("with targets") << "ok T:181.0 /220.0 B:60.0 /70.0 T0:181.0 /220.0 @:0 B@:0\n"
                                  << Temperatures { 181, 220, 60, 70, none, none };
    QTest::newRow("with targets, second extruder")
        << "ok T:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0 T1:25.0 /0.0 @:0\n"
        << Temperatures { 20, 0, 21, 0, 25, 0 };
    // The leading pair holds 25 /200 here, the numbers of the second extruder. The first extruder
    // still has to get 20 /0, from the pair behind T0:.
    QTest::newRow("the leading pair is skipped")
        << "ok T:25.0 /200.0 B:21.0 /0.0 T0:20.0 /0.0 T1:25.0 /200.0\n"
        << Temperatures { 20, 0, 21, 0, 25, 200 };
    // 199.6 goes up to 200 and 59.4 down to 59; cutting off the decimals would give 199.
    QTest::newRow("whole degrees, nearest") << "ok T:199.6 /220.0 B:59.4 /70.0 T0:199.6 /220.0\n"
                                            << Temperatures { 200, 220, 59, 70, none, none };
    QTest::newRow("with targets, CRLF ending") << "ok T:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0 @:0\r\n"
                                               << Temperatures { 20, 0, 21, 0, none, none };
    // The numbers in order are 20 and 0 of the skipped pair, then 21 for the bed. There is no T0:
    // pair, so the extruder stays empty although the leading pair shows 20.
    QTest::newRow("cut short after the bed's value") << "T:20.0 /0.0 B:21.0\n"
                                                     << Temperatures { none, none, 21, none, none, none };
    // The slash marks the form with targets, and two numbers fill no more than its skipped pair,
    // so no field is set.
    QTest::newRow("one number and a slash") << "T:-55.7 /0\n" << Temperatures {};
    // Without a slash the extruder's value comes from T: itself. The 0 behind E: must not be taken
    // for the bed.
    QTest::newRow("without targets") << "T:205.0 E:0 B:60.0\n"
                                     << Temperatures { 205, none, 60, none, none, none };
    QTest::newRow("without targets, no sign") << "T:-14.0 B:20.0\n"
                                              << Temperatures { 14, none, 20, none, none, none };
    QTest::newRow("without numbers") << "T: none\n" << Temperatures {};
}

void TestReplyFields::readsTemperatures()
{
    QFETCH(QString, line);
    QFETCH(Temperatures, fields);
    QCOMPARE(ReplyFields::temperatures(line), fields);
}

void TestReplyFields::readsPosition_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Position>("fields");

    // The numbers behind Count have no decimals and stay out of the result.
    QTest::newRow("M114") << "X:10.00 Y:-20.50 Z:5.00 E:1.25 Count X:800 Y:-1640 Z:2000\n"
                          << Position { 10.0, -20.5, 5.0, 1.25 };
    QTest::newRow("zero") << "X:0.00 Y:0.50 Z:-0.50 E:0.00 Count X:0 Y:40 Z:-200\n"
                          << Position { 0.0, 0.5, -0.5, 0.0 };
    // One decimal only: the first run that fits is the count's "1600".
    QTest::newRow("one decimal") << "X:10.0 Y:20.0 Z:5.0 E:0.0 Count X:800 Y:1600\n"
                                 << Position { 1600.0, none, none, none };
    QTest::newRow("CRLF ending") << "X:12.50 Y:20.00 Z:1.00 E:0.00 Count X:1000 Y:1600 Z:400\r\n"
                                 << Position { 12.5, 20.0, 1.0, 0.0 };
}

void TestReplyFields::readsPosition()
{
    QFETCH(QString, line);
    QFETCH(Position, fields);
    QCOMPARE(ReplyFields::position(line), fields);
}

void TestReplyFields::readsProgressAndWhetherItsCountsFit_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Progress>("fields");

    QTest::newRow("150 of 250") << "SD printing byte 150/250\n" << Progress { 150.0, 250.0, true };
    QTest::newRow("size 0") << "SD printing byte 0/0\n" << Progress { 0.0, 0.0, true };
    // An absent size does not make countsFit false; the flag turns on a count that is there and
    // too large.
    QTest::newRow("one number") << "SD printing byte 150\n" << Progress { 150.0, none, true };
    QTest::newRow("no numbers") << "SD printing byte\n" << Progress { none, none, true };
    // Held as a double, so that max + 1 in a row below gives 2147483648 instead of overflowing an
    // int.
    const double max = std::numeric_limits<int>::max();
    QTest::newRow("the largest count that fits") << "SD printing byte 2147483647/2147483647\n"
                                                 << Progress { max, max, true };
    // The values come back in full even when they do not fit, and countsFit carries the warning.
    // One count too large is enough, as the next row shows.
    QTest::newRow("counts beyond 32 bits") << "SD printing byte 99999999999/99999999999\n"
                                           << Progress { 99999999999.0, 99999999999.0, false };
    QTest::newRow("only the size beyond 32 bits") << "SD printing byte 1000/2147483648\n"
                                                  << Progress { 1000.0, max + 1, false };
    QTest::newRow("twenty digits") << "SD printing byte 12345678901234567890/5\n"
                                   << Progress { 12345678901234567890.0, 5.0, false };
}

void TestReplyFields::readsProgressAndWhetherItsCountsFit()
{
    QFETCH(QString, line);
    QFETCH(Progress, fields);
    QCOMPARE(ReplyFields::progress(line), fields);
}

void TestReplyFields::readsZOffset_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("offset");

    QTest::newRow("M206") << "echo:  M206 X0.00 Y0.00 Z-1.50\n" << true << -1.5;
    QTest::newRow("three decimals") << "echo:  M206 X0.00 Y0.00 Z-0.125\n" << true << -0.125;
    QTest::newRow("lower case, positive") << "echo:  m206 x0.00 y0.00 z0.25\r\n" << true << 0.25;
    // The 0.0 is a filler: the test does not read the offset when found is false.
    QTest::newRow("without Z") << "echo:  M206 X0.00 Y0.00\n" << false << 0.0;
}

void TestReplyFields::readsZOffset()
{
    QFETCH(QString, line);
    QFETCH(bool, found);
    QFETCH(double, offset);
    const std::optional<double> read = ReplyFields::zOffset(line);
    QCOMPARE(read.has_value(), found);
    // Dereferencing an empty optional is undefined. The comparison above leaves the test when read
    // and found disagree, so found is enough as the condition here.
    if (found)
        QCOMPARE(*read, offset);
}

void TestReplyFields::readsListedFileName_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");

    // Shown whole, not as the part the pattern takes, which would name
    // another file.
    QTest::newRow("long name, long extension") << "AVERYLONGFILENAME.GCODE 12\n"
                                               << "AVERYLONGFILENAME.GCODE";
    QTest::newRow("lower case, long extension") << "cube.gcode\n"
                                                << "cube.gcode";
    QTest::newRow("name longer than the pattern takes") << "ABCDEFGHIJKLMNOPQRS.GCO 100\n"
                                                        << "ABCDEFGHIJKLMNOPQRS.GCO";
    QTest::newRow("folders longer than the pattern takes") << "/FOLDER1/FOLDER2/CUBE.GCO 7\n"
                                                           << "/FOLDER1/FOLDER2/CUBE.GCO";
    // The blank after \x01 also ends the hex escape; a C directly behind it would be read as
    // another hex digit.
    QTest::newRow("blanks and control characters around a name") << " \t\x01 CUBE.GCO\n"
                                                                 << "CUBE.GCO";
    // The size must not run into a short extension: the name ends at the blank, or at the tab two
    // rows below.
    QTest::newRow("short extension with its size") << "BRACELET.G 1000\n"
                                                   << "BRACELET.G";
    QTest::newRow("two-character extension with its size") << "CUBE.G1 52000\n"
                                                           << "CUBE.G1";
    QTest::newRow("size behind a tab") << "A.G\t7\n"
                                       << "A.G";
    QTest::newRow("CRLF ending") << "CUBE.GCO\r\n"
                                 << "CUBE.GCO";
    // An empty name is how the caller learns that the line lists no G-code file.
    QTest::newRow("no G-code file") << "README.TXT 5\n" << QString();
}

void TestReplyFields::readsListedFileName()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QCOMPARE(SDFileName::fromListingLine(line), name);
}

// No application object is created, since these tests run no event loop and no timers.
QTEST_APPLESS_MAIN(TestReplyFields)
#include "tst_replyfields.moc"
