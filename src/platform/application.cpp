#include "platform/application.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "numbers/faults.h"
#include "platform/controls.h"

namespace korva::platform {

Application* application = nullptr;

Application::Application() {
  application = this;
  ReadDecimalSeparator();
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &Application::OnFocusChanged);
}

Application::~Application() {
  if (application == this) application = nullptr;
}

namespace {

// Runs `window` modally. The window that was active gets the activation
// back when it closes, with its focus where it was: no window manager is
// needed for the keyboard to reach it again.
int ExecHandingActivationBack(QDialog& window) {
  const QPointer<QWidget> active = QApplication::activeWindow();
  const int result = window.exec();
  if (active) active->activateWindow();
  return result;
}

}  // namespace

void Application::MessageBox(const std::string& text, const std::string& caption,
                             MessageIcon icon) {
  if (messageBoxHook_) {
    messageBoxHook_(text, caption, icon);
    return;
  }

  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(caption));
  box.setTextFormat(Qt::PlainText);  // the text may quote whatever was typed
  box.setText(QString::fromStdString(text));
  box.setIcon(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  ExecHandingActivationBack(box);
}

int Application::ShowModal(QDialog& window) {
  window.setWindowModality(Qt::ApplicationModal);
  if (modalHook_) return modalHook_(window);
  return ExecHandingActivationBack(window);
}

void Application::ShowException(const std::string& message) {
  if (exceptionHook_) {
    exceptionHook_(message);
    return;
  }
  MessageBox(ErrorReportText(message), title_, MessageIcon::Stop);
}

bool Application::Dispatch(const std::function<void()>& handler) noexcept {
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

bool Application::eventFilter(QObject* watched, QEvent* event) {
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
void Application::OnFocusChanged(QWidget* old, QWidget* now) {
  auto* edit = dynamic_cast<EntryBox*>(old);
  if (edit == nullptr || now == nullptr || !edit->OnExit) return;
  if (now->window() != edit->window()) return;
  const bool byMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
  if (Dispatch(edit->OnExit) || !byMouse) return;
  pressToDrop_ = now->window();
  // Only the press being delivered now: forgotten once the event is over.
  QTimer::singleShot(0, this, [this] { pressToDrop_ = nullptr; });
}

}  // namespace korva::platform
