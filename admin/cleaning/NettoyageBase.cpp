/*
 * Turns a loaded base of the past year into the starting base of a new one, by deleting the year's
 * records table by table through the school services. NettoyerBase runs the steps in a fixed
 * order; the template helpers list a table's records, hand them to a service, then read the table
 * again to count and journal what stayed. These helpers show their step through one shared
 * progress state, which is set on entry and cleared on exit. The services work on the current
 * base, so it is switched before the first step and restored at the end.
 */
#include "admin/cleaning/NettoyageBase.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "core/base/Progression.h"
#include "core/systeme/CryptographieMS.h"
#include "school/services/assessment/VltConstructionHistorique.h"
#include "school/services/core/VltCriteresExtraction.h"
#include "school/services/communication/ServiceCorrespondance.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetRelationRepasAliment.interface.h"
#include "school/services/communication/ServiceInternetRepas.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/life/ServiceStatsPageInternet.interface.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationClasse.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceMotifAbsenceRessource.interface.h"
#include "school/services/life/ServiceOffreDeStage.interface.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/services/life/ServicePassageInfirmerie.interface.h"
#include "school/services/life/ServiceSessionDeStage.interface.h"
#include "school/services/life/ServiceStage.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/teaching/ServiceInformationBase.interface.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/life/ServiceDispense.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/ServiceJourFerie.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/communication/ServiceParametresAbsence.interface.h"
#include "school/services/communication/ServiceParametresBrevet.interface.h"
#include "school/services/communication/ServiceParametresContact.interface.h"
#include "school/services/communication/ServiceParametresDEP.interface.h"
#include "school/services/communication/ServiceParametresExportNotanet.interface.h"
#include "school/services/communication/ServiceParametresGEP.interface.h"
#include "school/services/communication/ServiceParametresImportKrt.interface.h"
#include "school/services/communication/ServiceParametresImpression.interface.h"
#include "school/services/communication/ServiceParametresNotation.interface.h"
#include "school/services/communication/ServiceParametresPrevisionnel.interface.h"
#include "school/services/communication/ServiceParametresPropriete.interface.h"
#include "school/services/communication/ServiceParametresStatistiques.interface.h"
#include "school/services/communication/ServiceParametresRessources.interface.h"
#include "school/services/communication/ServiceParametresTachesAuto.interface.h"
#include "school/services/communication/ServiceGestionImportation.interface.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/communication/ServiceParametresIdentite.interface.h"
#include "school/stored/core/NetBaseVlt.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "store/ListeNetBases.h"

namespace qv {

// The three placeholders are filled in order by JournaliserRefus: the step's text, the table's
// name, then the record's ident. A changed wording has to keep three of them in that order. The
// SEtape texts below serve twice, as the progress title and as the first of these values.
QV_RESOURCESTRING(SNettoyageRefus, u"Nettoyage : %s, table %s, ident %s conservé")
QV_RESOURCESTRING(SEtapeHistorique, u"Archivage des moyennes")
QV_RESOURCESTRING(SNettoyageIdentifiantsEpuises, u"Aucun identifiant de base libre")
QV_RESOURCESTRING(SEtapeDeverrouillage, u"Déverrouillage des périodes")
QV_RESOURCESTRING(SEtapeInfirmerie, u"Suppression des passages à l'infirmerie")
QV_RESOURCESTRING(SEtapeReinitialisationClasses, u"Réinitialisation des classes")
QV_RESOURCESTRING(SEtapeCorrespondances, u"Suppression des correspondances")
QV_RESOURCESTRING(SEtapeCourriers, u"Suppression des courriers envoyés")
QV_RESOURCESTRING(SEtapeSMS, u"Suppression des SMS")
QV_RESOURCESTRING(SEtapeCahiers, u"Suppression des cahiers de textes")
QV_RESOURCESTRING(SEtapeAbsencesProfesseurs, u"Suppression des absences professeurs")
QV_RESOURCESTRING(SEtapeStages, u"Suppression des stages")
QV_RESOURCESTRING(SEtapeCompetences, u"Suppression des compétences")
QV_RESOURCESTRING(SEtapeOrientations, u"Suppression des orientations des élèves")
QV_RESOURCESTRING(SEtapeAppreciations, u"Suppression des appréciations")
QV_RESOURCESTRING(SEtapeAppreciationsAnnuelles, u"Suppression des appréciations annuelles")
QV_RESOURCESTRING(SEtapeBasesProfesseurs, u"Suppressions des informations des bases professeurs")
QV_RESOURCESTRING(SEtapeInternet, u"Suppression des images des catégories des actualités")
QV_RESOURCESTRING(SEtapeCours, u"Suppression des cours")
QV_RESOURCESTRING(SEtapeBonus, u"Suppression des bonus")
QV_RESOURCESTRING(SEtapeDevoirs, u"Suppression des devoirs")
QV_RESOURCESTRING(SEtapeAbsences, u"Suppression des absences")
QV_RESOURCESTRING(SEtapeRetards, u"Suppression des retards")
QV_RESOURCESTRING(SEtapeDispenses, u"Suppression des dispenses")
QV_RESOURCESTRING(SEtapePunitions, u"Suppression des punitions")
QV_RESOURCESTRING(SEtapeSanctions, u"Suppression des sanctions")
QV_RESOURCESTRING(SEtapeDossiers, u"Suppression des dossiers")
QV_RESOURCESTRING(SEtapeEleves, u"Suppression des élèves")
QV_RESOURCESTRING(SEtapeRelationsEleves, u"Suppressions des relations avec les classes et les groupes")
QV_RESOURCESTRING(SEtapeJoursFeries, u"Suppression des jours fériés")
QV_RESOURCESTRING(SEtapeServices, u"Suppression des services")
QV_RESOURCESTRING(SEtapeSousServices, u"Suppression des sous-services")
QV_RESOURCESTRING(SEtapePremierJour, u"Traitement des données en cours")

namespace {
// The progress the running cleaning shows its steps in (none outside a cleaning, or when the
// caller gives none), and the text it shows.
struct TProgressionNettoyage {
  // Borrowed from the caller of NettoyerBase and not owned; the pointer is dropped when the
  // cleaning ends, so it does not outlive the call. Null means that no step is shown.
  IProgressionEtapes* Progression = nullptr;
  String Titre;
};
// One instance for the whole process, reached through a function so that the helpers need no
// progress parameter. Two cleanings running at once would share it, so the code counts on one at a
// time.
TProgressionNettoyage& ProgressionCourante() {
  static TProgressionNettoyage GProgression;
  return GProgression;
}

// A step's text, shown once however many tables the step goes through.
void Etape(const TResourceString& AEtape) {
  // The title is compared with the last one shown and not with every earlier one. The internship
  // step goes through three tables and shows its text once, whereas the correspondence text, used
  // by the Communication step and again much later by the Correspondance step, is shown both times
  // because other titles come in between.
  TProgressionNettoyage& P = ProgressionCourante();
  const String Titre = Texte(AEtape);
  if (!P.Progression || Titre == P.Titre) return;
  P.Titre = Titre;
  P.Progression->SetTitre(Titre);
}

// The records of the table among ANumeros (with their idents at the start) still there: each
// journalled; their number.
template <class TXi>
Integer JournaliserRefus(const TResourceString& AEtape, const char16_t* ATable, TXi& ATableXi,
                         const TCardinalDynArray& ANumeros, const std::vector<Cardinal>& AIdents) {
  Integer Refus = 0;
  for (size_t I = 0; I < ANumeros.size(); ++I) {
    // A record counts as kept only if its number still exists and still carries the ident noted
    // before the deletion. If number 7 held ident 120 and now holds ident 450, record 120 is gone
    // and the row is a different one, so nothing is journalled.
    if (!ATableXi.ArticleExiste(ANumeros[I]) || ATableXi.IdentDeNumero(ANumeros[I]) != AIdents[I]) continue;
    ++Refus;
    // For a kept assignment of ident 12 the entry reads "Nettoyage : Suppression des devoirs,
    // table Devoir, ident 12 conservé". The ident is written rather than the record number, since
    // it is the ident that the check above has just confirmed.
    AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), Texte(SNettoyageTitre),
                             Texte(SNettoyageRefus, {Texte(AEtape), String(ATable), IntToStr(AIdents[I])}), 1);
  }
  return Refus;
}

// Gives the idents in the same order as ANumeros, one for each number. It has to be called while
// the records are still in the table, because the ident is read from the row itself.
template <class TXi>
std::vector<Cardinal> IdentsDe(TXi& ATable, const TCardinalDynArray& ANumeros) {
  std::vector<Cardinal> R;
  R.reserve(ANumeros.size());
  for (Cardinal N : ANumeros) R.push_back(ATable.IdentDeNumero(N));
  return R;
}

// The step's records of the table (those AChoisir keeps, in ascending order) given to
// ASupprimer; those still there afterwards journalled. Their number.
template <class TXi, class F>
Integer SupprimerEtJournaliser(TBaseXiDor& ABase, const TResourceString& AEtape, const char16_t* ANomTable,
                               F&& ASupprimer, const std::function<bool(Cardinal)>& AChoisir = {}) {
  // The common path of the deletion helpers below: show the step, choose the records, note their
  // idents, delete, then compare. With 40 records chosen and 2 still there afterwards, it journals
  // 2 entries and returns 2.
  Etape(AEtape);
  TXi& Table = *ABase.Table<TXi>();
  // The numbers are copied into a separate list before anything is deleted, so the deletion does
  // not disturb the walk through the table. AChoisir is asked about every record at this point,
  // hence on the state that the earlier steps left; an empty AChoisir keeps them all.
  TCardinalDynArray Numeros;
  for (Cardinal N : Table.ListeNumeros())
    if (!AChoisir || AChoisir(N)) Numeros.push_back(N);
  // Must stay ahead of the deletion: afterwards the rows of the deleted records can no longer tell
  // which ident they held.
  const std::vector<Cardinal> Idents = IdentsDe(Table, Numeros);
  // Called even when no record was chosen, so ASupprimer has to accept an empty list. The cast
  // hands the list over as read-only, because the same list is needed unchanged for the comparison
  // that follows.
  ASupprimer(static_cast<const TCardinalDynArray&>(Numeros));
  return JournaliserRefus(AEtape, ANomTable, Table, Numeros, Idents);
}

// Every record of the table given to the service's array operation (kind T).
template <class TXi, class I, class F>
Integer SupprimerTableau(TBaseXiDor& ABase, const TResourceString& AEtape, const char16_t* ANomTable,
                         TGetterService<I> AGetter, F&& AOperation, const std::function<bool(Cardinal)>& AChoisir = {}) {
  // The whole list goes through a single guarded call, and AOperation receives the service, an
  // array of numbers and the operation's option. A record that AChoisir rejects is neither passed
  // to the service nor counted as refused.
  return SupprimerEtJournaliser<TXi>(
      ABase, AEtape, ANomTable, [&](const TCardinalDynArray& L) { AppelGardeTableau(AGetter, L, AOperation); }, AChoisir);
}

// The service's whole-table operation (kind A).
template <class TXi, class I, class F>
Integer SupprimerToutes(TBaseXiDor& ABase, const TResourceString& AEtape, const char16_t* ANomTable,
                        TGetterService<I> AGetter, F&& AOperation) {
  // The service takes no list here, so the lambda ignores the one it is given. The numbers are
  // collected all the same, since they are what the refusals are measured against. There is no
  // AChoisir parameter, because the operation covers the whole table.
  return SupprimerEtJournaliser<TXi>(ABase, AEtape, ANomTable,
                                     [&](const TCardinalDynArray&) { AppelGardeToutes(AGetter, AOperation); });
}

// The records AChoisir keeps, one service call each (kind P).
template <class TXi, class I, class F>
Integer SupprimerUnParUn(TBaseXiDor& ABase, const TResourceString& AEtape, const char16_t* ANomTable,
                         TGetterService<I> AGetter, F&& AOperation,
                         const std::function<bool(Cardinal)>& AChoisir = {}) {
  // Slower than one array call but finer: the guard surrounds a single record, so a refusal undoes
  // that record's deletion alone and the loop goes on with the next number.
  return SupprimerEtJournaliser<TXi>(
      ABase, AEtape, ANomTable,
      [&](const TCardinalDynArray& L) {
        for (Cardinal N : L) AppelGarde(AGetter, [&](I& S) { AOperation(S, N); });
      },
      AChoisir);
}
}  // namespace

namespace {
// A value from 0 to 65534 drawn from the cryptographic source, every value as likely as the
// others (only the draws below the largest multiple of 65535 are kept).
Cardinal TirerIdentifiant() {
  // The limit is 65537 times 65535, which is 4294967295, so the single draw 0xFFFFFFFF is rejected
  // and drawn again. Each of the 65535 remainders then comes from exactly 65537 draws; without the
  // rejection, 0 would come up slightly more often than the others.
  uint32_t Tirage = 0;
  do {
    GenererOctetsAleatoires(&Tirage, sizeof Tirage);
  } while (Tirage >= (0xFFFFFFFFu / 65535u) * 65535u);
  return Tirage % 65535u;
}
}  // namespace

Cardinal NouvelIdentifiantBase(const TIdentifiantConnu& AConnu) {
  // Random draws are enough while free values are plentiful: with half of them taken, ten draws in
  // a row all fail about once in 1,000 times. The limit matters when the range is almost full:
  // with one free value among 65535, 1,000 draws miss it about 98 times in 100.
  constexpr Integer CTirages = 1000;
  for (Integer Essai = 0; Essai < CTirages; ++Essai) {
    const Cardinal Identifiant = TirerIdentifiant();
    // An empty AConnu means that nothing is known, so the first draw is returned. This also
    // guarantees that the search after the loop is reached only with a callable AConnu, which is
    // why it does not test it again.
    if (!AConnu || !AConnu(Identifiant)) return Identifiant;
  }
  // Nearly every value taken: the first free one from a drawn start, so that the search ends.
  const Cardinal Debut = TirerIdentifiant();
  for (Cardinal I = 0; I < 65535u; ++I) {
    // The modulo wraps the walk round to 0, so that each of the 65535 values is tried exactly once
    // wherever it starts. From a start of 65530, step 10 gives 65540 and hence 5.
    const Cardinal Identifiant = (Debut + I) % 65535u;
    if (!AConnu(Identifiant)) return Identifiant;
  }
  // Reached only when AConnu knows every value from 0 to 65534. In NettoyerBase this exception
  // leaves through no guarded call, so it ends the cleaning before any record has been deleted.
  throw Exception(Texte(SNettoyageIdentifiantsEpuises));
}

Integer NettoyerBase(TNetBase& ANetBase, const TOptionsNettoyage& AOptions, const TIdentifiantConnu& AConnu,
                     IProgressionEtapes* AProgression) {
  // The steps need the typed tables of a TNetBaseVlt. A base of another kind, or one without its
  // tables, raises here, before the current base, the progress or any record has been touched;
  // Terminer is then not called.
  auto* NetBase = dynamic_cast<TNetBaseVlt*>(&ANetBase);
  TBaseXiVlt* Xi = NetBase ? NetBase->GetBaseXiVlt() : nullptr;
  if (!Xi) throw EInvalidCast(u"TNetBaseVlt");
  // Read before the switch on the next line, since it is the value that TRetour puts back. The
  // services are obtained through getters without a base argument, so they depend on this current
  // number.
  const Integer Precedente = GetNumeroBaseCourante();
  SetNumeroBaseCourante(ANetBase.GetNumeroBase());
  // The current base given back and the progress closed, whatever happens.
  struct TRetour {
    // TRetour keeps its own copy of the progress pointer, because its destructor empties the
    // shared state first and still has to call Terminer afterwards. A destructor is used so that a
    // normal return and an exception take the same path.
    Integer Numero;
    IProgressionEtapes* Progression;
    ~TRetour() {
      SetNumeroBaseCourante(Numero);
      ProgressionCourante() = {};
      if (Progression) Progression->Terminer();
    }
  } Retour{Precedente, AProgression};
  // Starts with an empty title, so the first step is shown even if an earlier cleaning ended on
  // the same text. TRetour already exists at this point, so the pointer stored here is sure to be
  // removed.
  ProgressionCourante() = {AProgression, {}};

  TBaseXiDor& B = *Xi;
  Integer Refus = 0;

  // 1. A new identity: the base's GUID and its identifier.
  ANetBase.NouvelIdentifiant();
  // The GUID is renewed in any case; the numeric identifier changes only when the base has its
  // property parameters. NouvelIdentifiantBase avoids the values that AConnu reports as taken.
  if (TParametresPropriete* Propriete = Xi->Parametres<TParametresPropriete>())
    Propriete->SetIdentificateurBase(NouvelIdentifiantBase(AConnu));

  // 2. The year's averages kept in the multi-year history, before the marks go.
  if (AOptions.CompleterHistorique) {
    // Placed ahead of the deletion of the assignments, because the averages could not be worked
    // out once these are gone. The call takes no base and relies on the current base set above. It
    // is not guarded, so a failure here stops the cleaning before any record is deleted.
    Etape(SEtapeHistorique);
    ConstruireHistoriqueBaseServie();
  }

  using O = TypeOptionOperationTableau;
  using A = const TCardinalDynArray&;
  // The three usual deletions, for any service that has them.
  const auto Tableau = [](auto& S, A T, O Op) { return S.SupprimerTableau(T, Op); };
  // These lambdas are generic, so each one is compiled against the service it is used with. A
  // service whose deletion has another name or other parameters gets its own lambda at the call,
  // as the text messages and the lesson books do below.
  const auto Toutes = [](auto& S, O Op) { return S.SupprimerToutes(Op); };
  // Whatever Supprimer returns is dropped: a refusal shows in the table, where
  // SupprimerEtJournaliser looks for it.
  const auto UnParUn = [](auto& S, Cardinal N) { S.Supprimer(N); };
  TXiRelationPeriodeNotationClasse& PeriodesClasses = *Xi->Table<TXiRelationPeriodeNotationClasse>();
  // 3. The periods' marks and appraisals unlocked.
  Etape(SEtapeDeverrouillage);
  // The two locks are lifted in separate guarded calls, so a refusal on the marks does not prevent
  // the appraisals from being unlocked. Neither call adds to Refus, which counts deletions only.
  for (Cardinal N : PeriodesClasses.ListeNumeros()) {
    AppelGarde(&GetServiceRelationPeriodeNotationClasse,
               [N](IServiceRelationPeriodeNotationClasse& S) { S.ModifierNoteCloture(N, false); });
    AppelGarde(&GetServiceRelationPeriodeNotationClasse,
               [N](IServiceRelationPeriodeNotationClasse& S) { S.ModifierApprCloture(N, false); });
  }
  Refus += SupprimerTableau<TXiDevoir>(B, SEtapeDevoirs, u"Devoir", &GetServiceDevoir, Tableau);
  Refus += SupprimerTableau<TXiAbsenceEleve>(B, SEtapeAbsences, u"AbsenceEleve", &GetServiceAbsenceEleve, Tableau);
  Refus += SupprimerTableau<TXiRetard>(B, SEtapeRetards, u"Retard", &GetServiceRetard, Tableau);
  Refus += SupprimerTableau<TXiDispense>(B, SEtapeDispenses, u"Dispense", &GetServiceDispense, Tableau);
  Refus += SupprimerUnParUn<TXiPassageInfirmerie>(B, SEtapeInfirmerie, u"PassageInfirmerie", &GetServicePassageInfirmerie,
                                                  UnParUn);
  Refus += SupprimerToutes<TXiPunition>(B, SEtapePunitions, u"Punition", &GetServicePunition, Toutes);
  Refus += SupprimerToutes<TXiSanction>(B, SEtapeSanctions, u"Sanction", &GetServiceSanction, Toutes);
  Refus += SupprimerTableau<TXiDossier>(B, SEtapeDossiers, u"Dossier", &GetServiceDossier, Tableau);

  // 12. In the tables themselves: no principal teachers, no council date entered. A failure here
  // stops the cleaning.
  Etape(SEtapeReinitialisationClasses);
  {
    // This block writes straight to the tables, with no service and no guard, which is why an
    // exception here leaves NettoyerBase instead of being journalled.
    TXiClasse& Classes = *Xi->Table<TXiClasse>();
    for (Cardinal N : Classes.ListeNumeros()) {
      // The table's empty class is a reserved entry and not a real class, so it is left as it is.
      if (N == Classes.NumeroClasseVide()) continue;
      TypeClasse C = Classes.Lire(N);
      // Only classes that have at least one principal teacher are written back. A class with 12
      // and 0 becomes 0 and 0; a class already at 0 and 0 is skipped, which saves a needless
      // modification.
      if (C.NumeroProfPrincipal == 0 && C.NumeroProfPrincipal2 == 0) continue;
      C.NumeroProfPrincipal = C.NumeroProfPrincipal2 = 0;
      Classes.Modifier(N, C);
    }
    // The same pattern for the council dates: the record is read into a local value, changed there
    // and stored by Modifier. Without that last call the table would keep the old date.
    for (Cardinal N : PeriodesClasses.ListeNumeros()) {
      TypeRelationPeriodeNotationClasse R = PeriodesClasses.Lire(N);
      if (R.DateConseilSaisie == 0) continue;
      R.DateConseilSaisie = 0;
      PeriodesClasses.Modifier(N, R);
    }
  }
  Refus += SupprimerToutes<TXiCommunication>(B, SEtapeCorrespondances, u"Communication", &GetServiceCommunication,
                                             Toutes);
  Refus += SupprimerToutes<TXiLettreEnvoyee>(B, SEtapeCourriers, u"LettreEnvoyee", &GetServiceLettreEnvoyee, Toutes);
  Refus += SupprimerToutes<TXiSMSEnvoye>(B, SEtapeSMS, u"SMSEnvoye", &GetServiceSMSEnvoye,
                                         [](IServiceSMSEnvoye& S, O Op) { return S.SupprimerTous(Op); });
  // This service takes a flag between the list and the option, so the shared Tableau lambda does
  // not fit its signature.
  Refus += SupprimerTableau<TXiCahierDeTexte>(B, SEtapeCahiers, u"CahierDeTexte", &GetServiceCahierDeTexte,
                                              [](IServiceCahierDeTexte& S, A T, O Op) { return S.SupprimerTableau(T, false, Op); });
  Refus += SupprimerTableau<TXiAbsenceRessource>(B, SEtapeAbsencesProfesseurs, u"AbsenceRessource", &GetServiceAbsenceRessource,
                                                 Tableau);
  // Then the resources' absence reasons that their table lets go, as one array.
  TXiMotifAbsenceRessource& Motifs = *Xi->Table<TXiMotifAbsenceRessource>();
  // Has to follow the deletion of the teachers' absences, because EstSupprimable is asked when
  // this step starts and so sees the table without them. A reason it rejects is left in place
  // without being attempted, and therefore is not counted as a refusal.
  Refus += SupprimerTableau<TXiMotifAbsenceRessource>(B, SEtapeAbsencesProfesseurs, u"MotifAbsenceRessource",
                                                      &GetServiceMotifAbsenceRessource, Tableau,
                                                      [&](Cardinal N) { return Motifs.EstSupprimable(N); });
  // Placements go first, then the offers and the sessions. The three calls share one step text, so
  // the title is set once, while a refusal still names its own table.
  Refus += SupprimerTableau<TXiStage>(B, SEtapeStages, u"Stage", &GetServiceStage, Tableau);
  Refus += SupprimerTableau<TXiOffreDeStage>(B, SEtapeStages, u"OffreDeStage", &GetServiceOffreDeStage, Tableau);
  Refus += SupprimerTableau<TXiSessionDeStage>(B, SEtapeStages, u"SessionDeStage", &GetServiceSessionDeStage, Tableau);
  Refus += SupprimerTableau<TXiRelationElevePilierDeCompetence>(
      B, SEtapeCompetences, u"RelationElevePilierDeCompetence", &GetServiceRelationElevePilierDeCompetence, Tableau);
  Refus += SupprimerTableau<TXiEvaluation>(B, SEtapeCompetences, u"Evaluation", &GetServiceEvaluation, Tableau);
  Refus += SupprimerUnParUn<TXiOrientationEleve>(B, SEtapeOrientations, u"OrientationEleve", &GetServiceOrientationEleve,
                                                 UnParUn);

  // The students: deleted, or only unlinked from their classes and groups; the call's own
  // refusals are not journalled here (the service answers them).
  {
    Etape(AOptions.SuppressionEleve ? SEtapeEleves : SEtapeRelationsEleves);
    const TParametresAnnee* Annee = Xi->Parametres<TParametresAnnee>();
    // These are still the past year's dates, since the new first day is set much further down.
    // Without year parameters both are 0.
    const TDateTime Premiere = Annee ? Annee->GetPremiereDate() : 0, Derniere = Annee ? Annee->GetDerniereDate() : 0;
    // Copied before the call, as the call may delete the very students that the table lists.
    const TCardinalDynArray Eleves = Xi->Table<TXiEleve>()->ListeNumeros();
    AppelGardeTableau(&GetServiceEleve, Eleves, [&](IServiceEleve& S, A T, O Op) {
      // The first flag is the inverse of the option: with SuppressionEleve false it passes true,
      // and the students are kept and only unlinked. Nothing from this step is added to Refus, so
      // the returned total says nothing about students.
      return S.TtTableauSurChangementAnneeScolaire(T, !AOptions.SuppressionEleve, true, AOptions.SuppressionOptionEleve,
                                                   false, false, Premiere, Derniere, Op);
    });
  }

  Refus += SupprimerTableau<TXiAppreciation>(B, SEtapeAppreciations, u"Appreciation", &GetServiceAppreciation, Tableau);
  Refus += SupprimerUnParUn<TXiRelationPeriodeNotationEleve>(
      B, SEtapeAppreciations, u"RelationPeriodeNotationEleve", &GetServiceRelationPeriodeNotationEleve, UnParUn);
  Refus += SupprimerUnParUn<TXiAppreciationAnnuelle>(B, SEtapeAppreciationsAnnuelles, u"AppreciationAnnuelle",
                                                     &GetServiceAppreciationAnnuelle, UnParUn);
  Refus += SupprimerTableau<TXiBasesProfesseurs>(
      B, SEtapeBasesProfesseurs, u"BasesProfesseurs", &GetServiceBasesProfesseurs,
      [](IServiceBasesProfesseurs& S, A T, O Op) { return S.SupprimerTableauInfosBaseProf(T, Op); });
  // 25. Every course as one list (a refusal of any course is the call's failure), then no
  // weekly hours for any service.
  {
    // An empty list skips the call altogether. The service answers with a list, and an empty
    // answer means that every course went. As one refused course fails the whole call, many
    // courses may stay, and each one still in the table is then journalled and counted.
    Refus += SupprimerEtJournaliser<TXiCours>(B, SEtapeCours, u"Cours", [](const TCardinalDynArray& L) {
      if (!L.empty()) AppelGardeSpecial(&GetServiceCours, [&](IServiceCours& S) { return S.Supprimer(L, {}).empty(); });
    });
    // Every service has its hours set to 0, one guarded call each, including those that a later
    // step may delete. A refusal here is not part of Refus.
    for (Cardinal N : Xi->Table<TXiService>()->ListeNumeros())
      AppelGarde(&GetServiceService, [N](IServiceService& S) { S.ModifierVolumeHoraire(N, 0); });
  }
  Refus += SupprimerUnParUn<TXiJourFerie>(B, SEtapeJoursFeries, u"JourFerie", &GetServiceJourFerie, UnParUn);

  Refus += SupprimerTableau<TXiRelationEleveService>(B, SEtapeBonus, u"RelationEleveService", &GetServiceRelationEleveService,
                                                     Tableau);
  // 28. The correspondences, the base's journal, the boarding and meal absences.
  Refus += SupprimerTableau<TXiCorrespondance>(B, SEtapeCorrespondances, u"Correspondance", &GetServiceCorrespondance,
                                               Tableau);
  // This step and the next two reuse the correspondence text, so the progress title stays the
  // same; in the journal it is the table name that tells them apart.
  Refus += SupprimerUnParUn<TXiInformationBase>(B, SEtapeCorrespondances, u"InformationBase", &GetServiceInformationBase,
                                                UnParUn);
  Refus += SupprimerTableau<TXiAbsenceInternat>(B, SEtapeCorrespondances, u"AbsenceInternat", &GetServiceAbsenceInternat,
                                                Tableau);
  Refus += SupprimerUnParUn<TXiAbsenceRepas>(B, SEtapeCorrespondances, u"AbsenceRepas", &GetServiceAbsenceRepas,
                                             UnParUn);

  TXiService& Services = *Xi->Table<TXiService>();
  // The two options exclude each other: when all services are deleted, the sub-services are among
  // them and the second branch is not needed. With neither option the services stay, with their
  // hours at 0.
  if (AOptions.SuppressionService)
    Refus += SupprimerUnParUn<TXiService>(B, SEtapeServices, u"Service", &GetServiceService,
                                          UnParUn,
                                          [&](Cardinal N) { return Services.ArticleExiste(N); });
  else if (AOptions.SuppressionSousService)
    Refus += SupprimerUnParUn<TXiService>(B, SEtapeSousServices, u"Service", &GetServiceService,
                                          UnParUn, [&](Cardinal N) {
                                            // Picks the sub-services by elimination: an existing
                                            // service that is neither a subject's own service nor
                                            // part of co-teaching. The others are not submitted to
                                            // the service and do not count as refused.
                                            return Services.ArticleExiste(N) && !Services.EstServiceDeMatiere(N) &&
                                                   !Services.EstEnCoEnseignement(N);
                                          });

  // 30. The web content: the news items and surveys (each with its publics, documents and
  // answers), the answers and publics left, the users' and pages' statistics, the meals (each
  // with its dishes), the dishes left, the events and their publics.
  Refus += SupprimerUnParUn<TXiInternetInfosDiverses>(B, SEtapeInternet, u"InternetInfosDiverses",
                                                      &GetServiceInternetInfosDiverses, UnParUn);
  // The order goes from the owning records to what depends on them. Each table is listed when its
  // turn comes, so the answers already deleted with their survey are absent here and only the
  // leftover ones are submitted.
  Refus += SupprimerTableau<TXiInternetReponseQuest>(B, SEtapeInternet, u"InternetReponseQuest",
                                                     &GetServiceInternetReponseQuest, Tableau);
  Refus += SupprimerTableau<TXiInternetRelationActualitePublic>(
      B, SEtapeInternet, u"InternetRelationActualitePublic", &GetServiceInternetRelationActualitePublic, Tableau);
  Refus += SupprimerUnParUn<TXiStatsUtilisateurInternet>(B, SEtapeInternet, u"StatsUtilisateurInternet",
                                                         &GetServiceStatsUtilisateurInternet, UnParUn);
  Refus += SupprimerUnParUn<TXiStatsPageInternet>(B, SEtapeInternet, u"StatsPageInternet", &GetServiceStatsPageInternet,
                                                  UnParUn);
  Refus += SupprimerUnParUn<TXiInternetRepas>(B, SEtapeInternet, u"InternetRepas", &GetServiceInternetRepas, UnParUn);
  Refus += SupprimerUnParUn<TXiInternetRelationRepasAliment>(B, SEtapeInternet, u"InternetRelationRepasAliment",
                                                             &GetServiceInternetRelationRepasAliment, UnParUn);
  Refus += SupprimerTableau<TXiInternetEvenement>(B, SEtapeInternet, u"InternetEvenement", &GetServiceInternetEvenement,
                                                  Tableau);
  Refus += SupprimerTableau<TXiInternetRelationEvenementPublic>(
      B, SEtapeInternet, u"InternetRelationEvenementPublic", &GetServiceInternetRelationEvenementPublic, Tableau);

  // The new year's first day.
  if (AOptions.PremierJour != 0) {
    // With PremierJour at 0 the year's dates are left alone. This has to come after the student
    // step, which works with the old dates, and before the global period and the closing dates
    // below, which are derived from the new ones.
    Etape(SEtapePremierJour);
    AppelGardeResultat(&GetServiceParametresAnnee, [&](IServiceParametresAnnee& S) {
      return S.AffecterPremiereDate(AOptions.PremierJour, true, false, false, false);
    });
  }
  // 32. The process-wide year dates (the criteria's period), as a base's load sets them.
  PreparerPeriodeGlobale();
  // 33. The school-life closing date of each period of a class: the official end of the period of
  // that name, 0 for any other name; the transcript and report-card publication dates: the
  // grading period's start and end.
  if (const TParametresAnnee* Annee = Xi->Parametres<TParametresAnnee>()) {
    // Everything in this block is read from the parameters and periods as they stand after the
    // change of first day. Without year parameters the dates of the class periods are left
    // unchanged.
    TXiPeriodeNotation& Periodes = *Xi->Table<TXiPeriodeNotation>();
    for (Cardinal N : PeriodesClasses.ListeNumeros()) {
      const Cardinal Periode = PeriodesClasses.Lire(N).NumeroPeriodeNotation;
      // A period named "Trimestre 2" gets the end of the second official term. One with a name
      // outside the table of DateClotureVieScolaire gets 0, which replaces the date left from the
      // past year.
      const TDateTime Cloture = DateClotureVieScolaire(*Annee, Periodes.GetLibellePeriode(Periode));
      AppelGarde(&GetServiceRelationPeriodeNotationClasse,
                 [&](IServiceRelationPeriodeNotationClasse& S) { S.ModifierDateClotureVS(N, Cloture); });
    }
    // The two publication dates are set in separate guarded calls, so a refusal of the first does
    // not prevent the second. For a period running from 1 September to 30 November, the transcript
    // date is 1 September and the report-card date 30 November.
    for (Cardinal N : PeriodesClasses.ListeNumeros()) {
      const Cardinal Periode = PeriodesClasses.Lire(N).NumeroPeriodeNotation;
      AppelGarde(&GetServiceRelationPeriodeNotationClasse, [&](IServiceRelationPeriodeNotationClasse& S) {
        S.ModifierDateReleve(N, Periodes.GetDateDebut(Periode));
      });
      AppelGarde(&GetServiceRelationPeriodeNotationClasse, [&](IServiceRelationPeriodeNotationClasse& S) {
        S.ModifierDateBulletin(N, Periodes.GetDateFin(Periode));
      });
    }
  }
  // The sum of the records that the deletion helpers found still in place. Refusals while
  // unlocking periods, treating students, clearing hours or setting dates are not included, so 0
  // means that no deletion counted here was refused, not that every call succeeded.
  return Refus;
}

// The link between a period and its official counterpart rests on the name alone, so a base whose
// periods have been renamed gets 0 for them. The names are compared whole: "Trimestre" without its
// number matches nothing.
TDateTime DateClotureVieScolaire(const TParametresAnnee& AAnnee, const String& ANomPeriode) {
  // The names are data to be matched against the base's period labels, not texts for display,
  // which is why they are literals here and not resource strings. Translating or rewording one
  // would break the match and give 0.
  static constexpr std::pair<const char16_t*, TypePeriodeNotationOfficielle> COfficielles[] = {
      {u"Trimestre 1", PremierTrimestre}, {u"Trimestre 2", SecondTrimestre}, {u"Trimestre 3", TroisiemeTrimestre},
      {u"Semestre 1", PremierSemestre},   {u"Semestre 2", SecondSemestre},   {u"Annuelle", PeriodeContinue}};
  for (const auto& [Nom, Periode] : COfficielles)
    if (ANomPeriode == Nom) return AAnnee.GetDateFinPeriodeNotationOfficielle(Periode);
  return 0;
}

}  // namespace qv
