#include "ui/design/WindowDesign.h"

#include "ui/program/HandlerGuard.h"
#include "ui/look/ClassicLook.h"
#include "ui/look/Pictures.h"
#include "ui/widgets/AnswerBox.h"
#include "ui/widgets/FittedText.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

#include <cmath>
#include <stdexcept>

namespace design {

int px(int twips)
{
    return int(std::lround(twips / 15.0));
}

QRect rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QFont font(const Font& font)
{
    return design::font(font.family, font.points, font.bold, font.italic);
}

QFont font(const char* family, qreal pointSize, bool bold, bool italic)
{
    QFont result{QString::fromLatin1(family)};
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    result.setItalic(italic);
    return result;
}

void installFontSubstitutions()
{
    // Faces of the same widths, in order: the Liberation fonts, then the other metric clones that
    // Debian packages. Where none is installed, the texts shrink to fit their controls.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("Nimbus Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                            QStringLiteral("Nimbus Roman")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
}

void useDesignColours(QWidget* area)
{
    area->setPalette(classicPalette());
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
    if (background)
        widget->setAutoFillBackground(true);
}

namespace {

Qt::Alignment alignment(unsigned look)
{
    if (look & Centred)
        return Qt::AlignCenter;
    if (look & RightAligned)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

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
    const auto colour = [](int rgb) -> std::optional<QColor> {
        if (rgb == NoColour)
            return std::nullopt;
        return QColor::fromRgb(QRgb(rgb));
    };
    if (row.background != NoColour || row.foreground != NoColour)
        setColours(control, colour(row.foreground), colour(row.background));
    if (*row.spokenName)
        control->setAccessibleName(QString::fromUtf8(row.spokenName));
    if (row.kind != Kind::History && row.kind != Kind::List)
        keepTextWhole(control);
    if (row.look & Hidden)
        control->hide();
    return control;
}

QPushButton* button(QWidget* parent, const Row& row)
{
    Row buttonRow = row;
    buttonRow.kind = Kind::Button;
    return static_cast<QPushButton*>(build(parent, buttonRow));
}

QLabel* label(QWidget* parent, const Row& row)
{
    Q_ASSERT(row.kind == Kind::Label || row.kind == Kind::Panel);
    return static_cast<QLabel*>(build(parent, row));
}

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
    window->setCentralWidget(client);
    // The client area only: the menu bar beside it is the desktop's.
    useDesignColours(client);
    setBackground(client, background);
    return client;
}

void fitClientArea(QWidget* window, QWidget* client)
{
    constexpr int margin = 8;
    QRect extent;
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent |= child->geometry();
    client->setFixedSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin);
    int height = client->height();
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window); mainWindow && mainWindow->menuWidget())
        height += mainWindow->menuWidget()->sizeHint().height();
    window->setFixedSize(client->width(), height);
}

void setTabOrder(const QList<QWidget*>& controls)
{
    for (qsizetype each = 1; each < controls.size(); ++each)
        QWidget::setTabOrder(controls.at(each - 1), controls.at(each));
}

BuiltTable::BuiltTable(QWidget* parent, std::span<const Row> rows, int gapCount, int partCount)
    : rows_(rows)
    , parts_(partCount)
    , gaps_(gapCount)
{
    for (const Row& row : rows) {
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
    const QByteArray what = QStringLiteral("design of %1: part %2 is no %3")
                                .arg(parts_.value(part) ? parts_.value(part)->window()->objectName()
                                                        : QStringLiteral("a window"))
                                .arg(part)
                                .arg(QLatin1String(className))
                                .toUtf8();
    reportFault(what.constData());
}

namespace {

// The frame a window manager drew around the last window of the program it framed; none until
// then, and none where no window manager runs.
QMargins knownFrame;

bool isFramed(const QWidget* window)
{
    return window->frameGeometry() != window->geometry();
}

QMargins frameOf(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

// Where the top left corner of the frame goes to centre the window with that frame.
QPoint centredFramePosition(const QWidget* window, const QMargins& frame)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize outer = window->size().grownBy(frame);
    return {area.left() + (area.width() - outer.width()) / 2,
            area.top() + (area.height() - outer.height()) / 2};
}

// Centres a window again once the window manager has framed it, if its frame differs from the
// one it was placed with.
class FrameWatcher : public QObject {
public:
    static constexpr const char* Name = "FrameWatcher";

    explicit FrameWatcher(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            && window_->isVisible() && isFramed(window_)) {
            knownFrame = frameOf(window_);
            const QPoint wanted = centredFramePosition(window_, knownFrame);
            window_->removeEventFilter(this);
            deleteLater();
            if (window_->pos() != wanted)
                window_->move(wanted);
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void CenterForm(QWidget* window)
{
    if (window->isVisible() && isFramed(window)) {
        window->move(centredFramePosition(window, frameOf(window)));
        return;
    }
    // Qt places a window that is not shown yet by the top left corner of its frame.
    window->move(centredFramePosition(window, knownFrame));
    if (!window->findChild<QObject*>(QLatin1String(FrameWatcher::Name), Qt::FindDirectChildrenOnly))
        new FrameWatcher(window);
}

void setStaysOnTop(QWidget* window, bool onTop)
{
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool wasVisible = window->isVisible();
    const QPoint position = window->pos();
    // Changing the flags of a shown window hides it; show it again where it was.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) {
        window->move(position);
        window->show();
    }
}

} // namespace design
