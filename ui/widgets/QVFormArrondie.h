// The rounded forms that every screen derives from: a frameless top-level window with rounded
// corners (the top-left one square), a border line and its own title band. The band is a title
// panel, a child widget above the client area; the screen's controls go into Client(). Dragging
// the band outside its buttons moves the window, Escape closes it, and a form larger than its
// monitor's work area is scaled down when shown.
//
// Where a window system would ask where a point lies (hit-testing), HitTest answers with the
// codes below, and the form starts the window system's own move or resize from them.
#pragma once

#include <QWidget>

#include "ui/widgets/ArrondiQt.h"
#include "ui/widgets/QVPanelTitre.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

// Hit-test codes.
constexpr Integer HTCLIENT = 1, HTLEFT = 10, HTRIGHT = 11, HTTOP = 12, HTBOTTOM = 15, HTBOTTOMRIGHT = 17,
                  HTBORDER = 18, HTOBJECT = 19;

class TQVCustomFormArrondie : public QWidget, public TControleSkinnableQt {
 public:
  explicit TQVCustomFormArrondie(QWidget* AParent = nullptr);
  ~TQVCustomFormArrondie() override;
  // The scope that a screen's construction opens around the setting of its stored properties.
  using TControleQt::DebutLecture;
  using TControleQt::FinLecture;
  ISkinnable* Skinnable() override { return nullptr; }
  IArrondissable* Arrondissable() override { return &FArrondi; }
  TQVCustomArrondi& Arrondi() { return FArrondi; }
  QWidget* Client() const { return FClient; }
  TQVCustomPanelTitre* BarreDeTitre() const { return FTitre; }

  Integer BorderWidth() const { return FBorderWidth; }
  // At least the border line plus three tenths of the radius (rounded half to even).
  void SetBorderWidth(Integer AValeur);
  bool AvecTitre() const { return FAvecTitre; }
  // Keeps the client height: the window grows or shrinks by the band.
  void SetAvecTitre(bool AValeur);
  bool Resizeable = false;
  int ClientHeight() const { return FClient->height(); }
  int ClientWidth() const { return FClient->width(); }
  void SetClientHeight(int AHauteur);
  void SetClientWidth(int ALargeur);
  TColor Color() const { return FColor; }
  void SetColor(TColor ACouleur);
  const String& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const String& AIdentifiant);

  // The title rectangle in client coordinates (above the client area).
  QRect RectangleTitre() const;
  // What lies at that point of the client coordinates.
  Integer HitTest(int X, int Y);
  // The scale, in hundredths, that fits the form in the work area (100: it fits).
  static Integer ProportionAjustement(const QSize& AForme, const QRect& AZoneTravail);
  // Scales the form in that work area when it is too large; the form and every child take
  // P/100 of their positions and sizes.
  void AjusterAuMoniteur(const QRect& AZoneTravail);
  void AjouterBoutonTitre(Integer APosition, const String& ANom);
  void SupprimerBoutonTitre(const String& ANom);
  void BasculerMaximisation();

  TNotifyEventQt OnBoutonAideTitreClick, OnBoutonMaximiserTitreClick, OnBoutonFermerTitreClick,
      OnBoutonConfigutationTitreClick;

 protected:
  // For the skinned form, which makes its own band.
  struct TSansBarre {};
  TQVCustomFormArrondie(QWidget* AParent, TSansBarre);
  // Every default, with the title band given.
  void InitialiserFiche(TQVCustomPanelTitre* ATitre);
  // The repaint of the band, queued as the window message of the title was.
  void DemanderRepeintTitre();
  void Disposer();
  void resizeEvent(QResizeEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  TQVCustomArrondi FArrondi;
  TArrondiQt FArrondiQt;
  TQVCustomPanelTitre* FTitre = nullptr;
  QWidget* FClient;
  TColor FColor;

 private:
  void SurHauteurTitre(Integer AAncienne, Integer ANouvelle);
  void Demarrer(Integer AHitTest, const QPoint& AGlobal);
  Integer FBorderWidth = 4;
  bool FAvecTitre = true;
  bool FRepeintDemande = false;
  bool FEnDisposition = false;
  String FIdentifiantAide;
};

class TQVSkinFormArrondie : public TQVCustomFormArrondie {
 public:
  explicit TQVSkinFormArrondie(QWidget* AParent = nullptr);
  ISkinnable* Skinnable() override { return &FSkin; }
  TQVSkinPanelTitreDlg* BarreDeTitreDlg() const { return static_cast<TQVSkinPanelTitreDlg*>(FTitre); }
  String Caption() const { return FTitre->Caption(); }
  void SetCaption(const String& ACaption);
  bool Aide() const { return FTitre->Bouton(btAide); }
  void SetAide(bool AValeur);
  bool Fermer() const { return FTitre->Bouton(btFermer); }
  void SetFermer(bool AValeur);
  bool Maximiser() const { return FTitre->Bouton(btMaximiser); }
  void SetMaximiser(bool AValeur);
  bool Configuration() const { return FTitre->Bouton(btConfiguration); }
  void SetConfiguration(bool AValeur);
  void SetImage(const QImage& AImage);
  bool DblClickTitreMaximiser() const { return FDblClickTitreMaximiser; }
  void SetDblClickTitreMaximiser(bool AValeur) { FDblClickTitreMaximiser = AValeur; }
  // Raised with the form after a skin was applied; the skin data is SkinData().
  TNotifyEventQt OnPostInitSkinData;

 protected:
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
  void changeEvent(QEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  bool FDblClickTitreMaximiser = false;
};

}  // namespace qv
