// The own check box and radio button: flat colours, a square or round mark, optional word wrap
// and automatic size, a transparent mode, and a skin that recolours them. A radio button's group
// is the radio buttons of the same GroupeIndex under the same parent.
#pragma once

#include <QWidget>

#include "ui/widgets/SkinQt.h"

namespace qv {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TQVCustomCBRB : public QWidget, public TControleSkinnableQt {
  Q_OBJECT

 public:
  explicit TQVCustomCBRB(QWidget* AParent = nullptr);
  // Not skinnable unless a skinned class says so.
  ISkinnable* Skinnable() override { return nullptr; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool AValeur);
  // The same without the state-change handling (OnClick, the radio group).
  void CocherSansNotification(bool AValeur);
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState AEtat);
  bool AllowGrayed = false;
  bool GetAutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValeur);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AValeur);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  const String& Caption() const { return FCaption; }
  void SetCaption(const String& ACaption);
  TPolice Police;
  void SetPolice(const TPolice& APolice);
  TColor Color, CouleurCoche, CouleurCadre, CouleurFondcadre, CouleurInactive, CouleurClick;
  bool ParentColor = false;
  TNotifyEventQt OnClick;
  // A click: the state moves on (Basculer), as a mouse click, the accelerator or a key gives it.
  void Click() { Basculer(); }

 signals:
  void change();

 protected:
  virtual void Changer();
  virtual void Basculer() = 0;
  virtual bool ReagitAuClavier() = 0;
  bool AfficheFocus() const { return focusPolicy() != Qt::NoFocus && hasFocus(); }
  // The size of the box or circle.
  virtual Integer TailleMarque() const = 0;
  // Height of "W", and the caption's height and width as the automatic size measures them.
  Integer HauteurW() const;
  void MesurerTexte(Integer ALargeurDisponible, Integer& AHauteur, Integer& ALargeur) const;
  virtual void Retailler() = 0;
  void RetaillerSiPossible();
  void resizeEvent(QResizeEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  // The background and the caption, common to both.
  void DessinerFond(QPainter& ACanvas);
  void DessinerTexte(QPainter& ACanvas, Integer AHauteurTexte, TColor ACouleurInactive);
  void DessinerFocus(QPainter& ACanvas, Integer AHauteurTexte, Integer AGauche);
  bool FChecked = false;
  TCheckBoxState FState = cbUnchecked;
  bool FAutoSize = true, FWordWrap = false, FTransparent = false;
  bool FConstruction = true;
  bool FBoutonGauche = false;
  bool FEnRetaillage = false;
  String FCaption;
};

class TQVCustomCheckBox : public TQVCustomCBRB {
 public:
  explicit TQVCustomCheckBox(QWidget* AParent = nullptr);
  Integer HauteurCase = 11, LargeurCase = 11, HauteurCoche = 7, LargeurCoche = 7;

 protected:
  void Basculer() override;
  bool ReagitAuClavier() override { return true; }
  Integer TailleMarque() const override { return HauteurCase; }
  void Retailler() override;
  void paintEvent(QPaintEvent*) override;

 private:
  bool FEnPeinture = false;
};
using TQVCheckBox = TQVCustomCheckBox;

class TQVCustomRadioButton : public TQVCustomCBRB {
 public:
  explicit TQVCustomRadioButton(QWidget* AParent = nullptr);
  Integer GroupeIndex = 0;
  Integer TailleCercle = 11, TaillePoint = 5;

 protected:
  void Changer() override;
  void Basculer() override;
  bool ReagitAuClavier() override { return false; }
  Integer TailleMarque() const override { return TailleCercle; }
  void Retailler() override;
  void paintEvent(QPaintEvent*) override;
};
using TQVRadioButton = TQVCustomRadioButton;

// The skinned ones: the set's lightest shade (unless the parent's colour is taken), the mark in
// the dark shade, the check box's held inside in the middle shade, and the skin's font 1 (check
// box) or 0 (radio button) while the skin helper's UseSkinFont is on.
class TQVSkinCheckBox : public TQVCustomCheckBox {
 public:
  using TQVCustomCheckBox::TQVCustomCheckBox;
  ISkinnable* Skinnable() override { return &FSkin; }

 protected:
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvent) override;
};

class TQVSkinRadioButton : public TQVCustomRadioButton {
 public:
  using TQVCustomRadioButton::TQVCustomRadioButton;
  ISkinnable* Skinnable() override { return &FSkin; }

 protected:
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvent) override;
};

}  // namespace qv
