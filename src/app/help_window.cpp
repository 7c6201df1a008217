#include "app/help_window.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

#include "app/images.h"
#include "platform/fonts.h"

namespace korva {

// The help text as designed, line by line. A line ending in a space goes on
// in the next one; any other line ends its paragraph. The spaces before ":"
// and "!" and inside the quotation marks are no-break spaces.
const char* const kHelpLines[24] = {
    "Bienvenue dans le logiciel de calculs KORVA Pratique.",
    "",
    "Les formules appliquées ici viennent de la formation ",
    "RCH3 que j'ai reçue au printemps 1999 à Brest. Rien ",
    "n'est donc inventé, par contre il est possible que ",
    "certaines soient donnent des résultats erronés, dû à ",
    "une erreur de programmation.",
    "La mise en forme des formules dans le logiciel n'est ",
    "pas toujours correcte par rapport à la réalité, j'ai donc ",
    "été amené à simplifier l'écriture. Seul le résultat ",
    "compte, mais encore faut-il pour l'interpréter avoir reçu ",
    "la formation adaptée (Rch2 ou Rch3).",
    "",
    "L'utilisation des formules est de deux types\u00A0:",
    "Soit il y a un bouton \"\u00A0Calculer\u00A0\", et dans ce cas, il ",
    "suffit de mettre un 0 dans la case du résultat voulu.",
    "Soit il n'y a pas de bouton, et le fait de sortir de la ",
    "case (Tabulation ou clic) donne le résultat.",
    "",
    "Ainsi, la plupart des formules sont réversibles.",
    "",
    "Enfin, les résultats sont souvent arrondis, par ",
    "commodité, mais aussi parce que ce logiciel doit ",
    "rester un outil pratique\u00A0!",
};

QStringList HelpParagraphs() {
  QStringList paragraphs;
  QString paragraph;
  for (const char* line : kHelpLines) {
    paragraph += QString::fromUtf8(line);
    if (paragraph.endsWith(QChar(' '))) continue;
    paragraphs << paragraph;
    paragraph.clear();
  }
  if (!paragraph.isEmpty()) paragraphs << paragraph;
  return paragraphs;
}

namespace {
// The designed outer size, 269 x 351, less the frame it was designed with:
// 4-pixel borders and a 19-pixel caption.
constexpr int kClientWidth = 269 - 2 * 4;
constexpr int kClientHeight = 351 - 2 * 4 - 19;

// A text that can be read to its end but never changed or selected: no
// caret, no selection, an arrow pointer. The wheel and the scroll bar
// scroll it as in any text box; so do the arrow keys, Page Up and Down,
// Space and Home and End. Any other key goes on to the window (Escape
// closes it).
class ScrollOnlyText : public QTextEdit {
 public:
  explicit ScrollOnlyText(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::ArrowCursor);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QAbstractSlider::SliderAction action = ScrollFor(*event);
    if (action == QAbstractSlider::SliderNoAction) {
      event->ignore();
      return;
    }
    verticalScrollBar()->triggerAction(action);
    event->accept();
  }

 private:
  static QAbstractSlider::SliderAction ScrollFor(const QKeyEvent& event) {
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    switch (event.key()) {
      case Qt::Key_Up:
        return QAbstractSlider::SliderSingleStepSub;
      case Qt::Key_Down:
        return QAbstractSlider::SliderSingleStepAdd;
      case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepSub;
      case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepAdd;
      case Qt::Key_Space:
        return shift ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd;
      case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
      case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
      default:
        return QAbstractSlider::SliderNoAction;
    }
  }
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form3");
  setWindowTitle(QStringLiteral("Aide"));
  setWindowIcon(HelpIcon());
  setFont(platform::WindowFont());

  helpText = new ScrollOnlyText(this);
  helpText->setObjectName("RichEdit1");
  helpText->setAcceptRichText(false);
  helpText->setLineWrapMode(QTextEdit::WidgetWidth);
  helpText->setWordWrapMode(QTextOption::WordWrap);
  helpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One block per paragraph, wrapped at word boundaries to the window's
  // width.
  helpText->setPlainText(HelpParagraphs().join(QChar('\n')));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(helpText);

  resize(kClientWidth, kClientHeight);
  move(522, 113);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpWindow::Show() {
  show();
  raise();
  activateWindow();
}

}  // namespace korva
