/*
 * Puts together the main window: the menu, the tab control with its seven pages, and the links
 * from control events to TForm1's handlers. The constructor makes the menu before the pages and
 * sizes the window last, once the menu bar's height can be known. BuildPage fills a page at most
 * once, either during construction or when its tab first becomes current. Menu commands run
 * through the application's dispatch point; those of Feuillet only change the current tab, which
 * sets off any building still due.
 */
#include "app/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>

#include "app/images.h"

namespace korva {
namespace {

// The designed client area of the main window, below the menu bar: the page
// control fills it exactly.
constexpr int kClientWidth = 536;
// Leaves out the menu bar, whose height the constructor adds: a bar 22 pixels high gives a window
// 351 high.
constexpr int kClientHeight = 329;

// The page starts without a parent; addTab hands it to the tab control, which then owns it. Pages
// are appended, so the order of the calls sets each page's index.
QWidget* AddPage(QTabWidget* pages, const char* name, const char* caption) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromUtf8(name));
  pages->addTab(page, QString::fromUtf8(caption));
  return page;
}

}  // namespace

TForm1::TForm1(QWidget* parent, PageBuilding building) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Calculs KORVA Rapides"));
  setWindowIcon(ApplicationIcon());

  CreateMenu();
  CreatePages(building);

  // The window's size includes the menu bar, so the menu entries must exist by now for the height
  // to be right.
  resize(kClientWidth, kClientHeight + menuBar()->heightForWidth(kClientWidth));
  // With no primary screen the position is left to the window system. On an available area 1920
  // wide starting at 0, the left edge lands at 959 - 267 = 692.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

void TForm1::CreateMenu() {
  auto action = [this](QMenu* menu, const char* name, const char* caption,
                       QKeySequence shortcut, void (TForm1::*handler)(TObject*)) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    item->setShortcut(shortcut);
    // The item and handler are captured by value, since the enclosing lambda's locals are gone by
    // the time the menu is used. The item is passed on as Sender.
    connect(item, &QAction::triggered, this,
            [this, item, handler] { platform::Application->Dispatch([=, this] { (this->*handler)(item); }); });
    return item;
  };

  Fichier1 = menuBar()->addMenu(QStringLiteral("&Fichier"));
  Fichier1->setObjectName("Fichier1");
  Quitter1 = action(Fichier1, "Quitter1", "&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q),
                    &TForm1::Quitter1Click);

  // The mnemonic is E because Fichier already takes F.
  Feuillet1 = menuBar()->addMenu(QStringLiteral("F&euillet"));
  Feuillet1->setObjectName("Feuillet1");
  Gaz1 = action(Feuillet1, "Gaz1", "&Gaz", QKeySequence(Qt::ALT | Qt::Key_1), &TForm1::Gaz1Click);
  ConcentrationLIE1 = action(Feuillet1, "ConcentrationLIE1", "&Concentration / LIE",
                             QKeySequence(Qt::ALT | Qt::Key_2), &TForm1::ConcentrationLIE1Click);
  EquivalenceTNT1 = action(Feuillet1, "EquivalenceTNT1", "&Equivalence TNT",
                           QKeySequence(Qt::ALT | Qt::Key_3), &TForm1::EquivalenceTNT1Click);
  Bleve1 = action(Feuillet1, "Bleve1", "&Bleve", QKeySequence(Qt::ALT | Qt::Key_4),
                  &TForm1::Bleve1Click);
  pH1 = action(Feuillet1, "pH1", "&pH", QKeySequence(Qt::ALT | Qt::Key_5), &TForm1::pH1Click);
  Dbitdefuite1 = action(Feuillet1, "Dbitdefuite1", "&Débit de fuite",
                        QKeySequence(Qt::ALT | Qt::Key_6), &TForm1::Dbitdefuite1Click);
  Conversions1 = action(Feuillet1, "Conversions1", "C&onversions",
                        QKeySequence(Qt::ALT | Qt::Key_7), &TForm1::Conversions1Click);

  Apropos1 = menuBar()->addMenu(QStringLiteral("&A propos"));
  Apropos1->setObjectName("Apropos1");
  Aide1 = action(Apropos1, "Aide1", "Aide", QKeySequence(Qt::Key_F1), &TForm1::Aide1Click);
  Aproposdulogiciel1 = action(Apropos1, "Aproposdulogiciel1", "A propos du logiciel",
                              QKeySequence(), &TForm1::Aproposdulogiciel1Click);
}

void TForm1::CreatePages(PageBuilding building) {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setTabPosition(QTabWidget::South);
  PageControl1->setUsesScrollButtons(false);
  PageControl1->setElideMode(Qt::ElideNone);
  PageControl1->tabBar()->setExpanding(false);
  // Clicking a tab takes the focus, as it did on the designed page control:
  // an entry box left that way gets its exit event.
  PageControl1->tabBar()->setFocusPolicy(Qt::StrongFocus);
  setCentralWidget(PageControl1);

  TabSheet1 = AddPage(PageControl1, "TabSheet1", "Gaz");
  TabSheet2 = AddPage(PageControl1, "TabSheet2", "Concentration / LIE");
  TabSheet3 = AddPage(PageControl1, "TabSheet3", "Equivalence TNT");
  TabSheet4 = AddPage(PageControl1, "TabSheet4", "BLEVE");
  TabSheet5 = AddPage(PageControl1, "TabSheet5", "pH");
  TabSheet6 = AddPage(PageControl1, "TabSheet6", "Débit de fuites");
  TabSheet7 = AddPage(PageControl1, "TabSheet7", "Conversions");

  PageControl1->setCurrentIndex(0);
  // The first page became current when it was added, before any signal was connected, so it is
  // built here directly.
  BuildPage(0);
  if (building == PageBuilding::AllAtOnce) {
    for (int index = 1; index < PageControl1->count(); ++index) BuildPage(index);
  } else {
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::BuildPage);
  }
}

// currentChanged gives -1 when no tab is current, which the range test drops. A page already built
// returns at once, so coming back to a tab does not create its controls twice.
void TForm1::BuildPage(int index) {
  if (index < 0 || index >= int(pageBuilt_.size()) || pageBuilt_[index]) return;
  // The cases follow the order of the AddPage calls in CreatePages; moving a tab means moving its
  // case as well.
  switch (index) {
    case 0: CreateGasPage(); break;
    case 1: CreateConcentrationPage(); break;
    case 2: CreateTntPage(); break;
    case 3: CreateBlevePage(); break;
    case 4: CreatePhPage(); break;
    case 5: CreateLeakPage(); break;
    case 6: CreateConversionsPage(); break;
  }
  pageBuilt_[index] = true;
  // Controls added to a page already on screen must be shown explicitly;
  // those inside its groups show with their group.
  QWidget* page = PageControl1->widget(index);
  // False during construction, when the window is not shown yet; Qt then shows the controls
  // together with their page.
  if (page->isVisible())
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      control->show();
}

// The button is captured so that the handler receives it as Sender.
void TForm1::Bind(TButton* button, void (TForm1::*handler)(TObject*)) {
  button->OnClick = [this, button, handler] { (this->*handler)(button); };
}

void TForm1::BindExit(TEdit* edit, void (TForm1::*handler)(TObject*)) {
  edit->OnExit = [this, edit, handler] { (this->*handler)(edit); };
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program, whatever other window is open.
  event->accept();
  QApplication::quit();
}

// The show event: the window has just been made visible. Being restored
// from minimised or re-exposed is a spontaneous show event and does not
// count. The about box is opened once this show has completed, so that it
// comes up over the window already on screen.
void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;
  // Queued, so the modal box starts from the event loop and not inside this event. The call is
  // dropped if the window is destroyed first.
  QMetaObject::invokeMethod(
      this,
      [this] { platform::Application->Dispatch([this] { Aproposdulogiciel1Click(this); }); },
      Qt::QueuedConnection);
}

void TForm1::Quitter1Click(TObject*) { QApplication::quit(); }

// Selecting another tab emits currentChanged, which builds the page if that was put off; selecting
// the current one emits nothing.
void TForm1::Gaz1Click(TObject*) { PageControl1->setCurrentWidget(TabSheet1); }
void TForm1::ConcentrationLIE1Click(TObject*) { PageControl1->setCurrentWidget(TabSheet2); }
void TForm1::EquivalenceTNT1Click(TObject*) { PageControl1->setCurrentWidget(TabSheet3); }
void TForm1::Bleve1Click(TObject*) { PageControl1->setCurrentWidget(TabSheet4); }
void TForm1::pH1Click(TObject*) { PageControl1->setCurrentWidget(TabSheet5); }
void TForm1::Dbitdefuite1Click(TObject*) { PageControl1->setCurrentWidget(TabSheet6); }
void TForm1::Conversions1Click(TObject*) { PageControl1->setCurrentWidget(TabSheet7); }

}  // namespace korva
