// The wait window's window: a small borderless rounded window with the logo (a square of the
// client height at the left), a message, an optional information line, an endless gauge or a
// progress bar, "Veuillez patienter." and an optional "&Interrompre" button. The values and the
// options live in the wait window of the administration (ui/admin/QVPatience.h), which drives
// this one; the texts are made visible at once by an immediate repaint.
//
// Shown, the window is application-modal; Escape hides it (the operation goes on) and a
// mouse-down on its body drags it through the window system's move.
#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>

#include "ui/widgets/ArrondiQt.h"
#include "ui/widgets/QVGaugeInfinie.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinCtrls.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

// What the options show.
struct TAffichagePatience {
  bool JaugeInfinie = true;
  bool TexteInfo = false;
  bool BoutonInterrompre = false;
  bool AfficheTexte = false;
  bool AffichePourcentage = false;
};

class TQVCustomPatienceSkinnable : public QWidget, public TControleSkinnableQt {
 public:
  TQVCustomPatienceSkinnable(const String& AMessage, const TAffichagePatience& AAffichage, TQVbsSkinData* ASkinData);
  ~TQVCustomPatienceSkinnable() override;
  IArrondissable* Arrondissable() override { return &FArrondi; }

  // Each text lays the window out again, sizes it and repaints it at once.
  void SetMessage(const String& ATexte);
  void SetTexteInfoProgression(const String& ATexte);
  // Shows and hides the controls, places them again without sizing the window.
  void AppliquerOptions(const TAffichagePatience& AAffichage);
  void RafraichirBarre(Cardinal AMin, Cardinal AMax, Cardinal AValeur, const String& ATexte);
  // Application-modal while shown; the gauge runs while it is visible.
  void Afficher();
  void Masquer();

  int ClientWidth() const { return width() - 2 * BORDURE; }
  int ClientHeight() const { return height() - 2 * BORDURE; }
  QLabel* LabelMessage() const { return FMessage; }
  QLabel* LabelInfo() const { return FInfo; }
  QLabel* LabelPatienter() const { return FPatienter; }
  QLabel* Logo() const { return FLogo; }
  TQVbsSkinGauge* Barre() const { return FBarre; }
  TQVGaugeInfinie* Jauge() const { return FJauge; }
  TQVbsSkinButton* BoutonInterrompre() const { return FBouton; }
  TColor Color() const { return FColor; }

  std::function<void()> OnInterrompre;
  // Escape or the window system's close: the window hides.
  std::function<void()> OnMasquage;

  // The window's own border: its client area lies this far inside.
  static constexpr int BORDURE = 8;

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;

 private:
  void Dimensionner();
  void DisposerControles();
  static void AjusterLabel(QLabel* ALabel);

  TQVCustomArrondi FArrondi;
  TArrondiQt FArrondiQt;
  QLabel* FMessage;
  QLabel* FInfo;
  QLabel* FPatienter;
  QLabel* FLogo;
  TQVbsSkinGauge* FBarre;
  TQVGaugeInfinie* FJauge;
  TQVbsSkinButton* FBouton;
  TColor FColor;
};

}  // namespace qv
