/*
 * Schedules and makes the archives of the served base. The task works out its next start;
 * Sauvegarder checks whether an archive is due and moves the next date on. ArchiverLaBaseCourante
 * prepares folders, paths and the image of the base on the loop, then gives the worker pool the
 * copy, the zips and the deletion of old archives. The result comes back later in an end handler
 * on the loop, which journals it and marks the task on failure. Backups share the same pool, so
 * the two do not run together.
 */
#include "admin/served/VltArchivage.h"

#include "admin/VltSauvegardeArchivage.h"
#include "app/MessageAEnvoyer.h"
#include "core/base/AuFinal.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/config/JournalEvenements.h"
#include "core/serial/Erreur.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "admin/served/DossiersBasesServeur.h"
#include "admin/served/ControleurEtatApplication.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "store/NetBase.h"

namespace qv {

namespace {
// Day first, padded with zeros: 5 March 2024 gives 05/03/2024.
String JourMoisAnnee(TDateTime AMoment) {
  Word A = 0, M = 0, J = 0;
  DecodeDate(AMoment, A, M, J);
  return Format(u"%.2d/%.2d/%.4d", {Integer(J), Integer(M), Integer(A)});
}

void JournaliserArchivage(const String& APriorite, const String& ATitre, const String& ATexte) {
  AjouterEvenementSiPublie(String(CATEGORIE_ARCHIVAGE), APriorite, ATitre, ATexte, 1);
  TracerArchiSauv(ATitre + u" " + ATexte);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// TTacheArchivageVeltrac

void TTacheArchivageVeltrac::Replanifier() {
  const TParametresTachesAuto* Taches = ParametresTachesAutoBase(Base());
  if (!Taches) return;
  // The task is switched off while its period and start change, then put back in the state it had;
  // whether it should be active is decided by the caller.
  const bool Active = GetActive();
  SetActive(false);
  SetPeriode(TypeDuree::Creer(1));
  const TDateTime Maintenant = Now();
  // The date part of now plus the time part of the setting. With 20:00 set, a call at 18:30 gives
  // today at 20:00 and a call at 21:00 gives tomorrow at 20:00, as 1 is one day in a TDateTime.
  TDateTime Prochain = DateOf(Maintenant) + TimeOf(Taches->GetParametresArchivage().HeureArchivage);
  if (Prochain < Maintenant) Prochain += 1;
  SetDateDebut(Prochain);
  SetActive(Active);
}

// The folder is filled in even when archiving is off; the result tells whether it is to be
// checked.
bool TTacheArchivageVeltrac::DossierAControler(String& ADossier) {
  const TypeParametresArchivageVeltrac& P = ParametresTachesAutoBase(Base())->GetParametresArchivage();
  ADossier = P.RepertoireArchivage;
  return P.ArchivageActif;
}

TRef<IResultat> TTacheArchivageVeltrac::ErreurDossier() { return TRef<IResultat>(Creer<TErrArchivageLectureSeule>(true).get()); }

// ---------------------------------------------------------------------------------------------
// TArchivageBase

void TArchivageBase::SignalerEchec(const String& AMessage) {
  if (FTache) PublierEvenementEtatApplication(FTache->Base(), u"ECA_EchecArchivage", AMessage);
}

// AErreur is cleared and stays empty: failures are told through the journal and the state events.
void TArchivageBase::Sauvegarder(TRef<IErreur>& AErreur) {
  AErreur = {};
  TNetBase* Base = FTache ? FTache->Base() : nullptr;
  TParametresTachesAuto* Taches = ParametresTachesAutoBase(Base);
  if (!Taches || !Taches->GetParametresArchivage().ArchivageActif) return;
  const TDateTime Maintenant = Now();
  bool Echec = false;
  // A false result covers only what goes wrong before the launch. Once the copy is running, its
  // end handler reports the failure.
  if (Taches->GetParametresArchivage().DateProchainArchivage <= Maintenant) Echec = !ArchiverLaBaseCourante();
  // The parameters are read again after the attempt, then only the date is changed. It moves on
  // even after a failure, so a failed archive waits for the next planned date.
  TypeParametresArchivageVeltrac P = Taches->GetParametresArchivage();
  P.DateProchainArchivage = ProchainArchivage(Maintenant, P.HeureArchivage);
  // A refused change keeps the old date: the next pass archives again.
  Taches->SetParametresArchivage(P);
  if (Echec) JournaliserArchivage(Texte(SPrioriteAnomalie), Texte(STitreEchecArchivage), Texte(SRepertoireArchivageNonTrouve));
}

// Reports a failure found before the worker starts: it goes to the journal, marks the task in
// error and raises the state event with today's date.
void TArchivageBase::EchecDossier(const String& AMessage) {
  JournaliserArchivage(Texte(SPrioriteAnomalie), AMessage, AMessage);
  if (FTache) {
    FTache->SetErreur(true);
    PublierEvenementEtatApplication(FTache->Base(), u"ECA_EchecArchivage", JourMoisAnnee(Now()));
  }
}

// Returns true as soon as the work is launched, not when the archive exists.
bool TArchivageBase::ArchiverLaBaseCourante() {
  TracerArchiSauv(u"ArchiverLaBaseCourante() >>> Pour archivage.");
  TAuFinal Fin([] { TracerArchiSauv(u"ArchiverLaBaseCourante() <<<"); });
  TNetBase* Base = FTache ? FTache->Base() : nullptr;
  TParametresTachesAuto* Taches = ParametresTachesAutoBase(Base);
  if (!Taches) return false;
  // The pool is shared with the backups, so a running backup refuses the archive just as a running
  // archive does.
  if (FTravaux->EnCours()) {
    JournaliserArchivage(Texte(SPrioriteAnomalie), Texte(STitreEchecArchivage), Texte(SSauvegardeDejaEnCours));
    return false;
  }
  const TypeParametresArchivageVeltrac P = Taches->GetParametresArchivage();
  const String Racine = P.RepertoireArchivage;
  // An empty root is refused before trying to create anything; a missing folder is created, and
  // only a failed creation is an error.
  if (Racine.empty() || (!TDirectory::Exists(Racine) && !TDirectory::CreateDirectory(Racine))) {
    EchecDossier(Texte(SImpossibleCreerRepertoireArchives, {Racine}));
    return false;
  }
  const String Jour = IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(Racine) + NomRepertoireJourArchivage(Now()));
  if (!TDirectory::Exists(Jour) && !TDirectory::CreateDirectory(Jour)) {
    EchecDossier(Texte(SImpossibleCreerSousRepertoireArchivage, {Jour}));
    return false;
  }
  // The archive keeps the base's file name with another extension, and
  // DetruireAnciennesArchivesSiBesoin builds the same name to find the old ones.
  const String NomArchive = ChangeFileExt(ExtractFileName(Base->GetNomFichier()), String(CExtensionArchive));
  const String Cible = Jour + NomArchive;
  TImageFichierBase Image;
  try {
    Image = NoterImageFichierBase(Base);
  } catch (const Exception& E) {
    EchecDossier(E.Message());
    return false;
  }
  // The zips' folders, read on the loop: the worker gets texts only.
  const TDossiersArchivageBase Dossiers = DossiersArchivageBase(IdentificateurBaseDeRang(0));
  // A list left empty by its option makes the worker skip that zip and its step.
  std::vector<TDossierZipArchive> Photos, Courriers, DocJoints;
  if (P.AvecPhoto)
    for (const String& D : Dossiers.DossiersPhotos) Photos.push_back({Dossiers.RacinePhotos, D, u"*.jpg"});
  if (P.AvecLettreType)
    Courriers.push_back({Dossiers.RacineCourriers, IncludeTrailingPathDelimiter(Dossiers.RacineCourriers) + u"Courrier", u"*"});
  // Both document folders go into the same DocJoint.zip, each with its own root.
  if (P.AvecDocJoint) {
    DocJoints.push_back({Dossiers.RacineDocJoints,
                         IncludeTrailingPathDelimiter(Dossiers.RacineDocJoints) + Dossiers.SousDossierDocJoints, u"*"});
    DocJoints.push_back({Dossiers.RacineDocJointEtablissement,
                         IncludeTrailingPathDelimiter(Dossiers.RacineDocJointEtablissement) +
                             Dossiers.SousDossierDocJointEtablissement,
                         u"*"});
  }
  const Cardinal NombreGardes = P.NombreArchives;
  // Shared pointers, because the worker fills these texts and the end handler, a separate lambda
  // with its own captures, reads them afterwards.
  auto EchecsPurge = std::make_shared<std::vector<String>>();
  auto EchecCopie = std::make_shared<String>();
  // Set while the archive is being written and cleared by the end handler.
  FNomFichier = Cible;
  // The handlers run on the loop while the worker lives: the pool is freed before it.
  TArchivageBase* Moi = this;
  // The steps shown, in order: the copy, then each zip.
  FTravaux->Lancer(
      {Texte(SArchivageEnCours), Texte(SArchivagePhotosEnCours), Texte(SArchivageLettresTypesEnCours),
       Texte(SArchivageDocumentsJointsEnCours)},
      [=, NomBase = NomBaseSansExtension(Base), Extensions = ExtensionsAutresFichiers(Base)](const TSuiviCopie& A) {
        const auto Arrete = [&A] { return A.Arrete(); };
        TracerTemporairesSupprimes(SupprimerTemporairesArchives(Racine, NomBase, Extensions));
        // Step numbers index the list of texts given to Lancer: 0 for the copy, 1 photos, 2
        // letters, 3 attached documents. The two must stay in the same order.
        A.Etape(0);
        // A failed copy is kept as text instead of leaving the lambda: the zips are then skipped,
        // but the old archives are still deleted.
        try {
          CopierFichiersAtomique(Image.Copies(Cible), Arrete, [&Arrete] { AttendrePointArretSauvegarde(Arrete); },
                                 [&A](Int64 AFaits, Int64 ATotal) { A.Avancer(AFaits, ATotal); });
        } catch (const Exception& E) {
          *EchecCopie = E.Message();
        }
        if (EchecCopie->empty()) {
          const auto Zipper = [&](Integer AEtape, const String& AZip, const std::vector<TDossierZipArchive>& ADossiers) {
            if (ADossiers.empty()) return;
            A.Etape(AEtape);
            ZipperDossiersArchive(Jour + AZip, ADossiers);
            // A zip reports no partial progress; its step goes straight to full.
            A.Avancer(1, 1);
          };
          Zipper(1, u"PHOTO.zip", Photos);
          Zipper(2, u"Courrier.zip", Courriers);
          Zipper(3, u"DocJoint.zip", DocJoints);
        }
        // Last on purpose: the new archive is in place before older ones are removed. An exception
        // from a zip leaves the lambda earlier and skips this.
        DetruireAnciennesArchives(Racine, NomArchive, NombreGardes, *EchecsPurge);
      },
      [Moi, Cible, EchecsPurge, EchecCopie](const String& AEchec) {
        Moi->FNomFichier.clear();
        // The copy's own message comes first; AEchec is used only when the copy left none.
        const String Erreur = !EchecCopie->empty() ? *EchecCopie : AEchec;
        if (Erreur.empty()) {
          JournaliserArchivage(Texte(SPrioriteInformations), Texte(STitreSuccesArchivage), Cible);
        } else {
          if (Moi->FTache) {
            PublierEvenementEtatApplication(Moi->FTache->Base(), u"ECA_EchecArchivage", JourMoisAnnee(Now()));
            Moi->FTache->SetErreur(true);
          }
          JournaliserArchivage(Texte(SPrioriteAnomalie), Texte(STitreEchecArchivage) + u"\r\n" + Cible, Erreur);
        }
        // Each archive that could not be deleted is traced, but the journal gets a single entry
        // naming the first. This is told apart from the archive's result, which may still be a
        // success.
        for (const String& E : *EchecsPurge) TracerArchiSauv(Texte(SImpossibleSupprimerArchive, {E}));
        if (!EchecsPurge->empty())
          JournaliserArchivage(Texte(SPrioriteAnomalie), Texte(SProblemeDestructionArchives), (*EchecsPurge)[0]);
      });
  return true;
}

// The deletion alone, run here on the caller's thread, for a change of settings between two
// archives.
void TArchivageBase::DetruireAnciennesArchivesSiBesoin() {
  TracerArchiSauv(u"DetruireAnciennesArchivesSiBesoin >>>");
  TAuFinal Fin([] { TracerArchiSauv(u"DetruireAnciennesArchivesSiBesoin <<<"); });
  TNetBase* Base = FTache ? FTache->Base() : nullptr;
  const TParametresTachesAuto* Taches = ParametresTachesAutoBase(Base);
  // While an archive is written its own deletion follows it.
  if (!Taches || FTravaux->EnCours()) return;
  const TypeParametresArchivageVeltrac& P = Taches->GetParametresArchivage();
  std::vector<String> Echecs;
  DetruireAnciennesArchives(P.RepertoireArchivage,
                            ChangeFileExt(ExtractFileName(Base->GetNomFichier()), String(CExtensionArchive)),
                            P.NombreArchives, Echecs);
  for (const String& E : Echecs) TracerArchiSauv(Texte(SImpossibleSupprimerArchive, {E}));
  if (!Echecs.empty()) JournaliserArchivage(Texte(SPrioriteAnomalie), Texte(SProblemeDestructionArchives), Echecs[0]);
}

}  // namespace qv
