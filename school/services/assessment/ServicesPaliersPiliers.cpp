/*
 * Runs the stages, the pillars, their links and the classes' pillar relations as four services
 * over one base. Simple writes go straight to the service's own table through shared helpers,
 * while a deletion calls the services of the dependent records, so that their own cascades run as
 * well. Several cascades can therefore reach the same records, and each step looks up what is
 * still there when its turn comes. The services share one piece of process-wide state, the reload
 * hook, which has to be installed before RechargerSousItemsDepuisXML can work.
 */
#include "school/services/assessment/ServicesPaliersPiliers.h"

#include <algorithm>
#include <climits>

#include "core/base/Exception.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceElementPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationEvaluationSousItem.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/OrdresReferentielCompetences.h"
#include "school/services/assessment/ServicesEvaluationsCompetences.h"
#include "school/services/teaching/ServiceMetaMatiere.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/Requetes_Competence.h"
#include "school/tables/assessment/Requetes_CompetenceEleve.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

QV_DEFINIR_CLASSE(TServicePalier, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServicePilierDeCompetence, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationPalierPilierDeCompetence, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationClassePilierDeCompetence, TServicesBaseTransactionnel)

namespace {

// Parking value for a stage while two stages trade orders. It must not be the order of a real
// stage, or the swap would meet that stage halfway.
constexpr Integer cOrdreTemporairePalier = -1;
// Parking value for pillars and for the places of pillars within a stage. Negative orders such as
// -99 can really be held by a pillar, so a small negative number could collide with one; the
// lowest Integer is the least likely to be in use.
constexpr Integer cOrdreTemporairePilier = INT_MIN;
// The one order below 1 that a pillar may be created with. Being negative, it also keeps the
// pillar out of the renumbering done after a deletion.
constexpr Integer cOrdreHorsSequence = -99;

// Holds the hook in a function-local static, built on first use. An installer that runs during the
// program's static initialisation therefore finds it ready, whatever the order in which source
// files are initialised.
TRechargementPilierDepuisXML& RechargementInstalle() {
  static TRechargementPilierDepuisXML R;
  return R;
}

// Query objects exist only on a TBaseXiDor. For another kind of base, or a null one, the cast
// gives null and so does this function, so callers must test the result before using it.
template <class T>
T* RequetesDe(TBaseXi* ABase) {
  auto* Dor = dynamic_cast<TBaseXiDor*>(ABase);
  return Dor ? Dor->Requetes<T>() : nullptr;
}

// Lets 1 and above through, and -99: 0, -1 and -98 all throw. It guards the two ways of creating a
// pillar; ModifierOrdre does not call it.
void VerifierOrdrePilier(Integer AOrdre) {
  if (AOrdre < 1 && AOrdre != cOrdreHorsSequence) throw EOrdrePlusPetitQueUn(String());
}

}  // namespace

// The caller can keep the returned hook and install it again later, which allows a temporary
// replacement. The argument is moved in, not copied.
TRechargementPilierDepuisXML DefinirRechargementPilierDepuisXML(TRechargementPilierDepuisXML ARechargement) {
  return std::exchange(RechargementInstalle(), std::move(ARechargement));
}

// ---- TServicePalier

TServicePalier::TServicePalier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServicePalier)) {}

// No order is checked in this method, unlike the creation of a pillar from a model.
void TServicePalier::CreerSurModele(const TypePalier& APalier, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, APalier);
}

void TServicePalier::Creer(const String& ALibelle, const String& ACode, Integer AOrdre,
                           const String& AEquivalenceCadreEuropeen, Boolean ADepuisXML, Cardinal& ANumeroCree) {
  // The lambda fills the blank record before the helper returns its number. If the creation
  // throws, the assignment never happens and the caller's ANumeroCree keeps its former value.
  ANumeroCree = CreerArticleVide(FTable, [&](TypePalier& P) {
    P.Libelle = ALibelle;
    P.Code = ACode;
    P.Ordre = AOrdre;
    P.EquivalenceCadreEuropeen = AEquivalenceCadreEuropeen;
    P.DepuisXML = ADepuisXML;
  });
}

void TServicePalier::Modifier(Cardinal ANumeroPalier, const TypePalier& APalier) {
  DansTransaction(this, [&] {
    // Checked before the swap, so that an unknown stage number is refused before another stage's
    // order is touched.
    TXi_::VerifierArticle(FTable, ANumeroPalier, false);
    // Finds who holds the wanted order: 0 means nobody, and the stage itself needs no swap.
    // Example: A is at 1 and B at 2, and A is saved with order 2. B is the occupant, the swap puts
    // A at 2 and B at 1, then the record is written with the order A already has. Without the
    // swap, A would be written onto an order still held by B.
    const Cardinal Occupant = FTable->GetNumeroPalierDOrdre(APalier.Ordre);
    if (Occupant != 0 && Occupant != ANumeroPalier) EchangerOrdre(ANumeroPalier, Occupant);
    ModifierSurModeleGardantIdent(FTable, ANumeroPalier, APalier);
  });
}

// The member pointer picks the field to write. The single-field changes below follow the same
// pattern, and none of them cascades to other records.
void TServicePalier::ModifierLibelle(Cardinal ANumeroPalier, const String& ALibelle) {
  ModifierChampVerifie(FTable, ANumeroPalier, &TypePalier::Libelle, ALibelle);
}

void TServicePalier::ModifierCode(Cardinal ANumeroPalier, const String& ACode) {
  ModifierChampVerifie(FTable, ANumeroPalier, &TypePalier::Code, ACode);
}

void TServicePalier::ModifierEquivalenceCadreEuropeen(Cardinal ANumeroPalier, const String& AEquivalenceCadreEuropeen) {
  ModifierChampVerifie(FTable, ANumeroPalier, &TypePalier::EquivalenceCadreEuropeen, AEquivalenceCadreEuropeen);
}

// Two stages at 1 and 2 end at 2 and 1, with -1 as the stopover that keeps them from holding the
// same order on the way.
void TServicePalier::EchangerOrdre(Cardinal ANumeroPalierA, Cardinal ANumeroPalierB) {
  EchangerOrdresArticles(this, FTable, ANumeroPalierA, ANumeroPalierB, &TypePalier::Ordre, cOrdreTemporairePalier);
}

void TServicePalier::Supprimer(Cardinal ANumeroPalier) {
  const Cardinal S = ANumeroPalier;
  SupprimerArticleAvecCascade(this, FTable, S, true, [&] {
    TBaseXi* B = BaseXi();
    TListeProxiesServicesInvocables* L = ListeProxies();
    const TRef<IServiceRelationPalierPilierDeCompetence> Liens = GetServiceRelationPalierPilierDeCompetence(L);
    // Deleting a link runs its own cascade, which already takes the class relations and the
    // elements of that pillar at this stage. The steps below handle what remains.
    for (const Cardinal R : TableDeBase<TXiRelationPalierPilierDeCompetence>(B)->GetListeRelationsDePalier(S)) Liens->Supprimer(R);
    const TRef<IServiceElementPilierDeCompetence> Elements = GetServiceElementPilierDeCompetence(L);
    // The list is read once, before the loop, so an element may be gone when its turn comes if an
    // earlier deletion took it. The existence test skips it instead of asking for a second
    // deletion.
    for (const Cardinal E : TableDeBase<TXiElementPilierDeCompetence>(B)->GetListeElementsDePalier(S))
      if (TableDeBase<TXiElementPilierDeCompetence>(B)->ArticleExiste(E)) Elements->Supprimer(E);
    // Class relations can remain here: those whose pillar has no link to the stage, or those a
    // link's cascade kept because their deletion failed. This time the option is to cancel on
    // error, not to go on.
    if (const TCardinalDynArray R = TableDeBase<TXiRelationClassePilierDeCompetence>(B)->GetListeRelationsDePalier(S); !R.empty())
      GetServiceRelationClassePilierDeCompetence(L)->SupprimerTableau(R, OOT_AnnulerSiErreur);
    // Looked up after the class relations, whose deletion removes those of their current students.
    // What is left belongs to pupils that no class relation covered.
    if (const TCardinalDynArray R = TableDeBase<TXiRelationElevePilierDeCompetence>(B)->GetListeRelationsDePalier(S); !R.empty())
      GetServiceRelationElevePilierDeCompetence(L)->SupprimerTableau(R, OOT_AnnulerSiErreur);
    const TCardinalDynArray Brevets = TableDeBase<TXiInfosBrevetEleve>(B)->GetListeInfosBrevetDePalier(S);
    // The exam records' service is fetched only when there is something to delete, so a stage
    // without such records does not need it.
    if (!Brevets.empty()) {
      const TRef<IServiceInfosBrevetEleve> Infos = ServiceRecense<IServiceInfosBrevetEleve>(L);
      for (const Cardinal I : Brevets) Infos->Supprimer(I);
    }
  });
}

// The array holds stage numbers, whatever the parameter's name says: each one goes to this class's
// Supprimer with its whole cascade. AOption decides what a failure means for the rest of the
// array.
TRef<IResultat> TServicePalier::SupprimerTableauPiliersDeCompetence(const TCardinalDynArray& ATableauPiliersDeCompetence,
                                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauPiliersDeCompetence, AOption, [this](Cardinal N) { Supprimer(N); });
}

// ---- TServicePilierDeCompetence

TServicePilierDeCompetence::TServicePilierDeCompetence(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServicePilierDeCompetence)) {}

void TServicePilierDeCompetence::CreerSurModele(const TypePilierDeCompetence& APilierDeCompetence, Cardinal& ANumeroCree) {
  // Refused before the table is touched, so a bad order leaves no record behind and ANumeroCree
  // unchanged.
  VerifierOrdrePilier(APilierDeCompetence.Ordre);
  ANumeroCree = CreerArticleSurModele(FTable, APilierDeCompetence);
}

void TServicePilierDeCompetence::Creer(const String& ALibelle, const String& ALibelleCourt, const String& ACode,
                                       Integer AOrdre, TypeOrigineCreationPilier AOrigineCreation, Boolean ADepuisXML,
                                       Cardinal& ANumeroCree) {
  VerifierOrdrePilier(AOrdre);
  ANumeroCree = CreerArticleVide(FTable, [&](TypePilierDeCompetence& P) {
    P.Libelle = ALibelle;
    P.LibelleCourt = ALibelleCourt;
    P.Code = ACode;
    P.Ordre = AOrdre;
    P.OrigineCreation = AOrigineCreation;
    P.DepuisXML = ADepuisXML;
  });
}

void TServicePilierDeCompetence::ModifierCode(Cardinal ANumeroPilierDeCompetence, const String& ACode) {
  ModifierChampVerifie(FTable, ANumeroPilierDeCompetence, &TypePilierDeCompetence::Code, ACode);
}

void TServicePilierDeCompetence::ModifierLibelle(Cardinal ANumeroPilierDeCompetence, const String& ALibelle) {
  ModifierChampVerifie(FTable, ANumeroPilierDeCompetence, &TypePilierDeCompetence::Libelle, ALibelle);
}

void TServicePilierDeCompetence::ModifierLibelleCourt(Cardinal ANumeroPilierDeCompetence, const String& ALibelleCourt) {
  ModifierChampVerifie(FTable, ANumeroPilierDeCompetence, &TypePilierDeCompetence::LibelleCourt, ALibelleCourt);
}

// The renumbering that follows a pillar's deletion writes its new orders through here.
void TServicePilierDeCompetence::ModifierOrdre(Cardinal ANumeroPilierDeCompetence, Integer AOrdre) {
  ModifierChampVerifie(FTable, ANumeroPilierDeCompetence, &TypePilierDeCompetence::Ordre, AOrdre);
}

// Works for pillars outside the sequence too: one at -99 and one at 3 simply trade these values,
// since the parking order differs from both.
void TServicePilierDeCompetence::EchangerOrdre(Cardinal ANumeroPilierA, Cardinal ANumeroPilierB) {
  EchangerOrdresArticles(this, FTable, ANumeroPilierA, ANumeroPilierB, &TypePilierDeCompetence::Ordre,
                         cOrdreTemporairePilier);
}

void TServicePilierDeCompetence::Supprimer(Cardinal ANumeroPilierDeCompetence) {
  const Cardinal P = ANumeroPilierDeCompetence;
  // The transaction is opened here directly because work remains after the pillar itself is gone:
  // the others must be renumbered in the same unit, or a failure could leave a gap in the orders.
  DansTransaction(this, [&] {
    // Comes first so that a pillar that may not be deleted is refused before its dependants are
    // removed.
    VerifierArticleSupprimable(FTable, P);
    TBaseXi* B = BaseXi();
    TListeProxiesServicesInvocables* L = ListeProxies();
    // Class relations go before the students' ones: deleting a class relation also clears its
    // students' relations and the evaluation items, which need the class to be found. The next
    // lookup then returns just the students' relations still standing.
    if (const TCardinalDynArray R = TableDeBase<TXiRelationClassePilierDeCompetence>(B)->GetListeRelationsDePilier(P); !R.empty())
      GetServiceRelationClassePilierDeCompetence(L)->SupprimerTableau(R, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray R = TableDeBase<TXiRelationElevePilierDeCompetence>(B)->GetListeRelationsDePilier(P); !R.empty())
      GetServiceRelationElevePilierDeCompetence(L)->SupprimerTableau(R, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray E = TableDeBase<TXiElementPilierDeCompetence>(B)->GetListeElementsDePilierTousPaliers(P);
        !E.empty())
      GetServiceElementPilierDeCompetence(L)->SupprimerTableau(E, OOT_AnnulerSiErreur);
    // The numbers are gathered before any change, because the loop below alters the very field
    // this filter tests.
    const TCardinalDynArray MetaMatieres = NumerosArticlesTels(
        *TableDeBase<TXiMetaMatiere>(B), [&](const TypeMetaMatiere& M) { return M.NumeroPilierDeCompetence == P; });
    if (!MetaMatieres.empty()) {
      const TRef<IServiceMetaMatiere> Service = ServiceRecense<IServiceMetaMatiere>(L);
      // Meta-subjects outlive the pillar: their reference is set to 0, meaning no pillar, instead
      // of the record being deleted.
      for (const Cardinal M : MetaMatieres) Service->ModifierPilierDeCompetence(M, 0);
    }
    const TRef<IServiceRelationPalierPilierDeCompetence> Liens = GetServiceRelationPalierPilierDeCompetence(L);
    // The links come after the class relations and the elements, so their own cascades should find
    // little or nothing left to do. That matters because a link's cascade goes on past a class
    // relation it cannot delete, while the steps above ask to cancel.
    for (const Cardinal R : TableDeBase<TXiRelationPalierPilierDeCompetence>(B)->GetListeRelationsDePilier(P)) Liens->Supprimer(R);
    // The pillar must leave the table before the orders are collected, otherwise it would be
    // counted and keep its place in the sequence.
    FTable->Supprimer(P);
    std::vector<std::pair<Integer, Cardinal>> Ordres;
    for (const Cardinal N : FTable->NumerosPiliersParOrdre())
      if (const Integer O = FTable->Lire(N).Ordre; O > 0) Ordres.emplace_back(O, N);
    RenumeroterOrdres(std::move(Ordres), false, [this](Cardinal N, Integer AOrdre) { ModifierOrdre(N, AOrdre); });
  });
}

TRef<IResultat> TServicePilierDeCompetence::SupprimerTableau(const TCardinalDynArray& ATableauPiliersDeCompetence,
                                                             TypeOptionOperationTableau AOption) {
  // Each deletion renumbers the remaining pillars, which does not disturb the rest of the array:
  // it holds record numbers, not orders.
  return SupprimerTableauArticles(this, FTable, ATableauPiliersDeCompetence, AOption, [this](Cardinal N) { Supprimer(N); });
}

// ---- TServiceRelationPalierPilierDeCompetence

TServiceRelationPalierPilierDeCompetence::TServiceRelationPalierPilierDeCompetence(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationPalierPilierDeCompetence)) {}

// Makes the link alone. Classes and students receive their relations with the pillar through
// TServiceRelationClassePilierDeCompetence::Creer.
void TServiceRelationPalierPilierDeCompetence::Creer(Cardinal ANumeroPalier, Cardinal ANumeroPilierDeCompetence,
                                                     Boolean ALectureSeule, Boolean AAvecSousItems,
                                                     Boolean AAvecValidationDomaine, const String& AReferenceBO,
                                                     Boolean ADepuisXML, const String& AIdLPC,
                                                     const String& ACodeNOTANET, Integer AOrdreDansPalier,
                                                     Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationPalierPilierDeCompetence& R) {
    R.NumeroPalier = ANumeroPalier;
    R.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    R.LectureSeule = ALectureSeule;
    R.AvecSousItems = AAvecSousItems;
    R.AvecValidationDomaine = AAvecValidationDomaine;
    R.ReferenceBO = AReferenceBO;
    R.DepuisXML = ADepuisXML;
    R.IdLPC = AIdLPC;
    R.CodeNOTANET = ACodeNOTANET;
    R.OrdreDansPalier = AOrdreDansPalier;
  });
}

void TServiceRelationPalierPilierDeCompetence::ModifierAvecSousItems(Cardinal ANumeroRelationPalierPilierDeCompetence,
                                                                     Boolean AAvecSousItems) {
  const Cardinal N = ANumeroRelationPalierPilierDeCompetence;
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, N);
    TypeRelationPalierPilierDeCompetence R;
    // The whole record is read so that the final write changes the one flag and puts the other
    // fields back as they were. It also gives the pillar and the stage needed to find the
    // sub-items.
    FTable->LireArticleExistant(N, R);
    R.AvecSousItems = AAvecSousItems;
    // Only switching off has a side effect. Switching on again does not bring the deleted
    // sub-items back, and switching off a link that is already off still deletes any sub-items
    // found.
    if (!AAvecSousItems) {
      const TRef<IServiceSousItem> SousItems = GetServiceSousItem(ListeProxies());
      for (const Cardinal S : TableDeBase<TXiSousItem>(BaseXi())->GetListeSousItemsDePilier(R.NumeroPilierDeCompetence, R.NumeroPalier))
        SousItems->Supprimer(S);
    }
    FTable->Modifier(N, R);
  });
}

// Changes the flag alone; unlike ModifierAvecSousItems, no other record is touched.
void TServiceRelationPalierPilierDeCompetence::ModifierAvecValidationDomaine(
    Cardinal ANumeroRelationPalierPilierDeCompetence, Boolean AAvecValidationDomaine) {
  ModifierChampVerifie(FTable, ANumeroRelationPalierPilierDeCompetence,
                       &TypeRelationPalierPilierDeCompetence::AvecValidationDomaine, AAvecValidationDomaine);
}

void TServiceRelationPalierPilierDeCompetence::ModifierLectureSeule(Cardinal ANumeroRelationPalierPilierDeCompetence,
                                                                    Boolean ALectureSeule) {
  ModifierChampVerifie(FTable, ANumeroRelationPalierPilierDeCompetence, &TypeRelationPalierPilierDeCompetence::LectureSeule,
                       ALectureSeule);
}

// The place within a stage is unique, hence the stopover at the parking order shared with the
// pillars.
void TServiceRelationPalierPilierDeCompetence::EchangerOrdreDansPalier(Cardinal ANumeroRelationA, Cardinal ANumeroRelationB) {
  EchangerOrdresArticles(this, FTable, ANumeroRelationA, ANumeroRelationB,
                         &TypeRelationPalierPilierDeCompetence::OrdreDansPalier, cOrdreTemporairePilier);
}

void TServiceRelationPalierPilierDeCompetence::RechargerSousItemsDepuisXML() {
  const auto* Piliers = TableDeBase<TXiPilierDeCompetence>(BaseXi());
  // 0 means that no such pillar exists. This is tested before the hook, so when both are missing
  // the caller gets the missing-article error.
  const Cardinal Infcom = Piliers->GetPilierINFCOM();
  if (Infcom == 0) throw EExceptionArticleInexistant(Piliers, 0);
  const String Code = Piliers->Lire(Infcom).Code;
  const TRechargementPilierDepuisXML& Rechargement = RechargementInstalle();
  // An empty std::function converts to false. Calling it anyway would throw std::bad_function_call
  // in place of the readable message.
  if (!Rechargement) throw Exception(Texte(SRechargementReferentielIndisponible));
  Rechargement(BaseXi(), Code);
}

void TServiceRelationPalierPilierDeCompetence::Supprimer(Cardinal ANumeroRelationPalierPilierDeCompetence) {
  const Cardinal N = ANumeroRelationPalierPilierDeCompetence;
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    // Read while the link still exists: the pair of pillar and stage is the key to everything
    // removed below.
    const TypeRelationPalierPilierDeCompetence R = FTable->Lire(N);
    TBaseXi* B = BaseXi();
    // The option differs from the one for the elements further down: a class relation that cannot
    // be deleted does not stop the link's deletion, whereas a failing element asks to cancel.
    if (const TCardinalDynArray C = TableDeBase<TXiRelationClassePilierDeCompetence>(B)->GetListeRelationsDePilierPalier(
            R.NumeroPilierDeCompetence, R.NumeroPalier);
        !C.empty())
      GetServiceRelationClassePilierDeCompetence(ListeProxies())->SupprimerTableau(C, OOT_ContinuerSiErreur);
    if (const TCardinalDynArray E = TableDeBase<TXiElementPilierDeCompetence>(B)->GetListeElementsDePilier(
            R.NumeroPilierDeCompetence, R.NumeroPalier);
        !E.empty())
      GetServiceElementPilierDeCompetence(ListeProxies())->SupprimerTableau(E, OOT_AnnulerSiErreur);
  });
}

// Writes the record as given. Passing AvecSousItems as false here does not delete the sub-items in
// this method; ModifierAvecSousItems is the call that does.
void TServiceRelationPalierPilierDeCompetence::Modifier(
    Cardinal ANumeroRelationPalierPilierDeCompetence,
    const TypeRelationPalierPilierDeCompetence& ARelationPalierPilierDeCompetence) {
  ModifierSurModeleGardantIdent(FTable, ANumeroRelationPalierPilierDeCompetence, ARelationPalierPilierDeCompetence);
}

// ---- TServiceRelationClassePilierDeCompetence

TServiceRelationClassePilierDeCompetence::TServiceRelationClassePilierDeCompetence(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationClassePilierDeCompetence)) {}

void TServiceRelationClassePilierDeCompetence::Creer(Cardinal ANumeroClasse, Cardinal ANumeroPilierDeCompetence,
                                                     Cardinal ANumeroPalier, Cardinal& ANumeroCree) {
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse, false);
  VerifierReference<TXiPilierDeCompetence>(BaseXi(), ANumeroPilierDeCompetence, false);
  VerifierReference<TXiPalier>(BaseXi(), ANumeroPalier, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationClassePilierDeCompetence& R) {
    R.NumeroClasse = ANumeroClasse;
    R.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    R.NumeroPalier = ANumeroPalier;
  });
  const auto* Eleves = RequetesDe<TRequetesEleveVlt>(BaseXi());
  const auto* Competences = RequetesDe<TRequetesCompetenceEleve>(BaseXi());
  // On a base without these queries, the class relation stands, ANumeroCree is set and the
  // students' part is skipped.
  if (!Eleves || !Competences) return;
  const auto* Relations = TableDeBase<TXiRelationElevePilierDeCompetence>(BaseXi());
  const TRef<IServiceRelationElevePilierDeCompetence> Service = GetServiceRelationElevePilierDeCompetence(ListeProxies());
  // One relation per student and service. With 2 students having 1 and 3 services for the pillar,
  // up to 4 relations are created. GetNumeroRelation answers 0 when the relation is missing, so
  // existing ones, along with what they hold, are left as they are and not duplicated.
  for (const Cardinal E : Eleves->GetListeElevesDeLaClassePourLAnnee(ANumeroClasse))
    for (const Cardinal X : Competences->GetListeServicesPourPilier(ANumeroPilierDeCompetence, E))
      if (Relations->GetNumeroRelation(E, ANumeroPilierDeCompetence, ANumeroPalier, X) == 0) {
        // Receives the number that Creer must return; nothing here uses it.
        Cardinal Cree = 0;
        Service->Creer(E, ANumeroPilierDeCompetence, ANumeroPalier, X, Cree);
      }
}

void TServiceRelationClassePilierDeCompetence::Supprimer(Cardinal ANumeroRelationClassePilierDeCompetence) {
  const Cardinal N = ANumeroRelationClassePilierDeCompetence;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    // Copied before the record goes, since the class, pillar and stage drive every lookup below.
    const TypeRelationClassePilierDeCompetence R = FTable->Lire(N);
    const Cardinal C = R.NumeroClasse, P = R.NumeroPilierDeCompetence, S = R.NumeroPalier;
    TBaseXi* B = BaseXi();
    TListeProxiesServicesInvocables* L = ListeProxies();
    // The students' relations at (pillar, stage), whatever their service.
    const auto* RelationsEleves = TableDeBase<TXiRelationElevePilierDeCompetence>(B);
    // Relations are collected over all the students first, then deleted in one call. On a base
    // without the student queries the list stays empty and this step does nothing.
    TCardinalDynArray DesEleves;
    if (const auto* Eleves = RequetesDe<TRequetesEleveVlt>(B))
      for (const Cardinal E : Eleves->GetListeElevesDeLaClassePourLAnnee(C))
        for (const Cardinal X : RelationsEleves->GetListeRelationsDElevePilierPalier(E, P, S)) DesEleves.push_back(X);
    if (!DesEleves.empty()) GetServiceRelationElevePilierDeCompetence(L)->SupprimerTableau(DesEleves, OOT_AnnulerSiErreur);
    // The class's evaluations' items on the pillar at the stage.
    const auto* Items = TableDeBase<TXiRelationEvaluationSousItem>(B);
    SupprimerItemsEtEvaluationsVides(this, Items->GetListeRelationsDeClasseEtPilier(C, P, S));
    // The past-year items: one only this class's students carry goes, with its evaluation when
    // it was its last item; on one that others carry too, this class's students' results go.
    const auto* Requetes = RequetesDe<TRequetesCompetence>(B);
    // Leaves the cascade only, not the deletion: the past-year part needs these queries and is
    // skipped without them.
    if (!Requetes) return;
    const auto* Resultats = TableDeBase<TXiRelationEvaluationEleve>(B);
    const TCardinalDynArray ResultatsDeClasse = Requetes->GetEnsembleResultatsHistoriquesDeClasse(C, P, S);
    TCardinalDynArray ItemsASupprimer, ResultatsASupprimer;
    // Example: item H1 is carried by this class alone and item H2 by this class and another. H1 is
    // marked for deletion; for H2, only this class's results are marked, so the item and the other
    // class's results stay.
    for (const Cardinal H : Requetes->GetEnsembleRelationsHistoriquesDeClasse(C, P, S)) {
      if (Requetes->GetEnsembleClassesDeRelationHistorique(H, P, S).size() == 1)
        ItemsASupprimer.push_back(H);
      else
        for (const Cardinal X : ResultatsDeClasse)
          if (Resultats->Lire(X).NumeroRelationEvaluationSousItem == H) ResultatsASupprimer.push_back(X);
    }
    // The evaluations must be noted before their items are deleted, because they are found through
    // those items.
    const TCardinalDynArray Historiques = Items->GetListeEvaluationsDeRelations(tGE_EvaluationHistorique, ItemsASupprimer);
    if (!ItemsASupprimer.empty()) GetServiceRelationEvaluationSousItem(L)->SupprimerTableau(ItemsASupprimer, OOT_AnnulerSiErreur);
    // Tested after the deletion: an evaluation with 3 items that lost 1 is kept, one that lost its
    // last is removed. Testing earlier would find the items still there.
    TCardinalDynArray SansItem;
    for (const Cardinal H : Historiques)
      if (Items->GetListeRelationsDEvaluation(H, tGE_EvaluationHistorique).empty()) SansItem.push_back(H);
    if (!SansItem.empty()) GetServiceEvaluationHistorique(L)->SupprimerTableau(SansItem, OOT_AnnulerSiErreur);
    // Sorting brings equal numbers together so that unique can drop repeats; a result listed twice
    // would otherwise be submitted for deletion twice.
    std::sort(ResultatsASupprimer.begin(), ResultatsASupprimer.end());
    ResultatsASupprimer.erase(std::unique(ResultatsASupprimer.begin(), ResultatsASupprimer.end()), ResultatsASupprimer.end());
    if (!ResultatsASupprimer.empty())
      GetServiceRelationEvaluationEleve(L)->SupprimerTableau(ResultatsASupprimer, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceRelationClassePilierDeCompetence::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsClassePilierDeCompetence, TypeOptionOperationTableau AOption) {
  // Each number goes through the full Supprimer above, so past-year items are judged again for
  // each relation, on the state left by the previous deletions.
  return SupprimerTableauArticles(this, FTable, ATableauRelationsClassePilierDeCompetence, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServicePalier)
QV_SERVICE_LOCAL(TServicePilierDeCompetence)
QV_SERVICE_LOCAL(TServiceRelationPalierPilierDeCompetence)
QV_SERVICE_LOCAL(TServiceRelationClassePilierDeCompetence)

}  // namespace qv
