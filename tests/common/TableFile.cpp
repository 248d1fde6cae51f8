/*
 * Splits a UTF-8 table into rows of cells, line by line, checking the width of each row as it
 * goes.
 */
#include "TableFile.h"

#include <QFile>
#include <QtDebug>

QList<QStringList> readTableFile(const QString& path, int columns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "cannot read" << path;
        return {};
    }
    QList<QStringList> rows;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        // Zero columns turns the check off. One bad row also discards the good rows before it.
        if (columns > 0 && cells.size() != columns) {
            qWarning() << path << "has a row of" << cells.size() << "cells:" << line;
            return {};
        }
        rows.append(cells);
    }
    return rows;
}
