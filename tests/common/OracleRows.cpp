/*
 * Names exercises as their go-to captions do, without the "&", and reports which names a set of
 * rows lacks.
 */
#include "OracleRows.h"

QString lessonName(Exercise exercise)
{
    return GoToCaption(exercise).remove(u'&');
}

QStringList lessonNamesOfEveryExercise()
{
    QStringList names;
    for (const ExerciseRow& row : Exercises)
        names << lessonName(row.exercise);
    return names;
}

QString missingRows(const QString& file, const QList<QStringList>& rows, const QStringList& names,
                    int column)
{
    QStringList missing;
    for (const QString& name : names) {
        bool found = false;
        // value() gives an empty string for a row too short for the column, so such a row matches
        // no real name.
        for (const QStringList& row : rows)
            found = found || row.value(column) == name;
        if (!found)
            missing << QStringLiteral("%1 has no row of exercise %2").arg(file, name);
    }
    return missing.join(QStringLiteral("; "));
}
