/*
 * Keeps forecast services as a tree and carries a change of one service to what depends on it. A
 * father holds sons that carry its durations, and a grouping holds fathers as members; sons have
 * courses and alignments, active fathers have class needs. The setters that reach the sons go
 * through ChangerChamp, which writes the record and then runs a propagation. FChemin, the path of
 * steps under way, is shared by those cascades, by deletion and by the one-kind duration updates,
 * and stops a step that comes back on itself. Methods ending in DansNiveau work inside a
 * transaction the caller has opened.
 */
#include "school/services/teaching/ServiceServicePrevisionnel.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/teaching/ServiceCoursPrevisionnel.interface.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/teaching/ServiceAlignementMatierePrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAHE.interface.h"
#include "school/services/teaching/ServiceRelationServicePrevisionnelMatiereMEF.interface.h"
#include "school/services/teaching/ServiceRelationServicesPrevisionnels.interface.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"
#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "school/services/people/ServiceRelationProfesseurPrevisionnel.interface.h"
#include "school/services/timetable/ServiceStructureClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationStructureServiceClassePrev.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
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
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "store/NetXi.h"
#include "store/ResultatsNetXi.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/teaching/ServiceRelationServicesPrevisionnels.h"
#include "school/services/teaching/ServicesProfesseursPrevisionnels.h"
#include "school/services/teaching/ServicesStructuresClassePrev.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceServicePrevisionnel, TServiceDorvan)

namespace {

// A head-count of -101: the computed one of the service's root.
constexpr Cardinal CEffectifDeRacine = 4294967195u;
// Option given to array calls nested in a larger operation: a cascade half applied to the sons
// would leave them out of step with their father.
constexpr TypeOptionOperationTableau CAnnuler = OOT_AnnulerSiErreur;
const TypeGenresDureePrev CTroisGenres{gdpClasse, gdpDedoublee, gdpReduite};
// The same three kinds as an array, for loops that need a fixed order; the set above is what other
// services take as an argument.
constexpr TypeGenreDureePrev CGenres[] = {gdpClasse, gdpDedoublee, gdpReduite};

// Durations are compared as stored, to the bit of their value.
bool Positive(TypeDuree D) { return D.FValeur > 0; }
// Exact zero with no tolerance: a small remainder left by a subtraction still counts as a
// duration.
bool Nulle(TypeDuree D) { return D.FValeur == 0; }
// Sum of the three kinds, used to tell whether a service teaches anything. A father at 3, 1 and 0
// gives 4.
TypeDuree Total(const TypeServicePrevisionnel& S) {
  return TypeDuree{S.DureeClasse.FValeur + S.DureeDedoublee.FValeur + S.DureeReduite.FValeur};
}
// Asked before a service is given sons or class needs. A grouping fails it even with durations,
// because its members carry the teaching; so do a disabled father and one whose total is zero.
bool EstPereActif(const TypeServicePrevisionnel& S) {
  return S.EstPere && !S.EstRegroupement && !S.Desactive && Positive(Total(S));
}
// Holds for a disabled son too: CreerFilsDansNiveau still gives such a son a course, but no
// alignment.
bool EstFilsAvecDuree(const TypeServicePrevisionnel& S) { return !S.EstPere && Positive(Total(S)); }
bool EstFilsActif(const TypeServicePrevisionnel& S) { return EstFilsAvecDuree(S) && !S.Desactive; }
// Returns a reference so that callers can write the field of a kind chosen at run time, as in
// DureeDe(Fils, AGenre) = ADuree.
TypeDuree& DureeDe(TypeServicePrevisionnel& S, TypeGenreDureePrev AGenre) {
  switch (AGenre) {
    case gdpDedoublee: return S.DureeDedoublee;
    case gdpReduite: return S.DureeReduite;
    case gdpClasse: break;
  }
  return S.DureeClasse;
}
// The const_cast lets the lookup above serve const records too; the value comes back as a copy and
// nothing is written through the reference.
TypeDuree DureeDe(const TypeServicePrevisionnel& S, TypeGenreDureePrev AGenre) {
  return DureeDe(const_cast<TypeServicePrevisionnel&>(S), AGenre);
}
// A separate name per kind lets one service be under way for two kinds at once. TPassage compares
// the pointer, so the name of a kind has to come from this one place.
const char* OperationDuree(TypeGenreDureePrev AGenre) {
  switch (AGenre) {
    case gdpDedoublee: return "ActualisationDureeDedoublee";
    case gdpReduite: return "ActualisationDureeReduite";
    case gdpClasse: break;
  }
  return "ActualisationDureeClasseEntiere";
}
// Two curriculum lines that give the same forecast father (the reduced duration aside).
bool Equivalentes(const TypeRelationMatiereMEF& A, const TypeRelationMatiereMEF& B) {
  // The MEF is not compared: ReutilisableSelon needs to find equal lines of the same MEF and of
  // other MEFs, and tells them apart itself.
  return A.NumeroMatiere == B.NumeroMatiere &&
         A.DureeDedoubleeEtablissement.FValeur == B.DureeDedoubleeEtablissement.FValeur &&
         A.DureeClasseEtablissement.FValeur == B.DureeClasseEtablissement.FValeur &&
         A.ModaliteDElection == B.ModaliteDElection && A.NumeroPonderation == B.NumeroPonderation &&
         A.NumeroDiscipline == B.NumeroDiscipline;
}

}  // namespace

// One step of a cascade over sons or members: refused, and journalled once, when the same
// operation on the same service is already under way further up (links read in a cycle).
class TServiceServicePrevisionnel::TPassage {
 public:
  TPassage(TServiceServicePrevisionnel& AService, const char* AOperation, Cardinal ANumero) : FService(AService) {
    // The pair compares the name by address, not by its letters, so an operation must enter with
    // the same literal each time; here each name has one place of origin. If links lead from 5 to
    // 8 and back to 5, the path holds the steps of 5 and 8 when 5 comes again: it is found,
    // reported and not pushed.
    const std::pair<const char*, Cardinal> Etape(AOperation, ANumero);
    FLibre = std::find(AService.FChemin.begin(), AService.FChemin.end(), Etape) == AService.FChemin.end();
    if (FLibre)
      AService.FChemin.push_back(Etape);
    else
      AService.FCycles.Signaler(u"TXiServicePrevisionnel", ANumero);
  }
  // A refused step pushed nothing, so it must pop nothing. pop_back removes the right entry
  // because these objects are locals, destroyed in the reverse order of their creation, also when
  // an exception passes through.
  ~TPassage() {
    if (FLibre) FService.FChemin.pop_back();
  }
  // A copy would pop the same step a second time.
  TPassage(const TPassage&) = delete;
  TPassage& operator=(const TPassage&) = delete;
  explicit operator bool() const { return FLibre; }

 private:
  TServiceServicePrevisionnel& FService;
  bool FLibre = false;
};

TServiceServicePrevisionnel::TServiceServicePrevisionnel(TListeProxiesServicesInvocables* AListeProxies,
                                                         TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceServicePrevisionnel)) {}

// Gives a copy of the record as stored now. A caller that keeps it still has the former values
// after a Modifier, and must read again to see the counts and flags that nested calls have
// changed.
TypeServicePrevisionnel TServiceServicePrevisionnel::Lire(Cardinal N) const {
  return FTable->Lire(N);
}

// The query object is asked of the base at the first use and kept for later ones.
const TRequetesPrevisionnels& TServiceServicePrevisionnel::Requetes() const {
  if (!FRequetes) FRequetes = BaseXiDor()->Requetes<TRequetesPrevisionnels>();
  return *FRequetes;
}

TXiRelationServicesPrevisionnels& TServiceServicePrevisionnel::Liens() const {
  return *TableDeBase<TXiRelationServicesPrevisionnels>(BaseXi());
}

// Returned by value, so a loop can go through the list while its body deletes or relinks the sons.
TCardinalDynArray TServiceServicePrevisionnel::FilsDirects(Cardinal N) const {
  return Liens().FilsDirectsDistincts(N);
}

// A service naming an alignment line that no longer exists has no course here: 0 comes back before
// the query runs. Callers that go on to change or delete the course test for that 0.
Cardinal TServiceServicePrevisionnel::CoursDuService(Cardinal N) const {
  const TypeServicePrevisionnel S = Lire(N);
  if (S.NumeroAlignementMatiere && !TableDeBase<TXiAlignementMatierePrevisionnel>(BaseXi())->ArticleExiste(S.NumeroAlignementMatiere))
    return 0;
  return Requetes().CoursDeService(N);
}

// 0 when the class does not exist; SupprimerAlignement then stores that 0 as the level of the
// course it gives back.
Cardinal TServiceServicePrevisionnel::NiveauDeClasse(Cardinal AClassePrev) const {
  TypeClassePrev K;
  return TableDeBase<TXiClassePrev>(BaseXi())->LireArticle(AClassePrev, K) ? K.NumeroNiveau : 0;
}

// Common route of the array forms: the one-service method is run on the numbers of the array, so
// its checks, transaction and cascade hold there too.
TRef<IResultat> TServiceServicePrevisionnel::Tableau(TGenreOperationTableau AGenre,
                                                     const TCardinalDynArray& ATableauServices,
                                                     TypeOptionOperationTableau AOption,
                                                     const std::function<void(Cardinal)>& AOperation) {
  return OperationTableau(this, FTable, AGenre, ATableauServices, AOption, AOperation, true);
}

// The flag belongs to the calling connection when there is one, under this interface's IID; a call
// without a connection uses the member instead. CreerSelonRelationClassePrevMEF reads it for the
// services it creates.
bool TServiceServicePrevisionnel::DesactivationForcee() const {
  if (IConnexionAppelante* C = GetConnexionAppelante()) return C->GetValeurService(IServiceServicePrevisionnel::IID) != 0;
  return FDesactivationForceeServeur;
}

// Must choose between connection and member exactly as DesactivationForcee does, or the value set
// would not be the one read back.
void TServiceServicePrevisionnel::ForcerDesactivationCrees(Boolean ADesactivationForcee) {
  if (IConnexionAppelante* C = GetConnexionAppelante())
    C->SetValeurService(IServiceServicePrevisionnel::IID, ADesactivationForcee ? 1 : 0);
  else
    FDesactivationForceeServeur = ADesactivationForcee;
}

// ---------------------------------------------------------------------------------------------
// Creation

void TServiceServicePrevisionnel::CreerSurModele(const TypeServicePrevisionnel& AService, Cardinal& ANumeroCree) {
  // Cleared first so that a creation that throws leaves 0 with the caller rather than an old
  // number.
  ANumeroCree = 0;
  ANumeroCree = CreerArticleSurModele(FTable, AService);
}

void TServiceServicePrevisionnel::LeverNonPere(const TypeServicePrevisionnel& AService) const {
  // Callers come here when the service is not a father or is a grouping, so one with EstPere set
  // can only be a grouping; that is what picks the message.
  const String Numero = IntToStr(Integer(AService.Ident));
  const String Message = AService.EstPere ? u"Le service prévisionnel " + Numero + u" est un regroupement"
                                          : u"Le service prévisionnel " + Numero + u" n'est pas un service père";
  const TRef<IResultat> Refus(
      Construire<TResultatBaseOperationTable>(true, dynamic_cast<TNetXi*>(FTable->GetPersistance().get())));
  Refus->AjouterResultat(Construire<TErreur>(true, Message));
  Refus->Lever();
  throw EResultat(Refus);  // not reached: Lever raises
}

// The father is checked before the transaction opens and ANumeroCree is set after it has ended, so
// a failure in between leaves the caller with 0.
void TServiceServicePrevisionnel::CreerFilsEnGroupe(Cardinal P, TypeDuree ADuree, Cardinal AEffectif,
                                                    TypeGenreDureePrev AGenre, Boolean ACreationManuelle,
                                                    Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  const TypeServicePrevisionnel Pere = Lire(P);
  if (!Pere.EstPere || Pere.EstRegroupement) LeverNonPere(Pere);
  Cardinal F = 0;
  DansTransaction(this, [&] { F = CreerFilsDansNiveau(P, Pere, ADuree, AEffectif, AGenre, ACreationManuelle); });
  ANumeroCree = F;
}

// Builds the son from a copy of its father, so class, subject, discipline, modality, weighting and
// disabled state come along, then replaces what is the son's own. Pere must be a fresh reading,
// because the father's new count is computed from its NombreDeFils.
Cardinal TServiceServicePrevisionnel::CreerFilsDansNiveau(Cardinal P, const TypeServicePrevisionnel& Pere,
                                                          TypeDuree ADuree, Cardinal AEffectif,
                                                          TypeGenreDureePrev AGenre, Boolean ACreationManuelle) {
  const auto* L = ListeProxies();
  TypeServicePrevisionnel Fils = Pere;
  Fils.Ident = 0;
  Fils.NumeroServicePere = P;
  Fils.NumeroAlignementMatiere = 0;
  Fils.EstPere = false;
  Fils.NombreDeFils = 0;
  Fils.Effectif = AEffectif;
  // A son starts with one kind: the father's three durations are cleared before the asked one is
  // set. With a father at 3, 1 and 0 and a split duration of 1, the son gets 0, 1 and 0.
  Fils.DureeClasse = Fils.DureeDedoublee = Fils.DureeReduite = TypeDuree{};
  DureeDe(Fils, AGenre) = ADuree;
  Fils.CreationManuelle = ACreationManuelle;
  const Cardinal F = FTable->Creer(Fils);
  ModifierNombreDeFils(P, Pere.NombreDeFils + 1);
  CreerLienDansNiveau(P, F);
  const TypeServicePrevisionnel Cree = Lire(F);
  // An active son gets an alignment, which brings a course with it; a disabled one with a duration
  // gets a course attached to no alignment; one without duration gets neither.
  if (EstFilsActif(Cree)) {
    CreerAlignementDansNiveau(F);
  } else if (EstFilsAvecDuree(Cree)) {
    Cardinal Cours = 0;
    ServiceRecense<IServiceCoursPrevisionnel>(L)->CreerPourService(F, 0, Cours);
  }
  return F;
}

// CreerDansNiveau is reached through the local implementation, not the interface, hence the cast.
// When the listed service is of another class, its public Creer does the work instead.
Cardinal TServiceServicePrevisionnel::CreerLienDansNiveau(Cardinal P, Cardinal F) {
  const TRef<IServiceRelationServicesPrevisionnels> Liens = ServiceRecense<IServiceRelationServicesPrevisionnels>(ListeProxies());
  if (auto* Local = dynamic_cast<TServiceRelationServicesPrevisionnels*>(Liens.get())) return Local->CreerDansNiveau(P, F);
  Cardinal Lien = 0;
  Liens->Creer(P, F, Lien);
  return Lien;
}

void TServiceServicePrevisionnel::CreerBesoinsDansNiveau(Cardinal N) {
  const TRef<IServiceStructureClassePrev> Besoins = ServiceRecense<IServiceStructureClassePrev>(ListeProxies());
  if (auto* Local = dynamic_cast<TServiceStructureClassePrev*>(Besoins.get()))
    Local->CreerDeServicePrevPourGenresDureeDansNiveau(N, CTroisGenres);
  else
    Besoins->CreerDeServicePrevPourGenresDuree(N, CTroisGenres);
}

// Form with its own transaction, for a father that already exists; the creations from curriculum
// lines call the in-level form from theirs.
void TServiceServicePrevisionnel::CreerFilsDePere(Cardinal P, Boolean ACreationManuelle) {
  const TypeServicePrevisionnel Pere = Lire(P);
  if (!Pere.EstPere || Pere.EstRegroupement) LeverNonPere(Pere);
  DansTransaction(this, [&] { CreerFilsDePereDansNiveau(P, Pere, ACreationManuelle); });
}

void TServiceServicePrevisionnel::CreerFilsDePereDansNiveau(Cardinal P, Boolean ACreationManuelle) {
  const TypeServicePrevisionnel Pere = Lire(P);
  if (!Pere.EstPere || Pere.EstRegroupement) LeverNonPere(Pere);
  CreerFilsDePereDansNiveau(P, Pere, ACreationManuelle);
}

void TServiceServicePrevisionnel::CreerFilsDePereDansNiveau(Cardinal P, const TypeServicePrevisionnel& Pere,
                                                            Boolean ACreationManuelle) {
  // Whole class, reduced, then split: at most one son of each kind, each reading the father as
  // its predecessor left it.
  for (const TypeGenreDureePrev G : {gdpClasse, gdpReduite, gdpDedoublee}) {
    // Kinds and durations come from Pere as received: a father at 3 whole class, 0 reduced and 1
    // split gets two sons, of 3 and of 1, both with the father's head-count.
    if (!Positive(DureeDe(Pere, G))) continue;
    // Read again at each turn, because the son just made has raised the father's count and
    // CreerFilsDansNiveau writes the count it is given plus one. With the first reading kept, two
    // sons would leave a count of 1.
    const TypeServicePrevisionnel Actuel = Lire(P);
    if (!Actuel.EstPere || Actuel.EstRegroupement) LeverNonPere(Actuel);
    CreerFilsDansNiveau(P, Actuel, DureeDe(Pere, G), Pere.Effectif, G, ACreationManuelle);
  }
}

void TServiceServicePrevisionnel::CreerSelonRelationMatiereMEFPourClassePrev(Cardinal r, Cardinal c, Boolean ADesactive,
                                                                             Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  TBaseXi* B = BaseXi();
  VerifierReference<TXiClassePrev>(B, c, false);
  VerifierReference<TXiRelationMatiereMEF>(B, r);
  const TypeRelationMatiereMEF R = TableDeBase<TXiRelationMatiereMEF>(B)->Lire(r);
  const auto* L = ListeProxies();
  Cardinal M = 0;
  DansTransaction(this, [&] {
    TypeServicePrevisionnel S;
    FTable->InitialiserContenu(S);
    S.NumeroClassePrev = c;
    S.NumeroMatiere = R.NumeroMatiere;
    S.NumeroDiscipline = R.NumeroDiscipline;
    S.ModaliteDElection = R.ModaliteDElection;
    S.NumeroPonderation = R.NumeroPonderation;
    // The split duration falls back on the line's other value when the establishment's is not
    // positive: 0 and 1.5 give 1.5. The two other kinds take the establishment's value as it is,
    // zero included.
    S.DureeDedoublee = Positive(R.DureeDedoubleeEtablissement) ? R.DureeDedoubleeEtablissement : R.DureeDedoublee;
    S.DureeClasse = R.DureeClasseEtablissement;
    S.DureeReduite = R.DureeReduiteEtablissement;
    S.Desactive = ADesactive;
    M = FTable->Creer(S);
    // A root is its own father, and its number is known only after the creation, so the field is
    // set in a second step. CreerRegroupement recognises a root by this equality.
    ModifierPere(M, true, M);
    Cardinal Lien = 0;
    ServiceRecense<IServiceRelationServicePrevisionnelMatiereMEF>(L)->Creer(M, r, Lien);
    if (EstPereActif(S)) CreerFilsDePereDansNiveau(M, false);
    // Placed after the sons so that the cascade takes the computed head-count to them; false keeps
    // the change in the transaction opened above.
    ModifierEffectif(M, CEffectifDeRacine, false);
    if (EstPereActif(Lire(M))) CreerBesoinsDansNiveau(M);
  });
  ANumeroCree = M;
}

// Tells whether a father already in the class can serve this curriculum line as well, instead of a
// new one being made. Its durations, weighting and discipline must be the line's to the value.
bool TServiceServicePrevisionnel::ReutilisableSelon(Cardinal X, const TypeRelationMatiereMEF& R) const {
  const TypeServicePrevisionnel S = Lire(X);
  if (S.DureeClasse.FValeur != R.DureeClasseEtablissement.FValeur ||
      S.DureeReduite.FValeur != R.DureeReduiteEtablissement.FValeur ||
      S.DureeDedoublee.FValeur != R.DureeDedoubleeEtablissement.FValeur || S.NumeroPonderation != R.NumeroPonderation ||
      S.NumeroDiscipline != R.NumeroDiscipline)
    return false;
  const auto* Relations = TableDeBase<TXiRelationMatiereMEF>(BaseXi());
  bool MemeMEF = false, AutreMEF = false;
  // Sorts the service's equivalent lines by MEF: one flag for the MEF of the line at hand, one for
  // the others. A relation whose line is gone or differs counts for neither.
  for (const Cardinal N : TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(BaseXi())->RelationsDeService(X)) {
    TypeRelationMatiereMEF R2;
    if (!Relations->LireArticle(N, R2) || !Equivalentes(R2, R)) continue;
    (R2.NumeroMEF == R.NumeroMEF ? MemeMEF : AutreMEF) = true;
  }
  // With automatic sons alone, a service is shared across MEFs but not within one: made for a line
  // of MEF 1, it serves an equal line of MEF 2, while a second equal line of MEF 1 is refused it.
  // Otherwise the service is kept for a MEF it already has.
  if (Liens().FilsTousAutomatiques(X)) {
    if (MemeMEF || !AutreMEF) return false;
  } else if (!MemeMEF) {
    return false;
  }
  return Requetes().EffectifServiceAJour(X);
}

// Public form, with a transaction of its own; CreerDeMEFPourClassePrev passes false so that its
// lines share one.
void TServiceServicePrevisionnel::CreerSelonRelationClassePrevMEF(Cardinal ALien, Cardinal r) {
  CreerSelonRelationClassePrevMEF(ALien, r, true);
}

void TServiceServicePrevisionnel::CreerSelonRelationClassePrevMEF(Cardinal ALien, Cardinal r, bool ANiveauPropre) {
  TBaseXi* B = BaseXi();
  VerifierReference<TXiRelationClassePrevMEF>(B, ALien);
  VerifierReference<TXiRelationMatiereMEF>(B, r);
  const auto* Relations = TableDeBase<TXiRelationMatiereMEF>(B);
  const auto* Filles = TableDeBase<TXiRelationRelationsMatiereMEF>(B);
  const TypeRelationMatiereMEF R = Relations->Lire(r);
  const Cardinal C = TableDeBase<TXiRelationClassePrevMEF>(B)->Lire(ALien).NumeroClassePrev;
  // A split subject's sub-subject lines carry its teaching.
  if (R.Desactivee || Filles->NombreDeFilles(r) > 0) return;
  const auto* L = ListeProxies();
  auto* LiensRelations = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(B);
  // The work sits in a lambda so that it runs unchanged in its own transaction or in the caller's.
  // A return inside it ends this work and leaves the transaction to finish normally.
  const auto Creer = [&] {
    TypeServicePrevisionnel Cle{};
    Cle.EstPere = true;
    Cle.NumeroClassePrev = C;
    Cle.NumeroMatiere = R.NumeroMatiere;
    Cle.ModaliteDElection = R.ModaliteDElection;
    Cardinal M = 0;
    // The 4 counts the key fields set in Cle: father, class, subject and modality. The first
    // service that qualifies is taken; M stays 0 when none does, and a new service is then
    // created.
    for (const Cardinal X : FTable->ListeNumerosDeCle(FTable->FIndexPereClasseMatiere, Cle, 4))
      if (ReutilisableSelon(X, R)) {
        M = X;
        break;
      }
    if (M) {
      const TypeServicePrevisionnel X = Lire(M);
      ActualisationDuree(M, R.DureeClasseEtablissement, R.DureeDedoubleeEtablissement, R.DureeReduiteEtablissement);
      if (X.ModaliteDElection != R.ModaliteDElection) ModifierModaliteDElection(M, R.ModaliteDElection);
      if (X.NumeroPonderation != R.NumeroPonderation) ModifierPonderation(M, R.NumeroPonderation);
    } else {
      TypeServicePrevisionnel S;
      FTable->InitialiserContenu(S);
      S.NumeroClassePrev = C;
      S.NumeroMatiere = R.NumeroMatiere;
      // An unknown discipline is stored as 0 rather than refused; the end of this method then
      // looks for one among other services.
      S.NumeroDiscipline = TableDeBase<TXiDiscipline>(B)->ArticleExiste(R.NumeroDiscipline) ? R.NumeroDiscipline : 0;
      S.DureeClasse = R.DureeClasseEtablissement;
      S.DureeReduite = R.DureeReduiteEtablissement;
      S.DureeDedoublee = R.DureeDedoubleeEtablissement;
      S.ModaliteDElection = R.ModaliteDElection;
      S.NumeroPonderation = R.NumeroPonderation;
      S.Effectif = 0;
      // Disabled as well when the line has no duration. Such a father gets neither sons nor class
      // needs below, since EstPereActif fails on it.
      S.Desactive = DesactivationForcee() || Nulle(Total(S));
      M = FTable->Creer(S);
      ModifierPere(M, true, M);
      if (EstPereActif(S)) CreerFilsDePereDansNiveau(M, false);
      if (EstPereActif(Lire(M))) CreerBesoinsDansNiveau(M);
    }
    const TypeServicePrevisionnel S = Lire(M);
    // The link is made when the service, as it now stands, matches the line; hence the new reading
    // of M just above.
    const bool Convient = S.NumeroMatiere == R.NumeroMatiere && S.ModaliteDElection == R.ModaliteDElection &&
                          S.NumeroPonderation == R.NumeroPonderation && Filles->NombreDeFilles(r) == 0 &&
                          LiensRelations->DureesEgales(r, M);
    const TCardinalDynArray ServicesLies = LiensRelations->ServicesDeRelation(r);
    // If the line already leads to a service of this class, no second link is added. Services of
    // other classes on the same line do not count.
    const bool DejaLiee = std::any_of(ServicesLies.begin(), ServicesLies.end(), [&](Cardinal N) {
      TypeServicePrevisionnel Lie;
      return FTable->LireArticle(N, Lie) && Lie.NumeroClassePrev == C;
    });
    if (Convient && !DejaLiee) {
      Cardinal Lien = 0;
      ServiceRecense<IServiceRelationServicePrevisionnelMatiereMEF>(L)->Creer(M, r, Lien);
    }
    ModifierEffectif(M, CEffectifDeRacine, false);
    // A discipline already set is kept; what follows looks for one to replace a 0.
    if (Lire(M).NumeroDiscipline != 0) return;
    // No discipline: the one of the first service of this subject in a forecast class sharing a
    // MEF with it, the relation's MEF first.
    const auto* ClassesMEF = TableDeBase<TXiRelationClassePrevMEF>(B);
    // The line's own MEF heads the list. If it comes up again among the class's MEFs, the second
    // pass merely repeats a search that found nothing.
    TCardinalDynArray MEFs{R.NumeroMEF};
    for (const Cardinal Autre : ClassesMEF->MEFsDeClassePrev(C)) MEFs.push_back(Autre);
    for (const Cardinal MEF : MEFs) {
      for (const Cardinal K : ClassesMEF->ClassesPrevDeMEF(MEF)) {
        TypeServicePrevisionnel CleK{};
        CleK.NumeroClassePrev = K;
        CleK.NumeroMatiere = S.NumeroMatiere;
        // The 2 covers the class and the subject, so the modality plays no part; the first service
        // in the index's order gives the discipline.
        const TCardinalDynArray DeK = FTable->ListeNumerosDeCle(FTable->FIndexClasseMatiere, CleK, 2);
        if (DeK.empty()) continue;
        const Cardinal Discipline = Lire(DeK.front()).NumeroDiscipline;
        if (Discipline != Lire(M).NumeroDiscipline) ModifierDiscipline(M, Discipline);
        return;
      }
    }
  };
  DansTransaction(this, ANiveauPropre, Creer);
}

void TServiceServicePrevisionnel::CreerDeMEFPourClassePrev(Cardinal AMEF, Cardinal AClassePrev) {
  TBaseXi* B = BaseXi();
  VerifierReference<TXiMEF>(B, AMEF);
  VerifierReference<TXiClassePrev>(B, AClassePrev);
  DansTransaction(this, [&] {
    // Without a link between the class and the MEF there is nothing to build from, and the call
    // ends with no error.
    const Cardinal Lien = TableDeBase<TXiRelationClassePrevMEF>(B)->ChercherParClassePrevEtMEF(AClassePrev, AMEF);
    if (!Lien) return;
    auto* Relations = TableDeBase<TXiRelationMatiereMEF>(B);
    TypeRelationMatiereMEF Cle{};
    Cle.NumeroMEF = AMEF;
    // By subject, modality, weighting and establishment durations; each line's services are made
    // in this level, which undoes them all when one fails.
    for (const Cardinal r : Relations->ListeNumerosDeCle(Relations->FIndexMEFDurees, Cle, 1))
      CreerSelonRelationClassePrevMEF(Lien, r, false);
  });
}

// ---------------------------------------------------------------------------------------------
// Changes of one field

void TServiceServicePrevisionnel::ModifierSurModele(Cardinal N, const TypeServicePrevisionnel& AService) {
  ModifierSurModeleGardantIdent(FTable, N, AService);
}

void TServiceServicePrevisionnel::ChangerChamp(Cardinal N, const char* AOperation,
                                               const std::function<void(TypeServicePrevisionnel&)>& AEcrire,
                                               const std::function<void(const TypeServicePrevisionnel&)>& APropager,
                                               bool ANiveauPropre) {
  // Passage lives to the end of the method, so it covers the propagation as well as the write: a
  // cascade that comes back to N with the same operation ends quietly at the next line.
  const TPassage Passage(*this, AOperation, N);
  if (!Passage) return;
  // Kept as it was before the write and handed to APropager, which needs former values, such as
  // the discipline by which the needs to follow are found. Inside APropager, Lire(N) gives the new
  // values instead.
  const TypeServicePrevisionnel Avant = Lire(N);
  const auto Changer = [&] {
    TypeServicePrevisionnel S = Avant;
    AEcrire(S);
    FTable->Modifier(N, S);
    APropager(Avant);
  };
  DansTransaction(this, ANiveauPropre, Changer);
}

void TServiceServicePrevisionnel::ModifierDesactive(Cardinal N, Boolean ADesactive) {
  const auto* L = ListeProxies();
  ChangerChamp(
      N, "ModifierDesactive", [&](TypeServicePrevisionnel& S) { S.Desactive = ADesactive; },
      [&](const TypeServicePrevisionnel& Avant) {
        // The field is already written, so EstFilsActif judges the new state. A son enabled
        // without a duration gets no alignment, and neither does a father.
        if (ADesactive)
          SupprimerAlignement(N);
        else if (EstFilsActif(Lire(N)))
          CreerAlignement(N);
        // Class needs belong to active fathers: they go on disabling and are made again on
        // enabling, provided the father has a duration and is not a grouping.
        if (Avant.EstPere) {
          if (ADesactive)
            ServiceRecense<IServiceStructureClassePrev>(L)->SupprimerDeServicePrevPourGenresDuree(N, CTroisGenres);
          else if (EstPereActif(Lire(N)))
            ServiceRecense<IServiceStructureClassePrev>(L)->CreerDeServicePrevPourGenresDuree(N, CTroisGenres);
        }
        // Sons, or the members of a grouping, take the same state. A father that has none, for
        // instance because it was created disabled, gets its sons when it is enabled; on
        // disabling, and for a son, EstPereActif is false and nothing is made.
        const TCardinalDynArray Fils = FilsDirects(N);
        if (!Fils.empty())
          ModifierDesactiveTableau(Fils, ADesactive, CAnnuler);
        else if (EstPereActif(Lire(N)))
          CreerFilsDePere(N, false);
      });
}
TRef<IResultat> TServiceServicePrevisionnel::ModifierDesactiveTableau(const TCardinalDynArray& ATableau, Boolean V,
                                                                      TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) { ModifierDesactive(N, V); });
}

void TServiceServicePrevisionnel::ModifierAlignementMatierePrevisionnel(Cardinal N, Cardinal ALigne) {
  // The result is dropped; the reading comes first so that a failure over the service precedes one
  // over the reference.
  Lire(N);
  VerifierReference<TXiAlignementMatierePrevisionnel>(BaseXi(), ALigne);
  // Sets the field alone. Moving the course and the teacher needs is the work of the methods that
  // attach or detach a service.
  ModifierArticleExistant(FTable, N, [&](TypeServicePrevisionnel& S) { S.NumeroAlignementMatiere = ALigne; });
}
TRef<IResultat> TServiceServicePrevisionnel::ModifierAlignementMatierePrevisionnelTableau(
    const TCardinalDynArray& ATableau, Cardinal V, TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption,
                 [&](Cardinal N) { ModifierAlignementMatierePrevisionnel(N, V); });
}

void TServiceServicePrevisionnel::ModifierDiscipline(Cardinal N, Cardinal ADiscipline) {
  const auto* L = ListeProxies();
  ChangerChamp(
      N, "ModifierDiscipline", [&](TypeServicePrevisionnel& S) { S.NumeroDiscipline = ADiscipline; },
      [&](const TypeServicePrevisionnel& Avant) {
        if (Avant.EstPere) {
          // The father's needs that carried its former discipline follow it.
          const TCardinalDynArray Besoins =
              TableDeBase<TXiRelationStructureServiceClassePrev>(BaseXi())->StructuresDeServiceDeDiscipline(
                  N, Avant.NumeroDiscipline);
          ServiceRecense<IServiceStructureClassePrev>(L)->ModifierDisciplineTableau(Besoins, ADiscipline, CAnnuler);
        }
        // A son created by hand keeps its own discipline. The weighting, modality and subject
        // cascades make the same test, while the head-count and the disabled state go to manual
        // sons as well.
        for (const Cardinal F : FilsDirects(N))
          if (!Lire(F).CreationManuelle) ModifierDiscipline(F, ADiscipline);
        // Done for a son as well as for a father: a need shared with other services no longer
        // suits one whose discipline has changed.
        DetacherDeSesRegroupements(N, CTroisGenres);
      });
}
TRef<IResultat> TServiceServicePrevisionnel::ModifierDisciplineTableau(const TCardinalDynArray& ATableau, Cardinal V,
                                                                       TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) { ModifierDiscipline(N, V); });
}

void TServiceServicePrevisionnel::ModifierEffectif(Cardinal N, Cardinal AEffectif) {
  ModifierEffectif(N, AEffectif, true);
}

void TServiceServicePrevisionnel::ModifierEffectif(Cardinal N, Cardinal AEffectif, bool ANiveauPropre) {
  // Lives for one cascade: the head-count computed for a root is reused for its sons and then
  // forgotten, so a later call computes it afresh.
  TEffectifDeRacine Connu;
  ModifierEffectif(N, AEffectif, ANiveauPropre, Connu);
}

void TServiceServicePrevisionnel::ModifierEffectif(Cardinal N, Cardinal AEffectif, bool ANiveauPropre,
                                                   TEffectifDeRacine& AConnu) {
  ChangerChamp(
      N, "ModifierEffectif",
      [&](TypeServicePrevisionnel& S) {
        // An ordinary number is written as given; the marker -101 asks for the root's computed
        // count instead.
        if (AEffectif != CEffectifDeRacine) {
          S.Effectif = AEffectif;
          return;
        }
        // The cascade writes head-counts only: a root's computed one, read once, holds for every
        // service under it.
        const Cardinal Racine = FTable->ServiceRacine(N);
        // For a root 5 with sons 8 and 9, the query runs once, for 5, and its result is written to
        // the three services. A different root would set off a new query.
        if (!AConnu.Calcule || AConnu.Racine != Racine)
          AConnu = TEffectifDeRacine{Racine, Requetes().EffectifCalculeDeService(Racine), true};
        S.Effectif = AConnu.Effectif;
      },
      [&](const TypeServicePrevisionnel& Avant) {
        // An ordinary number equal to the one stored ends here: setting 30 on a father at 30
        // leaves a son at 15 as it is. The marker differs from such a number, so a recomputation
        // goes down the tree even when the father's count comes out unchanged.
        if (AEffectif == Avant.Effectif || !Avant.EstPere || Avant.NombreDeFils == 0) return;
        // The sons follow in this service's level.
        for (const Cardinal F : FilsDirects(N)) ModifierEffectif(F, AEffectif, false, AConnu);
      },
      ANiveauPropre);
}
TRef<IResultat> TServiceServicePrevisionnel::ModifierEffectifTableau(const TCardinalDynArray& ATableau, Cardinal V,
                                                                     TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) { ModifierEffectif(N, V); });
}

void TServiceServicePrevisionnel::ModifierPonderation(Cardinal N, Cardinal APonderation) {
  Lire(N);
  VerifierReference<TXiPonderation>(BaseXi(), APonderation);
  const auto* L = ListeProxies();
  ChangerChamp(
      N, "ModifierPonderation", [&](TypeServicePrevisionnel& S) { S.NumeroPonderation = APonderation; },
      [&](const TypeServicePrevisionnel& Avant) {
        if (Avant.EstPere) {
          for (const Cardinal F : FilsDirects(N))
            if (!Lire(F).CreationManuelle) ModifierPonderation(F, APonderation);
          DetacherDeSesRegroupements(N, CTroisGenres);
        } else if (Avant.NumeroAlignementMatiere) {
          // The teacher needs of the son's line take its course's new weighted duration.
          const TypeDuree Duree = Requetes().DureeHebdomadaireCours(CoursDuService(N), true);
          ServiceRecense<IServiceProfesseurPrevisionnel>(L)->InitialiserDureeTableau(
              TableDeBase<TXiProfesseurPrevisionnel>(BaseXi())->NumerosDeAlignementMatiere(Avant.NumeroAlignementMatiere),
              Duree, CAnnuler);
        }
      });
}
TRef<IResultat> TServiceServicePrevisionnel::ModifierPonderationTableau(const TCardinalDynArray& ATableau, Cardinal V,
                                                                        TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) { ModifierPonderation(N, V); });
}

void TServiceServicePrevisionnel::ModifierModaliteDElection(Cardinal N, TypeModaliteDElection AModalite) {
  ChangerChamp(
      N, "ModifierModaliteDElection", [&](TypeServicePrevisionnel& S) { S.ModaliteDElection = AModalite; },
      [&](const TypeServicePrevisionnel& Avant) {
        // For a son the field alone changes; a father also passes it on and leaves its shared
        // needs.
        if (!Avant.EstPere) return;
        for (const Cardinal F : FilsDirects(N))
          if (!Lire(F).CreationManuelle) ModifierModaliteDElection(F, AModalite);
        DetacherDeSesRegroupements(N, CTroisGenres);
      });
}

void TServiceServicePrevisionnel::ModifierMatiere(Cardinal N, Cardinal AMatiere) {
  Lire(N);
  VerifierReference<TXiMatiere>(BaseXi(), AMatiere, false);
  ChangerChamp(
      N, "ModifierMatiere", [&](TypeServicePrevisionnel& S) { S.NumeroMatiere = AMatiere; },
      [&](const TypeServicePrevisionnel& Avant) {
        if (!Avant.EstPere) {
          // The alignment was made under the son's former subject, so it is undone and, for an
          // active son, made again under the new one. A course survives this: SupprimerAlignement
          // gives it or a copy back to the son, and CreerAlignement takes it up.
          SupprimerAlignement(N);
          if (EstFilsActif(Lire(N))) CreerAlignement(N);
          return;
        }
        for (const Cardinal F : FilsDirects(N))
          if (!Lire(F).CreationManuelle) ModifierMatiere(F, AMatiere);
        DetacherDeSesRegroupements(N, CTroisGenres);
      });
}
TRef<IResultat> TServiceServicePrevisionnel::ModifierMatiereTableau(const TCardinalDynArray& ATableau, Cardinal V,
                                                                    TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) { ModifierMatiere(N, V); });
}

void TServiceServicePrevisionnel::ModifierCreationManuelle(Cardinal N, Boolean V) {
  ModifierArticleExistant(FTable, N, [&](TypeServicePrevisionnel& S) { S.CreationManuelle = V; });
}
TRef<IResultat> TServiceServicePrevisionnel::ModifierCreationManuelleTableau(const TCardinalDynArray& ATableau, Boolean V,
                                                                             TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption,
                 [&](Cardinal N) { ModifierCreationManuelle(N, V); });
}

void TServiceServicePrevisionnel::ModifierNombreDeFils(Cardinal N, Cardinal V) {
  // The caller gives the whole count, not a step, so it has to come from a recent reading of the
  // father.
  ModifierArticleExistant(FTable, N, [&](TypeServicePrevisionnel& S) { S.NombreDeFils = V; });
}

void TServiceServicePrevisionnel::ModifierPere(Cardinal N, Boolean AEstPere, Cardinal APere) {
  // Stocke refers to the stored record itself, so it serves for the comparison below and is not
  // used once the record changes. gaException makes a missing service throw.
  const TypeServicePrevisionnel& Stocke = FTable->GetArticle(N, gaException)->FContenu;
  VerifierReference<TXiServicePrevisionnel>(BaseXi(), APere);
  // A service already so (a father linked to another son, a son created under its father) is
  // not written back as it is.
  if (Stocke.EstPere == AEstPere && Stocke.NumeroServicePere == APere) return;
  ModifierArticleExistant(FTable, N, [&](TypeServicePrevisionnel& S) {
    S.EstPere = AEstPere;
    S.NumeroServicePere = APere;
  });
}

// ---------------------------------------------------------------------------------------------
// Groupings and deletion

void TServiceServicePrevisionnel::CreerRegroupement(Cardinal N) {
  const TypeServicePrevisionnel Lu = Lire(N);
  // A son, a disabled father or a father that is already a member of another service is left as it
  // is, without error: a grouping has to be a root, its own father.
  if (!Lu.EstPere || Lu.Desactive || Lu.NumeroServicePere != N) return;
  const auto* L = ListeProxies();
  DansTransaction(this, [&] {
    Cardinal Nombre = Lu.NombreDeFils;
    if (!Lu.EstRegroupement) {
      // First call on a plain father: its sons go before it becomes a grouping. Deleting the last
      // of them disables the father, which is why S is read after the deletion and why Desactive
      // is set back to false.
      SupprimerTableau(FilsDirects(N), CAnnuler);
      TypeServicePrevisionnel S = Lire(N);
      S.EstRegroupement = true;
      S.Desactive = false;
      S.NombreDeFils = 0;
      S.NumeroServicePere = N;
      FTable->Modifier(N, S);
      Nombre = 0;
      // A grouping has no class need of its own.
      ServiceRecense<IServiceStructureClassePrev>(L)->SupprimerDeServicePrevPourGenresDuree(N, CTroisGenres);
    }
    // Copied from the reading made at the start, so the member has the durations and the enabled
    // state from before the sons went. It becomes a father in its own right, placed under N.
    TypeServicePrevisionnel Membre = Lu;
    Membre.Ident = 0;
    Membre.EstRegroupement = false;
    Membre.EstPere = true;
    Membre.NombreDeFils = 0;
    Membre.NumeroServicePere = N;
    const Cardinal M = FTable->Creer(Membre);
    if (EstPereActif(Membre)) CreerFilsDePere(M, false);
    // Nombre is 0 after a conversion and the stored count otherwise. A father of two sons ends its
    // first call with a count of 1, its one member; a second call makes it 2.
    ModifierNombreDeFils(N, Nombre + 1);
    Cardinal Lien = 0;
    ServiceRecense<IServiceRelationServicesPrevisionnels>(L)->Creer(N, M, Lien);
    // The needs come once the member has its sons and its link to the grouping; a member without
    // duration gets none.
    if (EstPereActif(Lire(M)))
      ServiceRecense<IServiceStructureClassePrev>(L)->CreerDeServicePrevPourGenresDuree(M, CTroisGenres);
  });
}

void TServiceServicePrevisionnel::Supprimer(Cardinal N) {
  // A deletion goes down to the sons and touches the father, so the guard ends quietly a deletion
  // of N that is reached again from within itself.
  const TPassage Passage(*this, "Supprimer", N);
  if (!Passage) return;
  TXi_::VerifierArticle(FTable, N, false);
  const TypeServicePrevisionnel S = Lire(N);
  const auto* L = ListeProxies();
  auto* LiensRelations = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(BaseXi());
  DansTransaction(this, [&] {
    // The link and the father are both read before anything goes, since Detacher deletes that
    // link.
    const Cardinal Rel = Liens().RelationDeFils(N);
    const Cardinal P = Liens().PereDeService(N);
    // The father (or grouping) loses one son (or member).
    auto Detacher = [&](const std::function<void(TypeServicePrevisionnel&)>& ASansFils) {
      // The father is read after the link has gone and written once, with its count and the change
      // made by ASansFils together. The new count is returned so that the caller can tell whether
      // a son is left.
      ServiceRecense<IServiceRelationServicesPrevisionnels>(L)->Supprimer(Rel);
      TypeServicePrevisionnel Pere = Lire(P);
      // Cardinal is unsigned, so a count already at 0 stays there instead of wrapping to its
      // largest value.
      Pere.NombreDeFils = Pere.NombreDeFils ? Pere.NombreDeFils - 1 : 0;
      if (Pere.NombreDeFils == 0) ASansFils(Pere);
      FTable->Modifier(P, Pere);
      return Pere.NombreDeFils;
    };
    const auto SupprimerLiensRelations = [&] {
      ServiceRecense<IServiceRelationServicePrevisionnelMatiereMEF>(L)->SupprimerTableau(
          LiensRelations->NumerosDeServicePrev(N), CAnnuler);
    };
    if (S.EstPere) {
      // P equal to N is a root, with nothing to leave. Otherwise N is a member: a grouping of 8
      // and 9 that loses 8 stays one at a count of 1, and losing 9 brings it to 0 and clears
      // EstRegroupement, so it needs sons and class needs of its own again.
      if (Rel && P != N && FTable->ArticleExiste(P)) {
        if (Detacher([](TypeServicePrevisionnel& G) { G.EstRegroupement = false; }) == 0) {
          // A grouping left without member is a plain father again.
          if (EstPereActif(Lire(P))) CreerFilsDePere(P, false);
          if (EstPereActif(Lire(P)))
            ServiceRecense<IServiceStructureClassePrev>(L)->CreerDeServicePrevPourGenresDuree(P, CTroisGenres);
        }
      }
      // The sons or members go while N is still stored, because their own deletion updates N's
      // count and flags.
      SupprimerTableau(FilsDirects(N), CAnnuler);
      SupprimerLiensRelations();
    } else {
      // The alignment comes first: undoing it gives the course, or a copy, back to the son, and
      // the next step finds that course and deletes it. In the other order a shared alignment
      // could lose the course its remaining services use.
      SupprimerAlignement(N);
      if (const Cardinal Cours = CoursDuService(N); Cours && TableDeBase<TXiCoursPrevisionnel>(BaseXi())->ArticleExiste(Cours))
        ServiceRecense<IServiceCoursPrevisionnel>(L)->Supprimer(Cours);
      SupprimerLiensRelations();
      if (Rel && FTable->ArticleExiste(P)) {
        // A father without sons is deactivated.
        Detacher([](TypeServicePrevisionnel& Pere) { Pere.Desactive = true; });
        // Covers a father just disabled by the loss of its last son; one that is still active
        // keeps its class needs.
        if (!EstPereActif(Lire(P)))
          ServiceRecense<IServiceStructureClassePrev>(L)->SupprimerDeServicePrevPourGenresDuree(P, CTroisGenres);
      }
    }
    // For a grouping, the deletion of its last member has turned N back into a plain father and
    // may have given it new needs and sons. These two steps remove them; without them they would
    // outlive N.
    ServiceRecense<IServiceStructureClassePrev>(L)->SupprimerDeServicePrevPourGenresDuree(N, CTroisGenres);
    SupprimerTableau(FilsDirects(N), CAnnuler);
    FTable->Supprimer(N);
  });
}
TRef<IResultat> TServiceServicePrevisionnel::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                              TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Suppression, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---------------------------------------------------------------------------------------------
// Alignments

void TServiceServicePrevisionnel::CreerAlignement(Cardinal N) {
  const TypeServicePrevisionnel S = Lire(N);
  // A son that is disabled, without duration or already on a line is left alone, so callers may
  // ask without testing for the last case.
  if (!EstFilsActif(S) || S.NumeroAlignementMatiere != 0) return;
  DansTransaction(this, [&] { CreerAlignementDansNiveau(N, S); });
}

void TServiceServicePrevisionnel::CreerAlignementDansNiveau(Cardinal N) {
  const TypeServicePrevisionnel S = Lire(N);
  if (!EstFilsActif(S) || S.NumeroAlignementMatiere != 0) return;
  CreerAlignementDansNiveau(N, S);
}

void TServiceServicePrevisionnel::CreerAlignementDansNiveau(Cardinal N, const TypeServicePrevisionnel& S) {
  const auto* L = ListeProxies();
  // The course is looked up before the alignment is made, so one found here is what the son
  // already had.
  Cardinal A = 0, Ligne = 0, Cours = CoursDuService(N), Besoin = 0;
  // The order follows the references: the line names the alignment, the service names the line,
  // and the teacher need names both the line and the course.
  ServiceRecense<IServiceAlignementPrevisionnel>(L)->Creer(S.NumeroMatiere, TXiAlignementPrevisionnel::CouleurIndefinie(), A);
  ServiceRecense<IServiceAlignementMatierePrevisionnel>(L)->Creer(S.NumeroMatiere, A, Ligne);
  TypeCoursPrevisionnel C;
  if (Cours && TableDeBase<TXiCoursPrevisionnel>(BaseXi())->LireArticle(Cours, C)) {
    // The son's own course becomes the alignment's.
    C.NumeroAlignementPrev = A;
    // Mirror of SupprimerAlignement: the course is attached either to an alignment or to a
    // service, and the other field is 0.
    C.NumeroServicePrev = 0;
    ServiceRecense<IServiceCoursPrevisionnel>(L)->ModifierSurModele(Cours, C);
    ModifierAlignementMatierePrevisionnel(N, Ligne);
  } else {
    // The service is put on its line before its course is created, whereas an existing course, in
    // the other branch, is moved first.
    ModifierAlignementMatierePrevisionnel(N, Ligne);
    ServiceRecense<IServiceCoursPrevisionnel>(L)->CreerPourService(N, A, Cours);
  }
  const TRef<IServiceProfesseurPrevisionnel> Besoins = ServiceRecense<IServiceProfesseurPrevisionnel>(L);
  // The local implementation makes the need in the transaction already open; a service of another
  // class is called through its interface.
  if (auto* Local = dynamic_cast<TServiceProfesseurPrevisionnel*>(Besoins.get()))
    Local->CreerDansNiveau(Ligne, Cours, 0);
  else
    Besoins->Creer(Ligne, Cours, 0, Besoin);
}

void TServiceServicePrevisionnel::SupprimerAlignement(Cardinal N) {
  const TypeServicePrevisionnel S = Lire(N);
  TBaseXi* B = BaseXi();
  const auto* Lignes = TableDeBase<TXiAlignementMatierePrevisionnel>(B);
  const auto* Alignements = TableDeBase<TXiAlignementPrevisionnel>(B);
  TypeAlignementMatierePrevisionnel Ligne;
  // A service with no line, or whose line no longer exists, is left as it is, its field included.
  if (!S.NumeroAlignementMatiere || !Lignes->LireArticle(S.NumeroAlignementMatiere, Ligne)) return;
  const auto* L = ListeProxies();
  DansTransaction(this, [&] {
    const Cardinal A = Ligne.NumeroAlignementPrev;
    // Counted before anything changes: 1 means this service is alone on the alignment, more means
    // it is shared, and the course is treated differently in the two cases.
    const Cardinal Nombre = FTable->NombreDeServicesDeAlignement(A);
    const Cardinal Cours = CoursDuService(N);
    TypeCoursPrevisionnel C;
    const bool CoursLu = Cours && TableDeBase<TXiCoursPrevisionnel>(B)->LireArticle(Cours, C);
    // C is turned into a course of the son's own, off the alignment and at its class's level.
    // Nothing is stored yet: the first case writes it over the existing course, the second creates
    // another from it.
    if (CoursLu) {
      C.NumeroAlignementPrev = 0;
      C.NumeroServicePrev = N;
      C.NumeroNiveau = NiveauDeClasse(S.NumeroClassePrev);
    }
    // In this case the course is written off A before A is deleted, so the deletion no longer
    // finds it attached there.
    if (Nombre == 1) {
      // Alone: the alignment's course is given back to the son, the alignment goes.
      if (CoursLu) ServiceRecense<IServiceCoursPrevisionnel>(L)->ModifierSurModele(Cours, C);
      if (Alignements->ArticleExiste(A)) ServiceRecense<IServiceAlignementPrevisionnel>(L)->Supprimer(A);
    } else if (Nombre > 1) {
      // Shared: the son leaves with a copy of the course.
      if (Positive(Total(S)) && CoursLu) {
        // The number is cleared because C is to be created as a new course; the one in place stays
        // with the remaining services. A son without duration leaves without a course.
        C.Ident = 0;
        Cardinal Copie = 0;
        ServiceRecense<IServiceCoursPrevisionnel>(L)->CreerSurModele(C, Copie);
      }
      // The line goes with its last user; when other services share it, it stays for them.
      if (FTable->NombreDeServicesDeAlignementMatiere(S.NumeroAlignementMatiere) == 1 &&
          Lignes->ArticleExiste(S.NumeroAlignementMatiere))
        ServiceRecense<IServiceAlignementMatierePrevisionnel>(L)->Supprimer(S.NumeroAlignementMatiere);
    }
    // Read again because the deletions above may already have cleared the field.
    if (Lire(N).NumeroAlignementMatiere) ModifierAlignementMatierePrevisionnel(N, 0);
    if (!Alignements->ArticleExiste(A)) return;
    // If 7 and 8 share an alignment and 7 leaves, 8 is the one left and gives the alignment its
    // subject. With two or more left, subject and colour stay as they are.
    const TypeEnsembleCardinal Restants = FTable->NumerosDeAlignement(A);
    if (Restants.Count() != 1) return;
    // An alignment left with one service takes its subject and no colour.
    ServiceRecense<IServiceAlignementPrevisionnel>(L)->ModifierMatiere(A, Lire(Restants.GetElement(0)).NumeroMatiere);
    ServiceRecense<IServiceAlignementPrevisionnel>(L)->ModifierCouleur(A, TXiAlignementPrevisionnel::CouleurIndefinie());
  });
}

// Unlike SupprimerAlignement, this leaves the service on an alignment of its own rather than on
// none. When the alignment was shared, the service takes a copy of the course, and its teacher
// needs either come along or give way to one new need.
void TServiceServicePrevisionnel::DetacherDAlignement(Cardinal N, Boolean AConserverProfesseurs) {
  const TypeServicePrevisionnel S = Lire(N);
  TBaseXi* B = BaseXi();
  auto* Lignes = TableDeBase<TXiAlignementMatierePrevisionnel>(B);
  const auto* Alignements = TableDeBase<TXiAlignementPrevisionnel>(B);
  const auto* Besoins = TableDeBase<TXiProfesseurPrevisionnel>(B);
  TypeAlignementMatierePrevisionnel Ligne;
  if (!S.NumeroAlignementMatiere || !Lignes->LireArticle(S.NumeroAlignementMatiere, Ligne)) return;
  const auto* L = ListeProxies();
  const TRef<IServiceAlignementPrevisionnel> SA = ServiceRecense<IServiceAlignementPrevisionnel>(L);
  const TRef<IServiceCoursPrevisionnel> SC = ServiceRecense<IServiceCoursPrevisionnel>(L);
  const TRef<IServiceProfesseurPrevisionnel> SP = ServiceRecense<IServiceProfesseurPrevisionnel>(L);
  const Cardinal Indefinie = TXiAlignementPrevisionnel::CouleurIndefinie();
  DansTransaction(this, [&] {
    const Cardinal Cours = CoursDuService(N);
    TypeCoursPrevisionnel C;
    TableDeBase<TXiCoursPrevisionnel>(B)->LireArticleExistant(Cours, C);
    const Cardinal A = Ligne.NumeroAlignementPrev;
    // Already alone: the alignment is kept, with the service's subject and no colour. The teacher
    // needs stay whatever AConserverProfesseurs says, as the return ends the work here.
    if (FTable->NombreServicesAlignes(N) == 1) {
      if (Alignements->ArticleExiste(A)) {
        SA->ModifierMatiere(A, S.NumeroMatiere);
        SA->ModifierCouleur(A, Indefinie);
      }
      return;
    }
    // Listed before the service changes line, since they are found through the old one.
    const TCardinalDynArray Anciens = Besoins->NumerosDeAlignementMatiere(S.NumeroAlignementMatiere);
    bool Deplace = false;
    Cardinal A2 = 0, L2 = 0;
    SA->Creer(S.NumeroMatiere, Indefinie, A2);
    if (FTable->NombreDeServicesDeAlignementMatiere(S.NumeroAlignementMatiere) == 1) {
      // Alone on its line: the line moves to the new alignment.
      TypeAlignementMatierePrevisionnel Deplacee = Lignes->Lire(S.NumeroAlignementMatiere);
      Deplacee.NumeroAlignementPrev = A2;
      ServiceRecense<IServiceAlignementMatierePrevisionnel>(L)->ModifierSurModele(S.NumeroAlignementMatiere, Deplacee);
    } else {
      // On a shared line the service gets a new one. The old line keeps its teacher needs, so they
      // have to be copied further down; Deplace records that.
      Deplace = true;
      ServiceRecense<IServiceAlignementMatierePrevisionnel>(L)->Creer(S.NumeroMatiere, A2, L2);
      ModifierAlignementMatierePrevisionnel(N, L2);
    }
    TypeCoursPrevisionnel C2 = C;
    C2.Ident = 0;
    C2.NumeroServicePrev = 0;
    C2.NumeroAlignementPrev = A2;
    // Asked once the service is on A2, so that its level enters into the result.
    C2.NumeroNiveau = Requetes().NiveauCommunDesServices(A2);
    Cardinal Cours2 = 0;
    SC->CreerSurModele(C2, Cours2);
    if (Alignements->ArticleExiste(A)) {
      const TypeEnsembleCardinal Restants = FTable->NumerosDeAlignement(A);
      if (Restants.Count() == 1) {
        SA->ModifierMatiere(A, Lire(Restants.GetElement(0)).NumeroMatiere);
        SA->ModifierCouleur(A, Indefinie);
        // The service that left no longer weighs on the common level, so the course that stayed
        // behind has its level worked out again.
        SC->ModifierNiveau(Cours, Requetes().NiveauCommunDesServices(A));
      }
    }
    // Either the line that moved or L2; reading it from the record serves both cases.
    const Cardinal LigneActuelle = Lire(N).NumeroAlignementMatiere;
    // The needs that came along with a moved line are deleted; either way, one new need is then
    // made on the copied course.
    if (!AConserverProfesseurs) {
      const TCardinalDynArray Actuels = Besoins->NumerosDeAlignementMatiere(LigneActuelle);
      if (!Actuels.empty()) SP->SupprimerTableau(Actuels, CAnnuler);
      Cardinal Besoin = 0;
      SP->Creer(LigneActuelle, Cours2, 0, Besoin);
    } else if (Deplace) {
      // Skipped when the line itself moved, since its needs moved with it. Otherwise they are
      // copied to L2 with the new course's duration, and the originals stay for the services still
      // on the old line.
      const TypeDuree Duree = Requetes().DureeHebdomadaireCours(Cours2, true);
      for (const Cardinal Ancien : Anciens) {
        TypeProfesseurPrevisionnel Besoin;
        if (!Besoins->LireArticle(Ancien, Besoin)) continue;
        Besoin.Ident = 0;
        Besoin.NumeroAlignementMatiere = L2;
        Besoin.Duree = Duree;
        Cardinal Copie = 0;
        SP->CreerSurModele(Besoin, Copie);
      }
    }
  });
}
TRef<IResultat> TServiceServicePrevisionnel::DetacherTableauDAlignement(const TCardinalDynArray& ATableau,
                                                                        Boolean AConserverProfesseurs,
                                                                        TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption,
                 [&](Cardinal N) { DetacherDAlignement(N, AConserverProfesseurs); });
}

void TServiceServicePrevisionnel::DetacherDeSesRegroupements(Cardinal N, TypeGenresDureePrev AGenres) {
  Lire(N);
  const auto* L = ListeProxies();
  const auto* Besoins = TableDeBase<TXiRelationStructureServiceClassePrev>(BaseXi());
  DansTransaction(this, [&] {
    for (const TypeGenreDureePrev G : CGenres) {
      if (!AGenres.Contient(G)) continue;
      const Cardinal Besoin = Besoins->StructureDeServiceDeGenreDuree(N, G);
      // If service 7 shares its split need with 9 but has its whole-class need to itself, it
      // leaves the first and gets a new one, while the second is untouched. A kind for which the
      // service has no need is passed over.
      if (!Besoin || !Requetes().EstStructureMultiService(Besoin)) continue;
      // A regrouped need: the service leaves it for one of its own.
      if (const Cardinal Lien = Besoins->ChercherParStructureEtService(Besoin, N))
        ServiceRecense<IServiceRelationStructureServiceClassePrev>(L)->Supprimer(Lien);
      // The shared need is renewed after the service's link has gone, and the service's own need
      // is made last, when it no longer belongs to the shared one.
      ServiceRecense<IServiceStructureClassePrev>(L)->ModifierNombreStructures(Besoin, CEffectifDeRacine);
      ServiceRecense<IServiceStructureClassePrev>(L)->CreerDeServicePrevPourGenresDuree(N, TypeGenresDureePrev{G});
    }
  });
}
TRef<IResultat> TServiceServicePrevisionnel::DetacherTableauDeSesRegroupements(const TCardinalDynArray& ATableau,
                                                                               TypeGenresDureePrev AGenres,
                                                                               TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption,
                 [&](Cardinal N) { DetacherDeSesRegroupements(N, AGenres); });
}

// ---------------------------------------------------------------------------------------------
// Durations

void TServiceServicePrevisionnel::ChangementDeGenre(Cardinal N, TypeGenreDureePrev AGenre, TypeDuree ANouvelle,
                                                    TypeDuree AAncienne) {
  // The new duration must already be stored, because EstPereActif reads the record. For an active
  // father, going from 0 to 2 creates the need, from 2 to 0 removes it, and from 2 to 3 makes it
  // leave a need shared with others; equal values change nothing.
  if (ANouvelle.FValeur == AAncienne.FValeur) return;
  const auto* L = ListeProxies();
  DetacherDeSesRegroupements(N, TypeGenresDureePrev{AGenre});
  if (Nulle(AAncienne) && EstPereActif(Lire(N)))
    ServiceRecense<IServiceStructureClassePrev>(L)->CreerDeServicePrevPourGenresDuree(N, TypeGenresDureePrev{AGenre});
  if (!Nulle(AAncienne) && Nulle(ANouvelle))
    ServiceRecense<IServiceStructureClassePrev>(L)->SupprimerDeServicePrevPourGenresDuree(N, TypeGenresDureePrev{AGenre});
}

void TServiceServicePrevisionnel::EtapeCours(Cardinal N) {
  // Brings the course into line with the durations as stored, so callers write the record first.
  const TypeServicePrevisionnel S = Lire(N);
  const auto* L = ListeProxies();
  const Cardinal Cours = CoursDuService(N);
  const TypeDuree T = Total(S);
  if (Cours && TableDeBase<TXiCoursPrevisionnel>(BaseXi())->ArticleExiste(Cours)) {
    if (Nulle(T)) {
      ServiceRecense<IServiceCoursPrevisionnel>(L)->Supprimer(Cours);
      TypeAlignementMatierePrevisionnel Ligne;
      // The alignment is reached through the line, and each of the two is looked up first, as
      // either may be gone once the course has been deleted.
      if (S.NumeroAlignementMatiere &&
          TableDeBase<TXiAlignementMatierePrevisionnel>(BaseXi())->LireArticle(S.NumeroAlignementMatiere, Ligne) &&
          TableDeBase<TXiAlignementPrevisionnel>(BaseXi())->ArticleExiste(Ligne.NumeroAlignementPrev))
        ServiceRecense<IServiceAlignementPrevisionnel>(L)->Supprimer(Ligne.NumeroAlignementPrev);
    } else if (Positive(T)) {
      // The same course is kept and fitted to the new durations; its teacher needs follow after
      // it, because their weekly duration is worked out from the course.
      ServiceRecense<IServiceCoursPrevisionnel>(L)->ReInitialiserSuivantDuree(Cours, S.DureeClasse, S.DureeDedoublee,
                                                                              S.DureeReduite);
      const TypeEnsembleCardinal Besoins = Requetes().BesoinsDeCours(Cours);
      if (Besoins.Count())
        ServiceRecense<IServiceProfesseurPrevisionnel>(L)->InitialiserDureeTableau(
            Besoins.GetTableau(), Requetes().DureeHebdomadaireCours(Cours, true), CAnnuler);
    }
  } else if (Positive(T)) {
    // An active son gets its course together with an alignment; a service that is not one gets a
    // course alone.
    if (EstFilsActif(S)) {
      CreerAlignement(N);
    } else {
      Cardinal Cree = 0;
      ServiceRecense<IServiceCoursPrevisionnel>(L)->CreerPourService(N, 0, Cree);
    }
  }
}

// Sets the duration of one kind and keeps the tree in agreement: a grouping hands it to its
// members, a father makes up the difference through one son, and an automatic son takes it as its
// own.
void TServiceServicePrevisionnel::ActualiserDureeDuGenre(Cardinal N, TypeGenreDureePrev AGenre, TypeDuree ADuree) {
  const TPassage Passage(*this, OperationDuree(AGenre), N);
  if (!Passage) return;
  const TypeServicePrevisionnel S = Lire(N);
  DansTransaction(this, [&] {
    const TypeDuree Ancienne = DureeDe(S, AGenre);
    if (S.EstPere && S.EstRegroupement) {
      // Members take the whole duration, not a share of it: 3 on a grouping of two gives 3 to
      // both.
      for (const Cardinal M : FilsDirects(N)) ActualiserDureeDuGenre(M, AGenre, ADuree);
      TypeServicePrevisionnel R = Lire(N);
      DureeDe(R, AGenre) = ADuree;
      FTable->Modifier(N, R);
    } else if (S.EstPere) {
      // With an automatic son at 2 and a manual one at 1 the sum is 3. A target of 5 gives the
      // automatic son 5 - 3 + 2 = 4, and 4 + 1 is 5 again. A target of 1 gives it 1 - 3 + 2 = 0,
      // which deletes it and leaves the manual son's 1.
      const TypeDuree Somme = Liens().DureeDesFilsDeGenre(N, AGenre);
      if (ADuree.FValeur != Somme.FValeur) {
        Cardinal F = 0;
        if (Liens().PremierFilsAvecDuree(N, AGenre, F)) {
          // The whole difference goes to the lowest-numbered automatic son of that kind.
          ActualiserDureeDuGenre(F, AGenre, TypeDuree{ADuree.FValeur - Somme.FValeur + DureeDe(Lire(F), AGenre).FValeur});
        } else if (EstPereActif(S)) {
          // No son can take the difference, so one is created for it: with a manual son at 1 and a
          // target of 3, the new son gets 2. A disabled father gets none.
          Cardinal Cree = 0;
          CreerFilsEnGroupe(N, TypeDuree{ADuree.FValeur - Somme.FValeur}, S.Effectif, AGenre, false, Cree);
        }
      }
      // Read again because the steps above may have created or deleted a son and so changed the
      // father's count or disabled it. Writing back S would undo that.
      TypeServicePrevisionnel R = Lire(N);
      DureeDe(R, AGenre) = ADuree;
      FTable->Modifier(N, R);
      ChangementDeGenre(N, AGenre, ADuree, Ancienne);
    } else {
      // A son created by hand keeps its duration, even when it is the service asked for.
      if (S.CreationManuelle) return;
      // A son with nothing left is deleted rather than kept at zero, which also lowers its
      // father's count and disables the father when it was the last.
      if (Nulle(ADuree)) {
        Supprimer(N);
        return;
      }
      // The son leaves a shared alignment before its duration changes, so that the course of the
      // other services is not altered; true keeps its teacher needs.
      DetacherDAlignement(N, true);
      TypeServicePrevisionnel R = Lire(N);
      // All three are cleared so that the son ends with the one kind being set. EtapeCours then
      // reads this record to adjust the course.
      R.DureeClasse = R.DureeDedoublee = R.DureeReduite = TypeDuree{};
      DureeDe(R, AGenre) = ADuree;
      FTable->Modifier(N, R);
      EtapeCours(N);
    }
  });
}

void TServiceServicePrevisionnel::ActualisationDureeClasseEntiere(Cardinal N, TypeDuree ADuree) {
  ActualiserDureeDuGenre(N, gdpClasse, ADuree);
}
void TServiceServicePrevisionnel::ActualisationDureeDedoublee(Cardinal N, TypeDuree ADuree) {
  ActualiserDureeDuGenre(N, gdpDedoublee, ADuree);
}
void TServiceServicePrevisionnel::ActualisationDureeReduite(Cardinal N, TypeDuree ADuree) {
  ActualiserDureeDuGenre(N, gdpReduite, ADuree);
}

void TServiceServicePrevisionnel::ActualisationDuree(Cardinal N, TypeDuree ADureeClasse, TypeDuree ADureeDedoublee,
                                                     TypeDuree ADureeReduite) {
  // Sets the three durations in one write and, unlike the one-kind updates, does not go down to
  // the sons. When nothing differs no transaction is opened.
  const TypeServicePrevisionnel S = Lire(N);
  if (S.DureeClasse.FValeur == ADureeClasse.FValeur && S.DureeDedoublee.FValeur == ADureeDedoublee.FValeur &&
      S.DureeReduite.FValeur == ADureeReduite.FValeur)
    return;
  DansTransaction(this, [&] {
    TypeServicePrevisionnel R = S;
    R.DureeClasse = ADureeClasse;
    R.DureeDedoublee = ADureeDedoublee;
    R.DureeReduite = ADureeReduite;
    // Stored before the steps below, which read the record to judge the total and whether the
    // father is active.
    FTable->Modifier(N, R);
    EtapeCours(N);
    // The former values come from S, read before the write. Going from 3, 0 and 1 to 3, 1 and 0
    // skips the whole class, creates an active father's split need and removes the reduced one.
    ChangementDeGenre(N, gdpClasse, ADureeClasse, S.DureeClasse);
    ChangementDeGenre(N, gdpDedoublee, ADureeDedoublee, S.DureeDedoublee);
    ChangementDeGenre(N, gdpReduite, ADureeReduite, S.DureeReduite);
  });
}
TRef<IResultat> TServiceServicePrevisionnel::ActualisationDureeTableau(const TCardinalDynArray& ATableau,
                                                                       TypeDuree ADureeClasse, TypeDuree ADureeDedoublee,
                                                                       TypeDuree ADureeReduite,
                                                                       TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption,
                 [&](Cardinal N) { ActualisationDuree(N, ADureeClasse, ADureeDedoublee, ADureeReduite); });
}

QV_SERVICE_LOCAL(TServiceServicePrevisionnel)

}  // namespace qv
