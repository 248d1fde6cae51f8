/*
 * Builds a window from its design, from measures in twips to the final fixed size. The steps
 * depend on their order: setUpWindow prepares the window, addClientArea gives it the coloured
 * surface, BuiltTable or the single factories place controls on it, and fitClientArea measures
 * them, so it comes last. Each control is made from one Row by make() and finished by build().
 * Faults in a design are passed to reportFault and the building goes on.
 */
#include "ui/design/WindowDesign.h"

#include "ui/desktop/HandlerGuard.h"
#include "ui/look/Pictures.h"
#include "ui/widgets/AnswerBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextDocument>

#include <cmath>
#include <stdexcept>

namespace design {

int px(int twips)
{
    // Dividing by 15.0 keeps the fraction for lround: 100 twips are 6.67 and become 7 pixels,
    // where integer division would give 6.
    return int(std::lround(twips / 15.0));
}

QRect rect(int left, int top, int width, int height)
{
    // Each value is rounded by itself, so an edge can lie a pixel off: left 20 and width 20 give 1
    // + 1 = 2, while px(40) is 3.
    return {px(left), px(top), px(width), px(height)};
}

QFont font(const Font& font)
{
    // The parameter hides the function of the same name, hence the qualified call.
    return design::font(font.family, font.points, font.bold, font.italic);
}

QFont font(const char* family, qreal pointSize, bool bold, bool italic)
{
    QFont result{QString::fromLatin1(family)};
    // The fractional setter keeps sizes such as 8.25, which setPointSize would cut to 8. The size
    // must be above zero.
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    result.setItalic(italic);
    return result;
}

// Qt turns to a substitute only where the named family is not installed.
void installFontSubstitutions()
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitution(QStringLiteral("MS Serif"), serif);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    setColours(widget, std::nullopt, colour);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    setColours(widget, colour, std::nullopt);
}

void setColours(QWidget* widget, std::optional<QColor> text, std::optional<QColor> background)
{
    // One palette change for both: each change is sent to the widget and resolved again.
    QPalette palette = widget->palette();
    // Labels, buttons and boxes take their text colour from different palette roles, so all three
    // are set.
    if (text) {
        palette.setColor(QPalette::WindowText, *text);
        palette.setColor(QPalette::ButtonText, *text);
        palette.setColor(QPalette::Text, *text);
    }
    if (background) {
        palette.setColor(QPalette::Window, *background);
        palette.setColor(QPalette::Button, *background);
        // Only a box's own background is its base; a window's colour must not reach the boxes
        // in it.
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget))
            palette.setColor(QPalette::Base, *background);
    }
    widget->setPalette(palette);
    // A plain child widget does not paint its own background unless this is on. A change of text
    // colour alone leaves the setting as it was.
    if (background)
        widget->setAutoFillBackground(true);
}

namespace {

// The flags are tested in order, so Centred together with RightAligned gives centred text.
Qt::Alignment alignment(unsigned look)
{
    if (look & Centred)
        return Qt::AlignCenter;
    if (look & RightAligned)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Creates the control with what is peculiar to its kind; build() adds the rest. The parent owns
// the result.
QWidget* make(QWidget* parent, const Row& row)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case Kind::Button: {
        auto* button = new QPushButton(caption, parent);
        // Enter presses the focused button, as on the desktop the designs come from.
        button->setAutoDefault(true);
        return button;
    }
    case Kind::Label:
    case Kind::Panel: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(row.kind == Kind::Panel ? Qt::AlignCenter : alignment(row.look));
        label->setWordWrap(row.look & Wraps);
        if (row.kind == Kind::Panel) {
            label->setFrameStyle(QFrame::Panel | QFrame::Raised);
            label->setLineWidth(2);
        } else if (row.look & Bordered) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        return label;
    }
    case Kind::AnswerBox:
    case Kind::TextBox: {
        TextBox* box = row.kind == Kind::AnswerBox ? new AnswerBox(parent) : new TextBox(parent);
        box->setText(caption);
        box->setAlignment(alignment(row.look));
        return box;
    }
    case Kind::History: {
        auto* history = new QPlainTextEdit(parent);
        history->setReadOnly(true);
        // setReadOnly resets these flags, so the order of the two calls matters.
        history->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        history->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        history->setTabChangesFocus(true);
        QTextOption lines = history->document()->defaultTextOption();
        lines.setAlignment(alignment(row.look) & Qt::AlignHorizontal_Mask);
        history->document()->setDefaultTextOption(lines);
        return history;
    }
    case Kind::List: {
        auto* list = new QComboBox(parent);
        list->setEditable(false);
        return list;
    }
    }
    throw std::logic_error("unknown kind of control");
}

} // namespace

QWidget* build(QWidget* parent, const Row& row)
{
    QWidget* control = make(parent, row);
    control->setObjectName(QString::fromLatin1(row.name));
    control->setGeometry(rect(row.left, row.top, row.width, row.height));
    control->setFont(font(row.font));
    // Translates the table's -1 into "no colour given", which setColours leaves unchanged. Without
    // the test, -1 would become white.
    const auto colour = [](int rgb) -> std::optional<QColor> {
        if (rgb == NoColour)
            return std::nullopt;
        return QColor::fromRgb(QRgb(rgb));
    };
    if (row.background != NoColour || row.foreground != NoColour)
        setColours(control, colour(row.foreground), colour(row.background));
    if (*row.spokenName)
        control->setAccessibleName(QString::fromUtf8(row.spokenName));
    if (row.look & Hidden)
        control->hide();
    return control;
}

QPushButton* button(QWidget* parent, const Row& row)
{
    // The kind is forced on a copy, so the cast holds for a row of any kind.
    Row buttonRow = row;
    buttonRow.kind = Kind::Button;
    return static_cast<QPushButton*>(build(parent, buttonRow));
}

QLabel* label(QWidget* parent, const Row& row)
{
    Q_ASSERT(row.kind == Kind::Label || row.kind == Kind::Panel);
    return static_cast<QLabel*>(build(parent, row));
}

// Call it before the window is shown, because setWindowFlags hides a visible window.
void setUpWindow(QWidget* window, const char* name, Qt::WindowFlags flags)
{
    window->setObjectName(QString::fromLatin1(name));
    deleteOnClose(window);
    window->setWindowFlags(flags);
    window->setWindowIcon(pictures::windowIcon());
}

QWidget* addClientArea(QMainWindow* window, const QColor& background)
{
    auto* client = new QWidget(window);
    // The main window owns its central widget, and setting another one deletes the first along
    // with its controls.
    window->setCentralWidget(client);
    setBackground(client, background);
    return client;
}

// Needs all controls and the menu bar in place, since it measures them once and fixes the size.
// Hidden controls count too, because only their geometry is read.
void fitClientArea(QWidget* window, QWidget* client)
{
    constexpr int margin = 8;
    QRect extent;
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent |= child->geometry();
    // QRect::right() is left + width - 1, hence the + 1: a control at 10, 100 wide, has right()
    // 109, and the client becomes 109 + 1 + 8 = 118 wide. With no controls the null rectangle
    // gives 8 by 8.
    client->setFixedSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin);
    int height = client->height();
    // The menu bar lies outside the client area, so its height is added. The size hint serves
    // because its actual height is settled only by the layout.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window); mainWindow && mainWindow->menuWidget())
        height += mainWindow->menuWidget()->sizeHint().height();
    window->setFixedSize(client->width(), height);
}

void setTabOrder(const QList<QWidget*>& controls)
{
    // Links neighbours in pairs: A, B, C gives A to B, then B to C. A list of none or one does
    // nothing.
    for (qsizetype each = 1; each < controls.size(); ++each)
        QWidget::setTabOrder(controls.at(each - 1), controls.at(each));
}

// Looks only at direct children of client. Each repeat is reported, so a name used three times
// gives two reports.
void reportRepeatedNames(QWidget* client)
{
    QSet<QString> names;
    for (const QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        // Controls without a name may be many and are no repeats.
        if (name.isEmpty())
            continue;
        if (names.contains(name)) {
            const QByteArray what = QStringLiteral("design of %1: two controls are named %2")
                                        .arg(client->window()->objectName(), name)
                                        .toUtf8();
            reportFault(what.constData());
        }
        names.insert(name);
    }
}

// Part and gap indexes must lie below partCount and gapCount, since the lists do not grow. rows_
// is only a view, so the table has to outlive this object.
BuiltTable::BuiltTable(QWidget* parent, std::span<const Row> rows, int gapCount, int partCount)
    : rows_(rows)
    , parts_(partCount)
    , gaps_(gapCount)
{
    for (const Row& row : rows) {
        QWidget* control = build(parent, row);
        controls_.append(control);
        // Should two rows name the same part, the later one takes the place; both stay in
        // controls_.
        if (row.part != NoPart)
            parts_[row.part] = control;
        if (row.gap != NoGap) {
            // The cast gives null for another class; the null stays in the list, so the other gaps
            // keep their indexes.
            gaps_[row.gap] = qobject_cast<AnswerBox*>(control);
            if (!gaps_[row.gap])
                reportFault("design: a gap that is no answer box");
        }
    }
}

void BuiltTable::reportWrongPart(int part, const char* className) const
{
    // Also serves a part that has no control, where no window can be asked for its name and "a
    // window" stands in.
    const QByteArray what = QStringLiteral("design of %1: part %2 is no %3")
                                .arg(parts_.value(part) ? parts_.value(part)->window()->objectName()
                                                        : QStringLiteral("a window"))
                                .arg(part)
                                .arg(QLatin1String(className))
                                .toUtf8();
    reportFault(what.constData());
}

} // namespace design
