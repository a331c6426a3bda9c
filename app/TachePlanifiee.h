// The idle-time service that runs the service-mode scheduled tasks of each thread. The tasks
// themselves are in core/config/TachePlanifiee.h.
#pragma once

#include "core/base/ApplicationPlateforme.h"
#include "app/ServiceQuorvale.h"
#include "core/config/TachePlanifiee.h"

namespace qv {

// The per-thread task lists (not owning the tasks); the calling thread's list is cached.
class TStockageTachesPlanifieesParThread : public TStockageObjetsParThread {
 public:
  TStockageTachesPlanifieesParThread(TServiceQuorvale* AProprietaire, bool AOwnsObjects);
  ~TStockageTachesPlanifieesParThread() override;
  TDonneesStockage* GetDonnees() override;

 private:
  uint64_t FGeneration;
  bool FEnDestruction = false;
};

// The idle-time service that asks every task of the calling thread whether it is due.
class TServiceTachesPlanifiees : public TServiceObjets {
 public:
  using TServiceObjets::TServiceObjets;
  // Only objects that support ITachePlanifiee.
  bool Ajouter(TObjetInterfacable* AObjet) override;
  bool Enlever(TObjetInterfacable* AObjet) override;

 protected:
  void ExecuterService(TRef<IErreur>& AErreur) override;
};

class TSingletonTachesPlanifiees : public TSingletonServiceObjets<TSingletonTachesPlanifiees> {
 public:
  static TServiceQuorvale* CreerService();
};

// Installs the listing of service-mode tasks in this service (see core/config/TachePlanifiee.h),
// and takes it out: called by the program's start-up (program/Modules.cpp) and end, before any
// task exists and after the last.
void InstallerInscriptionTachesParService();
void RetirerInscriptionTachesParService();

}  // namespace qv
