#include "platform/style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

#include "platform/fonts.h"

namespace korva::platform {
namespace {

class WindowStyle : public QProxyStyle {
 public:
  WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // The designed tabs hug their captions: 536 pixels hold all seven.
    if (metric == PM_TabBarTabHSpace) return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

void InstallWindowStyle(QApplication& app) {
  QApplication::setStyle(new WindowStyle);  // the application owns it
  app.setFont(WindowFont());
}

}  // namespace korva::platform
