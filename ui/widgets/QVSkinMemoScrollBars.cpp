/*
 * Wraps a plain text editor in a rounded panel with its own two scroll bars, and limits the number
 * of lines and of characters per line. Typing is checked before the editor handles the key, a
 * paste before it is inserted, and surplus lines are removed once the text has changed. Those
 * paths, like scrolling and resizing, end in MAJScrollBars, which sets the bars from the editor's
 * state and then places the three widgets. A flag keeps that update from re-entering itself.
 */
#include "ui/widgets/QVSkinMemoScrollBars.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVSkinMemo.h"

namespace qv {

QV_RESOURCESTRING(SLignesMaximum, u"lignes maximum.")
QV_RESOURCESTRING(SCaracteresMaximumParLigne, u"caractères maximum par ligne.")
QV_RESOURCESTRING(SCollageImpossible,
                  u"Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.")

namespace {
void MessageLimite(const String& ATexte) { AfficherMessageTexte({}, ATexte, TypeGenreMessage::Information); }
// Qt counts the block separator in a block's length, so an empty line has length 1 there and 0
// here.
int LongueurLigne(const QTextBlock& ABloc) { return ABloc.isValid() ? ABloc.length() - 1 : 0; }
}  // namespace

TMemoArrondi::TMemoArrondi(TQVSkinMemoScrollBars* APanel) : QPlainTextEdit(APanel), FPanel(APanel) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { SurChangement(); });
  QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { FPanel->MAJScrollBars(); });
  QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { FPanel->MAJScrollBars(); });
}

// A limit of 0 or less means no limit. A refused key is dropped by returning before the base class
// sees it.
void TMemoArrondi::keyPressEvent(QKeyEvent* AEvent) {
  const Integer N = NombreMaxLignes, M = NombreMaxCaracteresParLigne;
  if (N <= 0 && M <= 0) {
    QPlainTextEdit::keyPressEvent(AEvent);
    FPanel->MAJScrollBars();
    return;
  }
  QTextCursor C = textCursor();
  const QTextBlock Bloc = C.block();
  const int Ligne = Bloc.blockNumber(), Longueur = LongueurLigne(Bloc);
  switch (AEvent->key()) {
    case Qt::Key_Backspace:
      // At the start of a line this key joins it to the previous one; the join is refused if the
      // result is too long. With a limit of 80, lines of 50 and 40 stay apart.
      if (M > 0 && !C.hasSelection() && C.positionInBlock() == 0 && Ligne > 0 &&
          Longueur + LongueurLigne(Bloc.previous()) > M)
        return;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // When the lines are used up, the key moves the caret instead of splitting the line: to the
      // next line, or on the last one to its end, with a message.
      if (N > 0 && document()->blockCount() >= N) {
        if (Ligne + 1 == N) {
          MessageLimite(IntToStr(N) + u" " + Texte(SLignesMaximum));
          C.movePosition(QTextCursor::EndOfBlock);
        } else {
          C.movePosition(QTextCursor::NextBlock);
        }
        setTextCursor(C);
        return;
      }
      break;
    case Qt::Key_Delete:
      // The mirror case of the backspace: at the end of a line, this key would bring up the next
      // one.
      if (M > 0 && !C.hasSelection() && C.atBlockEnd() && (N <= 0 || Ligne + 1 < N) && Bloc.next().isValid() &&
          Longueur + LongueurLigne(Bloc.next()) > M) {
        MessageLimite(IntToStr(M) + u" " + Texte(SCaracteresMaximumParLigne));
        return;
      }
      break;
    default:
      // Characters below 32 are let through, so control keys still work on a full line.
      if (M > 0 && !AEvent->text().isEmpty() && AEvent->text()[0].unicode() >= 32 && Longueur >= M) return;
      break;
  }
  QPlainTextEdit::keyPressEvent(AEvent);
  FPanel->MAJScrollBars();
}

bool TMemoArrondi::canInsertFromMimeData(const QMimeData* ASource) const { return ASource && ASource->hasText(); }

void TMemoArrondi::insertFromMimeData(const QMimeData* ASource) {
  if (InterdireEvenementColler || !ASource || !ASource->hasText()) return;
  QString T = ASource->text();
  QTextCursor C = textCursor();
  // The room left is measured on the line where the selection starts, against the whole pasted
  // text. With a limit of 80 and 70 characters present, a paste of 12 is refused.
  const int W = LongueurLigne(document()->findBlock(C.selectionStart()));
  if (NombreMaxCaracteresParLigne > 0 && NombreMaxCaracteresParLigne - W < T.size()) {
    MessageLimite(Texte(SCollageImpossible));
    T.clear();
  }
  // What was selected goes, refused paste or not; the caret follows the pasted text.
  C.insertText(T);
  setTextCursor(C);
}

void TMemoArrondi::SurChangement() {
  // The removals below raise textChanged again; the flag turns those nested calls away.
  if (FEnChangement) return;
  FEnChangement = true;
  // Past the line limit (a paste of several lines), the lines after the last allowed one go.
  while (NombreMaxLignes > 0 && document()->blockCount() > NombreMaxLignes) {
    // Selects from the end of the last allowed line to the end of the following one, so the
    // separator goes too and the count falls by one per pass. With a limit of 3, five lines take
    // two passes.
    QTextCursor C(document()->findBlockByNumber(int(NombreMaxLignes) - 1));
    C.movePosition(QTextCursor::EndOfBlock);
    C.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    C.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    C.removeSelectedText();
  }
  FEnChangement = false;
  FPanel->MAJScrollBars();
  viewport()->update();
}

void TMemoArrondi::contextMenuEvent(QContextMenuEvent* AEvent) {
  FMenu = ConstruireMenuMemo(this);
  // The handler gets the menu before it is shown and can still change it. FMenu keeps ownership,
  // so the pointer is good until the next menu replaces it.
  if (FPanel->OnPopup) FPanel->OnPopup(FMenu.get());
  const QPoint Point = AEvent->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : AEvent->globalPos();
  FMenu->Popup(Point.x(), Point.y());
}

void TMemoArrondi::resizeEvent(QResizeEvent* AEvent) {
  QPlainTextEdit::resizeEvent(AEvent);
  FPanel->MAJScrollBars();
}

TQVSkinMemoScrollBars::TQVSkinMemoScrollBars(QWidget* AParent) : TQVPanelArrondi(AParent) {
  const TColor Moyen = JeuCouleursSouris().CouleurMoyen1;
  FArrondi.SetCoinsArrondis(CoinsArrondisTous);
  FArrondi.SetRayonCourbure(2);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.GetCouleurBordure().SetCouleurActive(Moyen);
  FArrondi.GetCouleurBordure().SetCouleurInactive(Moyen);
  FHScroll = new TQVbsSkinScrollBar(this);
  FHScroll->setObjectName(QStringLiteral("FHScroll"));
  FHScroll->setOrientation(Qt::Horizontal);
  FMemo = new TMemoArrondi(this);
  FVScroll = new TQVbsSkinScrollBar(this);
  FVScroll->setObjectName(QStringLiteral("FVScroll"));
  FVScroll->setOrientation(Qt::Vertical);
  FVScroll->resize(17, FVScroll->height());
  for (TQVbsSkinScrollBar* B : {FHScroll, FVScroll}) {
    B->setFocusPolicy(Qt::NoFocus);
    B->setRange(0, 0);
    B->setValue(0);
    B->hide();
  }
  QObject::connect(FVScroll, &QScrollBar::valueChanged, FMemo, [this](int V) {
    // Setting the value only when it differs stops the exchange between this bar and the memo's
    // native one.
    if (FMemo->verticalScrollBar()->value() != V) FMemo->verticalScrollBar()->setValue(V);
    FMemo->viewport()->update();
  });
  QObject::connect(FHScroll, &QScrollBar::valueChanged, FMemo, [this](int V) {
    if (FMemo->horizontalScrollBar()->value() != V) FMemo->horizontalScrollBar()->setValue(V);
    FMemo->viewport()->update();
  });
  resize(185, 89);
}

void TQVSkinMemoScrollBars::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  // The base class goes first, so that the colour set here is the one that remains.
  TQVPanelArrondi::SurInitialiseSkinData(ASkinData);
  SetColor(ASkinData->GetSkinJeuxCouleurs().CouleurMoyen1);
}

String TQVSkinMemoScrollBars::Texte() const { return DepuisQString(FMemo->toPlainText()); }

// Of the two limits, the one on lines applies here, through textChanged; the length of a line is
// checked only for keys and pastes.
void TQVSkinMemoScrollBars::SetTexte(const String& ATexte) {
  FMemo->setPlainText(VersQString(ATexte));
  MAJScrollBars();
}

void TQVSkinMemoScrollBars::SetScrollBars(TScrollStyle AValeur) {
  FScrollBars = AValeur;
  AppliquerTjsVisible();
  MAJScrollBars();
  update();
}

void TQVSkinMemoScrollBars::SetScrollBarsTjsVisible(bool AValeur) {
  FTjsVisible = AValeur;
  AppliquerTjsVisible();
  MAJScrollBars();
  update();
}

// Sets the starting state for a new mode: bars shown permanently begin disabled, the others begin
// hidden. MAJScrollBars has to follow, as it does in both setters, to enable or show those that
// are useful.
void TQVSkinMemoScrollBars::AppliquerTjsVisible() {
  if (FTjsVisible) {
    FVScroll->setVisible(FScrollBars == ssVertical || FScrollBars == ssBoth);
    FHScroll->setVisible(FScrollBars == ssHorizontal || FScrollBars == ssBoth);
    FVScroll->setEnabled(false);
    FHScroll->setEnabled(false);
  } else {
    FVScroll->hide();
    FHScroll->hide();
    FVScroll->setEnabled(true);
    FHScroll->setEnabled(true);
  }
}

void TQVSkinMemoScrollBars::MAJScrollBars() {
  // Setting a bar's value scrolls the memo, and Disposer resizes it; both call this method again,
  // and the flag cuts that short.
  if (FEnMAJ) return;
  FEnMAJ = true;
  // A useless bar stays visible but disabled in permanent mode, and is hidden otherwise.
  auto Montrer = [this](TQVbsSkinScrollBar* B, bool AUtile) {
    if (FTjsVisible) {
      B->show();
      B->setEnabled(AUtile);
    } else {
      B->setVisible(AUtile);
    }
  };
  if (FMemo->isHidden() || (FScrollBars != ssVertical && FScrollBars != ssBoth)) {
    FVScroll->hide();
  } else {
    const int Visibles = LignesVisibles(FMemo);
    const int Lignes = FMemo->document()->blockCount();
    if (Visibles < Lignes) {
      // The range goes first, since Qt clamps the value to it. 20 lines with 6 visible give a
      // range of 0 to 20 and a page of 7.
      FVScroll->setRange(0, Lignes);
      FVScroll->setPageStep(Visibles + 1);
      FVScroll->setValue(FMemo->verticalScrollBar()->value());
      Montrer(FVScroll, true);
    } else {
      FVScroll->setRange(0, 0);
      FVScroll->setPageStep(0);
      FVScroll->setValue(0);
      Montrer(FVScroll, false);
    }
  }
  if (FScrollBars != ssHorizontal && FScrollBars != ssBoth) {
    FHScroll->hide();
  } else {
    // Horizontally the native bar's range, page and value are copied as they are, in its own
    // units.
    const QScrollBar* Propre = FMemo->horizontalScrollBar();
    if (Propre->maximum() > 0) {
      FHScroll->setRange(0, Propre->maximum());
      FHScroll->setPageStep(Propre->pageStep());
      FHScroll->setValue(Propre->value());
      Montrer(FHScroll, true);
    } else {
      FHScroll->setRange(0, 0);
      FHScroll->setPageStep(0);
      FHScroll->setValue(0);
      Montrer(FHScroll, false);
    }
  }
  // The layout depends on which bars are hidden, so it comes after both have been decided.
  Disposer();
  FEnMAJ = false;
}

// Keeps one pixel free all round for the border and takes the shown bars out of the memo's area.
// In a panel of 185 by 89 with just the vertical bar, 17 wide, the memo is 166 by 87 and the bar
// starts at 167.
void TQVSkinMemoScrollBars::Disposer() {
  const int W = width(), H = height();
  const int LV = FVScroll->isHidden() ? 0 : FVScroll->width();
  const int HH = FHScroll->isHidden() ? 0 : FHScroll->height();
  FHScroll->setGeometry(1, H - FHScroll->height() - 1, W - 2 - LV, FHScroll->height());
  FVScroll->setGeometry(W - FVScroll->width() - 1, 1, FVScroll->width(), H - 2 - HH);
  FMemo->setGeometry(1, 1, W - 2 - LV, H - 2 - HH);
}

void TQVSkinMemoScrollBars::resizeEvent(QResizeEvent* AEvent) {
  TQVPanelArrondi::resizeEvent(AEvent);
  MAJScrollBars();
}

}  // namespace qv
