/*
 * Lays out, paints and moves a frameless window whose title band is a child widget above the
 * client widget. InitialiserFiche installs the band and its handlers; until then FTitre is null.
 * Size changes lead to Disposer, which places band and client from the border width and the band's
 * height, then queues a repaint of the band. A left press, on the form or caught by the filter on
 * the band, is converted to client coordinates, classed by HitTest and handed by Demarrer to the
 * window system. The skinned form supplies its own band and takes its colours from the skin data.
 */
#include "ui/widgets/QVFormArrondie.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "ui/controls/I_MonsieurFiche.h"
#include "ui/widgets/ChangementEchelle.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

TQVCustomFormArrondie::TQVCustomFormArrondie(QWidget* AParent) : TQVCustomFormArrondie(AParent, TSansBarre{}) {
  auto* Titre = new TQVPanelTitre(this);
  TPolice P;
  P.Taille = 9;
  P.Gras = true;
  P.Couleur = clBlanc;
  Titre->SetPolice(P);
  Titre->SetColor(JeuCouleursSouris().CouleurFoncee);
  InitialiserFiche(Titre);
}

TQVCustomFormArrondie::TQVCustomFormArrondie(QWidget* AParent, TSansBarre)
    : QWidget(AParent, Qt::Window | Qt::FramelessWindowHint), TControleSkinnableQt(this), FArrondi(this),
      FArrondiQt(this, FArrondi), FClient(new QWidget(this)), FColor(JeuCouleursSouris().CouleurLight) {}

TQVCustomFormArrondie::~TQVCustomFormArrondie() { FEnDestruction = true; }

void TQVCustomFormArrondie::InitialiserFiche(TQVCustomPanelTitre* ATitre) {
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.GetCouleurBordure().SetCouleurActive(JeuCouleursSouris().CouleurFoncee);
  FArrondi.SetMAJRegion(true);
  // FTitre is still null here, so a layout set off by this resize returns at once; the call to
  // Disposer at the end does the first real one.
  resize(424, 211);
  FTitre = ATitre;
  FTitre->setObjectName(QStringLiteral("_BarreDeTitre"));
  FTitre->SetBouton(btFermer, true);
  FTitre->SetVertAutoSize(true);
  FTitre->SetVerticalAlignment(avCentre);
  FTitre->Arrondi().SetParentRayonCourbure(false);
  FTitre->Arrondi().SetParentCoinsArrondis(false);
  FTitre->OnAideClick = [this](QWidget*) {
    if (ControleEnConception()) return;
    const TRef<IMonsieurFiche> Service = GetMonsieurFiche();
    // The help service is used only when the help button is on, an identifier is set and the
    // service exists; otherwise the form's own event is raised.
    if (FTitre->Bouton(btAide) && !FIdentifiantAide.empty() && Service)
      Service->AfficherAide(FIdentifiantAide);
    else if (OnBoutonAideTitreClick)
      OnBoutonAideTitreClick(this);
    DemanderRepeintTitre();
  };
  FTitre->OnFermerClick = [this](QWidget*) {
    // The handler runs before close(), while the window is still open.
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
    close();
  };
  FTitre->OnMaximiserClick = [this](QWidget*) { BasculerMaximisation(); };
  FTitre->OnConfigurationClick = [this](QWidget*) {
    if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(this);
    DemanderRepeintTitre();
  };
  FTitre->SurHauteurChange = [this](QWidget*, Integer AAncienne, Integer ANouvelle) { SurHauteurTitre(AAncienne, ANouvelle); };
  FTitre->installEventFilter(this);
  FTitre->show();
  FClient->show();
  Disposer();
}

void TQVCustomFormArrondie::SetBorderWidth(Integer AValeur) {
  // With a border line of 2 and a radius of 20 the minimum is 2 + 6 = 8, so asking for 5 gives 8.
  // It is computed from the radius and line at the time of the call.
  const Integer Minimum =
      Integer(FArrondi.GetLargeurBordure()) + Integer(std::nearbyint(double(FArrondi.GetRayonCourbure()) * 0.3));
  FBorderWidth = std::max(AValeur, Minimum);
  Disposer();
}

void TQVCustomFormArrondie::SetAvecTitre(bool AValeur) {
  if (AValeur == FAvecTitre) return;
  // Read before the flag changes: SetClientHeight then adds the band or leaves it out according to
  // the new flag, around the same client height.
  const int Hauteur = ClientHeight();
  FAvecTitre = AValeur;
  FTitre->setVisible(AValeur);
  SetClientHeight(Hauteur);
  update();
}

void TQVCustomFormArrondie::SetClientHeight(int AHauteur) {
  // Inverse of the sums in Disposer. With a border of 4, a band of 24 and a client of 100, the
  // window gets 100 + 8 + 28 = 136, and Disposer finds 136 - 4 - 32 = 100 again.
  const int Bande = FAvecTitre ? FTitre->height() + 4 : 0;
  resize(width(), AHauteur + 2 * int(FBorderWidth) + Bande);
  // Qt holds back the resize event of a hidden widget until it is shown, so the layout is done
  // here for ClientHeight and ClientWidth to be right at once.
  Disposer();
}

void TQVCustomFormArrondie::SetClientWidth(int ALargeur) {
  resize(ALargeur + 2 * int(FBorderWidth), height());
  Disposer();
}

void TQVCustomFormArrondie::SetColor(TColor ACouleur) {
  FColor = ACouleur;
  update();
}

void TQVCustomFormArrondie::SetIdentifiantAide(const String& AIdentifiant) {
  FIdentifiantAide = AIdentifiant;
  FTitre->SetIdentifiantAide(AIdentifiant);
}

void TQVCustomFormArrondie::Disposer() {
  // The flag stops re-entry: if placing the band changes its height, SurHauteurTitre comes back
  // during the layout and must not resize the window.
  if (FEnDisposition || !FTitre) return;
  FEnDisposition = true;
  const int BW = int(FBorderWidth);
  int Haut = BW;
  if (FAvecTitre) {
    FTitre->setGeometry(4, 4, std::max(0, width() - 8), FTitre->height());
    Haut += FTitre->height() + 4;
  } else {
    // A hidden band gets no width but keeps its height, which is needed again when the band
    // returns.
    FTitre->setGeometry(0, 0, 0, FTitre->height());
  }
  FClient->setGeometry(BW, Haut, std::max(0, width() - 2 * BW), std::max(0, height() - BW - Haut));
  FArrondi.SetMAJRegion(true);
  FEnDisposition = false;
  DemanderRepeintTitre();
}

void TQVCustomFormArrondie::SurHauteurTitre(Integer AAncienne, Integer ANouvelle) {
  FArrondi.SetMAJRegion(true);
  if (FEnDisposition) return;
  // The window takes up the difference so that the client keeps its height: a band going from 20
  // to 26 makes the window 6 taller.
  resize(width(), height() + int(ANouvelle - AAncienne));
  if (!FEnLecture) Disposer();
}

QRect TQVCustomFormArrondie::RectangleTitre() const {
  const int BW = int(FBorderWidth), H = FTitre->height(), W = FTitre->width();
  // Disposer puts the band at (4, 4) and the client at (BW, BW + H + 4); the difference gives
  // these corners. QRect includes both corners, hence the -1: with BW 4 and H 24 the rows run from
  // -28 to -5, which is 24 rows.
  return QRect(QPoint(4 - BW, -H - BW), QPoint(W - BW + 4 - 1, -BW - 1));
}

Integer TQVCustomFormArrondie::HitTest(int X, int Y) {
  if (!ControleEnConception() && FAvecTitre && FTitre) {
    const QRect T = RectangleTitre();
    if (T.contains(X, Y)) {
      QWidget* C = FTitre->ControleEnPosition(X - T.left(), Y - T.top());
      auto* B = dynamic_cast<TQVFlatBoutonImage*>(C);
      // A visible button answers HTBORDER, which starts neither a move nor a resize, so the press
      // stays with the button.
      return B && B->isVisibleTo(FTitre) ? HTBORDER : HTOBJECT;
    }
  }
  if (Resizeable) {
    const int BW = int(FBorderWidth);
    const int Barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QPoint Coin(ClientWidth() + 2 * BW, ClientHeight() + 2 * BW);
    // The corner is tested before the edges because it overlaps the bottom and right ones, which
    // would otherwise win.
    if (QRect(QPoint(Coin.x() - Barre, Coin.y() - Barre), QPoint(Coin.x() - 1, Coin.y() - 1)).contains(X, Y))
      return HTBOTTOMRIGHT;
    const bool TitreVisible = FAvecTitre && FTitre->isVisibleTo(this);
    const int T = TitreVisible ? FTitre->height() + 4 : 0, U = TitreVisible ? FTitre->height() + 8 : 0;
    // Y counts from the client's top, so T adds the band back. With a band of 24 and a height of
    // 200, Y = 170 gives 28 + 170 - 200 = -2, within 8 of the bottom.
    if (std::abs(T + Y - height()) < 8) return HTBOTTOM;
    if (std::abs(X - width()) < 8) return HTRIGHT;
    if (std::abs(U + Y) < 8) return HTTOP;
    if (std::abs(X) < 8) return HTLEFT;
  }
  return HTCLIENT;
}

Integer TQVCustomFormArrondie::ProportionAjustement(const QSize& AForme, const QRect& AZoneTravail) {
  if (AForme.width() <= 0 || AForme.height() <= 0) return 100;
  // The tighter direction decides, rounded down: 1600 x 1000 in 1280 x 900 gives 80 and 90, so 80.
  // A result above 100 means there is room to spare.
  return std::min(100 * AZoneTravail.width() / AForme.width(), 100 * AZoneTravail.height() / AForme.height());
}

namespace {
void Echelonner(QWidget* AWidget, Integer AP) {
  for (QObject* O : AWidget->children())
    if (O->isWidgetType()) {
      auto* W = static_cast<QWidget*>(O);
      const QRect G = W->geometry();
      // Geometry is relative to the parent, so scaling each level once keeps the whole tree in
      // proportion. Divisions drop the fraction: 33 at 80 gives 26.
      W->setGeometry(int(G.x() * AP / 100), int(G.y() * AP / 100), int(G.width() * AP / 100), int(G.height() * AP / 100));
      if (auto* E = dynamic_cast<IChangementEchelle*>(W)) E->ChangerEchelle(int(AP), 100);
      Echelonner(W, AP);
    }
}
}  // namespace

void TQVCustomFormArrondie::AjusterAuMoniteur(const QRect& AZoneTravail) {
  const Integer P = ProportionAjustement(size(), AZoneTravail);
  if (P >= 100) return;
  // Only the descendants of the client are scaled here. The client itself gets its size from
  // Disposer, and the band keeps its height.
  Echelonner(FClient, P);
  resize(int(width() * P / 100), int(height() * P / 100));
  Disposer();
}

void TQVCustomFormArrondie::AjouterBoutonTitre(Integer APosition, const String& ANom) {
  FTitre->AjouterBoutonPersonnalise(APosition, ANom);
  DemanderRepeintTitre();
}

void TQVCustomFormArrondie::SupprimerBoutonTitre(const String& ANom) {
  FTitre->SupprimerBoutonPersonnalise(ANom);
  DemanderRepeintTitre();
}

void TQVCustomFormArrondie::BasculerMaximisation() {
  if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick(this);
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
    showNormal();
  else
    showMaximized();
  FTitre->AfficherBoutonMaximiser(!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)));
}

void TQVCustomFormArrondie::DemanderRepeintTitre() {
  // Requests made before the queued call runs are merged into one repaint.
  if (FRepeintDemande) return;
  FRepeintDemande = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared first, so that a request raised by the calls below queues a new repaint instead
        // of being lost.
        FRepeintDemande = false;
        if (!FTitre || !FAvecTitre) return;
        FTitre->AfficherBoutonMaximiser(!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)));
        FTitre->update();
      },
      Qt::QueuedConnection);
}

void TQVCustomFormArrondie::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  Disposer();
}

void TQVCustomFormArrondie::paintEvent(QPaintEvent*) {
  // Must come before the fill, since applying a skin may change FColor.
  InitSkinSiNecessaire();
  QPainter P(this);
  P.fillRect(rect(), VersQColor(FColor));
  FArrondiQt.AppliquerArrondis(true, P, isEnabled());
}

void TQVCustomFormArrondie::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(AEvent);
}

void TQVCustomFormArrondie::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  if (QScreen* Ecran = screen()) AjusterAuMoniteur(Ecran->availableGeometry());
}

void TQVCustomFormArrondie::Demarrer(Integer AHitTest, const QPoint&) {
  QWindow* Fenetre = windowHandle();
  // The native window exists only once Qt has created it; without one there is nothing to move.
  if (!Fenetre) return;
  switch (AHitTest) {
    case HTOBJECT: Fenetre->startSystemMove(); break;
    case HTLEFT: Fenetre->startSystemResize(Qt::LeftEdge); break;
    case HTRIGHT: Fenetre->startSystemResize(Qt::RightEdge); break;
    case HTTOP: Fenetre->startSystemResize(Qt::TopEdge); break;
    case HTBOTTOM: Fenetre->startSystemResize(Qt::BottomEdge); break;
    case HTBOTTOMRIGHT: Fenetre->startSystemResize(Qt::BottomEdge | Qt::RightEdge); break;
    default: break;
  }
}

void TQVCustomFormArrondie::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::LeftButton) {
    // The event gives window coordinates, while HitTest counts from the client's corner.
    const QPoint P = AEvent->position().toPoint() - FClient->pos();
    const Integer H = HitTest(P.x(), P.y());
    if (H != HTCLIENT && H != HTBORDER) {
      Demarrer(H, AEvent->globalPosition().toPoint());
      return;
    }
  }
  QWidget::mousePressEvent(AEvent);
}

bool TQVCustomFormArrondie::eventFilter(QObject* AObjet, QEvent* AEvent) {
  // The band is a separate widget and receives its own presses, so the form sees them here first.
  // Returning true keeps a press that starts a move from reaching the band.
  if (AObjet == FTitre && AEvent->type() == QEvent::MouseButtonPress) {
    auto* M = static_cast<QMouseEvent*>(AEvent);
    const QPoint P = FTitre->mapTo(this, M->position().toPoint()) - FClient->pos();
    if (M->button() == Qt::LeftButton && HitTest(P.x(), P.y()) == HTOBJECT) {
      Demarrer(HTOBJECT, M->globalPosition().toPoint());
      return true;
    }
  }
  return QWidget::eventFilter(AObjet, AEvent);
}

void TQVCustomFormArrondie::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() == QEvent::WindowStateChange || AEvent->type() == QEvent::ActivationChange) DemanderRepeintTitre();
}

// --- Skinned

TQVSkinFormArrondie::TQVSkinFormArrondie(QWidget* AParent) : TQVCustomFormArrondie(AParent, TSansBarre{}) {
  OnPostInitSkinData = nullptr;
  // BarreDeTitreDlg() casts FTitre to this type without a check, so the band given here must be a
  // TQVSkinPanelTitreDlg.
  InitialiserFiche(new TQVSkinPanelTitreDlg(this));
  setMinimumSize(100, 100);
}

void TQVSkinFormArrondie::SetCaption(const String& ACaption) {
  FTitre->SetCaption(ACaption);
  // The frameless window draws no caption of its own; the window title is what the system shows
  // elsewhere, such as in a task bar.
  setWindowTitle(VersQString(ACaption));
  DemanderRepeintTitre();
}

void TQVSkinFormArrondie::SetAide(bool AValeur) {
  FTitre->SetBouton(btAide, AValeur);
  DemanderRepeintTitre();
}

void TQVSkinFormArrondie::SetFermer(bool AValeur) {
  FTitre->SetBouton(btFermer, AValeur);
  DemanderRepeintTitre();
}

void TQVSkinFormArrondie::SetMaximiser(bool AValeur) {
  FTitre->SetBouton(btMaximiser, AValeur);
  DemanderRepeintTitre();
}

void TQVSkinFormArrondie::SetConfiguration(bool AValeur) {
  FTitre->SetBouton(btConfiguration, AValeur);
  DemanderRepeintTitre();
}

void TQVSkinFormArrondie::SetImage(const QImage& AImage) {
  FTitre->SetImage(AImage);
  DemanderRepeintTitre();
}

void TQVSkinFormArrondie::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  FColor = J.CouleurLight;
  FArrondi.GetCouleurBordure().SetCouleurActive(J.CouleurFoncee);
  TControleSkinnableQt::SurInitialiseSkinData(ASkinData);
  // Raised last, so a handler sees the new colours and its own changes are not overwritten by this
  // method.
  if (OnPostInitSkinData) OnPostInitSkinData(this);
}

void TQVSkinFormArrondie::changeEvent(QEvent* AEvent) {
  TQVCustomFormArrondie::changeEvent(AEvent);
  if (AEvent->type() == QEvent::ActivationChange && FTitre) {
    const bool Actif = isActiveWindow();
    if (BarreDeTitreDlg()->GetActive() != Actif) BarreDeTitreDlg()->SetActive(Actif);
  }
}

bool TQVSkinFormArrondie::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == FTitre && AEvent->type() == QEvent::MouseButtonDblClick) {
    const auto* M = static_cast<QMouseEvent*>(AEvent);
    const QPoint P = FTitre->mapTo(this, M->position().toPoint()) - FClient->pos();
    // A double click on the free part of the band is consumed even when maximising by double click
    // is off; one on a button goes on to the base filter.
    if (HitTest(P.x(), P.y()) == HTOBJECT) {
      if (FDblClickTitreMaximiser) BasculerMaximisation();
      DemanderRepeintTitre();
      return true;
    }
  }
  return TQVCustomFormArrondie::eventFilter(AObjet, AEvent);
}

}  // namespace qv
