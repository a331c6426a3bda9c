/*
 * Lays out and draws titled frames, with the title either painted here or held by a child check
 * box. Recadrer turns the border width and HauteurBande into contents margins, which keep a
 * layout's children below the title, so whatever changes one of these has to call it again. The
 * check box variant redirects Caption and SetCaption to its child and keeps that child placed
 * through PlacerCase. The skinned variants only replace colours, then leave the drawing to their
 * base.
 */
#include "ui/widgets/QVGroupBox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {
QFont Arial8() {
  QFont F(QStringLiteral("Arial"));
  F.setPointSize(8);
  return F;
}
}  // namespace

TQVCustomGroupBox::TQVCustomGroupBox(QWidget* AParent)
    : QWidget(AParent),
      TControleSkinnableQt(this),
      FArrondi(this),
      FTransmetteur(this),
      FCouleurTitreInactif(JeuCouleursSouris().CouleurMoyen1) {
  setFont(Arial8());
  QPalette P = palette();
  P.setColor(QPalette::WindowText, Qt::black);
  setPalette(P);
  FArrondi.GetCouleurBordure().SetCouleurActive(JeuCouleursSouris().CouleurMoyen1);
  FArrondi.GetCouleurBordure().SetCouleurInactive(JeuCouleursSouris().CouleurMoyen1);
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetCoinsArrondis(CoinsArrondisDefaut);
  FArrondi.SetParentRayonCourbure(true);
  FArrondi.SetParentCoinsArrondis(true);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.SetMAJRegion(true);
  // During this constructor the virtual HauteurBande resolves to the base version, so a derived
  // class with another band height has to call Recadrer again in its own constructor.
  Recadrer();
}

int TQVCustomGroupBox::HauteurTitre() const { return QFontMetrics(font()).height(); }

void TQVCustomGroupBox::SetBorderWidth(int AValeur) {
  // The whole sum is rounded, halves to even: border 1 and radius 8 give 3.4, so 3; border 1 and
  // radius 5 give 2.5, so 2. The radius is read at the time of the call.
  const double Minimum = double(FArrondi.GetLargeurBordure()) + 0.3 * double(FArrondi.GetRayonCourbure());
  FBorderWidth = std::max(AValeur, int(std::nearbyint(Minimum)));
  Recadrer();
}

void TQVCustomGroupBox::Recadrer() {
  // With a border width of 10 and a band of 14 the top margin is 24 and the others are 10.
  setContentsMargins(FBorderWidth, FBorderWidth + HauteurBande(), FBorderWidth, FBorderWidth);
  update();
}

void TQVCustomGroupBox::SetCouleurTitreInactif(TColor ACouleur) {
  FCouleurTitreInactif = ACouleur;
  // The active title is drawn in black, so this colour shows only while the control is inactive.
  if (!ControleActif(this)) update();
}

void TQVCustomGroupBox::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}

TColor TQVCustomGroupBox::Color() const {
  // A colour given through SetColor wins for good. Otherwise the parent's palette is read at each
  // call, so a change there is picked up by the next paint.
  if (FColor) return *FColor;
  const QWidget* P = parentWidget();
  return DepuisQColor((P ? P : this)->palette().color(QPalette::Window));
}

void TQVCustomGroupBox::SetColor(TColor ACouleur) {
  FColor = ACouleur;
  update();
}

void TQVCustomGroupBox::resizeEvent(QResizeEvent* AEvent) {
  FArrondi.SetMAJRegion(true);
  QWidget::resizeEvent(AEvent);
}

void TQVCustomGroupBox::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  // The title's height comes from the font, so the top margin has to follow it.
  if (AEvent->type() == QEvent::FontChange) Recadrer();
  if (AEvent->type() == QEvent::ParentChange || AEvent->type() == QEvent::PaletteChange) update();
}

void TQVCustomGroupBox::paintEvent(QPaintEvent*) {
  QPainter P(this);
  const int H = HauteurTitre();
  const bool Actif = ControleActif(this);
  const QColor Fond = VersQColor(Color());
  // The title band, then the border from half the title's height to the bottom.
  P.fillRect(QRect(0, 0, width(), H + FBorderWidth), Fond);
  if (FArrondi.TraitVisible()) {
    // A title 14 high puts the frame's top at 10, behind the text; the title's own background,
    // filled later, interrupts the line there.
    const QRect Cadre(0, H / 2 + 3, width(), height() - (H / 2 + 3));
    const QRegion Region = RegionQt(TQVCustomArrondi::CalculerRegion(Cadre.left(), Cadre.top(), Cadre.left() + Cadre.width(),
                                                                     Cadre.top() + Cadre.height(),
                                                                     FArrondi.GetCoinsArrondis(),
                                                                     FArrondi.GetRayonCourbure())) &
                           QRegion(Cadre);
    const QRegion Contour = ContourRegion(Region, int(FArrondi.GetLargeurBordure()));
    // The border is drawn as a fill limited to the ring, which lets it follow the rounded corners.
    P.setClipRegion(Contour);
    P.fillRect(Cadre, VersQColor(FArrondi.CouleurTrait(Actif)));
    // Without this the title below would be cut to the ring as well.
    P.setClipping(false);
    FArrondi.SetMAJRegion(false);
  }
  const QString Titre = Caption();
  // The check box variant returns its child's text from Caption(), so painting it here would show
  // the title twice.
  if (!Titre.isEmpty() && !dynamic_cast<const TQVCustomCheckBoxGroupBox*>(this)) {
    P.setFont(font());
    const QFontMetrics M(font());
    // Measured with the same mnemonic flag as the drawing, so that an ampersand marking a shortcut
    // adds no width.
    const int L = M.size(Qt::TextShowMnemonic, Titre).width();
    // Both the widget's layout and the default locale have to run right to left before the title
    // moves to the right edge.
    const bool DroiteAGauche = layoutDirection() == Qt::RightToLeft && QLocale().textDirection() == Qt::RightToLeft;
    const QRect Zone(DroiteAGauche ? width() - L : 0, 0, L, H);
    P.fillRect(Zone, Fond);
    P.setPen(Actif ? QColor(Qt::black) : VersQColor(FCouleurTitreInactif));
    P.drawText(Zone, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, Titre);
  }
}

// ---- with a check box ----

TQVCustomCheckBoxGroupBox::TQVCustomCheckBoxGroupBox(QWidget* AParent)
    : TQVCustomGroupBox(AParent), FCase(new TQVCustomCheckBox(this)) {
  FCase->setFocusPolicy(Qt::NoFocus);
  FCase->SetCaption(objectName().toStdU16String());
  FCase->SetTransparent(false);
  FCase->ParentColor = true;
  // Lets eventFilter see the box's mouse events before the box does.
  FCase->installEventFilter(this);
  // Repeats the base constructor's call, now that HauteurBande can take the box's height into
  // account.
  Recadrer();
  PlacerCase();
}

QString TQVCustomCheckBoxGroupBox::Caption() const { return QString::fromStdU16String(FCase->Caption()); }

void TQVCustomCheckBoxGroupBox::SetCaption(const QString& ACaption) {
  FCase->SetCaption(ACaption.toStdU16String());
  PlacerCase();
  update();
}

void TQVCustomCheckBoxGroupBox::SetCouleurCoche(TColor ACouleur) {
  FCase->CouleurCoche = ACouleur;
  FCase->update();
}

void TQVCustomCheckBoxGroupBox::SetCouleurClick(TColor ACouleur) {
  FCase->CouleurClick = ACouleur;
  FCase->update();
}

void TQVCustomCheckBoxGroupBox::SetTag(int AValeur) {
  FTag = AValeur;
  // The box carries a copy as a dynamic property, so code that holds only the box can read the
  // tag.
  FCase->setProperty("Tag", AValeur);
}

int TQVCustomCheckBoxGroupBox::HauteurBande() const {
  // A title 13 high beside a box of 16 gives a band of 16.
  return std::max(HauteurTitre(), int(FCase ? FCase->HauteurCase : 0));
}

void TQVCustomCheckBoxGroupBox::PlacerCase() {
  if (!FCase) return;
  const bool DroiteAGauche = layoutDirection() == Qt::RightToLeft && QLocale().textDirection() == Qt::RightToLeft;
  // The right-aligned place depends on both widths, hence the calls after a resize and after a new
  // caption.
  FCase->move(DroiteAGauche ? width() - FCase->width() : 0, 0);
  FCase->raise();
}

void TQVCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* AEvent) {
  TQVCustomGroupBox::resizeEvent(AEvent);
  PlacerCase();
}

bool TQVCustomCheckBoxGroupBox::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == FCase) {
    // Qt sends press, release, double click, release. The first pair reaches the box; the double
    // click and the release that follows it are swallowed here, so the box sees one click.
    if (AEvent->type() == QEvent::MouseButtonDblClick) {
      FRelacheAIgnorer = true;
      return true;
    }
    if (AEvent->type() == QEvent::MouseButtonRelease && FRelacheAIgnorer) {
      FRelacheAIgnorer = false;
      return true;
    }
  }
  return TQVCustomGroupBox::eventFilter(AObjet, AEvent);
}

// ---- skinned ----

void TQVSkinGroupBox::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  // With no skin data or an empty colour set, the present colours stay.
  if (!ASkinData || ASkinData->GetSkinJeuxCouleurs().EstVide()) return;
  FArrondi.GetCouleurBordure().SetCouleurActive(ASkinData->GetSkinJeuxCouleurs().CouleurMoyen1);
  update();
}

void TQVSkinGroupBox::paintEvent(QPaintEvent* AEvent) {
  // Runs before the base draws, so that colours it changes show in this same paint.
  InitSkinSiNecessaire();
  TQVCustomGroupBox::paintEvent(AEvent);
}

void TQVSkinCheckBoxGroupBox::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  if (!ASkinData || ASkinData->GetSkinJeuxCouleurs().EstVide()) return;
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  // Sets an explicit background, so Color() no longer looks at the parent.
  SetColor(J.CouleurLight);
  SetCouleurCoche(J.CouleurFoncee);
  SetCouleurClick(J.CouleurMoyen1);
  FArrondi.GetCouleurBordure().SetCouleurActive(J.CouleurMoyen1);
  update();
}

void TQVSkinCheckBoxGroupBox::paintEvent(QPaintEvent* AEvent) {
  InitSkinSiNecessaire();
  TQVCustomCheckBoxGroupBox::paintEvent(AEvent);
}

}  // namespace qv
