// libFuzzer target: the fields of one reply line, read without a link.
// Whatever the line holds, every number found is one the pattern can take
// (no sign on a temperature, whole bytes on a progress count), the fields
// of a report come in the order the report writes them, and the
// whole-number check agrees with the counts.
//
// Input layout: the line's bytes, read as Latin-1.

#include "FuzzCheck.h"
#include "link/ReplyFields.h"

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

namespace {

// Present fields form a run from the first: a report found short gives its
// first numbers only.
template <typename T> bool presentFromTheFirst(std::initializer_list<std::optional<T>> fields)
{
    bool gap = false;
    for (const std::optional<T>& field : fields) {
        if (field && gap)
            return false;
        gap = gap || !field;
    }
    return true;
}

template <typename T> bool within(const std::optional<T>& value, double low, double high)
{
    return !value || (std::isfinite(double(*value)) && *value >= low && *value <= high);
}

bool fitsInt32(const std::optional<double>& count)
{
    return !count || *count <= std::numeric_limits<int>::max();
}

void checkTemperatures(const QString& line)
{
    const ReplyFields::Temperatures t = ReplyFields::temperatures(line);
    for (const std::optional<int>& value :
        { t.t0Current, t.t0Set, t.bedCurrent, t.bedSet, t.t1Current, t.t1Set })
        FUZZ_CHECK(within(value, 0, 1000));
    if (line.contains(QLatin1Char('/'))) {
        FUZZ_CHECK(
            presentFromTheFirst({ t.bedCurrent, t.bedSet, t.t0Current, t.t0Set, t.t1Current, t.t1Set }));
    } else {
        FUZZ_CHECK(!t.t0Set && !t.bedSet && !t.t1Current && !t.t1Set);
        FUZZ_CHECK(presentFromTheFirst({ t.t0Current, t.bedCurrent }));
    }
}

void checkPosition(const QString& line)
{
    const ReplyFields::Position p = ReplyFields::position(line);
    FUZZ_CHECK(presentFromTheFirst({ p.x, p.y, p.z, p.e }));
    // At most six digits: three, the character the pattern leaves open,
    // two more.
    for (const std::optional<double>& value : { p.x, p.y, p.z, p.e })
        FUZZ_CHECK(within(value, -1e6, 1e6));
}

void checkProgress(const QString& line)
{
    const ReplyFields::Progress counts = ReplyFields::progress(line);
    FUZZ_CHECK(presentFromTheFirst({ counts.printed, counts.size }));
    for (const std::optional<double>& value : { counts.printed, counts.size }) {
        FUZZ_CHECK(within(value, 0, 1e20));
        FUZZ_CHECK(!value || std::floor(*value) == *value);
    }
    FUZZ_CHECK(counts.countsFit == (fitsInt32(counts.printed) && fitsInt32(counts.size)));
}

void checkZOffset(const QString& line)
{
    const std::optional<double> offset = ReplyFields::zOffset(line);
    FUZZ_CHECK(within(offset, -1e7, 1e7));
    FUZZ_CHECK(!offset || line.contains(QLatin1Char('Z'), Qt::CaseInsensitive));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString line = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    checkTemperatures(line);
    checkPosition(line);
    checkProgress(line);
    checkZOffset(line);
    return 0;
}
