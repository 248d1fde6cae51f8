/*
 * Gives no answer to either question, so callers fall back on Qt.
 */
#include "ui/desktop/X11.h"

namespace x11 {

std::optional<bool> displayAnswers(const QByteArray&)
{
    return std::nullopt;
}

std::optional<WId> learnerEventWindow(const QByteArray&, void*)
{
    return std::nullopt;
}

} // namespace x11
