#include "listingbox.h"

#include "common/ui/fonts.h"
#include "common/ui/picturebox.h"

namespace tellarin {

common::PictureBox *makeListingBox(QWidget *parent, const QString &name, const QColor &textColor)
{
    auto *box = new common::PictureBox(parent, name);
    box->setTextFont(common::sansFont(9));
    box->setLineHeight(210);
    box->setForeColor(textColor);
    return box;
}

} // namespace tellarin
