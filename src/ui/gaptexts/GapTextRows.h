#pragma once

#include "ui/gaptexts/GapTextDesign.h"
#include "ui/design/WindowDesign.h"

class QString;

// The gap-text designs are plain data with UTF-16 texts; the windows build from design rows.
namespace gapdesign {

// The design row of an item, with what a screen reader calls it when it has no caption.
design::Row rowOf(const Item& item, const QString& spokenName = {});

} // namespace gapdesign
