#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace korva::platform {
namespace {

// The first of `candidates` that is installed; the last one otherwise, for
// fontconfig to substitute.
QString InstalledFamily(const QStringList& candidates) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : candidates)
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  return candidates.back();
}

QFont FontOf(const QStringList& candidates, int pixelHeight) {
  QFont font(InstalledFamily(candidates));
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace

QFont WindowFont(int pixelHeight) {
  static const QStringList families{"MS Sans Serif", "Liberation Sans", "Arimo",
                                    "DejaVu Sans", "Sans Serif"};
  return FontOf(families, pixelHeight);
}

QFont SerifFont(int pixelHeight) {
  static const QStringList families{"Times New Roman", "Liberation Serif", "Tinos",
                                    "DejaVu Serif", "Serif"};
  return FontOf(families, pixelHeight);
}

QFont RadicalFont(int pixelHeight) {
  static const QStringList families{"DejaVu Sans", "Liberation Sans", "Sans Serif"};
  return FontOf(families, pixelHeight);
}

}  // namespace korva::platform
