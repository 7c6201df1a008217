#include "app/images.h"

namespace korva {

QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : {KORVA_ICON_SIZES})  // the rendered sizes, from the build
    icon.addFile(QStringLiteral(":/korva/korva-%1.png").arg(size), QSize(size, size));
  return icon;
}

QPixmap AboutPicture() { return QPixmap(QStringLiteral(":/korva/about.png")); }

QIcon HelpIcon() { return QIcon(QStringLiteral(":/korva/help.png")); }

}  // namespace korva
