// The title bullet that heads a section of a settings screen: a bullet picture, the section's
// title and a thin line from the title to the right edge (mirrored in right-to-left layout),
// the text line sitting on the control's bottom. The skinned bullet draws the skin's picture
// named "puce", or an 8 × 8 disc in the default set's middle shade without one, and takes its
// colours and font from the skin.
#pragma once

#include <QImage>
#include <QWidget>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

class TQVCustomPuceTitre : public QWidget {
 public:
  explicit TQVCustomPuceTitre(QWidget* AParent = nullptr);

  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  TColor CouleurTrait() const { return FCouleurTrait; }
  void SetCouleurTrait(TColor AValeur);
  int LargeurTrait() const { return FLargeurTrait; }
  void SetLargeurTrait(int AValeur);
  const QImage& Picture() const { return FPicture; }
  void SetPicture(const QImage& AImage);
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  // The parent shows under the control instead of its colour.
  bool Transparent = false;

  // The painting into an image of the control's size (nothing for an empty size).
  QImage Peindre();

 protected:
  virtual int LargeurPuce() { return FPicture.width(); }
  virtual int HauteurPuce() { return FPicture.height(); }
  virtual QImage GraphiquePuce() { return FPicture; }
  void paintEvent(QPaintEvent* AEvent) override;
  QImage FPicture;

 private:
  bool FVertAutoSize = true;
  TColor FCouleurTrait;
  int FLargeurTrait = 1;
  QString FCaption;
  TColor FColor = clBtnFace;
};

using TQVPuceTitre = TQVCustomPuceTitre;

class TQVSkinPuceTitre : public TQVPuceTitre, public TControleSkinnableQt {
 public:
  explicit TQVSkinPuceTitre(QWidget* AParent = nullptr);
  bool UseSkinFont = true;

 protected:
  int LargeurPuce() override;
  int HauteurPuce() override;
  QImage GraphiquePuce() override;
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  // Looks the element up while it is not found yet.
  void RafraichirElement();
  const TImageNommee* FElement = nullptr;
  bool FElementCherche = false;
};

}  // namespace qv
