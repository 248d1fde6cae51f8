#pragma once

#include "ui/design/DesignCheck.h"
#include "ui/design/Row.h"

#include <QList>

#include <span>

class AnswerBox;
class QWidget;

namespace design {

// The controls built from a design table: the window takes its parts, typed, and the gap boxes
// by index. Every control in table order, for rules that go through them all.
class BuiltTable {
public:
    BuiltTable(QWidget* parent, const CheckedDesign& design);

    // The control of a part, as the class its kind builds. The design check sees the kind of
    // each row; that the window takes it as the class of that kind shows only here, and a class
    // that differs is a fault of the window, reported when it is first built.
    template <typename Control>
    Control* part(int part) const
    {
        auto* control = qobject_cast<Control*>(parts_.value(part));
        if (!control)
            reportWrongPart(part, Control::staticMetaObject.className());
        return control;
    }
    const QList<AnswerBox*>& gaps() const { return gaps_; }
    const QList<QWidget*>& controls() const { return controls_; }

private:
    void reportWrongPart(int part, const char* className) const;

    QList<QWidget*> controls_;
    QList<QWidget*> parts_;
    QList<AnswerBox*> gaps_;
};

} // namespace design
