/*
 * Draws a page control's tabs, frame and sheets in the skin's colours. The page control holds the
 * colours, the radius and the client picture; the bar and the sheets read them through their
 * FPages pointer at each paint, so a change needs only a repaint. The skin arrives through
 * SurInitialiseSkinData, which the lookup at the start of the page control's paint can trigger.
 * Each tab is painted into an image of its own, then placed on the bar.
 */
#include "ui/widgets/QVbsSkinTabs.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

// Only the top right corner is rounded. For 100 × 20 and a radius of 7: a rectangle 93 wide, a
// circle 14 across from x = 86, and a block 7 × 13 under it at x = 93. The final intersection cuts
// off whatever a large radius pushes outside the tab.
QRegion FormeOnglet(int W, int H, int R) {
  if (W <= 0 || H <= 0) return {};
  QRegion Forme(0, 0, W - R, H);
  if (R > 0) {
    Forme += QRegion(W - 2 * R, 0, 2 * R, 2 * R, QRegion::Ellipse);
    if (R < H) Forme += QRegion(W - R, R, R, H - R);
  }
  return Forme & QRegion(0, 0, W, H);
}

// Under a skin, hover and focus do not change the fill; without one, focus matters only for the
// selected tab and hover only for the others.
TColor CouleurOnglet(bool ASurvol, bool AChoisi, bool AFocus, bool ASkin, TColor ACouleurOnglet, TColor ACouleurBordure) {
  if (ASkin) return AChoisi ? ACouleurBordure : ACouleurOnglet;
  if (AChoisi) return AFocus ? 11899781 : 13811126;
  return ASurvol ? 13811126 : 0x8000000F;
}

// ---- the tab bar ----

TQVBarreOnglets::TQVBarreOnglets(TQVbsSkinPageControl* APages) : QTabBar(APages), FPages(APages) {
  // Without tracking, Qt sends moves only while a button is held, and the hovered tab could not be
  // followed.
  setMouseTracking(true);
  setUsesScrollButtons(true);
  setElideMode(Qt::ElideNone);
  setDrawBase(false);
}

void TQVBarreOnglets::mouseMoveEvent(QMouseEvent* AEvent) {
  // tabAt gives -1 outside the tabs, the value leaveEvent also stores. Repainting only when the
  // tab changes avoids a redraw at each mouse move.
  const int Ici = tabAt(AEvent->position().toPoint());
  if (Ici != FSurvol) {
    FSurvol = Ici;
    update();
  }
  QTabBar::mouseMoveEvent(AEvent);
}

void TQVBarreOnglets::leaveEvent(QEvent* AEvent) {
  FSurvol = -1;
  update();
  QTabBar::leaveEvent(AEvent);
}

void TQVBarreOnglets::paintEvent(QPaintEvent* AEvent) {
  if (!FPages || !FPages->QVMode) {
    QTabBar::paintEvent(AEvent);
    return;
  }
  QPainter P(this);
  const bool Skin = FPages->AvecSkin();
  P.fillRect(rect(), VersQColorSysteme(Skin ? FPages->CouleurFond : 0x8000000F));
  const bool Focus = FPages->hasFocus() || hasFocus();
  // Tabs on the left or right are drawn lying, as on top, then turned: a quarter turn
  // anticlockwise on the left, clockwise on the right.
  const bool Cote = shape() == QTabBar::RoundedWest || shape() == QTabBar::TriangularWest ||
                    shape() == QTabBar::RoundedEast || shape() == QTabBar::TriangularEast;
  const bool Gauche = shape() == QTabBar::RoundedWest || shape() == QTabBar::TriangularWest;
  auto Dessiner = [&](int I) {
    const QRect R = tabRect(I);
    // Width and height are swapped for side tabs: one 24 wide and 90 high is drawn as 90 × 24, and
    // the quarter turn brings it back to 24 × 90.
    const int W = Cote ? R.height() : R.width(), H = Cote ? R.width() : R.height();
    if (W <= 0 || H <= 0) return;
    const bool Choisi = I == currentIndex(), Survol = I == FSurvol && !Choisi;
    const int Rayon = FPages->QVRayonCourbure;
    QImage Onglet(W, H, QImage::Format_ARGB32_Premultiplied);
    // The whole image takes the background first, so that colour shows in the corner the clip
    // leaves out.
    Onglet.fill(VersQColorSysteme(Skin ? FPages->CouleurFond : 0x8000000F));
    {
      QPainter T(&Onglet);
      T.setClipRegion(FormeOnglet(W, H, Rayon));
      T.fillRect(QRect(0, 0, W, H),
                 VersQColorSysteme(CouleurOnglet(Survol, Choisi, Focus, Skin, FPages->CouleurOnglet, FPages->CouleurBordure)));
      // The clip serves the fill alone; the focus frame and the caption are drawn without it.
      T.setClipping(false);
      if (Choisi && Focus) {
        T.setPen(QPen(Qt::black, 1, Qt::DotLine));
        T.drawRect(QRect(QPoint(2, 2), QPoint(W - Rayon - 1, H - 3)));
      }
      QFont F = font();
      const bool Actif = isEnabled() && isTabEnabled(I);
      QColor Couleur = palette().color(QPalette::WindowText);
      // A disabled tab keeps the normal weight even when hovered or selected, and only its text
      // colour tells the two cases apart.
      if (!Actif)
        Couleur = VersQColorSysteme(Choisi ? FPages->CouleurTexteInactifChoisi : FPages->CouleurTexteInactifNonChoisi);
      else if (Survol || Choisi)
        F.setBold(true);
      T.setFont(F);
      T.setPen(Couleur);
      T.drawText(QRect(0, 0, W, H), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, tabText(I));
    }
    // The inner block has ended the painter on the image by now, as it must before the image is
    // replaced by its turned copy.
    if (Cote) Onglet = Onglet.transformed(QTransform().rotate(Gauche ? -90 : 90));
    P.drawImage(R.topLeft(), Onglet);
  };
  for (int I = 0; I < count(); ++I)
    if (I != currentIndex()) Dessiner(I);
  // The selected tab last, over its neighbours.
  if (currentIndex() >= 0) Dessiner(currentIndex());
}

// ---- the page control ----

TQVbsSkinPageControl::TQVbsSkinPageControl(QWidget* AParent)
    : QTabWidget(AParent), TControleSkinnableQt(this), FArrondi(this), FArrondiQt(this, FArrondi),
      FBarre(new TQVBarreOnglets(this)) {
  // Qt requires the bar to be installed before any page is added.
  setTabBar(FBarre);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetRayonCourbure(7);
  FArrondi.SetCoinsArrondis(CoinsArrondisDefaut);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.SetMAJRegion(true);
  setDocumentMode(true);
}

void TQVbsSkinPageControl::SetTabIndex(int AIndex) {
  setCurrentIndex(AIndex);
  update();
  FBarre->update();
}

void TQVbsSkinPageControl::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  // Without a colour set, the colours and FAvecSkin stay as they were.
  if (!ASkinData || ASkinData->GetSkinJeuxCouleurs().EstVide()) return;
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  FAvecSkin = true;
  CouleurFond = J.CouleurLight;
  // The two shades cross over: a disabled selected tab writes CouleurMoyen1 on CouleurFoncee, a
  // disabled unselected one the reverse, so the caption never takes the colour of its own tab. The
  // selected tab also shares the border's colour.
  CouleurOnglet = CouleurTexteInactifChoisi = J.CouleurMoyen1;
  CouleurBordure = CouleurTexteInactifNonChoisi = J.CouleurFoncee;
  FArrondi.GetCouleurBordure().SetCouleurActive(CouleurBordure);
  FArrondi.GetCouleurBordure().SetCouleurInactive(CouleurBordure);
  update();
  FBarre->update();
}

void TQVbsSkinPageControl::resizeEvent(QResizeEvent* AEvent) {
  FArrondi.SetMAJRegion(true);
  QTabWidget::resizeEvent(AEvent);
}

void TQVbsSkinPageControl::paintEvent(QPaintEvent* AEvent) {
  // This comes before the FAvecSkin test because the lookup may be what sets it.
  InitSkinSiNecessaire();
  if (width() <= 0 || height() <= 0) return;
  if (!FAvecSkin) {
    QTabWidget::paintEvent(AEvent);
    return;
  }
  QPainter P(this);
  P.fillRect(rect(), VersQColorSysteme(CouleurFond));
  FArrondiQt.AppliquerArrondis(true, P, isEnabled());
}

// ---- the sheet ----

TQVbsSkinTabSheet::TQVbsSkinTabSheet(TQVbsSkinPageControl* APages) : QWidget(APages), FPages(APages) {
  SetBorderWidth(5);
}

// The margin cannot go below the border width plus 0.3 of the radius, as read at the time of the
// call. A border of 2 and a radius of 7 give 4.1, rounded to 4, so 5 is kept; a radius of 20 would
// raise it to 8.
void TQVbsSkinTabSheet::SetBorderWidth(int AValeur) {
  int Minimum = 0;
  if (FPages)
    Minimum = int(std::nearbyint(double(FPages->Arrondi().GetLargeurBordure()) +
                                 0.3 * double(FPages->Arrondi().GetRayonCourbure())));
  FBorderWidth = std::max(AValeur, Minimum);
  setContentsMargins(FBorderWidth, FBorderWidth, FBorderWidth, FBorderWidth);
}

void TQVbsSkinPageControl::SetImageClient(const QImage& AImage) {
  FImageClient = AImage;
  // The sheets paint the picture themselves, so each page has to be redrawn. A null image brings
  // them back to the plain colour.
  for (int I = 0; I < count(); ++I) widget(I)->update();
}

void TQVbsSkinTabSheet::paintEvent(QPaintEvent*) {
  QPainter P(this);
  // The skin's client picture tiled from the sheet's corner, else the control's colour.
  if (FPages && !FPages->ImageClient().isNull()) {
    P.drawTiledPixmap(rect(), QPixmap::fromImage(FPages->ImageClient()));
    return;
  }
  P.fillRect(rect(), VersQColorSysteme(FPages && FPages->AvecSkin() ? FPages->CouleurFond : 0x8000000F));
}

void TQVbsSkinTabSheet::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  // The frame around the sheet is painted by the page control, which a change to the sheet alone
  // would not redraw.
  if (AEvent->type() == QEvent::EnabledChange && FPages) FPages->update();
}

}  // namespace qv
