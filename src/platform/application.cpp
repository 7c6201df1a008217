#include "platform/application.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "numbers/decimal_separator.h"
#include "numbers/faults.h"
#include "platform/controls.h"

namespace korva::platform {

TApplication* Application = nullptr;

TApplication::TApplication() {
  Application = this;
  ReadDecimalSeparator();
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &TApplication::OnFocusChanged);
}

TApplication::~TApplication() {
  if (Application == this) Application = nullptr;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption,
                             unsigned flags) {
  if (messageBoxHook_) return messageBoxHook_(text, caption, flags);

  // The window that was active gets the activation back when the box
  // closes, with its focus where it was: no window manager is needed for
  // the keyboard to reach it again.
  const QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(active);
  box.setWindowTitle(QString::fromStdString(caption));
  box.setTextFormat(Qt::PlainText);  // the text may quote whatever was typed
  box.setText(QString::fromStdString(text));
  box.setIcon((flags & MB_ICONSTOP) ? QMessageBox::Critical : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) active->activateWindow();
  return IDOK;
}

int TApplication::ShowModal(QDialog& window) {
  window.setWindowModality(Qt::ApplicationModal);
  if (modalHook_) return modalHook_(window);
  return window.exec();
}

void TApplication::ShowException(const std::string& message) {
  if (exceptionHook_) {
    exceptionHook_(message);
    return;
  }
  MessageBox(ErrorReportText(message), title_, MB_OK | MB_ICONSTOP);
}

bool TApplication::Dispatch(const std::function<void()>& handler) noexcept {
  try {
    handler();
    return true;
  } catch (const Fault& fault) {
    ShowException(fault.message());
  } catch (const std::exception& error) {
    ShowException(error.what());
  } catch (...) {
    ShowException("Erreur de l'application");
  }
  return false;
}

void TApplication::ReadDecimalSeparator() {
  const std::string name = LocaleNameFromEnvironment();
  const QLocale locale = (name.empty() || name == "C" || name == "POSIX")
                             ? QLocale::c()
                             : QLocale(QString::fromStdString(name));
  SetDecimalSeparator(DecimalSeparatorFromLocaleText(locale.decimalPoint().toStdString()));
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
  if (pressToDrop_ != nullptr && event->type() == QEvent::MouseButtonPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->window() == pressToDrop_) {
      pressToDrop_ = nullptr;
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// The exit event of an entry box: the focus has left it for another control
// of the same window. A window losing activation moves the focus to no
// widget at all, or to another window, and is no exit.
//
// When the exit handler faults, the focus stays where it went; nothing
// puts it back into the box, so no other exit runs. A mouse press gives
// the focus before it reaches the control pressed: once the report is
// closed that press is dropped, so a button or tab pressed that way is
// neither clicked nor left held down (its release went to the report).
void TApplication::OnFocusChanged(QWidget* old, QWidget* now) {
  auto* edit = dynamic_cast<TEdit*>(old);
  if (edit == nullptr || now == nullptr || !edit->OnExit) return;
  if (now->window() != edit->window()) return;
  const bool byMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
  if (Dispatch(edit->OnExit) || !byMouse) return;
  pressToDrop_ = now->window();
  // Only the press being delivered now: forgotten once the event is over.
  QTimer::singleShot(0, this, [this] { pressToDrop_ = nullptr; });
}

}  // namespace korva::platform
