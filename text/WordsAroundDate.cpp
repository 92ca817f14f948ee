#include "text/WordsAroundDate.h"

#include <array>

namespace {

// Longer words before the words they end or begin with, so that 出生 is not read as 生.
constexpr std::array<const char16_t*, 4> kWordsBefore = {u"出生日期", u"生日", u"生於", u"卒於"};
constexpr std::array<const char16_t*, 9> kWordsAfter = {u"出生", u"逝世", u"吉旦", u"穀旦", u"敬立",
                                                        u"生",   u"卒",   u"歿",   u"立"};
// 吉旦敬立 at most: a date is never followed by more of them.
constexpr int kMostWordsAfter = 2;

}  // namespace

TWordsAroundDate SetAsideWordsAroundDate(QStringView text) {
    TWordsAroundDate found{text, {}};
    for (const char16_t* word : kWordsBefore) {
        const QStringView before(word);
        if (!found.Date.startsWith(before)) continue;
        QStringView rest = found.Date.mid(before.size()).trimmed();
        if (rest.startsWith(u':')) rest = rest.mid(1).trimmed();
        if (rest.isEmpty()) break;
        found.Date = rest;
        found.Words += before.toString();
        break;
    }
    QStringList after;
    for (int count = 0; count < kMostWordsAfter; ++count) {
        bool taken = false;
        for (const char16_t* word : kWordsAfter) {
            const QStringView end(word);
            if (found.Date.size() <= end.size() || !found.Date.endsWith(end)) continue;
            found.Date = found.Date.chopped(end.size()).trimmed();
            after.prepend(end.toString());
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
