#pragma once

#include <QList>
#include <QStringList>

// Reads a table file beside the tests: one row per line, cells separated by tabs, lines that
// begin with "#" skipped. Empty, with a warning, when the file cannot be read or a row has not
// exactly `columns` cells, so a damaged oracle fails the test that reads it.
QList<QStringList> readTableFile(const QString& path, int columns);
