// The reader of written dates on any bytes, read as UTF-8 and as UTF-16 (which may hold half
// of a surrogate pair): it gives a date or a message, never both, and what it gives is a date
// the window can take, and words around it are named only with a date. The first bytes also
// drive the note of a lunar date and the command's refusal of it, for any year, month and day.
#include "calendar/LunarCalendar.h"
#include "text/LunarDateNote.h"
#include "text/WrittenDate.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Check(const QString& text) {
    for (const TNumbersAre numbers : {TNumbersAre::Gregorian, TNumbersAre::Lunar}) {
        const TWrittenDate read = ReadWrittenDate(text, numbers);
        const int given = int(read.Gregorian.has_value()) + int(read.Lunar.has_value()) + int(!read.Message.isEmpty());
        if (given != 1) std::abort();
        if (read.Gregorian && !read.Gregorian->isValid()) std::abort();
        if (!read.IsDate() && !read.WordsAside.isEmpty()) std::abort();  // words are named with a date only
        if (read.Lunar) {
            const TWrittenLunarDate& lunar = *read.Lunar;
            if (lunar.Month < 1 || lunar.Month > 12 || lunar.Day < 1 || lunar.Day > 30) std::abort();
            if (lunar.Year && (*lunar.Year < -1 || *lunar.Year > 100 || *lunar.Year == 0)) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    Check(QString::fromUtf8(bytes, static_cast<qsizetype>(size)));
    QString utf16(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, (size / 2) * 2);
    Check(utf16);

    if (size >= 13) {
        LunarCalendar::TLunarDate asked;
        std::memcpy(&asked.Year, data, 4);
        std::memcpy(&asked.Month, data + 4, 4);
        std::memcpy(&asked.Day, data + 8, 4);
        asked.IsLeapMonth = (data[12] & 1) != 0;
        asked.Year = asked.Year % 128;  // years near the table, where the note counts
        // The window's note and the command's refusal say something for the same dates.
        if (LunarDateNote(asked).isEmpty() != LunarDateRefusal(asked).isEmpty()) std::abort();
    }
    return 0;
}
