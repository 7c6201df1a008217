#include "platform/controls.h"

#include <qdrawutil.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/application.h"

namespace korva::platform {

namespace {

// The exit event of an entry box: the focus has left it for another control
// of the same window. A window losing activation moves the focus to no
// widget at all, or to another window, and is no exit.
//
// When the exit handler faults, the focus stays where it went; nothing
// puts it back into the box, so no other exit runs. A mouse press gives
// the focus before it reaches the control pressed: once the report is
// closed that press is dropped, so a button or tab pressed that way is
// neither clicked nor left held down (its release went to the report).
//
// One watcher for the whole application, owned by it and created with the
// first entry box.
class ExitEvents : public QObject {
 public:
  static void WatchOnce() {
    if (qApp->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) == nullptr)
      new ExitEvents(qApp);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (pressToDrop_ != nullptr && event->type() == QEvent::MouseButtonPress) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->window() == pressToDrop_) {
        pressToDrop_ = nullptr;
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static constexpr const char* kName = "korvaExitEvents";

  explicit ExitEvents(QObject* owner) : QObject(owner) {
    setObjectName(kName);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &ExitEvents::OnFocusChanged);
  }

  void OnFocusChanged(QWidget* old, QWidget* now) {
    auto* edit = dynamic_cast<EntryBox*>(old);
    if (edit == nullptr || now == nullptr || !edit->OnExit) return;
    if (now->window() != edit->window()) return;
    const bool byMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (application->Dispatch(edit->OnExit) || !byMouse) return;
    pressToDrop_ = now->window();
    // Only the press being delivered now: forgotten once the event is over.
    QTimer::singleShot(0, this, [this] { pressToDrop_ = nullptr; });
  }

  // The window of a mouse press whose focus change ran an exit handler
  // that faulted: that press is dropped, as the fault ended its event.
  QWidget* pressToDrop_ = nullptr;
};

}  // namespace

void Place(QWidget* control, const char* name, DesignRect place, const char* hint) {
  control->setObjectName(QString::fromUtf8(name));
  control->setGeometry(place.left, place.top, place.width, place.height);
  if (hint != nullptr && *hint != '\0') SetHint(control, hint);
}

namespace {

// The title of the nearest group box around a control; empty when none.
QString GroupTitle(const QWidget* control) {
  for (const QWidget* w = control->parentWidget(); w != nullptr && !w->isWindow();
       w = w->parentWidget()) {
    if (auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
  }
  return {};
}

// What a screen reader says of a control. By default Qt calls an entry box
// by its group's caption, so every box of a group sounds the same; a box is
// named by its own hint instead, and described by the hint around it (the
// group's instruction). A button is described by its group, then its hint:
// a row of "Calculer" buttons says which formula each one computes. Any
// other control keeps its shown text as name (a result label announces the
// result) and is described by its hint.
void Describe(QWidget* control, const QString& hint) {
  const bool entry =
      qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QComboBox*>(control) != nullptr;
  if (entry) {
    if (!hint.isEmpty()) control->setAccessibleName(hint);
    const QWidget* around = control->parentWidget();
    control->setAccessibleDescription(around != nullptr ? ShownHint(around) : QString());
  } else if (qobject_cast<QPushButton*>(control) != nullptr) {
    const QString group = GroupTitle(control);
    control->setAccessibleDescription(
        group.isEmpty() || hint.isEmpty() ? group + hint : group + QStringLiteral(" : ") + hint);
  } else {
    control->setAccessibleDescription(hint);
  }
}

}  // namespace

void SetHint(QWidget* control, const char* hint) {
  const QString text = QString::fromUtf8(hint);
  control->setToolTip(text);
  Describe(control, text);
}

void SetAccessibleName(QWidget* control, const char* name) {
  control->setAccessibleName(QString::fromUtf8(name));
}

QString ShownHint(const QWidget* control) {
  for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
    if (!w->toolTip().isEmpty()) return w->toolTip();
    if (w->isWindow()) break;
  }
  return {};
}

Label::Label(QWidget* parent, const char* name, DesignRect place, const char* caption,
             const char* hint)
    : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  Place(this, name, place, hint);
  SetCaption(caption);
}

std::string Label::Caption() const { return text().toStdString(); }

void Label::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  adjustSize();
}

void Label::AllowSelection() {
  // Qt gives a keyboard-selectable label click focus only, never Tab focus.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt selects one word, and a decimal separator ends a word: "209,9"
  // would give "209". A result is one number, selected whole.
  if (event->button() == Qt::LeftButton &&
      textInteractionFlags().testFlag(Qt::TextSelectableByMouse)) {
    setSelection(0, int(text().size()));
    event->accept();
    return;
  }
  QLabel::mouseDoubleClickEvent(event);
}

void Label::contextMenuEvent(QContextMenuEvent* event) {
  // Qt gives a label a context menu only over a link; a selectable result
  // gets the menu of a read-only text, in Qt's words for the user's
  // language ("Copier", "Tout sélectionner" in French).
  if (!textInteractionFlags().testFlag(Qt::TextSelectableByMouse)) {
    QLabel::contextMenuEvent(event);
    return;
  }
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy =
      menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
                      [this] { QGuiApplication::clipboard()->setText(selectedText()); });
  copy->setEnabled(hasSelectedText());
  menu->addSeparator();
  menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                  [this] { setSelection(0, int(text().size())); });
  menu->popup(event->globalPos());
  event->accept();
}

EntryBox::EntryBox(QWidget* parent, const char* name, DesignRect place, const char* text,
                   const char* hint)
    : QLineEdit(parent) {
  ExitEvents::WatchOnce();
  Place(this, name, place, hint);
  if (hint == nullptr || *hint == '\0') Describe(this, {});
  SetText(text);
}

std::string EntryBox::Text() const { return text().toStdString(); }

void EntryBox::keyPressEvent(QKeyEvent* event) {
  // The keypad's decimal key gives "." (or "," on some layouts) whatever
  // the user's settings; it types the user's decimal separator instead.
  // The main keyboard's "." and "," keep typing themselves.
  const bool keypadDecimal = event->modifiers().testFlag(Qt::KeypadModifier) &&
                             (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
  const bool chord =
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
  if (keypadDecimal && !chord && !isReadOnly()) {
    insert(QString(QChar::fromLatin1(DecimalSeparator())));
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EntryBox::SetText(const std::string& text) {
  setText(QString::fromStdString(text));
  setCursorPosition(0);
}

Button::Button(QWidget* parent, const char* name, DesignRect place, const char* caption,
               const char* hint)
    : QPushButton(QString::fromUtf8(caption), parent) {
  Place(this, name, place, hint);
  if (hint == nullptr || *hint == '\0') Describe(this, {});
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) application->Dispatch(OnClick);
  });
}

GroupBox::GroupBox(QWidget* parent, const char* name, DesignRect place, const char* caption,
                   const char* hint)
    : QGroupBox(QString::fromUtf8(caption), parent) {
  Place(this, name, place, hint);
}

Panel::Panel(QWidget* parent, const char* name, DesignRect place, const char* hint)
    : QFrame(parent) {
  Place(this, name, place, hint);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
}

void Panel::SetBevels(Bevel outer, Bevel inner) {
  customBevels_ = true;
  bevelOuter_ = outer;
  bevelInner_ = inner;
  setFrameStyle(QFrame::NoFrame);
  update();
}

void Panel::paintEvent(QPaintEvent* event) {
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

RectangleShape::RectangleShape(QWidget* parent, const char* name, DesignRect place)
    : QWidget(parent) {
  Place(this, name, place);
}

void RectangleShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (width() > 2 && height() > 2) painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
}

RadioButton::RadioButton(QWidget* parent, const char* name, DesignRect place, const char* caption,
                         bool checked, const char* hint)
    : QRadioButton(QString::fromUtf8(caption), parent) {
  Place(this, name, place, hint);
  setChecked(checked);
}

namespace {

// What a screen reader is told of a drop-down list: its name is what it
// asks for (its hint) and its value, also offered as its text, is the
// picked item. Qt's own interface on this platform names a list by its
// picked item, so that once a kind is picked the question is lost.
class DropDownListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DropDownListAccessible(DropDownList* list)
      : QAccessibleWidget(list, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return list()->accessibleName();
    if (kind == QAccessible::Value) return list()->currentText();
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction())
      list()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }

  // The open list, as Qt's own interface offers it: the list view is the
  // only child, so that a screen reader finds the items of the pop-up.
  int childCount() const override { return list()->view() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && list()->view() != nullptr
               ? QAccessible::queryAccessibleInterface(list()->view())
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && list()->view() != nullptr && child->object() == list()->view() ? 0
                                                                                              : -1;
  }

  // The picked item as read-only text, without selection or caret.
  QString text(int start, int end) const override {
    const QString picked = list()->currentText();
    if (end < 0 || end > picked.size()) end = picked.size();
    return picked.mid(start, std::max(0, end - start));
  }
  int characterCount() const override { return int(list()->currentText().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  DropDownList* list() const { return static_cast<DropDownList*>(widget()); }
};

QAccessibleInterface* AccessibleForDropDownList(const QString&, QObject* object) {
  if (auto* list = dynamic_cast<DropDownList*>(object)) return new DropDownListAccessible(list);
  return nullptr;
}

}  // namespace

DropDownList::DropDownList(QWidget* parent, const char* name, DesignRect place,
                           const std::vector<const char*>& items, const char* hint)
    : QComboBox(parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(AccessibleForDropDownList);
    return true;
  }();
  (void)factoryInstalled;
  Place(this, name, place, hint);
  if (hint == nullptr || *hint == '\0') Describe(this, {});
  setEditable(false);
  for (const char* item : items) addItem(QString::fromUtf8(item));
  setCurrentIndex(-1);
}

std::string DropDownList::Text() const { return currentText().toStdString(); }

void SetTabOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace korva::platform
