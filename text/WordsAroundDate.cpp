#include "text/WordsAroundDate.h"

#include <array>
#include <string_view>

namespace {

// Longer words before the words they end or begin with, so that 出生 is not read as 生.
constexpr std::array<std::u16string_view, 4> kWordsBefore = {u"出生日期", u"生日", u"生於", u"卒於"};
constexpr std::array<std::u16string_view, 9> kWordsAfter = {u"出生", u"逝世", u"吉旦", u"穀旦", u"敬立",
                                                            u"生",   u"卒",   u"歿",   u"立"};

// Whether `text` holds `word` at `at`, compared unit by unit: every date read is tried
// against each word.
bool HoldsAt(QStringView text, qsizetype at, std::u16string_view word) {
    const auto length = static_cast<qsizetype>(word.size());
    if (at < 0 || text.size() - at < length) return false;
    for (qsizetype i = 0; i < length; ++i)
        if (text[at + i].unicode() != word[static_cast<std::size_t>(i)]) return false;
    return true;
}
// 吉旦敬立 at most: a date is never followed by more of them.
constexpr int kMostWordsAfter = 2;

}  // namespace

TWordsAroundDate SetAsideWordsAroundDate(QStringView text) {
    TWordsAroundDate found{text, {}};
    for (const std::u16string_view before : kWordsBefore) {
        if (!HoldsAt(found.Date, 0, before)) continue;
        QStringView rest = found.Date.mid(static_cast<qsizetype>(before.size())).trimmed();
        if (rest.startsWith(u':')) rest = rest.mid(1).trimmed();
        if (rest.isEmpty()) break;
        found.Date = rest;
        found.Words += QStringView(before).toString();
        break;
    }
    QStringList after;
    for (int count = 0; count < kMostWordsAfter; ++count) {
        bool taken = false;
        for (const std::u16string_view end : kWordsAfter) {
            const auto length = static_cast<qsizetype>(end.size());
            if (found.Date.size() <= length || !HoldsAt(found.Date, found.Date.size() - length, end)) continue;
            found.Date = found.Date.chopped(length).trimmed();
            after.prepend(QStringView(end).toString());
            taken = true;
            break;
        }
        if (!taken) break;
    }
    found.Words += after;
    return found;
}

QString WordsAsideNote(const QStringList& words) {
    if (words.isEmpty()) return {};
    QString quoted;
    for (const QString& word : words) quoted += QStringLiteral("「%1」").arg(word);
    return QStringLiteral("已略過日期旁的%1").arg(quoted);
}
