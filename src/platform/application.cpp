#include "platform/application.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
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

  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(caption));
  box.setTextFormat(Qt::PlainText);  // the text may quote whatever was typed
  box.setText(QString::fromStdString(text));
  box.setIcon((flags & MB_ICONSTOP) ? QMessageBox::Critical : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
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

void TApplication::Dispatch(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const Fault& fault) {
    ShowException(fault.message());
  } catch (const std::exception& error) {
    ShowException(error.what());
  } catch (...) {
    ShowException("Erreur de l'application");
  }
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
  return QObject::eventFilter(watched, event);
}

// The exit event of an entry box: the focus has left it for another control
// of the same window. A window losing activation moves the focus to no
// widget at all, or to another window, and is no exit.
void TApplication::OnFocusChanged(QWidget* old, QWidget* now) {
  auto* edit = dynamic_cast<TEdit*>(old);
  if (edit == nullptr || now == nullptr || !edit->OnExit) return;
  if (now->window() != edit->window()) return;
  Dispatch(edit->OnExit);
}

}  // namespace korva::platform
