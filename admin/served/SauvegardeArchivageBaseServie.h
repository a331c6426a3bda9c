// The backups and archives of the base put in service: the two tasks and their workers,
// scheduled from the base's parameters and rescheduled on each change of them ("PSAUVEGARDEVT",
// "PARCHIVAGEVT"), active as those parameters say, their folder checks given to the state
// controller, which also listens to the base's state events (failures, the backup-folder
// purge). Made when the base is put in service, freed when it leaves it.
#pragma once

#include <memory>

#include "admin/served/VltArchivage.h"
#include "admin/served/VltSauvegarde.h"

namespace qv {

class TPublisher;

class TSauvegardeArchivageBaseServie {
 public:
  // ABase: the served base, loaded (not owned).
  explicit TSauvegardeArchivageBaseServie(TNetBase* ABase);
  ~TSauvegardeArchivageBaseServie();
  TSauvegardeArchivageBaseServie(const TSauvegardeArchivageBaseServie&) = delete;
  TSauvegardeArchivageBaseServie& operator=(const TSauvegardeArchivageBaseServie&) = delete;

  // Both tasks rescheduled, each active as its parameters say.
  void Replanifier();
  TNetBase* Base() const { return FBase; }
  TTacheSauvegardeVeltrac& TacheSauvegarde() { return *FTacheSauvegarde; }
  TTacheArchivageVeltrac& TacheArchivage() { return *FTacheArchivage; }
  TSauvegardeBase& Sauvegarde() { return *FSauvegarde; }
  TArchivageBase& Archivage() { return *FArchivage; }
  TTravauxSauvegardeArchivage& Travaux() { return *FTravaux; }

  // What copies killed before their rename left beside their targets (this base's
  // temporaries only), removed; done when the base is put in service.
  void SupprimerTemporairesLaisses();

  // The publisher's handler of the parameters' changes (public for the tests).
  void SurChangementParametres(TPublisher* ASender, const TStringDynArray& AEvenement, void* AArg);

 private:
  TNetBase* FBase;
  std::unique_ptr<TTravauxSauvegardeArchivage> FTravaux;
  std::unique_ptr<TTacheSauvegardeVeltrac> FTacheSauvegarde;
  std::unique_ptr<TTacheArchivageVeltrac> FTacheArchivage;
  TRef<TSauvegardeBase> FSauvegarde;
  TRef<TArchivageBase> FArchivage;
  TPublisher* FPublisher = nullptr;
};

// The served base's backups and archives while it is in service; nil otherwise.
TSauvegardeArchivageBaseServie* SauvegardeArchivageBaseServie();
// Makes them for the base (nothing when it is not loaded), replacing those of another base.
void DemarrerSauvegardeArchivageBaseServie(TNetBase* ABase);
void ArreterSauvegardeArchivageBaseServie();

}  // namespace qv
