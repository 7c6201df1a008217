#include "platform/controls.h"

#include <QPainter>
#include <qdrawutil.h>

#include "platform/application.h"

namespace korva::platform {

void Place(QWidget* control, const char* name, DesignRect place, const char* hint) {
  control->setObjectName(QString::fromUtf8(name));
  control->setGeometry(place.left, place.top, place.width, place.height);
  if (hint != nullptr && *hint != '\0') SetHint(control, hint);
}

void SetHint(QWidget* control, const char* hint) {
  const QString text = QString::fromUtf8(hint);
  control->setToolTip(text);
  control->setAccessibleDescription(text);
}

QString ShownHint(const QWidget* control) {
  for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
    if (!w->toolTip().isEmpty()) return w->toolTip();
    if (w->isWindow()) break;
  }
  return {};
}

TLabel::TLabel(QWidget* parent, const char* name, DesignRect place, const char* caption,
               const char* hint)
    : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  Place(this, name, place, hint);
  SetCaption(caption);
}

std::string TLabel::Caption() const { return text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  adjustSize();
}

TEdit::TEdit(QWidget* parent, const char* name, DesignRect place, const char* text,
             const char* hint)
    : QLineEdit(parent) {
  Place(this, name, place, hint);
  SetText(text);
}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(const std::string& text) {
  setText(QString::fromStdString(text));
  setCursorPosition(0);
}

TButton::TButton(QWidget* parent, const char* name, DesignRect place, const char* caption,
                 const char* hint)
    : QPushButton(QString::fromUtf8(caption), parent) {
  Place(this, name, place, hint);
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) Application->Dispatch(OnClick);
  });
}

TGroupBox::TGroupBox(QWidget* parent, const char* name, DesignRect place, const char* caption,
                     const char* hint)
    : QGroupBox(QString::fromUtf8(caption), parent) {
  Place(this, name, place, hint);
}

TPanel::TPanel(QWidget* parent, const char* name, DesignRect place, const char* hint)
    : QFrame(parent) {
  Place(this, name, place, hint);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
}

void TPanel::SetBevels(Bevel outer, Bevel inner) {
  customBevels_ = true;
  bevelOuter_ = outer;
  bevelInner_ = inner;
  setFrameStyle(QFrame::NoFrame);
  update();
}

void TPanel::paintEvent(QPaintEvent* event) {
  if (!customBevels_) {
    QFrame::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QRect ring = rect();
  for (Bevel bevel : {bevelOuter_, bevelInner_}) {
    if (bevel == Bevel::None) continue;
    qDrawShadePanel(&painter, ring, palette(), bevel == Bevel::Lowered, 1);
    ring.adjust(1, 1, -1, -1);
  }
}

TShape::TShape(QWidget* parent, const char* name, DesignRect place) : QWidget(parent) {
  Place(this, name, place);
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (width() > 2 && height() > 2) painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
}

TRadioButton::TRadioButton(QWidget* parent, const char* name, DesignRect place,
                           const char* caption, bool checked, const char* hint)
    : QRadioButton(QString::fromUtf8(caption), parent) {
  Place(this, name, place, hint);
  setChecked(checked);
}

TComboBox::TComboBox(QWidget* parent, const char* name, DesignRect place,
                     std::initializer_list<const char*> items, const char* hint)
    : QComboBox(parent) {
  Place(this, name, place, hint);
  setEditable(false);
  for (const char* item : items) addItem(QString::fromUtf8(item));
  setCurrentIndex(-1);
}

std::string TComboBox::Text() const { return currentText().toStdString(); }

void SetTabOrder(std::initializer_list<QWidget*> controls) {
  const QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous != nullptr) QWidget::setTabOrder(const_cast<QWidget*>(previous), control);
    previous = control;
  }
}

}  // namespace korva::platform
