/*
 * Keeps a plain text editor and an external scroll bar in step, and builds the context menu for an
 * editor. Text changes, scrolling, resizing, showing and hiding all end in MAJScrollBar, which
 * recomputes the bar from the document; the bar's own moves go back to the editor's hidden native
 * bar. That native bar stays the reference for the scroll position. The rounded border is painted
 * over the text.
 */
#include "ui/widgets/QVSkinMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include <algorithm>


namespace qv {

// The enabled states are read once, here, so a menu has to be built for each display. Its actions
// hold the memo's bare pointer and must not be triggered after the memo is gone.
std::unique_ptr<TQVSkinPopupMenu> ConstruireMenuMemo(QPlainTextEdit* AMemo) {
  auto Menu = std::make_unique<TQVSkinPopupMenu>(AMemo);
  const bool Selection = AMemo->textCursor().hasSelection();
  const bool Ecriture = !AMemo->isReadOnly();
  const QClipboard* PressePapier = QApplication::clipboard();
  const bool TextePresent = PressePapier && !PressePapier->text().isEmpty();
  auto Ajouter = [&](const char* ACaption, bool AActif, std::function<void()> AClic) {
    QAction* A = Menu->AjouterElement(QString::fromUtf8(ACaption), std::move(AClic));
    A->setEnabled(AActif);
  };
  Ajouter("Annuler", AMemo->document()->isUndoAvailable(), [AMemo] { AMemo->undo(); });
  Menu->addSeparator();
  Ajouter("Couper", Selection && Ecriture, [AMemo] { AMemo->cut(); });
  Ajouter("Copier", Selection, [AMemo] { AMemo->copy(); });
  Ajouter("Coller", TextePresent && Ecriture, [AMemo] { AMemo->paste(); });
  Ajouter("Supprimer", Selection && Ecriture, [AMemo] { AMemo->textCursor().removeSelectedText(); });
  Menu->addSeparator();
  Ajouter("Sélectionner tout", AMemo->textCursor().selectedText() != AMemo->toPlainText(),
          [AMemo] { AMemo->selectAll(); });
  Menu->AppliquerCouleursSkin(AMemo);
  return Menu;
}

// Only whole lines count: a viewport of 100 pixels with a text height of 16 gives 6, and one lower
// than a line gives 0.
int LignesVisibles(const QPlainTextEdit* AMemo) {
  const int Hauteur = AMemo->fontMetrics().boundingRect(QStringLiteral("Wq")).height();
  return Hauteur == 0 ? 1 : std::max(AMemo->viewport()->height() / Hauteur, 0);
}

TQVSkinMemo::TQVSkinMemo(QWidget* AParent)
    : QPlainTextEdit(AParent), TControleSkinnableQt(this), FArrondi(this), FArrondiQt(this, FArrondi) {
  FArrondi.SetRayonCourbure(2);
  FArrondi.SetCoinsArrondis(CoinsArrondisTous);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.GetCouleurBordure().SetCouleurActive(JeuCouleursSouris().CouleurMoyen1);
  FArrondi.GetCouleurBordure().SetCouleurInactive(JeuCouleursSouris().CouleurMoyen1);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
    MAJScrollBar();
    viewport()->update();
  });
  QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MAJScrollBar(); });
}

void TQVSkinMemo::SetVScrollBar(TQVbsSkinScrollBar* ABarre) {
  FVScrollBar = ABarre;
  if (!ABarre) return;
  ABarre->setOrientation(Qt::Vertical);
  // The bar is reset before it is connected, so that the reset does not scroll the memo.
  ABarre->setRange(0, 0);
  ABarre->setValue(0);
  QObject::connect(ABarre, &QScrollBar::valueChanged, this, [this](int APosition) {
    // The comparison ends the round trip: the memo's own bar answers through MAJScrollBar, which
    // finds the value already set.
    if (verticalScrollBar()->value() != APosition) verticalScrollBar()->setValue(APosition);
    viewport()->update();
  });
  MAJScrollBar();
}

void TQVSkinMemo::MAJScrollBar() {
  if (!FVScrollBar) return;
  if (isHidden()) {
    FVScrollBar->hide();
    return;
  }
  const int Visibles = LignesVisibles(this);
  const int Lignes = document()->blockCount();
  // With 20 lines of which 6 are visible, the range is 0 to 20 and the page 7. The range is set
  // before the value because Qt clamps the value to it.
  if (Visibles < Lignes) {
    FVScrollBar->setRange(0, Lignes);
    FVScrollBar->setPageStep(Visibles + 1);
    FVScrollBar->setValue(firstVisibleBlock().blockNumber());
    FVScrollBar->show();
  } else {
    FVScrollBar->setRange(0, 0);
    FVScrollBar->setPageStep(0);
    FVScrollBar->setValue(0);
    FVScrollBar->hide();
  }
}

void TQVSkinMemo::contextMenuEvent(QContextMenuEvent* AEvent) {
  // FMenu owns the menu beyond this handler; the assignment destroys the one from the previous
  // use.
  FMenu = ConstruireMenuMemo(this);
  // From the keyboard: at the memo's centre.
  const QPoint Point = AEvent->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : AEvent->globalPos();
  FMenu->Popup(Point.x(), Point.y());
}

void TQVSkinMemo::wheelEvent(QWheelEvent* AEvent) {
  // One step per event, whatever the size of the wheel's movement.
  verticalScrollBar()->setValue(verticalScrollBar()->value() + (AEvent->angleDelta().y() > 0 ? -1 : 1));
  AEvent->accept();
}

void TQVSkinMemo::resizeEvent(QResizeEvent* AEvent) {
  QPlainTextEdit::resizeEvent(AEvent);
  FArrondi.SetMAJRegion(true);
  MAJScrollBar();
}

void TQVSkinMemo::paintEvent(QPaintEvent* AEvent) {
  // The skin is initialised before the first drawing, and the border comes after the text so that
  // it is not covered.
  InitSkinSiNecessaire();
  QPlainTextEdit::paintEvent(AEvent);
  QPainter P(viewport());
  FArrondiQt.AppliquerArrondis(true, P, true);
}

void TQVSkinMemo::showEvent(QShowEvent* AEvent) {
  QPlainTextEdit::showEvent(AEvent);
  MAJScrollBar();
}

void TQVSkinMemo::hideEvent(QHideEvent* AEvent) {
  QPlainTextEdit::hideEvent(AEvent);
  MAJScrollBar();
}

}  // namespace qv
