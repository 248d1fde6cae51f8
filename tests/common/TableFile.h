#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a tab-separated table file kept beside the tests, each split into its cells. Lines
// starting with "#" are comments. An empty list when the file cannot be read.
QList<QStringList> readTableFile(const QString& path);
