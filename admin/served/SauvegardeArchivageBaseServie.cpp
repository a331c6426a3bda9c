/*
 * Ties the backup and archive tasks to the life of the served base. Construction creates the tasks
 * and their workers, subscribes to parameter changes, registers the folder checks, clears
 * leftovers and schedules. From then on each parameter event reschedules the task it names.
 * Destruction undoes this in an order that matters, because running copies call back into the
 * objects being freed. A single global instance is replaced when the base changes.
 */
#include "admin/served/SauvegardeArchivageBaseServie.h"

#include "admin/VltSauvegardeArchivage.h"
#include "app/I_ControleurEtatApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVPath.h"
#include "admin/served/DossiersBasesServeur.h"
#include "admin/served/ControleurEtatApplication.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "store/NetBase.h"
#include "tables/BaseXi.h"

namespace qv {

namespace {
// At most one instance lives at a time; null means that no base is in service.
std::unique_ptr<TSauvegardeArchivageBaseServie> GSauvegardeArchivage;
}  // namespace

TSauvegardeArchivageBaseServie::TSauvegardeArchivageBaseServie(TNetBase* ABase)
    : FBase(ABase),
      FTravaux(std::make_unique<TTravauxSauvegardeArchivage>()),
      FTacheSauvegarde(std::make_unique<TTacheSauvegardeVeltrac>(nullptr, ABase)),
      FTacheArchivage(std::make_unique<TTacheArchivageVeltrac>(nullptr, ABase)),
      FSauvegarde(Creer<TSauvegardeBase>(FTacheSauvegarde.get(), FTravaux.get())),
      FArchivage(Creer<TArchivageBase>(FTacheArchivage.get(), FTravaux.get())) {
  // A base without parameter objects still gets its tasks, but no subscription; FPublisher then
  // stays null and the destructor has nothing to undo.
  if (TBaseXi* Xi = FBase ? FBase->GetBaseXi() : nullptr) {
    FPublisher = &Xi->Publisher();
    FPublisher->Abonner({String(u"PARAMBASE"), String(u"TParametresTachesAuto")},
                        TypeCallbackNotification(this, &TSauvegardeArchivageBaseServie::SurChangementParametres));
  }
  if (const TRef<IControleurEtatApplication> Controleur = GetControleurEtatApplication()) {
    Controleur->AjouterControle(TRef<IControleEtatApplication>(FTacheSauvegarde.get()));
    Controleur->AjouterControle(TRef<IControleEtatApplication>(FTacheArchivage.get()));
    Controleur->Abonner(FPublisher);
  }
  // Leftovers are cleared before scheduling, while this object has started no copy of its own
  // whose temporary files could be mistaken for them.
  SupprimerTemporairesLaisses();
  Replanifier();
}

// The work is split into two guarded blocks so that a failure around the base's own folders does
// not prevent the cleaning of the backup and archive folders. Errors are journalled and
// construction goes on.
void TSauvegardeArchivageBaseServie::SupprimerTemporairesLaisses() {
  try {
    // What killed archives and restores of the console left beside the served base and in the
    // roots of its external files and photos (the hosting files are extracted there).
    if (FBase && !FBase->GetNomFichier().empty()) {
      const TDossiersArchivageBase Dossiers = DossiersArchivageBase(0);
      for (const String& D : {ExtractFilePath(FBase->GetNomFichier()), Dossiers.RacineCourriers, Dossiers.RacinePhotos})
        TracerTemporairesSupprimes(SupprimerTravauxAbandonnes(D));
    }
  } catch (...) {
    JournaliserExceptionIgnoree(u"TSauvegardeArchivageBaseServie.SupprimerTemporairesLaisses");
  }
  // The backup and archive folders are known only through the parameters, so a base without them
  // stops here.
  const TParametresTachesAuto* Taches = ParametresTachesAutoBase(FBase);
  if (!Taches) return;
  try {
    const String Nom = NomBaseSansExtension(FBase);
    const std::vector<String> Extensions = ExtensionsAutresFichiers(FBase);
    TracerTemporairesSupprimes(
        SupprimerTemporairesSauvegardes(Taches->GetParametresSauvegarde().RepertoireSauvegarde, Nom, Extensions));
    TracerTemporairesSupprimes(
        SupprimerTemporairesArchives(Taches->GetParametresArchivage().RepertoireArchivage, Nom, Extensions));
    if (const TRef<IGestionnaireRepertoire> Repertoires = TParametresTachesAuto::GetGestionnaireRepertoire())
      TracerTemporairesSupprimes(
          SupprimerTemporairesArchivesSpeciales(Repertoires->GetChemin(u"ARCHIVESPECIALE"), ExtractFileName(FBase->GetNomFichier())));
  } catch (...) {
    JournaliserExceptionIgnoree(u"TSauvegardeArchivageBaseServie.SupprimerTemporairesLaisses");
  }
}

// Sources of new calls are cut first: the controls, the subscriptions, then the tasks' activity.
// Only then are the workers stopped, and the objects they report to are released last.
TSauvegardeArchivageBaseServie::~TSauvegardeArchivageBaseServie() {
  if (const TRef<IControleurEtatApplication> Controleur = GetControleurEtatApplication()) {
    Controleur->EnleverControle(FTacheSauvegarde.get());
    Controleur->EnleverControle(FTacheArchivage.get());
    Controleur->Desabonner(FPublisher);
  }
  // The event path and the handler must be the same as those given to Abonner in the constructor.
  if (FPublisher)
    FPublisher->Desabonner({String(u"PARAMBASE"), String(u"TParametresTachesAuto")},
                           TypeCallbackNotification(this, &TSauvegardeArchivageBaseServie::SurChangementParametres));
  FTacheSauvegarde->SetActive(false);
  FTacheArchivage->SetActive(false);
  // A copy still running is stopped and waited for; its end is not told.
  FTravaux.reset();
  // Detached after the workers have gone, because an archive's end handler uses the TArchivageBase
  // and its task through a plain pointer.
  FSauvegarde->Detacher();
  FArchivage->Detacher();
}

void TSauvegardeArchivageBaseServie::Replanifier() {
  const TParametresTachesAuto* Taches = ParametresTachesAutoBase(FBase);
  if (!Taches) return;
  FTacheSauvegarde->Replanifier();
  FTacheArchivage->Replanifier();
  // The active state is set after both dates are in place, so that a task does not start on its
  // old schedule.
  FTacheSauvegarde->SetActive(Taches->GetParametresSauvegarde().SauvegardeActive);
  FTacheArchivage->SetActive(Taches->GetParametresArchivage().ArchivageActif);
}

void TSauvegardeArchivageBaseServie::SurChangementParametres(TPublisher*, const TStringDynArray& AEvenement, void*) {
  if (AEvenement.empty()) return;
  // The subscription names the parameter set; the last element of the event names the parameter
  // that changed. Other names are ignored.
  const String& Nom = AEvenement.back();
  try {
    if (Nom == u"PSAUVEGARDEVT") {
      FTacheSauvegarde->Replanifier();
      if (const TParametresTachesAuto* T = ParametresTachesAutoBase(FBase))
        FTacheSauvegarde->SetActive(T->GetParametresSauvegarde().SauvegardeActive);
    } else if (Nom == u"PARCHIVAGEVT") {
      FTacheArchivage->Replanifier();
      if (const TParametresTachesAuto* T = ParametresTachesAutoBase(FBase))
        FTacheArchivage->SetActive(T->GetParametresArchivage().ArchivageActif);
      // A lower number of archives to keep takes effect at once instead of waiting for the next
      // archive.
      FArchivage->DetruireAnciennesArchivesSiBesoin();
    }
  } catch (...) {
    // The exception ends here in the journal and does not travel back into the publisher.
    JournaliserExceptionIgnoree(u"TSauvegardeArchivageBaseServie.SurChangementParametres");
  }
}

TSauvegardeArchivageBaseServie* SauvegardeArchivageBaseServie() { return GSauvegardeArchivage.get(); }

// Does nothing when the same base is already in service. A null or unloaded base leaves no
// instance, after the previous one has been stopped.
void DemarrerSauvegardeArchivageBaseServie(TNetBase* ABase) {
  if (GSauvegardeArchivage && GSauvegardeArchivage->Base() == ABase) return;
  // The old instance is freed before the new one is built, so its running copy has ended before
  // the new base is scheduled.
  GSauvegardeArchivage.reset();
  if (ABase && ABase->EstChargee()) GSauvegardeArchivage = std::make_unique<TSauvegardeArchivageBaseServie>(ABase);
}

void ArreterSauvegardeArchivageBaseServie() { GSauvegardeArchivage.reset(); }

}  // namespace qv
