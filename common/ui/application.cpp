#include "application.h"

#include "fonts.h"
#include "framestyle.h"

#include <QApplication>

namespace common {

void setUpApplication(QApplication &app, const QString &programTitle)
{
    QApplication::setStyle(new FrameStyle);
    QApplication::setApplicationDisplayName(programTitle);
    QApplication::setFont(sansFont());
    app.setQuitOnLastWindowClosed(false);
}

} // namespace common
