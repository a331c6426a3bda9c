// The collection of the staging tables at idle time: every table joins the collectables of the
// thread that built it and leaves them when freed; when the message loop finds no message
// waiting (TServicesApplication::S_Defaut, priority PS_3, active from its creation) each table of
// the calling thread is collected (compacted), with the service's own options ([OC_Globale]).
// Only collectable objects are accepted. Errors are grouped under
// "TServiceCollectables.Collecter".
#pragma once

#include <memory>

#include "app/ServiceQuorvale.h"
#include "imports/national/kernel/Collectable.h"

namespace qv {

class TServiceCollectables : public TServiceInterfaces, public virtual ICollectable {
  QV_INTERFACES(TServiceInterfaces, ICollectable)
 public:
  TServiceCollectables(const String& ANom, TStockageDonnees* AStockage);

  // False for an object that is not collectable, or already there.
  bool Ajouter(const TRef<IInterface>& AInterface) override;
  bool Enlever(const TRef<IInterface>& AInterface) override;

  // ICollectable: the options are the service's own; its activity is the service's.
  TypeOptionsCollecte GetOptionsCollecte() override { return FCollectable->GetOptionsCollecte(); }
  void SetOptionsCollecte(TypeOptionsCollecte AOptions) override { FCollectable->SetOptionsCollecte(AOptions); }
  Boolean GetCollecteActive() override { return GetServiceActif(); }
  void SetCollecteActive(Boolean AActive) override { SetServiceActif(AActive); }
  // Passed on to every collectable of the calling thread.
  void ActiverOptionsCollecte(TypeOptionsCollecte AOptions) override;
  void DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) override;
  // Nothing when the mode shares no option with the service's; otherwise each collectable of
  // the calling thread collects with the service's options.
  void Collecter(TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur) override;

 protected:
  void ExecuterService(TRef<IErreur>& AErreur) override;

 private:
  std::unique_ptr<TCustomCollectable> FCollectable;
};

class TSingletonCollectables : public TSingletonServiceInterfaces<TSingletonCollectables> {
 public:
  static TServiceQuorvale* CreerService();
};

}  // namespace qv
