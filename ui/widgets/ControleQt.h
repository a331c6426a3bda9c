// The Qt widgets' side of the control interface (IControleAffichage): the skin lookup and
// pass-down, the corners' inheritance and the activation transmitter of ui/controls run over Qt
// widgets through it.
//
// An own widget derives from TControleQt beside its Qt class; any other widget is reached
// through an adapter that ControleDe makes for it on first use and that the widget owns. A
// widget's parent is its parent widget, its children its child widgets in creation order.
//
// The enabled state: Qt disables every descendant of a disabled widget on its own, which would
// keep disabled a child that a transmitter leaves out, and would not let a child disabled on its
// own stay so once re-enabled. A widget that holds a transmitter therefore keeps its Enabled
// state as its own flag, never disabling itself in Qt's sense, and sets each child's state as
// the walk reaches it; the other widgets' Enabled is Qt's.
#pragma once

#include <QWidget>

#include <functional>

#include "ui/controls/IControleAffichage.h"

namespace qv {

class TControleQt : public IControleAffichage {
 public:
  explicit TControleQt(QWidget* AWidget) : FWidget(AWidget) {}
  IControleAffichage* ControleParent() override;
  std::vector<IControleAffichage*> ControlesEnfants() override;
  bool ControleEnDestruction() override { return FEnDestruction; }
  bool ControleEnLecture() override { return FEnLecture; }
  bool GetEnabledControle() override;
  void SetEnabledControle(bool AValeur) override;
  void InvaliderControle() override { FWidget->update(); }
  QWidget* Widget() const { return FWidget; }
  // The scope of a construction that sets the stored properties: the setters leave the
  // inheritance flags as given.
  void DebutLecture() { FEnLecture = true; }
  void FinLecture() { FEnLecture = false; }

 protected:
  // For the holders of a transmitter: their own Enabled flag (see above).
  bool FEnabledPropre = true;
  bool FEnDestruction = false;
  bool FEnLecture = false;
  QWidget* FWidget;
};

// The control interface of any widget: its own when it has one, else its adapter.
IControleAffichage* ControleDe(QWidget* AWidget);
// Whether the control, or the nearest holder above it, is disabled by its own flag.
bool ControleActif(IControleAffichage* AControle);

// A widget's properties read "from its stored form": the construction of a screen that sets its
// controls' properties opens this scope around them.
class TPorteeLecture {
 public:
  explicit TPorteeLecture(TControleQt& AControle) : FControle(AControle) { FControle.DebutLecture(); }
  ~TPorteeLecture() { FControle.FinLecture(); }
  TPorteeLecture(const TPorteeLecture&) = delete;
  TPorteeLecture& operator=(const TPorteeLecture&) = delete;

 private:
  TControleQt& FControle;
};

}  // namespace qv

namespace qv {

// A widget's notify event (the sender).
using TNotifyEventQt = std::function<void(QWidget* ASender)>;

}  // namespace qv
