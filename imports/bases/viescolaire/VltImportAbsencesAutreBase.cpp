/*
 * Imports the absences of another base through the hooks of the parent importer. ImporterAbsences
 * resets the result and hands over to Importer; ExecuterImportation opens the transaction around
 * ImporterDonnees, and the declared per-table routines, inherited, copy the records. Follow-ups
 * and absences created open are set aside meanwhile in FListeSuivis and FAbsencesOuvertes.
 * ApresImportationTables then creates the follow-ups, and ExecuterImportation closes the open
 * absences if asked and converts the records before it commits. FResultat gathers the differences,
 * counts and messages along the way.
 */
#include "imports/bases/viescolaire/VltImportAbsencesAutreBase.h"

#include <sys/stat.h>

#include <cmath>
#include <ctime>
#include <utility>

#include "core/base/Unicode.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/teaching/JournalBase.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tables/I_TransactionBase.h"

namespace qv {

namespace {

// The day the file was last changed, in local time; 0 when it cannot be read.
TDateTime DateModificationFichier(const String& ANomFichier) {
  struct stat Etat {};
  if (::stat(StringVersUtf8(ANomFichier).c_str(), &Etat) != 0) return 0;
  std::tm Local{};
  const std::time_t Instant = Etat.st_mtime;
  if (!localtime_r(&Instant, &Local)) return 0;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 give January 2024. The time of day is
  // dropped.
  return EncodeDate(static_cast<Word>(Local.tm_year + 1900), static_cast<Word>(Local.tm_mon + 1),
                    static_cast<Word>(Local.tm_mday));
}

}  // namespace

TImportateurDonneesAbsencesRetards::TImportateurDonneesAbsencesRetards() {
  FGenreImportation = Imp_AbsenceRetard;
  SetOption(OIAB_Aucune);
  SetTitreMessage(Texte(STitreRecuperationAbsences));
}

const TResultatImportAbsencesAutreBase& TImportateurDonneesAbsencesRetards::ImporterAbsences(const String& ANomFichier) {
  // Emptied first, so that a second run on the same object shows nothing of the previous one. The
  // reference returned is to this member and changes with the next run.
  FResultat = {};
  FNomFichier = ANomFichier;
  FResultat.Lue = Importer(ANomFichier);
  return FResultat;
}

void TImportateurDonneesAbsencesRetards::DeclarerDonneesAImporter() {
  using T = TImportateurDonneesAutreBase;
  DeclarerTable<TXiAbsenceEleve, TypeAbsenceEleve>(&T::ImporterAbsence);
  DeclarerTable<TXiAbsenceInternat, TypeAbsenceInternat>(&T::ImporterAbsenceInternat);
  DeclarerTable<TXiAbsenceRepas, TypeAbsenceRepas>(&T::ImporterAbsenceRepas);
  DeclarerTable<TXiMotifAbsenceEleve, TypeMotifAbsenceEleve>(&T::ImporterMotifAbsence);
  DeclarerTable<TXiRetard, TypeRetard>(&T::ImporterRetard);
  DeclarerTable<TXiMotifRetard, TypeMotifRetard>(&T::ImporterMotifRetard);
  DeclarerTable<TXiLettreType, TypeLettreTypeCP>(&T::ImporterLettreType);
  DeclarerTable<TXiSMSType, TypeSMSTypeCP>(&T::ImporterSMSType);
  DeclarerTable<TXiSMSEnvoye, TypeSMSEnvoyeCP>(&T::ImporterSMSEnvoye);
  DeclarerTable<TXiDispense, TypeDispense>(&T::ImporterDispense);
  DeclarerTable<TXiMatiere, TypeMatiere>(&T::ImporterMatiere);
  DeclarerTable<TXiEleve, TypeEleve>(&T::ImporterEleve);
  DeclarerTable<TXiSuiviAbsenceRetard, TypeSuiviAbsenceRetard>(&T::ImporterSuivi);
  DeclarerTable<TXiMedia, TypeMedia>(&T::ImporterMedia);
  DeclarerTable<TXiFonctionPersonnel, TypeFonctionPersonnel>(&T::ImporterFonctionPersonnel);
  DeclarerTable<TXiPersonnel, TypePersonnel>(&T::ImporterPersonnel);
  DeclarerTable<TXiClasse, TypeClasse>(&T::ImporterClasse);
  DeclarerTable<TXiGroupe, TypeGroupe>(&T::ImporterGroupe);
  DeclarerTable<TXiCours, TypeCours>(&T::ImporterCours);
}

// Each difference is added and the checks go on, so the message can name all of them at once. The
// bases agree only when the set is still empty at the end.
bool TImportateurDonneesAbsencesRetards::VerifierCompatibiliteBases() {
  FErreurImport.Vider();
  TBaseXiDor& S = *BaseXiSrc();
  TBaseXiDor& D = *BaseXiDest();
  const auto Identificateur = [](TBaseXiDor& B) {
    const TParametresPropriete* P = B.Parametres<TParametresPropriete>();
    return P ? P->GetIdentificateurBase() : Cardinal(0);
  };
  if (Identificateur(S) != Identificateur(D)) FErreurImport.Ajouter(E_IdentificateurBase);
  const TParametresGrille& GS = *S.Parametres<TParametresGrille>();
  const TParametresGrille& GD = *D.Parametres<TParametresGrille>();
  // Only the day counts: floor makes 45000.25 and 45000 the same first date.
  if (std::floor(S.Parametres<TParametresAnnee>()->GetPremiereDate()) !=
      std::floor(D.Parametres<TParametresAnnee>()->GetPremiereDate()))
    FErreurImport.Ajouter(E_PremiereDate);
  if (GS.GetJoursLibres() != GD.GetJoursLibres()) FErreurImport.Ajouter(E_DemiJourneesOuvrees);
  if (GS.GetJoursOuvres() != GD.GetJoursOuvres()) FErreurImport.Ajouter(E_JoursOuvres);
  if (GS.GetPlaceDemiJourneeAbsence() != GD.GetPlaceDemiJourneeAbsence()) FErreurImport.Ajouter(E_PlaceMiJournee);
  // DureePlace is a fraction of a day: with a place of 1/96 of a day, 1/24 divided by it gives 4
  // places an hour. lround absorbs the floating error, which a plain truncation could turn into 3.
  const auto PlacesParHeure = [](const TParametresGrille& G) {
    return G.DureePlace() > 0 ? Integer(std::lround(1.0 / 24 / G.DureePlace())) : 0;
  };
  // Whole hours: 40 places a day at 4 an hour give 10. The test on 0 avoids a division by zero.
  const auto HeuresParJour = [&](const TParametresGrille& G) {
    return PlacesParHeure(G) > 0 ? G.PlacesParJour() / PlacesParHeure(G) : 0;
  };
  if (PlacesParHeure(GS) != PlacesParHeure(GD)) FErreurImport.Ajouter(E_PlacesParHeure);
  if (HeuresParJour(GS) != HeuresParJour(GD)) FErreurImport.Ajouter(E_HeuresParJour);
  if (S.Parametres<TParametresLibelle>()->GetLibelleBornePlace(0) != D.Parametres<TParametresLibelle>()->GetLibelleBornePlace(0))
    FErreurImport.Ajouter(E_PremiereHeure);
  if (!JoursFeriesIdentiques()) FErreurImport.Ajouter(E_JoursFeries);
  // Copied here because ExecuterImportation builds its message from FResultat.Erreurs.
  FResultat.Erreurs = FErreurImport;
  return FErreurImport.EstVide();
}

// The follow-up is set aside instead of created at once: its element has to exist in this base
// first, which ApresImportationTables checks.
void TImportateurDonneesAbsencesRetards::AjouterSuiviAbsenceRetard(const TypeSuiviAbsenceRetard& ASuivi) {
  FListeSuivis.push_back(ASuivi);
}

void TImportateurDonneesAbsencesRetards::AjouterAbsenceOuverte(Cardinal ANumeroAbsence) {
  FAbsencesOuvertes.push_back(ANumeroAbsence);
}

void TImportateurDonneesAbsencesRetards::ApresImportationTables() {
  TBaseXiDor& B = *BaseXiDest();
  for (const TypeSuiviAbsenceRetard& S : FListeSuivis) {
    const bool Existe = S.GenreAbsenceRetard == GAR_Absence ? B.Table<TXiAbsenceEleve>()->ArticleExiste(S.NumeroElement)
                        : S.GenreAbsenceRetard == GAR_Retard ? B.Table<TXiRetard>()->ArticleExiste(S.NumeroElement)
                                                             : false;
    if (!Existe) continue;
    Cardinal Cree = 0;
    const bool Fait = AppelGarde(&GetServiceSuiviAbsenceRetard, [&](IServiceSuiviAbsenceRetard& I) { I.Creer(S, Cree); });
    // A refused follow-up is counted as an error and the loop goes on; the transaction is not
    // undone for it.
    IncrementerCompteur(TXiSuiviAbsenceRetard::Classe(), Fait ? IAB_Creation : IAB_Erreur);
  }
  FListeSuivis.clear();
}

void TImportateurDonneesAbsencesRetards::ExecuterImportation() {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return;
  FResultat.Avant = CompterAbsencesBaseCourante();
  // Equal counts until the end, so that a failed run reports no gain.
  FResultat.Apres = FResultat.Avant;
  FResultat.DateFichier = DateModificationFichier(FNomFichier);
  FAbsencesOuvertes.clear();
  FListeSuivis.clear();
  TRef<ITransactionBase> Niveau = Base->DebuterTransaction(cModeTransactionNormal);
  bool Compatible = false;
  try {
    ImporterDonnees();
    Compatible = BaseXiSrc() && BaseXiDest() && ErreurImport().EstVide();
    if (Compatible) {
      // DateFichier is 0 when the file's date could not be read; the absences then stay open
      // rather than being closed on a meaningless day.
      if (FFermerAbsencesOuvertes && !FAbsencesOuvertes.empty() && FResultat.DateFichier > 0)
        FermerAbsencesOuvertesAuJour(FAbsencesOuvertes, FResultat.DateFichier);
      ConvertirAbsencesJoursOuvresEtFeries(false);
    }
    // A base that is no copy of this one imports nothing: its import is journalled as failed.
    EnregistrerResultatOperationInformationBase(IBO_ImportAbsRetBase, !Compatible);
    // Niveau is emptied before the commit is called, so a commit that raises leaves the handler
    // below no level to cancel.
    std::exchange(Niveau, {})->Valider();
  } catch (...) {
    // A fault of the rollback itself is swallowed, so that the journal entry and the message below
    // are still produced.
    if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) {
      try {
        N->Annuler();
      } catch (...) {
      }
    }
    // The numbers noted belong to records that the rollback has removed.
    FListeSuivis.clear();
    FAbsencesOuvertes.clear();
    // The journal's entry is written after the rollback, so that it stays.
    EnregistrerResultatOperationInformationBase(IBO_ImportAbsRetBase, true);
    FResultat.Messages = {Texte(SImportAbsencesEchec)};
    return;
  }
  // An incompatible base also reaches this point, with its journal entry committed, but leaves
  // Reussi false and its differences in the messages.
  FResultat.Reussi = Compatible;
  FResultat.AbsencesOuvertes = FAbsencesOuvertes;
  FResultat.Apres = CompterAbsencesBaseCourante();
  if (const String Incompatibles = TexteErreursImportAutreBase(FResultat.Erreurs); !Incompatibles.empty())
    FResultat.Messages.push_back(Incompatibles);
  FResultat.Messages.push_back(MessageBilanImportAbsences(FResultat.Avant, FResultat.Apres));
  if (FEnregistrerBase) EnregistrerBaseDest();
}

}  // namespace qv
