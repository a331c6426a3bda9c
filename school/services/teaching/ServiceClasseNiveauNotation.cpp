// The class service's changes of level and notation kind, with what follows from them in the
// meta-subjects per level, the teachers' meta-subject links, the history, the appraisals, the
// orientation entries, the tests' periods, the students' result lines, the groups and the
// report cards. Every record a change deletes on the students' behalf (an orientation entry, a
// result line, an appraisal) is journalled: those deletions cannot be undone from the client.
#include "school/services/teaching/ServiceClasse.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

namespace {

using GP = TypeGenrePeriodeNotation;

// The record of that number; all zero when there is none.
template <class TTable>
auto LireNotationOuVide(const TTable& ATable, Cardinal ANumero) {
  // R starts value-initialised and the outcome of LireArticle is dropped, so a missing record ends
  // in zero links rather than a failure. A caller that needs a real record has to test what it
  // reads, as ReconstruireRelationsProfMetaMatiere does with the level.
  decltype(ATable.Lire(ANumero)) R{};
  ATable.LireArticle(ANumero, R);
  return R;
}

// What a notation kind does to a student's result line of a built-in period: deleted, or moved
// to the first period listed and copied into the others; nothing when neither.
struct TRemiseLigne {
  // When this is set Periodes stays empty: the line has no place under the new kind.
  bool Supprimee = false;
  // The order counts: the existing line moves to the first entry, and each later entry gets a new
  // line. Empty with Supprimee false means the line is left as it is.
  std::vector<GP> Periodes;
};

// A period that already belongs to the kind matches no test, leaves the switch and gets the empty
// answer, so applying the same kind twice moves no line the second time. Example: a pnSemestre2
// line under Trimestrielle gives {pnTrimestre2, pnTrimestre3}, that is one move and one copy;
// under Semestrielle it gives nothing.
TRemiseLigne RemiseLigne(TypeGenreNotation AGenre, GP APeriode) {
  switch (AGenre) {
    case Trimestrielle:
      if (APeriode == pnSemestre1) return {false, {pnTrimestre1}};
      if (APeriode == pnSemestre2) return {false, {pnTrimestre2, pnTrimestre3}};
      if (APeriode == pnAnnuelle) return {false, {pnTrimestre1, pnTrimestre2, pnTrimestre3}};
      break;
    case Semestrielle:
      if (APeriode == pnTrimestre1) return {false, {pnSemestre1}};
      if (APeriode == pnTrimestre2) return {false, {pnSemestre2}};
      // Three terms go into two semesters: the first two terms' lines take pnSemestre1 and
      // pnSemestre2, so the third term's line would be a second one for a semester already served.
      if (APeriode == pnTrimestre3) return {true, {}};
      if (APeriode == pnAnnuelle) return {false, {pnSemestre1, pnSemestre2}};
      break;
    case Annuelle:
      // One line per service is kept for the year: the first period's line becomes the year's and
      // those of the later periods are deleted. Moving them all would pile up to three lines on
      // pnAnnuelle.
      if (APeriode == pnTrimestre1 || APeriode == pnSemestre1) return {false, {pnAnnuelle}};
      if (APeriode == pnTrimestre2 || APeriode == pnTrimestre3 || APeriode == pnSemestre2) return {true, {}};
      break;
    default: break;
  }
  return {};
}

// The built-in period an appraisal of that period goes to under the notation kind; none when it
// stays.
std::optional<GP> CibleAppreciation(TypeGenreNotation AGenre, GP APeriode) {
  // An appraisal has at most one target and is not copied, unlike a result line: a pnAnnuelle
  // appraisal under Trimestrielle goes to pnTrimestre1 alone, where a result line would be spread
  // over three terms. Periods with no test here, such as pnTrimestre3 under Semestrielle or
  // pnSemestre2 under Annuelle, give no target, and the appraisal keeps its period instead of
  // being deleted.
  switch (AGenre) {
    case Trimestrielle:
      if (APeriode == pnSemestre1 || APeriode == pnAnnuelle) return pnTrimestre1;
      if (APeriode == pnSemestre2) return pnTrimestre2;
      break;
    case Semestrielle:
      if (APeriode == pnTrimestre1 || APeriode == pnAnnuelle) return pnSemestre1;
      if (APeriode == pnTrimestre2) return pnSemestre2;
      break;
    case Annuelle:
      if (APeriode == pnTrimestre1 || APeriode == pnSemestre1) return pnAnnuelle;
      break;
    default: break;
  }
  return std::nullopt;
}

// The built-in periods of a notation kind, in order; none for Aucun and Multiple.
std::vector<GP> PeriodesDuGenre(TypeGenreNotation AGenre) {
  // The order is used: PeriodeCorrespondante takes an index into this list as the period's rank,
  // and the first period whose days hold the date wins.
  switch (AGenre) {
    case Trimestrielle: return {pnTrimestre1, pnTrimestre2, pnTrimestre3};
    case Semestrielle: return {pnSemestre1, pnSemestre2};
    case Annuelle: return {pnAnnuelle};
    default: return {};
  }
}

// The period of the notation kind that stands for APeriode for a test of that date: the kind's
// built-in period whose days hold the date, else the kind's period of APeriode's rank; 0 when
// none.
Cardinal PeriodeCorrespondante(const TXiPeriodeNotation& APeriodes, Cardinal APeriode, TypeGenreNotation AGenre,
                               TDateTime ADate) {
  const std::vector<GP> Genres = PeriodesDuGenre(AGenre);
  // A TDateTime holds the day in its whole part and the time in its fraction. Flooring the date
  // and both bounds makes the last day count in full: a test at 45000.58 falls in a period ending
  // at 45000.0, which a plain comparison would refuse.
  const double Jour = std::floor(ADate);
  // The date comes before the test's present period, even when that period is already of the kind:
  // a test filed under pnTrimestre1 but dated within pnTrimestre2 goes to pnTrimestre2. Built-in
  // periods without a number are passed over.
  for (const GP Genre : Genres) {
    const Cardinal N = APeriodes.GetNumeroPeriodePredefinie(Genre);
    if (N && std::floor(APeriodes.GetDateDebut(N)) <= Jour && Jour <= std::floor(APeriodes.GetDateFin(N))) return N;
  }
  const GP Genre = APeriodes.GetGenrePeriodePredefinie(APeriode);
  // The list's size serves as "no rank", since the last test then fails and 0 is returned. With an
  // empty list, for Aucun or Multiple, every rank fails that test and no test is moved.
  size_t Rang = Genres.size();
  // These comparisons rely on the enumeration's order: the three terms, then the two semesters,
  // with consecutive values. Example: pnSemestre2 has rank 1 and gives pnTrimestre2 under
  // Trimestrielle; pnTrimestre3 has rank 2, which is outside the two semesters of Semestrielle, so
  // the result is 0.
  if (Genre <= pnTrimestre3) Rang = size_t(Genre) - size_t(pnTrimestre1);
  else if (Genre <= pnSemestre2) Rang = size_t(Genre) - size_t(pnSemestre1);
  else if (Genre == pnAnnuelle) Rang = 0;
  return Rang < Genres.size() ? APeriodes.GetNumeroPeriodePredefinie(Genres[Rang]) : 0;
}

// The built-in periods that belong to no period of the notation kind.
std::vector<GP> PeriodesEtrangeres(TypeGenreNotation AGenre) {
  // Each list is what PeriodesDuGenre leaves out of the six built-in periods, so the two functions
  // must be changed together. The empty default means that no report card is reset for Aucun or
  // Multiple.
  switch (AGenre) {
    case Trimestrielle: return {pnSemestre1, pnSemestre2, pnAnnuelle};
    case Semestrielle: return {pnTrimestre1, pnTrimestre2, pnTrimestre3, pnAnnuelle};
    case Annuelle: return {pnTrimestre1, pnTrimestre2, pnTrimestre3, pnSemestre1, pnSemestre2};
    default: return {};
  }
}

// One record deleted on a student's behalf by a change of the class, in the base's journal.
void JournaliserSuppression(const String& AQuoi, const String& AChangement, Cardinal AEleve, Cardinal ANumero) {
  // AQuoi opens a French sentence whose participle is feminine, so it has to be a feminine noun,
  // as "Ligne de résultat" is. AChangement names the kind of change, "niveau" or "notation".
  AjouterEvenementSiPublie(u"Base", u"Information", AQuoi + u" supprimée au changement de " + AChangement + u" de la classe",
                           u"élève " + IntToStr(Integer(AEleve)) + u", article " + IntToStr(Integer(ANumero)), 1);
}

}  // namespace

std::vector<TOrientationDEleve> TServiceClasse::OrientationsDEleve(Cardinal ANumeroEleve) {
  const auto* Table = TableDeBase<TXiOrientationEleve>(BaseXi());
  // The entries are copied into a list of their own, so callers can delete them from the table
  // while they go through the result.
  std::vector<TOrientationDEleve> L;
  for (const Cardinal O : Table->OrientationsDEleve(ANumeroEleve)) L.push_back({O, Table->Lire(O).GenreOrientation});
  return L;
}
std::vector<TAppreciationDEleve> TServiceClasse::AppreciationsDEleve(Cardinal ANumeroEleve) {
  const auto* Table = TableDeBase<TXiAppreciation>(BaseXi());
  std::vector<TAppreciationDEleve> L;
  for (const Cardinal A : Table->GetListeAppreciationsDEleve(ANumeroEleve)) {
    const TypeAppreciation& R = Table->Lire(A);
    // Class, service, period and rank are the fields by which RepercuterGenreNotation recognises
    // two appraisals that compete for one place. The rest of the record is not carried, so it must
    // be read again before a change is written.
    L.push_back({A, R.NumeroClasse, R.NumeroService, R.NumeroPeriodeNotation, R.Rang});
  }
  return L;
}
std::vector<TAppreciationAnnuelleNiveau> TServiceClasse::AppreciationsAnnuelles() {
  const auto* Table = TableDeBase<TXiAppreciationAnnuelle>(BaseXi());
  std::vector<TAppreciationAnnuelleNiveau> L;
  // The whole table is gone through, for every student and level; RepercuterNiveau does the
  // filtering. The array form of the level change therefore repeats this reading for each class
  // whose level really changes.
  for (const Cardinal A : Table->ListeNumerosParIdent()) {
    const TypeAppreciationAnnuelle& R = Table->Lire(A);
    L.push_back({A, R.NumeroEleve, R.NumeroNiveau});
  }
  return L;
}

TCardinalDynArray TServiceClasse::ElevesDeLAnnee(Cardinal N) {
  const auto* Annee = BaseXiDor()->Parametres<TParametresAnnee>();
  // Without the year's parameters there are no dates to search between, and the empty list makes
  // the callers skip their steps for students.
  if (!Annee) return {};
  // The search spans the year from its first to its last date, so a student who left the class
  // during the year is still included, and his records follow the class's change.
  return TableDeBase<TXiRelationRessourceEleve>(BaseXi())
      ->ElevesDeRessourceSurPeriode(N, TypeGenreRessource::Classe, Annee->GetPremiereDate(), Annee->GetDerniereDate())
      .GetTableau();
}

// ---- Level

// The teacher's meta-subject links made again from his services that hold marked tests: one
// link per meta-subject of the subject and level of the class or group.
static void ReconstruireRelationsProfMetaMatiere(TBaseXi* ABase, const TListeProxiesServicesInvocables* AListe,
                                                 Cardinal AProfesseur) {
  auto* Services = TableDeBase<TXiService>(ABase);
  auto* Devoirs = TableDeBase<TXiDevoir>(ABase);
  auto* Notes = TableDeBase<TXiNoteDEleve>(ABase);
  auto* Liens = TableDeBase<TXiRelationProfMetaMatiere>(ABase);
  // Pairs of meta-subject and level already handled for this teacher, so that several services of
  // the same subject and level lead to a single link.
  std::set<std::pair<Cardinal, Cardinal>> Faits;
  for (const Cardinal S : Services->GetListeServicesDeProfesseur(AProfesseur)) {
    const TCardinalDynArray DevoirsDuService = Devoirs->NumerosDevoirsDeService(S);
    // A service counts as soon as one of its tests has one mark. With no test at all, none_of is
    // true on the empty list, and the service is skipped as well.
    if (std::none_of(DevoirsDuService.begin(), DevoirsDuService.end(),
                     [&](Cardinal D) { return !Notes->GetListeNotesDeDevoir(D).empty(); }))
      continue;
    const Cardinal MetaMatiere = Services->GetNumeroMetaMatiere(S);
    const Cardinal Classe = Services->GetNumeroClasse(S);
    // The level comes from the service's class, or from its group when it has no class. The class
    // table is read here after ModifierNiveau has written the class, so the class's own services
    // already give the new level.
    Cardinal Niveau = 0;
    if (Classe) Niveau = LireNotationOuVide(*TableDeBase<TXiClasse>(ABase), Classe).NumeroNiveau;
    else if (const Cardinal Groupe = Services->GetNumeroGroupe(S)) Niveau = LireNotationOuVide(*TableDeBase<TXiGroupe>(ABase), Groupe).NumeroNiveau;
    // A missing meta-subject or level makes no link. The insertion comes last in the test, so only
    // complete pairs are recorded; for a second service with the same pair it reports false and
    // the service is skipped.
    if (!MetaMatiere || !Niveau || !Faits.insert({MetaMatiere, Niveau}).second) continue;
    // The links are read again for each pair, so that one still in the table, or created in an
    // earlier turn of this loop, is seen and not doubled.
    const TCardinalDynArray Existants = Liens->NumerosRelationsDeProfesseur(AProfesseur);
    if (std::any_of(Existants.begin(), Existants.end(), [&](Cardinal L) {
          const TypeRelationProfMetaMatiere R = Liens->Lire(L);
          return R.NumeroMetaMatiere == MetaMatiere && R.NumeroNiveau == Niveau;
        }))
      continue;
    Cardinal Cree = 0;
    ServiceRecense<IServiceRelationProfMetaMatiere>(AListe)->Creer(AProfesseur, MetaMatiere, Niveau, Cree);
  }
}

// Must run inside the caller's transaction and after the class has been written with L1: the
// search for classes still at L0 and the rebuilding of the teachers' links both read levels from
// the tables, not from the arguments.
void TServiceClasse::RepercuterNiveau(Cardinal N, Cardinal L0, Cardinal L1, bool AGroupes) {
  TBaseXi* Base = BaseXi();
  const TListeProxiesServicesInvocables* S = ListeProxies();
  auto* Services = TableDeBase<TXiService>(Base);
  // Meta-subjects and teachers of the class's services, its groups' included.
  std::set<Cardinal> Professeurs, MetaMatieres;
  for (const Cardinal Service : Services->GetListeServicesDeClasse(N, true)) {
    // Teachers are taken only from services without sub-services, and meta-subjects only from
    // subject services. The sets matter for teachers above all: one who has several services here
    // has his links deleted and rebuilt once, not once per service.
    if (Services->GetEnsembleSousServices(Service).Count() == 0)
      if (const Cardinal P = Services->GetNumeroProfesseur(Service)) Professeurs.insert(P);
    if (Services->EstServiceDeMatiere(Service))
      if (const Cardinal M = Services->GetNumeroMetaMatiere(Service)) MetaMatieres.insert(M);
  }
  auto* NiveauxMetaMatieres = TableDeBase<TXiRelationNiveauMetaMatiere>(Base);
  const TRef<IServiceRelationNiveauMetaMatiere> ServiceNiveauxMetaMatieres = ServiceRecense<IServiceRelationNiveauMetaMatiere>(S);
  // Whether a class of level L0 (this one has left it) still teaches meta-subject M.
  const auto EnseigneeEnL0 = [&](Cardinal M) {
    // Goes through every class of L0 and its services, groups' included, up to the first match.
    // Were the class not yet written with L1, it would find itself here and keep its old relations
    // alive.
    for (const Cardinal C : NumerosArticlesTels(*FTable, [&](const TypeClasse& K) { return K.NumeroNiveau == L0; }))
      for (const Cardinal Service : Services->GetListeServicesDeClasse(C, true))
        if (Services->EstServiceDeMatiere(Service) && Services->GetNumeroMetaMatiere(Service) == M) return true;
    return false;
  };
  for (const Cardinal M : MetaMatieres) {
    // The relation is looked up first, so the costly search runs only when there is something to
    // delete. Example: two classes of L0 teach M; when the first leaves, the pair (M, L0) stays,
    // and it goes when the second leaves, if no other class has come to teach M at L0.
    if (const Cardinal Ancienne = NiveauxMetaMatieres->ChercherRelation(M, L0); Ancienne && !EnseigneeEnL0(M))
      ServiceNiveauxMetaMatieres->Supprimer(Ancienne);
    // Another class of L1 may already have brought this relation, and creating it again would
    // double it.
    if (!NiveauxMetaMatieres->ChercherRelation(M, L1)) {
      Cardinal Cree = 0;
      ServiceNiveauxMetaMatieres->AffecterNiveauALaMetaMatiere(L1, M, Cree);
    }
  }
  auto* LiensProfesseurs = TableDeBase<TXiRelationProfMetaMatiere>(Base);
  const TRef<IServiceRelationProfMetaMatiere> ServiceLiens = ServiceRecense<IServiceRelationProfMetaMatiere>(S);
  for (const Cardinal P : Professeurs) {
    // All the teacher's links go, not just those of L0, because the rebuilding goes through all
    // his services, those of other classes included. A link with no marked test behind it does not
    // come back.
    for (const Cardinal Lien : LiensProfesseurs->NumerosRelationsDeProfesseur(P)) ServiceLiens->Supprimer(Lien);
    ReconstruireRelationsProfMetaMatiere(Base, S, P);
  }
  // History, whatever its year.
  const TRef<IServiceHistorique> Historiques = ServiceRecense<IServiceHistorique>(S);
  // A history line carries a level number of its own, which would otherwise remain L0 after the
  // class has moved.
  for (const Cardinal H : TableDeBase<TXiHistorique>(Base)->GetListeHistoriquesDeClasse(N, CH_Classe))
    Historiques->ModifierNumeroNiveau(H, L1);
  // Yearly appraisals of L0 of the class's students of the year.
  const auto* Annee = BaseXiDor()->Parametres<TParametresAnnee>();
  auto* Relations = TableDeBase<TXiRelationRessourceEleve>(Base);
  auto* Eleves = TableDeBase<TXiEleve>(Base);
  const TRef<IServiceAppreciationAnnuelle> Annuelles = ServiceRecense<IServiceAppreciationAnnuelle>(S);
  // Three conditions select an appraisal: it is of level L0, its student still exists, and he was
  // in this class at some time of the year. One that the same student has for another level is
  // left alone, and without the year's parameters none is changed.
  for (const TAppreciationAnnuelleNiveau& A : AppreciationsAnnuelles())
    if (A.NumeroNiveau == L0 && Eleves->ArticleExiste(A.NumeroEleve) && Annee &&
        Relations->EleveEstDansRessourceSurPeriode(A.NumeroEleve, TypeGenreRessource::Classe, N,
                                                   Annee->GetPremiereDate(), Annee->GetDerniereDate())) {
      TypeAppreciationAnnuelle R;
      // The whole record is read again before writing, since the short form holds just three
      // fields and the others must be kept.
      TableDeBase<TXiAppreciationAnnuelle>(Base)->LireArticleExistant(A.Numero, R);
      R.NumeroNiveau = L1;
      Annuelles->Modifier(A.Numero, R);
    }
  // Orientation: every entry of the class's students goes.
  const TRef<IServiceOrientationEleve> Orientations = ServiceRecense<IServiceOrientationEleve>(S);
  for (const Cardinal E : ElevesDeLAnnee(N))
    for (const TOrientationDEleve& O : OrientationsDEleve(E)) {
      // The journal line is written after the deletion, so a deletion that throws leaves no line
      // claiming that it happened.
      Orientations->Supprimer(O.Numero);
      JournaliserSuppression(u"Entrée d'orientation", u"niveau", E, O.Numero);
    }
  // Without the groups' option the groups keep their level; everything above applies in both
  // cases.
  if (!AGroupes) return;
  // The group queries belong to TBaseXiDor. On another kind of base, or when it offers no queries,
  // the method ends here without error and the steps already done stand.
  const auto* Base_ = dynamic_cast<TBaseXiDor*>(Base);
  const auto* Groupes = Base_ ? static_cast<const TRequetesGroupe*>(Base_->RequetesGroupe()) : nullptr;
  if (!Groupes) return;
  const TRef<IServiceGroupe> ServiceGroupes = ServiceRecense<IServiceGroupe>(S);
  // Only groups still at the class's old level follow it. For a class going from level 5 to level
  // 6, a group at 5 is moved, while one already at 6 or set to 4 stays as it is.
  for (const Cardinal Groupe : Groupes->GroupesDeClasseSurAnneeScolaire(N).GetTableau())
    if (LireNotationOuVide(*TableDeBase<TXiGroupe>(Base), Groupe).NumeroNiveau == L0) ServiceGroupes->ModifierNiveau(Groupe, L1);
}

void TServiceClasse::ModifierNiveau(Cardinal ANumeroClasse, Cardinal ANumeroNiveau, Boolean AAvecRepercutionSurGroupe) {
  // The level is checked before the transaction is opened, so a bad number is refused before
  // anything has been read or written.
  VerifierReference<TXiNiveau>(BaseXi(), ANumeroNiveau);
  DansTransaction(this, [&] {
    TypeClasse K;
    FTable->LireArticleExistant(ANumeroClasse, K);
    const Cardinal L0 = K.NumeroNiveau;
    // Giving a class the level it already has must stop here: the cascade would otherwise delete
    // its students' orientation entries although nothing has changed.
    if (L0 == ANumeroNiveau) return;
    K.NumeroNiveau = ANumeroNiveau;
    // The class is written before the cascade, which finds out from the table which classes are
    // still at L0.
    FTable->Modifier(ANumeroClasse, K);
    const Cardinal Troisieme = TableDeBase<TXiNiveau>(BaseXi())->Niveau3eme();
    // A Troisieme of 0 means there is no such level, and the first test keeps a class set to level
    // 0 from matching it. The date is changed by its own method after K has been written; written
    // later, K would put back the old date.
    if (Troisieme && ANumeroNiveau == Troisieme)
      ModifierDatePublierBrevet(ANumeroClasse, FTable->DateDebutDernierePeriode(K));
    RepercuterNiveau(ANumeroClasse, L0, ANumeroNiveau, AAvecRepercutionSurGroupe);
  });
}

TRef<IResultat> TServiceClasse::ModifierNiveauTableau(const TCardinalDynArray& ATableauClasses, Cardinal ANumeroNiveau,
                                                      Boolean AAvecRepercutionSurGroupe,
                                                      TypeOptionOperationTableau AOption) {
  // Each class goes through the single-class method, so a class already at the level passes
  // without a cascade, and still counts as handled.
  return Tableau(ATableauClasses, AOption, true,
                 [&](Cardinal N) { ModifierNiveau(N, ANumeroNiveau, AAvecRepercutionSurGroupe); });
}

// ---- Notation kind

void TServiceClasse::RepercuterGenreNotation(Cardinal N, TypeGenreNotation AGenre) {
  TBaseXi* Base = BaseXi();
  const TListeProxiesServicesInvocables* S = ListeProxies();
  auto* Services = TableDeBase<TXiService>(Base);
  auto* Periodes = TableDeBase<TXiPeriodeNotation>(Base);
  auto* PeriodesServices = TableDeBase<TXiRelationPeriodeNotationService>(Base);
  // A test's period takes part when it exists and belongs to a notation kind.
  const auto Participe = [&](Cardinal P) {
    // The three conditions are tested from left to right: a zero number is never looked up, and
    // the kind is read only from a record that was found. A period that fails any of them is left
    // on the test.
    TypePeriodeNotation Periode;
    return P && Periodes->LireArticle(P, Periode) && Periode.InfosPeriodeNotation.GenreNotation != TypeGenreNotation::Aucun;
  };
  // 1. Tests of the class's services, its groups' included, moved to the kind's periods.
  {
    auto* DevoirsServices = TableDeBase<TXiRelationDevoirService>(Base);
    auto* Devoirs = TableDeBase<TXiDevoir>(Base);
    const TRef<IServiceRelationDevoirService> ServiceDevoirs = ServiceRecense<IServiceRelationDevoirService>(S);
    for (const Cardinal Service : Services->GetListeServicesDeClasse(N, true))
      for (const Cardinal R : DevoirsServices->GetListeRelationsDeService(Service)) {
        // Both periods are judged on this copy before either is changed, so writing the main
        // period cannot affect the decision on the secondary one.
        const TypeRelationDevoirService Relation = DevoirsServices->Lire(R);
        const bool P1 = Participe(Relation.NumeroPeriodeNotationPrincipale);
        const bool P2 = Participe(Relation.NumeroPeriodeNotationSecondaire);
        if (!P1 && !P2) continue;
        const TDateTime Date = LireNotationOuVide(*Devoirs, Relation.NumeroDevoir).DateDevoir;
        // A result of 0 leaves the test where it is. Example: a pnTrimestre3 test under
        // Semestrielle goes to the semester that holds its date; if neither semester does, its
        // rank 2 has no equivalent and it stays in pnTrimestre3.
        if (P1)
          if (const Cardinal P = PeriodeCorrespondante(*Periodes, Relation.NumeroPeriodeNotationPrincipale, AGenre, Date))
            ServiceDevoirs->ModifierPeriodePrincipale(R, P);
        if (P2)
          if (const Cardinal P = PeriodeCorrespondante(*Periodes, Relation.NumeroPeriodeNotationSecondaire, AGenre, Date))
            ServiceDevoirs->ModifierPeriodeSecondaire(R, P);
      }
  }
  // 2. The students of the year: result lines, appraisals, orientation entries.
  auto* Lignes = TableDeBase<TXiRelationEleveService>(Base);
  const TRef<IServiceRelationEleveService> ServiceLignes = ServiceRecense<IServiceRelationEleveService>(S);
  const TRef<IServiceAppreciation> ServiceAppreciations = ServiceRecense<IServiceAppreciation>(S);
  const TRef<IServiceOrientationEleve> Orientations = ServiceRecense<IServiceOrientationEleve>(S);
  for (const Cardinal E : ElevesDeLAnnee(N)) {
    // These are the student's lines for all his services, not only for those of this class. A line
    // created below lies in a period of the new kind, for which RemiseLigne asks nothing, so
    // meeting it in this loop would change nothing.
    for (const Cardinal L : Lignes->GetListeRelationsDEleve(E)) {
      const TypeRelationEleveService Ligne = Lignes->Lire(L);
      // A result line names no period itself: it points to a relation between a period and a
      // service, from which both are taken.
      const TypeRelationPeriodeNotationService PeriodeService =
          LireNotationOuVide(*PeriodesServices, Ligne.NumeroRelationPeriodeNotationService);
      const TRemiseLigne Remise =
          RemiseLigne(AGenre, Periodes->GetGenrePeriodePredefinie(PeriodeService.NumeroPeriodeNotation));
      // Finds the relation of the same service with another built-in period, so a line changes
      // period but keeps its service.
      const auto RelationDe = [&](GP AGenrePeriode) {
        return PeriodesServices->GetNumeroRelationDeService(Periodes->GetNumeroPeriodePredefinie(AGenrePeriode),
                                                             PeriodeService.NumeroService);
      };
      if (Remise.Supprimee) {
        ServiceLignes->Supprimer(L);
        JournaliserSuppression(u"Ligne de résultat", u"notation", E, L);
        continue;
      }
      // Example: a pnSemestre2 line under Trimestrielle. At I = 0 the line itself moves to the
      // pnTrimestre2 relation and keeps its number L; at I = 1 a new line is created on the
      // pnTrimestre3 relation with the same bonus.
      for (size_t I = 0; I < Remise.Periodes.size(); ++I) {
        if (I == 0) {
          ServiceLignes->ModifierRelationPeriodeNotationService(L, RelationDe(Remise.Periodes[0]));
        } else {
          Cardinal Cree = 0;
          ServiceLignes->Creer(E, RelationDe(Remise.Periodes[I]), Ligne.Bonus, Cree);
        }
      }
    }
    const std::vector<TAppreciationDEleve> Appreciations = AppreciationsDEleve(E);
    // The list above is read once per student and still contains appraisals deleted during the
    // loop. This set keeps them from being moved or deleted a second time.
    std::set<Cardinal> Supprimees;
    for (const TAppreciationDEleve& A : Appreciations) {
      if (Supprimees.contains(A.Numero)) continue;
      const std::optional<GP> Cible = CibleAppreciation(AGenre, Periodes->GetGenrePeriodePredefinie(A.NumeroPeriodeNotation));
      // Without a target, or when the target period has no number in the table, Vers is 0 and the
      // appraisal stays in its period.
      const Cardinal Vers = Cible ? Periodes->GetNumeroPeriodePredefinie(*Cible) : 0;
      if (!Vers || Vers == A.NumeroPeriodeNotation) continue;
      // The place is cleared before the move: an appraisal already in the target period for the
      // same class, service and rank is deleted, and the one that moves replaces it. Example:
      // under Semestrielle, a pnTrimestre1 appraisal of rank 1 takes the place of the pnSemestre1
      // appraisal of rank 1, whereas one of rank 2 is untouched.
      for (const TAppreciationDEleve& Autre : Appreciations)
        if (Autre.Numero != A.Numero && !Supprimees.contains(Autre.Numero) && Autre.NumeroClasse == A.NumeroClasse &&
            Autre.NumeroService == A.NumeroService && Autre.Rang == A.Rang && Autre.NumeroPeriodeNotation == Vers) {
          ServiceAppreciations->Supprimer(Autre.Numero);
          Supprimees.insert(Autre.Numero);
          JournaliserSuppression(u"Appréciation", u"notation", E, Autre.Numero);
        }
      TypeAppreciation R;
      // Read in full so that only the period differs when the record is written back; the short
      // form lacks the other fields.
      TableDeBase<TXiAppreciation>(Base)->LireArticleExistant(A.Numero, R);
      R.NumeroPeriodeNotation = Vers;
      ServiceAppreciations->Modifier(A.Numero, R);
    }
    // Only the change to the whole year touches orientation entries, and only these two kinds of
    // them, whereas a change of level deletes them all.
    if (AGenre == Annuelle)
      for (const TOrientationDEleve& O : OrientationsDEleve(E))
        if (O.GenreOrientation == CO_DemandeFamilleT2 || O.GenreOrientation == CO_AvisConseil) {
          Orientations->Supprimer(O.Numero);
          JournaliserSuppression(u"Entrée d'orientation", u"notation", E, O.Numero);
        }
  }
  // 3. The groups that share students with the class.
  if (const auto* Base_ = dynamic_cast<TBaseXiDor*>(Base))
    if (const auto* Groupes = static_cast<const TRequetesGroupe*>(Base_->RequetesGroupe())) {
      const TRef<IServiceGroupe> ServiceGroupes = ServiceRecense<IServiceGroupe>(S);
      // Every group listed for the school year is refreshed, whatever its level; there is no
      // option to leave the groups out, as there is for a change of level.
      for (const Cardinal Groupe : Groupes->GroupesDeClasseSurAnneeScolaire(N).GetTableau())
        ServiceGroupes->ActualiserGenreNotation(Groupe);
    }
  // 4. Report cards of the periods foreign to the kind; no rounding for the whole year.
  auto* PeriodesClasse = TableDeBase<TXiRelationPeriodeNotationClasse>(Base);
  const TRef<IServiceRelationPeriodeNotationClasse> ServicePeriodesClasse = ServiceRecense<IServiceRelationPeriodeNotationClasse>(S);
  // Turned into period numbers once, before the loop, because the relations hold numbers and not
  // built-in kinds.
  const TCardinalDynArray Etrangeres = Periodes->GetListeNumerosPeriodesPredefinies(PeriodesEtrangeres(AGenre));
  const Cardinal BulletinParDefaut = TableDeBase<TXiBulletin>(Base)->NumeroBulletinStandard();
  for (const Cardinal R : PeriodesClasse->GetListeRelationsDeClasse(N)) {
    const Cardinal P = PeriodesClasse->Lire(R).NumeroPeriodeNotation;
    // Example: under Semestrielle the relations of the three terms and of pnAnnuelle go back to
    // the standard report card, while those of the two semesters keep theirs. A relation without a
    // period is passed over.
    if (P && std::find(Etrangeres.begin(), Etrangeres.end(), P) != Etrangeres.end())
      ServicePeriodesClasse->ModifierBulletin(R, BulletinParDefaut);
    // Outside the test above, so under Annuelle all the class's relations lose their rounding,
    // including those whose report card was kept.
    if (AGenre == Annuelle) ServicePeriodesClasse->ModifierArrondi(R, PasDArrondi);
  }
  // 5. The whole year: no rounding on the class's own services' year relation.
  if (AGenre == Annuelle) {
    const TRef<IServiceRelationPeriodeNotationService> ServicePeriodesService =
        ServiceRecense<IServiceRelationPeriodeNotationService>(S);
    // The false leaves out the groups' services, which step 1 took in. Period 0 asks for the
    // service's relation for the year as a whole, and a service without one is skipped.
    for (const Cardinal Service : Services->GetListeServicesDeClasse(N, false))
      if (const Cardinal R = PeriodesServices->GetNumeroRelation(0, Service)) ServicePeriodesService->ModifierArrondi(R, PasDArrondi);
  }
}

void TServiceClasse::ModifierGenreNotation(Cardinal ANumeroClasse, TypeGenreNotation AGenreNotation) {
  // Refused before the transaction opens when the class may not be modified. There is no early
  // exit for an unchanged kind, unlike ModifierNiveau: the cascade runs again, and tests may still
  // move according to their dates.
  VerifierArticleModifiable(FTable, ANumeroClasse);
  DansTransaction(this, [&] {
    TypeClasse K;
    FTable->LireArticleExistant(ANumeroClasse, K);
    K.GenreNotation = AGenreNotation;
    const Cardinal Troisieme = TableDeBase<TXiNiveau>(BaseXi())->Niveau3eme();
    // K must already carry the new kind here, because the start of the last period is worked out
    // from K. The date is set in K before the single write below, so kind and date are saved
    // together.
    if (Troisieme && K.NumeroNiveau == Troisieme) K.DatePublierBrevet = FTable->DateDebutDernierePeriode(K);
    // Written before the cascade, so that the steps which refresh other records find the class
    // with its new kind.
    FTable->Modifier(ANumeroClasse, K);
    RepercuterGenreNotation(ANumeroClasse, AGenreNotation);
  });
}

TRef<IResultat> TServiceClasse::ModifierGenreNotationTableau(const TCardinalDynArray& ATableauClasses,
                                                             TypeGenreNotation AGenreNotation,
                                                             TypeOptionOperationTableau AOption) {
  // Each class goes through the single-class method, with its own check and its own cascade.
  return Tableau(ATableauClasses, AOption, true, [&](Cardinal N) { ModifierGenreNotation(N, AGenreNotation); });
}

}  // namespace qv
