/*
 * Gives frames a default size and a background colour taken from the skin, and draws label text
 * inside margins. A skinned frame gets its skin from its constructor or from SetParent, and
 * SurInitialiseSkinData then updates the colour that paintEvent fills with.
 */
#include "ui/widgets/QVFrame.h"

#include <QPainter>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

TQVCustomFrame::TQVCustomFrame(QWidget* AOwner) : QWidget(AOwner), TControleSkinnableQt(this) {
  // Inside a constructor a virtual call reaches this class's own version, not an override in a
  // derived class.
  if (!ChargerDepuisRessource()) resize(320, 240);
}

TQVSkinFrame::TQVSkinFrame(QWidget* AOwner) : TQVCustomFrame(AOwner), FColor(JeuCouleursSouris().CouleurLight) {
  Construire();
}

TQVSkinFrame::TQVSkinFrame(QWidget* AOwner, TQVbsSkinData* ASkinData)
    : TQVCustomFrame(AOwner), FColor(JeuCouleursSouris().CouleurLight) {
  setObjectName(QString());
  FSkin.SetQVSkinData(ASkinData);
  if (OnCreate) OnCreate();
}

void TQVSkinFrame::Construire() {
  // Several frames of one class may live under one owner: none takes a name.
  setObjectName(QString());
  if (OnCreate) OnCreate();
}

TQVSkinFrame::~TQVSkinFrame() {
  if (OnDestroy) OnDestroy();
  // Set before the skin is released, so that SetParent no longer looks one up.
  FEnDestruction = true;
  FSkin.ResetSkinData(false);
}

namespace {
// Whether the control or one of its parents is being loaded.
bool EnChargement(IControleAffichage* AControle) {
  // The whole chain counts: a frame that has finished loading still waits while a form above it
  // loads.
  for (IControleAffichage* C = AControle; C; C = C->ControleParent())
    if (C->ControleEnLecture()) return true;
  return false;
}
}  // namespace

void TQVSkinFrame::SetParent(QWidget* AParent) {
  // Done first, so the loading test follows the new parents. Qt hides a widget when its parent
  // changes; the caller must show it again.
  setParent(AParent);
  if (!EnChargement(this) && !FEnDestruction) FSkin.InitSiNecessaire();
}

void TQVSkinFrame::Loaded() {
  if (OnLoaded) OnLoaded();
}

void TQVSkinFrame::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  FColor = ASkinData->GetSkinJeuxCouleurs().CouleurLight;
  update();
  if (OnPostInitSkinData) OnPostInitSkinData(this);
}

void TQVSkinFrame::paintEvent(QPaintEvent*) {
  QPainter P(this);
  P.fillRect(rect(), VersQColor(FColor));
}

void TQVSkinFrame::showEvent(QShowEvent* AEvent) {
  TQVCustomFrame::showEvent(AEvent);
  if (OnShowingChanged) OnShowingChanged();
}

void TQVSkinFrame::hideEvent(QHideEvent* AEvent) {
  TQVCustomFrame::hideEvent(AEvent);
  if (OnShowingChanged) OnShowingChanged();
}

void TQVMarges::Set(size_t AIndex, Integer AValeur) {
  FTLBR[AIndex] = AValeur;
  // An owner is optional; margins without one are just stored.
  if (FOwner) FOwner->update();
}

TQVCustomLabel::TQVCustomLabel(QWidget* AParent) : QLabel(AParent), FMarges(this) {}

QRect TQVCustomLabel::RectangleTexte() const {
  const QRect R = contentsRect();
  // Margins count from the widget's edge and are not added to the contents inset; the larger wins.
  // An inset of 12 with a margin of 10 starts the text at 12.
  const int Haut = std::max(R.top(), int(FMarges.Top()));
  const int Bas = std::min(R.top() + R.height(), height() - int(FMarges.Bottom()));
  const int Gauche = std::max(R.left(), int(FMarges.Left()));
  const int Droite = std::min(R.left() + R.width(), width() - int(FMarges.Right()));
  return QRect(QPoint(Gauche, Haut), QPoint(Droite - 1, Bas - 1));
}

void TQVCustomLabel::paintEvent(QPaintEvent*) {
  QPainter P(this);
  if (autoFillBackground()) P.fillRect(rect(), palette().color(backgroundRole()));
  P.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  P.setFont(font());
  const QRect R = RectangleTexte();
  P.setClipRect(R);
  // Replaces QLabel's own painting: the text is drawn as plain text, so markup would show as
  // typed.
  P.drawText(R, int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
}

void ViderPopupMenu(QMenu* AMenu) {
  if (!AMenu) return;
  while (!AMenu->actions().isEmpty()) {
    // The list shrinks at each pass, so the first item is fetched anew. Pointers kept to these
    // actions are invalid afterwards.
    QAction* A = AMenu->actions().first();
    AMenu->removeAction(A);
    delete A;
  }
}

}  // namespace qv
