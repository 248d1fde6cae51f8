/*
 * Builds the controls of a checked design in one pass and files each by part and gap index, so
 * that a window finds them without a search by name.
 */
#include "ui/design/BuiltTable.h"

#include "ui/design/Controls.h"
#include "ui/desktop/HandlerGuard.h"
#include "ui/widgets/AnswerBox.h"

namespace design {

// Both lists start at full length with null entries, so rows may come in any order. Parts 0 and 3
// alone give a partCount of 4, with entries 1 and 2 null.
BuiltTable::BuiltTable(QWidget* parent, const CheckedDesign& design)
    : parts_(design.partCount)
    , gaps_(design.gapCount)
{
    for (const Row& row : design.rows) {
        QWidget* control = build(parent, row);
        controls_.append(control);
        if (row.part != NoPart)
            parts_[row.part] = control;
        if (row.gap != NoGap) {
            gaps_[row.gap] = qobject_cast<AnswerBox*>(control);
            if (!gaps_[row.gap])
                reportFault("design: a gap that is no answer box");
        }
    }
}

void BuiltTable::reportWrongPart(int part, const char* className) const
{
    // value() gives null for an index out of range too.
    const QByteArray what = QStringLiteral("design of %1: part %2 is no %3")
                                .arg(parts_.value(part) ? parts_.value(part)->window()->objectName()
                                                        : QStringLiteral("a window"))
                                .arg(part)
                                .arg(QLatin1String(className))
                                .toUtf8();
    reportFault(what.constData());
}

} // namespace design
