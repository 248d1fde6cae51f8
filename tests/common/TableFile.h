#pragma once

#include <QList>
#include <QStringList>

// Reads a table file beside the tests: one row per line, cells separated by tabs, empty lines and
// lines that begin with "#" skipped. Given a number of columns, every row must have exactly that
// many cells. Empty, with a warning, when the file cannot be read or a row has the wrong number
// of cells, so a damaged oracle fails the test that reads it.
QList<QStringList> readTableFile(const QString& path, int columns = 0);
