#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The gap texts as the lesson gives them (gaptexts/gyak2_keys.tsv, gyak5_keys.tsv,
// gyak6_keys.tsv, gyak6_persons.tsv): the oracle the tests answer from, never the program's own
// tables.
struct GapKeyTable {
    // The key of each gap, in index order; an empty key: the gap stays empty.
    QStringList keys;
    // What Start writes into each gap; empty where it writes nothing.
    QStringList written;
};

// The keys of gap-text exercise N from gaptexts/gyakN_keys.tsv: a table of gap, kind and key; of
// gap, kind, written at Start and key; or, under a header row "gap start ...", a key column for
// each person, of which the one the list names is read. Empty when the file cannot be read or has
// no such person.
GapKeyTable readGapKeys(int exercise, const QString& person = {});

// The persons that the keys file of gap-text exercise N names in its header, in their order;
// none for a text without persons.
QStringList gapKeyPersons(int exercise);

// The four pieces of exercise 6 that change with the person.
struct PersonWords {
    QString item;
    QString subject;    // Text2(0)
    QString girl;       // Text2(1)
    QString notStudent; // Text2(2)
    QString journalist; // Text2(4)
};

// Every person in the order of the list.
QList<PersonWords> readPersonWords();
