// The words that records write around a date (生於民國五十年三月五日, 民國五十年三月五日生):
// a closed list, read past so that the date between them is read; anything else around a
// date stays, and the reader refuses it.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

struct TWordsAroundDate {
    QStringView Date;   // the text between the words
    QStringList Words;  // the words left aside, in the order written
};

// Sets aside one word of the list before the date (生於, 卒於, 出生日期, 生日, each with or
// without a colon after it) and the words of the list after it (生, 出生, 卒, 歿, 逝世, 吉旦,
// 穀旦, 立, 敬立; 吉旦敬立 is two). The text is in half-width forms and trimmed.
TWordsAroundDate SetAsideWordsAroundDate(QStringView text);

// The note that says which words were left aside: 「已略過「生於」「生」」; empty for none.
QString WordsAsideNote(const QStringList& words);
