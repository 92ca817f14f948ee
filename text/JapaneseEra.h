// The Japanese eras in which Taiwan's household registers of 1895..1945 date their entries,
// and those after them up to the end of the table's years. An era's year 1 (元年) is the
// Gregorian year in which it began; the day of a change belongs to both eras that name it,
// as the registers write it.
#pragma once

#include <QDate>

#include <array>

struct TJapaneseEra {
    const char16_t* Name;
    int FirstYear, FirstMonth, FirstDay;
    int LastYear, LastMonth, LastDay;

    QDate First() const { return {FirstYear, FirstMonth, FirstDay}; }
    QDate Last() const { return {LastYear, LastMonth, LastDay}; }
    bool Holds(const QDate& date) const { return date >= First() && date <= Last(); }
};

// clang-format off
inline constexpr std::array<TJapaneseEra, 4> kJapaneseEras = {{
    {u"明治", 1868, 10, 23, 1912, 7, 30},
    {u"大正", 1912, 7, 30, 1926, 12, 25},
    {u"昭和", 1926, 12, 25, 1989, 1, 7},
    {u"平成", 1989, 1, 8, 2019, 4, 30},
}};
// clang-format on

// Each era begins on the last day of the one before it or on the day after.
constexpr bool ErasFollowEachOther() {
    for (std::size_t i = 1; i < kJapaneseEras.size(); ++i) {
        const TJapaneseEra& before = kJapaneseEras[i - 1];
        const TJapaneseEra& era = kJapaneseEras[i];
        if (era.FirstYear != before.LastYear) return false;
        const bool sameDay = era.FirstMonth == before.LastMonth && era.FirstDay == before.LastDay;
        const bool nextDay = era.FirstMonth == before.LastMonth && era.FirstDay == before.LastDay + 1;
        if (!sameDay && !nextDay) return false;
    }
    return true;
}
static_assert(ErasFollowEachOther());
