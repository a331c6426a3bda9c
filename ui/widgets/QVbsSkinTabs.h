// The tabbed pages of the settings screens: a page control whose background takes the skin's
// lightest shade inside rounded corners, and whose tabs are flat shapes with a rounded top-right
// corner in the skin's shades (fixed colours without a skin), turned a quarter when they stand on
// the left or right. Tabs that do not fit scroll with the tab bar's own buttons. Its pages are
// tab sheets filled with the control's colour, or tiled with the skin's client picture.
#pragma once

#include <QImage>
#include <QTabBar>
#include <QTabWidget>

#include "ui/widgets/ArrondiQt.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

// A tab's shape in a rectangle of that size, its top-right corner rounded with radius r.
QRegion FormeOnglet(int ALargeur, int AHauteur, int ARayon);
// A tab's fill: without a skin, 13811126 hot or selected without focus, 11899781 selected with
// the focus, the button face otherwise; with one, the border colour selected, else the tab colour.
TColor CouleurOnglet(bool ASurvol, bool AChoisi, bool AFocus, bool ASkin, TColor ACouleurOnglet, TColor ACouleurBordure);

class TQVbsSkinPageControl;

class TQVBarreOnglets : public QTabBar {
 public:
  explicit TQVBarreOnglets(TQVbsSkinPageControl* APages);
  int OngletSurvole() const { return FSurvol; }

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;

 private:
  TQVbsSkinPageControl* FPages;
  int FSurvol = -1;
};

class TQVbsSkinPageControl : public QTabWidget, public TControleSkinnableQt {
 public:
  explicit TQVbsSkinPageControl(QWidget* AParent = nullptr);
  IArrondissable* Arrondissable() override { return &FArrondi; }
  TQVCustomArrondi& Arrondi() { return FArrondi; }
  // Off: Qt's style draws the tabs.
  bool QVMode = true;
  int QVRayonCourbure = 7;
  TColor CouleurFond = 0x8000000F, CouleurBordure = 0x8000000F, CouleurOnglet = 0x8000000F,
         CouleurTexteInactifNonChoisi = 0x80000011, CouleurTexteInactifChoisi = 0x80000011;
  bool AvecSkin() const { return FAvecSkin; }
  TQVBarreOnglets* Barre() const { return FBarre; }
  void SetTabIndex(int AIndex);
  // The skin's client picture, tiled over the sheets; none: the sheets take the control's colour.
  const QImage& ImageClient() const { return FImageClient; }
  void SetImageClient(const QImage& AImage);

 protected:
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  TQVCustomArrondi FArrondi;
  TArrondiQt FArrondiQt;
  TQVBarreOnglets* FBarre;
  bool FAvecSkin = false;
  QImage FImageClient;
};

class TQVbsSkinTabSheet : public QWidget {
 public:
  explicit TQVbsSkinTabSheet(TQVbsSkinPageControl* APages = nullptr);
  int BorderWidth() const { return FBorderWidth; }
  // At least the control's border width + round(0.3 × its radius), halves to the even one.
  void SetBorderWidth(int AValeur);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  TQVbsSkinPageControl* FPages;
  int FBorderWidth = 0;
};

}  // namespace qv
