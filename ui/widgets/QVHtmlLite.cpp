/*
 * Restricts a text browser to showing the HTML it is given, and lets it follow its parent's look.
 * SuivreParent keeps an event filter on the current parent, and eventFilter passes palette and
 * font changes on to the setters.
 */
#include "ui/widgets/QVHtmlLite.h"

#include <QEvent>

namespace qv {

TQVhtmlLite::TQVhtmlLite(QWidget* AParent) : QTextBrowser(AParent) {
  setReadOnly(true);
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setUndoRedoEnabled(false);
  setFrameShape(QFrame::NoFrame);
  AppliquerSansBarres();
  SuivreParent();
}

void TQVhtmlLite::AppliquerSansBarres() {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TQVhtmlLite::ChargerHtml(const String& ATexte) {
  setHtml(QString::fromStdU16String(ATexte));
  clearHistory();
}

// An empty answer replaces the browser's own loading, so no file is read for a picture or style
// sheet.
QVariant TQVhtmlLite::loadResource(int, const QUrl&) { return {}; }

void TQVhtmlLite::SetCouleurFond(const QColor& ACouleur) {
  QPalette P = palette();
  P.setColor(QPalette::Base, ACouleur);
  P.setColor(QPalette::Window, ACouleur);
  setPalette(P);
}

void TQVhtmlLite::SetPoliceDefaut(const QFont& APolice) {
  setFont(APolice);
  document()->setDefaultFont(APolice);
}

void TQVhtmlLite::SuivreParent() {
  QWidget* P = parentWidget();
  // Also called on each parent change, so the filter leaves the old parent and is installed once
  // on the new one.
  if (P == FParentSuivi) return;
  if (FParentSuivi) FParentSuivi->removeEventFilter(this);
  FParentSuivi = P;
  if (P) P->installEventFilter(this);
}

void TQVhtmlLite::changeEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::ParentChange) SuivreParent();
  QTextBrowser::changeEvent(AEvent);
}

bool TQVhtmlLite::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == FParentSuivi) {
    // Reacts to changes only: setting ParentColor copies nothing until the parent's palette next
    // changes.
    if (AEvent->type() == QEvent::PaletteChange && ParentColor)
      SetCouleurFond(FParentSuivi->palette().color(FParentSuivi->backgroundRole()));
    else if (AEvent->type() == QEvent::FontChange && ParentFont)
      SetPoliceDefaut(FParentSuivi->font());
  }
  return QTextBrowser::eventFilter(AObjet, AEvent);
}

}  // namespace qv
