// The thin skinned forms of Qt's controls the screens place: scroll bar, gauge (its chunk in its
// own colour, or the skin's progress picture recoloured to it), plain panel, panel with an edit
// facade, list view and slider. Each takes the palette of its skin's colour set when a skin
// reaches it (by the lookup before its first paint, or by the pass-down), and is 17 pixels high
// at creation where the control allows it. Their backgrounds are left to Qt, which paints the
// parent under a child.
#pragma once

#include <QFrame>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>

#include "ui/widgets/EtatSaisie.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

// A Qt control with the skin helper.
template <class TBase>
class TQVbsSkinnable : public TBase, public TControleSkinnableQt {
 public:
  explicit TQVbsSkinnable(QWidget* AParent = nullptr) : TBase(AParent), TControleSkinnableQt(this) {
    this->resize(this->width(), 17);
  }

 protected:
  void paintEvent(QPaintEvent* AEvent) override {
    InitSkinSiNecessaire();
    TBase::paintEvent(AEvent);
  }
};

// Disabled under a skin, the bar shows its track alone (no arrows, no thumb): the set's lightest
// shade framed by its middle shade, stretched along the bar with its ends kept. Enabled, or
// without a skin, it is Qt's bar.
class TQVbsSkinScrollBar : public TQVbsSkinnable<QScrollBar> {
 public:
  using TQVbsSkinnable<QScrollBar>::TQVbsSkinnable;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
};

using TQVbsSkinPanel = TQVbsSkinnable<QFrame>;
using TQVbsSkinListView = TQVbsSkinnable<QListWidget>;

class TQVbsSkinGauge : public TQVbsSkinnable<QProgressBar> {
 public:
  explicit TQVbsSkinGauge(QWidget* AParent = nullptr);
  TColor QVCouleur() const { return FQVCouleur; }
  // The picture's copy is recoloured from the former colour to the new one.
  void SetQVCouleur(TColor AValeur);
  // The skin's progress picture: the gauge keeps its own copy, recoloured from the picture's
  // dominant colour to QVCouleur when they differ and the skin holds a colour set.
  void SetImageProgression(const TBitmap32& AImage);
  const TBitmap32& ImageProgression() const { return FCopie; }

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  bool SkinPresent();
  TColor FQVCouleur = 0x33FF33;
  TBitmap32 FCopie;
};

class TQVbsSkinPanelEdit : public TQVbsSkinPanel, public IControleFacadeEdition {
 public:
  explicit TQVbsSkinPanelEdit(QWidget* AParent = nullptr);
  // Whatever the kind: the client rectangle less 2 pixels left and right, 1 top and bottom.
  void GetRectangleEdition(Integer AGenre, QRect& ARect) override;
};

class TQVbsSkinSlider : public TQVbsSkinnable<QSlider> {
 public:
  explicit TQVbsSkinSlider(QWidget* AParent = nullptr);

 protected:
  // The set's CouleurLight under the groove.
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
};

}  // namespace qv
