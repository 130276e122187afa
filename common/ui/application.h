#pragma once

#include <QString>

class QApplication;

namespace common {

/// What both programs set on their application before the first window: the frame style,
/// the program's name beside window captions and the sans-serif font. The run ends when
/// the program ends it through its window registry, not when no window is visible: the
/// windows hide one another as the user goes from one to the next.
void setUpApplication(QApplication &app, const QString &programTitle);

} // namespace common
