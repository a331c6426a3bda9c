/*
 * Gives any QWidget a control interface through which parents, children and enabled states are
 * walked. Every step of the walk passes through ControleDe, which returns the same object for a
 * widget each time, so the state kept in an adapter lasts as long as its widget.
 */
#include "ui/widgets/ControleQt.h"

#include <QObject>

#include "ui/controls/QVTransmetteurActivation.h"

namespace qv {

namespace {
// The adapter of a widget without an interface of its own, a child object of the widget.
class TAdaptateurWidget : public QObject, public TControleQt {
 public:
  explicit TAdaptateurWidget(QWidget* AWidget) : QObject(AWidget), TControleQt(AWidget) {}
};
}  // namespace

IControleAffichage* ControleDe(QWidget* AWidget) {
  if (!AWidget) return nullptr;
  if (auto* Propre = dynamic_cast<IControleAffichage*>(AWidget)) return Propre;
  for (QObject* O : AWidget->children())
    if (auto* A = dynamic_cast<TAdaptateurWidget*>(O)) return A;
  return new TAdaptateurWidget(AWidget);
}

IControleAffichage* TControleQt::ControleParent() { return ControleDe(FWidget->parentWidget()); }

std::vector<IControleAffichage*> TControleQt::ControlesEnfants() {
  std::vector<IControleAffichage*> R;
  // Non-widget children, such as layouts and the adapters themselves, are skipped. A new adapter
  // is attached to the child, not to FWidget, so the list being walked does not change.
  for (QObject* O : FWidget->children())
    if (O->isWidgetType()) R.push_back(ControleDe(static_cast<QWidget*>(O)));
  return R;
}

bool TControleQt::GetEnabledControle() {
  if (TransmetteurActivable()) return FEnabledPropre;
  // WA_ForceDisabled marks a widget disabled by its own setting; isEnabled() would also be false
  // merely because a parent is disabled.
  return !FWidget->testAttribute(Qt::WA_ForceDisabled);
}

void TControleQt::SetEnabledControle(bool AValeur) {
  if (ITransmetteurActivable* T = TransmetteurActivable()) {
    if (FEnabledPropre == AValeur) return;
    FEnabledPropre = AValeur;
    T->MAJActivationDesDescandants(AValeur);
    return;
  }
  FWidget->setEnabled(AValeur);
}

// True only when the control and all its ancestors are enabled; a null control gives true.
bool ControleActif(IControleAffichage* AControle) {
  for (IControleAffichage* C = AControle; C; C = C->ControleParent()) {
    if (!C->GetEnabledControle()) return false;
  }
  return true;
}

}  // namespace qv
