// The group boxes of the screens: a title at the top left, a one-pixel rounded border starting at
// half the title's height, a border width that keeps the children clear of the rounded corners,
// and an enabled state passed to every descendant. The title and border are drawn in the
// widget's margins (the children's area is inside them). The check box group box's title is
// an own check box in that band.
#pragma once

#include <QWidget>

#include <optional>

#include "ui/controls/QVTransmetteurActivation.h"
#include "ui/widgets/ArrondiQt.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

class TQVCustomGroupBox : public QWidget, public TControleSkinnableQt, public ITransmetteurActivable {
 public:
  explicit TQVCustomGroupBox(QWidget* AParent = nullptr);
  IArrondissable* Arrondissable() override { return &FArrondi; }
  ISkinnable* Skinnable() override { return nullptr; }
  ITransmetteurActivable* TransmetteurActivable() override { return GestionActivation ? this : nullptr; }
  TNotifyEvent GetSurActivationB() override { return FTransmetteur.GetSurActivationB(); }
  void SetSurActivationB(TNotifyEvent AEvenement) override { FTransmetteur.SetSurActivationB(std::move(AEvenement)); }
  void MAJActivationDesDescandants(bool AActivation) override { FTransmetteur.MAJActivationDesDescandants(AActivation); }
  TQVCustomArrondi& Arrondi() { return FArrondi; }
  bool GestionActivation = true;
  void SetEnabled(bool AValeur) { SetEnabledControle(AValeur); }
  bool Enabled() { return GetEnabledControle(); }
  TColor CouleurTitreInactif() const { return FCouleurTitreInactif; }
  void SetCouleurTitreInactif(TColor ACouleur);
  // At least LargeurBordure + round(0.3 × RayonCourbure), halves to the even neighbour.
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int AValeur);
  virtual QString Caption() const { return FCaption; }
  virtual void SetCaption(const QString& ACaption);
  // The background: the parent's colour unless one is given.
  TColor Color() const;
  void SetColor(TColor ACouleur);
  // The height of "W" in the font: the title band above the children.
  int HauteurTitre() const;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  // The band's height taken by the title (the check box's may be higher).
  virtual int HauteurBande() const { return HauteurTitre(); }
  void Recadrer();
  TQVCustomArrondi FArrondi;
  TQVTransmetteurActivation FTransmetteur;
  TColor FCouleurTitreInactif;
  int FBorderWidth = 10;
  QString FCaption;
  std::optional<TColor> FColor;
};

using TQVGroupBox = TQVCustomGroupBox;

class TQVCustomCheckBoxGroupBox : public TQVCustomGroupBox {
 public:
  explicit TQVCustomCheckBoxGroupBox(QWidget* AParent = nullptr);
  QString Caption() const override;
  void SetCaption(const QString& ACaption) override;
  bool CBChecked() const { return FCase->Checked(); }
  void SetCBChecked(bool AValeur) { FCase->SetChecked(AValeur); }
  TCheckBoxState CBState() const { return FCase->State(); }
  void SetCBState(TCheckBoxState AEtat) { FCase->SetState(AEtat); }
  bool CBAllowGrayed() const { return FCase->AllowGrayed; }
  void SetCBAllowGrayed(bool AValeur) { FCase->AllowGrayed = AValeur; }
  void SetOnCBClick(TNotifyEventQt AEvenement) { FCase->OnClick = std::move(AEvenement); }
  void SetCouleurCoche(TColor ACouleur);
  void SetCouleurClick(TColor ACouleur);
  int Tag() const { return FTag; }
  void SetTag(int AValeur);
  TQVCustomCheckBox* CaseACocher() const { return FCase; }

 protected:
  int HauteurBande() const override;
  void resizeEvent(QResizeEvent* AEvent) override;
  // A double click on the title counts as its first click alone.
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void PlacerCase();
  TQVCustomCheckBox* FCase;
  int FTag = 0;
  bool FRelacheAIgnorer = false;
};

// The border's active colour from the skin's middle shade.
class TQVSkinGroupBox : public TQVCustomGroupBox {
 public:
  using TQVCustomGroupBox::TQVCustomGroupBox;
  ISkinnable* Skinnable() override { return &FSkin; }

 protected:
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvent) override;
};

// The skin's lightest shade as background, its dark shade as the check's colour, its middle
// shade pressed and for the border.
class TQVSkinCheckBoxGroupBox : public TQVCustomCheckBoxGroupBox {
 public:
  using TQVCustomCheckBoxGroupBox::TQVCustomCheckBoxGroupBox;
  ISkinnable* Skinnable() override { return &FSkin; }

 protected:
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvent) override;
};

}  // namespace qv
