// The endless gauge: a row of identical elements slides from left to right across a white track
// and starts again from the left for as long as the gauge runs.
//
// The steps are drawn on the GUI thread by a 10 ms timer of the main loop: each step moves the
// row one pixel, draws the track and the row into the gauge's off-screen picture and asks for a
// repaint, which copies it onto the gauge. The gauge therefore moves while the loop runs; long
// work leaves the loop through the background work of the core (core/base/TravailArrierePlan.h).
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <thread>

#include "ui/widgets/ArrondiQt.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

class TQVGaugeInfinie : public QWidget, public TControleSkinnableQt {
 public:
  explicit TQVGaugeInfinie(QWidget* AParent = nullptr);
  ISkinnable* Skinnable() override { return nullptr; }
  IArrondissable* Arrondissable() override { return &FArrondi; }

  bool StartAuto() const { return FStartAuto; }
  // True starts the gauge, false stops it.
  void SetStartAuto(bool AValeur);
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor AValeur);
  TColor CouleurFond = 0xFFFFFF;
  Integer NbImage() const { return FNbImage; }
  void SetNbImage(Integer AValeur);
  bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
  void SetChangeCouleurPicture(bool AValeur);
  TColor CouleurTransparente = 0xFF00FF;
  // The element's picture (a null one: the elements are drawn as rounded squares of Couleur);
  // the gauge takes its height + 4.
  void SetImage(const QImage& AImage);
  const QImage& Image() const { return FImage; }

  void Demarrer();
  void Arreter();
  bool EnMarche() const { return FMinuterie.isActive(); }
  // One step: the row moves one pixel and is drawn; after the step that drew it at the track's
  // end (width - 2), it starts again just outside the left end.
  void Pas();
  // The left edge of the row for the next step, where the last step drew it, and its picture.
  Integer Position() const { return FPosition; }
  Integer PositionDessinee() const { return FPositionDessinee; }
  const QImage& Trace() const { return FTrace; }
  std::thread::id ThreadDernierPas() const { return FThreadDernierPas; }
  QTimer& Minuterie() { return FMinuterie; }

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

 private:
  Integer Depart() const { return 2 - FNbImage * (FLargeurCarre + 2); }
  void ReconstruireBande();
  void Recolorer();

  TQVCustomArrondi FArrondi;
  TArrondiQt FArrondiQt;
  bool FStartAuto = true;
  bool FPremierDepart = true;
  TColor FCouleur = 0x0000FF;
  Integer FNbImage = 3;
  bool FChangeCouleurPicture = false;
  QImage FImage, FBande, FTrace;
  Integer FPosition = 2, FPositionDessinee = 0, FLargeurCarre = 13, FHauteurCarre = 13;
  QTimer FMinuterie;
  std::thread::id FThreadDernierPas;
};

}  // namespace qv
