/*
 * Pins down how doubles become ints and how numbers are read from and written as text. Most cases
 * are table rows that pair an input with its exact result, run through one call each. One test
 * repeats a few readings and writings under a German locale, because the decimal point must stay a
 * point whatever the process has set. That locale belongs to the whole process, so a guard object
 * puts the old one back for the tests that follow.
 */
#include "platform/Numbers.h"

#include <QLocale>
#include <QTest>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void toInt32_data();
    void toInt32();
    void readNumber_data();
    void readNumber();
    void numbersIgnoreTheUserLocale();
    void numberText_data();
    void numberText();
    void integerText();
    void hashDotZeroZero_data();
    void hashDotZeroZero();
};

void TestNumbers::toInt32_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("whole") << 177.0 << 177;
    // Division and multiplication can land just under the whole number, where a plain cast would
    // cut 13 down to 12. Rounding to the nearest gives 13.
    QTest::newRow("a hair below a whole number") << 13.0 / 720.0 * 720.0 << 13;
    QTest::newRow("61/7*7") << 61.0 / 7.0 * 7.0 << 61;
    QTest::newRow("fraction down") << 2.4 << 2;
    QTest::newRow("fraction up") << 2.6 << 3;
    // Rounding halves to the even neighbour would give 2 here.
    QTest::newRow("half away from zero") << 2.5 << 3;
    QTest::newRow("negative") << -55.7 << -56;
    // Casting NaN or a value outside the range of int is undefined in C++, so these rows fix the
    // results: 0 for NaN, and the nearest end of the range for the others, infinities included.
    QTest::newRow("NaN") << std::nan("") << 0;
    QTest::newRow("too large") << 1e20 << std::numeric_limits<int>::max();
    QTest::newRow("too small") << -1e20 << std::numeric_limits<int>::min();
    QTest::newRow("+inf") << inf << std::numeric_limits<int>::max();
    QTest::newRow("-inf") << -inf << std::numeric_limits<int>::min();
}

void TestNumbers::toInt32()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(platform::toInt32(value), expected);
}

// The number at the start of the text counts and reading stops at the first character that cannot
// continue it. Text with no digits to read gives 0 rather than an error, so the result alone does
// not tell "abc" from "0".
void TestNumbers::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("trailing letters") << "20.5abc" << 20.5;
    // The blank ends the number; skipping it would give 122. Blanks before the number are passed
    // over, as the "leading blanks" row shows.
    QTest::newRow("blank stops") << "1 22" << 1.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("negative") << "-1.50" << -1.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "25." << 25.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("leading blanks") << "  300" << 300.0;
    QTest::newRow("comma is not a point") << "20,5" << 20.0;
}

void TestNumbers::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a tiny relative difference, but where 0 is expected that leaves no
    // room at all.
    QCOMPARE(platform::readNumber(text), expected);
}

namespace {
// Switches the C library and Qt's default to a locale with a decimal comma,
// and back when it goes.
class GermanLocale {
public:
    // Calling setlocale with a null pointer only asks for the current locale. That must happen
    // before the switch in the last initialiser, and the answer is copied because a later
    // setlocale call may overwrite the returned string.
    GermanLocale()
        : m_saved(std::setlocale(LC_ALL, nullptr))
        , m_savedDefault(QLocale())
        , m_active(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr)
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // Runs also when a failed check returns early from the test, so the German locale does not
    // reach the next one.
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, m_saved.constData());
        QLocale::setDefault(m_savedDefault);
    }
    bool active() const { return m_active; }

private:
    // Members are initialised in the order declared here, so the saved values must stay above
    // m_active, whose initialiser does the switch.
    QByteArray m_saved;
    QLocale m_savedDefault;
    // False when the C library does not have the locale; its old setting then stays in force,
    // though Qt's default is switched all the same.
    bool m_active;
};
} // namespace

// Qt applications on Unix take the user's locale into the C library at start;
// under a German one the C library reads and writes "20,5".
void TestNumbers::numbersIgnoreTheUserLocale()
{
    GermanLocale german;
    QVERIFY2(german.active(), "The de_DE.UTF-8 locale is not installed: scripts/deps.sh generates it.");
    // These three checks prove that the comma is in force in both the C library and Qt. Without
    // them the checks below could pass under a locale that never changed. strtod stops at the
    // point here and returns 20.
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
    QCOMPARE(std::strtod("20.5", nullptr), 20.0);
    QCOMPARE(QLocale().toString(20.5), QStringLiteral("20,5"));

    QCOMPARE(platform::readNumber(u"20.5"), 20.5);
    QCOMPARE(platform::readNumber(u"-1.50 mm"), -1.5);
    QCOMPARE(platform::readNumber(u"20,5"), 20.0);
    QCOMPARE(platform::numberText(20.5), QStringLiteral("20.5"));
    QCOMPARE(platform::numberText(-0.1), QStringLiteral("-0.1"));
    // Group separators must stay out too: German writes 1.234.567.
    QCOMPARE(platform::numberText(1234567), QStringLiteral("1234567"));
    QCOMPARE(platform::formatHashDotZeroZero(-20.5), QStringLiteral("-20.50"));
}

void TestNumbers::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1.0") << 1.0 << "1";
    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("-20") << -20.0 << "-20";
    // Small values are written out in full, without an exponent.
    QTest::newRow("1e-05") << 1e-05 << "0.00001";
    // The difference is -1.5499999999999998 in doubles; the text must drop that noise.
    QTest::newRow("arithmetic noise") << (-1.2 - 0.35) << "-1.55";
    // Minus zero equals zero in a comparison but keeps its sign bit, which would otherwise print
    // as "-0". The next row gets the same value by multiplication.
    QTest::newRow("minus zero") << -0.0 << "0";
    QTest::newRow("negated zero distance") << -1.0 * 0.0 << "0";
    QTest::newRow("large") << 1234567.0 << "1234567";
    QTest::newRow("-0.1") << -0.1 << "-0.1";
    QTest::newRow("NaN") << std::nan("") << "0";
}

void TestNumbers::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(platform::numberText(value), expected);
}

void TestNumbers::integerText()
{
    QCOMPARE(platform::numberText(0), QStringLiteral("0"));
    QCOMPARE(platform::numberText(-55), QStringLiteral("-55"));
    QCOMPARE(platform::numberText(2016), QStringLiteral("2016"));
}

void TestNumbers::hashDotZeroZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // There are two decimals in every case, but no zero before the point: 0.5 gives ".50" and -0.5
    // gives "-.50".
    QTest::newRow("0") << 0.0 << ".00";
    QTest::newRow("0.5") << 0.5 << ".50";
    QTest::newRow("-0.5") << -0.5 << "-.50";
    QTest::newRow("12.5") << 12.5 << "12.50";
    QTest::newRow("-1.5") << -1.5 << "-1.50";
    QTest::newRow("1234") << 1234.0 << "1234.00";
    QTest::newRow("-20.5") << -20.5 << "-20.50";
    // The sign has to follow the rounded value: -0.001 rounds to zero, so no minus is left.
    QTest::newRow("-0.001 rounds to zero") << -0.001 << ".00";
}

void TestNumbers::hashDotZeroZero()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(platform::formatHashDotZeroZero(value), expected);
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
