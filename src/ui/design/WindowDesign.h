#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <QList>

#include <optional>
#include <span>

class AnswerBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;

// Window designs are laid out in twips; one logical pixel is 15 twips. Qt scales logical pixels
// on high-DPI screens.
namespace design {

int px(int twips);
QRect rect(int left, int top, int width, int height);

// A font as the designs name it; see installFontSubstitutions.
struct Font {
    const char* family = "MS Sans Serif";
    qreal points = 8.25;
    bool bold = false;
    bool italic = false;
};
QFont font(const Font& font);
QFont font(const char* family, qreal pointSize, bool bold = false, bool italic = false);
// Maps the Windows font names of the designs to the metric-compatible Liberation fonts.
void installFontSubstitutions();

void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);
void setColours(QWidget* widget, std::optional<QColor> text, std::optional<QColor> background);

// The kinds of control the designs use.
enum class Kind {
    Button,     // a push button; Enter presses it while it has the focus
    Label,      // a caption
    Panel,      // a raised 3-D panel with a caption
    AnswerBox,  // a one-line box whose key presses type Hungarian letters
    TextBox,    // a one-line box that takes key presses as they are
    History,    // a read-only box of several lines with a vertical scroll bar
    List,       // a drop-down list whose items can only be picked; the window adds the items
};

// How a control looks beyond its kind; flags combine with |.
enum Look : unsigned {
    Plain = 0,
    Centred = 1u << 0,
    RightAligned = 1u << 1,
    Bordered = 1u << 2,
    Wraps = 1u << 3,
    Hidden = 1u << 4,
};

// A colour as #RRGGBB, or none: the control keeps the colour of what lies behind it.
inline constexpr int NoColour = -1;
// A row that is no gap, and a row that is none of the window's named parts.
inline constexpr int NoGap = -1;
inline constexpr int NoPart = -1;

// One row of a design table, the one vocabulary of every window: the control's kind, name,
// caption (UTF-8), place and size in twips, font, colours and look. Indexed groups of like
// controls carry their index in the name: "Text1(3)". A gap of a gap text carries its index; a
// control its window works with carries its part, a value of the window's own enum of parts.
struct Row {
    Kind kind = Kind::Label;
    const char* name = "";
    const char* caption = "";
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Font font;
    int foreground = NoColour;
    int background = NoColour;
    unsigned look = Plain;
    // What a screen reader calls a control that has no caption of its own.
    const char* spokenName = "";
    int gap = NoGap;
    int part = NoPart;
};

// How many rows of the table are the given gap, and the given part.
constexpr int rowsOfGap(std::span<const Row> rows, int gap)
{
    int count = 0;
    for (const Row& row : rows)
        count += row.gap == gap;
    return count;
}
constexpr int rowsOfPart(std::span<const Row> rows, int part)
{
    int count = 0;
    for (const Row& row : rows)
        count += row.part == part;
    return count;
}
// Every gap from 0 to gapCount - 1 and every part from 0 to partCount - 1 has exactly one row,
// and no row names another: what a window takes from its table is there.
constexpr bool coversOnce(std::span<const Row> rows, int gapCount, int partCount)
{
    for (int gap = 0; gap < gapCount; ++gap) {
        if (rowsOfGap(rows, gap) != 1)
            return false;
    }
    for (int part = 0; part < partCount; ++part) {
        if (rowsOfPart(rows, part) != 1)
            return false;
    }
    for (const Row& row : rows) {
        if (row.gap >= gapCount || row.part >= partCount || (row.gap != NoGap && row.kind != Kind::AnswerBox))
            return false;
    }
    return true;
}
// The kind of the row of a part.
constexpr Kind kindOfPart(std::span<const Row> rows, int part)
{
    for (const Row& row : rows) {
        if (row.part == part)
            return row.kind;
    }
    return Kind::Label;
}

// Makes the control of a row inside parent.
QWidget* build(QWidget* parent, const Row& row);

// The controls built from a design table: the window takes its parts, typed, and the gap boxes
// by index. Every control in table order, for rules that go through them all.
class BuiltTable {
public:
    BuiltTable(QWidget* parent, std::span<const Row> rows, int gapCount, int partCount);

    // The control of a part, as the class its kind builds; a kind that differs is a fault of the
    // design, reported when the window is first built.
    template <typename Control>
    Control* part(int part) const
    {
        auto* control = qobject_cast<Control*>(parts_.value(part));
        if (!control)
            reportWrongPart(part, Control::staticMetaObject.className());
        return control;
    }
    const QList<AnswerBox*>& gaps() const { return gaps_; }
    std::span<const Row> rows() const { return rows_; }
    const QList<QWidget*>& controls() const { return controls_; }

private:
    void reportWrongPart(int part, const char* className) const;

    std::span<const Row> rows_;
    QList<QWidget*> controls_;
    QList<QWidget*> parts_;
    QList<AnswerBox*> gaps_;
};
// The same for a button, whatever kind the row names, and for a label or panel.
QPushButton* button(QWidget* parent, const Row& row);
QLabel* label(QWidget* parent, const Row& row);

// Every window of the program: its name, its icon, deleted when it closes (so each opening
// starts from the design, and never while one of its handlers runs), and the title-bar buttons
// the flags allow.
void setUpWindow(QWidget* window, const char* name, Qt::WindowFlags flags);
// The title bar of the chooser and the exercise windows: a close box, no maximise or minimise.
inline constexpr Qt::WindowFlags CloseButtonOnly =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Gives a main window its client area, in the window's background colour.
QWidget* addClientArea(QMainWindow* window, const QColor& background);

// Grows the client area so that every control is whole, keeping the controls where the design
// puts them, and fixes the window at that size.
void fitClientArea(QWidget* window, QWidget* client);

// Sets the tab order of the controls, in the order given.
void setTabOrder(const QList<QWidget*>& controls);

// Tests and screen readers find a control by its name: two controls of a window under one name
// are a fault of its design, reported when the window is first built.
void reportRepeatedNames(QWidget* client);

} // namespace design
