#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>

class QWidget;

// While a modal message is up, every other window of the program ignores the learner. A message
// the learner minimised (with the window it belongs to, as window managers do) would leave them a
// window that takes no click and no key. So while it lives, a click, a key or the focus that
// reaches any other window of the program brings the message back: restored, raised and focused.
// The window system reports these to a blocked window only at its own level: on X11 they are read
// there (where the program is built with X11); other platforms keep a modal window in front
// themselves.
class MessageRecall : public QAbstractNativeEventFilter {
public:
    explicit MessageRecall(QWidget* message);
    ~MessageRecall() override;
    MessageRecall(const MessageRecall&) = delete;
    MessageRecall& operator=(const MessageRecall&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void bringBack();

    QPointer<QWidget> message_;
};
