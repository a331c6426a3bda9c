// The flat picture button: drawn from one picture, a horizontal strip of six images of equal
// width, one per state (up, disabled, pressed, down, hot, down and hot). It behaves like a speed
// button: it may latch down, the buttons of one group under one parent release each other, and
// a group may allow all of its buttons to be up. A caption may be drawn over the image; the hint
// may follow the latched state.
#pragma once

#include <QImage>
#include <QWidget>

#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/ControleQt.h"

namespace qv {

class TQVFlatBoutonImage : public QWidget, public TControleQt {
  Q_OBJECT

 public:
  explicit TQVFlatBoutonImage(QWidget* AParent = nullptr);
  // The strip (a null picture frees it): the button takes its height and a sixth of its width.
  // With Transparent, a picture with an alpha channel is laid over TransparentColor first.
  void SetImage(const QImage& AImage);
  void ChargerImagePng(const String& ANom);
  // The skin manager's picture of that name (the program's own without one), the same in each
  // of the six states.
  void ChargerImageSkinSixEtats(const String& ANom);
  void RechargerImage() { SetImage(FBande); }
  const QImage& Bande() const { return FBande; }
  void SetEnfonce(bool AEnfonce);
  bool Enfonce() const { return FEnfonce; }
  Integer GroupIndex = 0;
  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValeur);
  TColor GetTransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor ACouleur);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  const String& Caption() const { return FCaption; }
  void SetCaption(const String& ACaption);
  // Where the caption is drawn; the whole button when empty.
  QRect RectangleCaption;
  TPolice Police;
  String HintEnfonce, HintRelache;
  // The hint shown (the one of the state when either of those two is set).
  String Hint;
  bool ShowHint = true;
  TNotifyEventQt OnClick, OnMouseEnter, OnMouseLeave;
  std::function<void(QWidget* ASender, Qt::MouseButton ABouton, QPoint APosition)> OnMouseDown;

  // The index in the strip of a state: 1 whenever disabled; else 2 pressed (not down), 3 or 5
  // down (mouse out or in), 4 hot, 0 up.
  static Integer IndexEtat(bool AActif, bool AEnfonce, bool APresse, bool ASourisDedans);
  Integer IndexEtatCourant() const;
  // The state's image with its caption (Format_RGB32, the transparent colour still in it).
  const QImage& ImageEtat();
  // The click of the button, as a mouse click gives it.
  void Click();

 signals:
  void clique();

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  void Dessiner();
  void NotifierGroupe();
  void SurGroupe(TQVFlatBoutonImage& AEmetteur);
  QImage FBande;
  QImage FImageEtat;
  bool FCapture = false, FPresse = false, FEnfonce = false, FSourisDedans = false;
  bool FAllowAllUp = false;
  TColor FTransparentColor = clMagenta;
  bool FTransparent = true;
  String FCaption;
};

}  // namespace qv
