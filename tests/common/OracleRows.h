#pragma once

#include "ui/frame/ExerciseTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// An exercise as the lesson and the tests' table files name it: "1a", "2", ...
QString lessonName(Exercise exercise);

// Every exercise of the table, by its lesson name.
QStringList lessonNamesOfEveryExercise();

// What is missing from an oracle file: a message that names the file and each of `names` that no
// row has in column `column`; empty when each has its row. A new exercise needs its rows in
// every oracle file its tests read, and the message says where.
QString missingRows(const QString& file, const QList<QStringList>& rows, const QStringList& names,
                    int column = 0);
