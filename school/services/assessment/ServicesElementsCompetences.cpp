/*
 * Creates, edits, reorders and deletes the records of the competence framework and its acquisition
 * levels, mostly by handing the service's own table and a member pointer or a lambda to shared
 * helpers. The real work is in the deletions, which go down tier by tier: an element calls the
 * competence service, which calls the sub-item service, so that a tier removes its own student
 * results and evaluation items. Other tables are read directly through BaseXi(), but changes to
 * their records go through services obtained from ListeProxies() or through a shared helper.
 * Within the three ordered tiers a deletion keeps one sequence: check, dependants, reading of the
 * parent number, deletion, renumbering of the siblings. Levels have no parent, so their deletion
 * clears or deletes the records that name them instead.
 */
#include "school/services/assessment/ServicesElementsCompetences.h"

#include <climits>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveElementPilier.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/OrdresReferentielCompetences.h"
#include "school/services/assessment/ServicesEvaluationsCompetences.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

// The parent named to the macro is TServicesBaseTransactionnel, whereas the C++ classes derive
// directly from the TServiceTableScolaire template.
QV_DEFINIR_CLASSE(TServiceElementPilierDeCompetence, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceCompetence, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceSousItem, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceNiveauDAcquisition, TServicesBaseTransactionnel)

namespace {

// Order passed to the swaps of elements and competences as the temporary one. With siblings at
// orders 2 and 5, one is parked at -1 while the other takes its place, and they end at 5 and 2. It
// must therefore stay outside the orders really in use.
constexpr Integer cOrdreTemporaire = -1;

}  // namespace

// ---- TServiceElementPilierDeCompetence

TServiceElementPilierDeCompetence::TServiceElementPilierDeCompetence(TListeProxiesServicesInvocables* AListeProxies,
                                                                     TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceElementPilierDeCompetence)) {}

void TServiceElementPilierDeCompetence::CreerSurModele(const TypeElementPilierDeCompetence& AElementPilierDeCompetence,
                                                       Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AElementPilierDeCompetence);
}

void TServiceElementPilierDeCompetence::Creer(Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier, Integer AOrdre,
                                              const String& ALibelle, const String& ACodeReference, Boolean ADepuisXML,
                                              Cardinal& ANumeroCree) {
  // The lambda fills only these six fields; whatever else the record holds stays as the table's
  // empty record has it. AOrdre is stored as given: the siblings are neither shifted nor
  // renumbered to make room.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeElementPilierDeCompetence& E) {
    E.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    E.NumeroPalier = ANumeroPalier;
    E.Ordre = AOrdre;
    E.Libelle = ALibelle;
    E.CodeReference = ACodeReference;
    E.DepuisXML = ADepuisXML;
  });
}

void TServiceElementPilierDeCompetence::ModifierCode(Cardinal ANumeroElementPilierDeCompetence, const String& ACode) {
  ModifierChampVerifie(FTable, ANumeroElementPilierDeCompetence, &TypeElementPilierDeCompetence::CodeReference, ACode);
}

// Only the stage number is written. The elements of the former stage and those of the new one are
// not renumbered here, unlike after a deletion.
void TServiceElementPilierDeCompetence::ModifierPalier(Cardinal ANumeroElementPilierDeCompetence, Cardinal ANumeroPalier) {
  ModifierChampVerifie(FTable, ANumeroElementPilierDeCompetence, &TypeElementPilierDeCompetence::NumeroPalier, ANumeroPalier);
}

void TServiceElementPilierDeCompetence::ModifierLibelle(Cardinal ANumeroElementPilierDeCompetence, const String& ALibelle) {
  ModifierChampVerifie(FTable, ANumeroElementPilierDeCompetence, &TypeElementPilierDeCompetence::Libelle, ALibelle);
}

void TServiceElementPilierDeCompetence::EchangerOrdre(Cardinal ANumeroElementPilierA, Cardinal ANumeroElementPilierB) {
  EchangerOrdresArticles(this, FTable, ANumeroElementPilierA, ANumeroElementPilierB, &TypeElementPilierDeCompetence::Ordre,
                         cOrdreTemporaire);
}

// Whatever hangs from the element goes before the element itself, and the steps share one
// transaction with the deletions made by the other services.
void TServiceElementPilierDeCompetence::Supprimer(Cardinal ANumeroElementPilierDeCompetence) {
  const Cardinal N = ANumeroElementPilierDeCompetence;
  DansTransaction(this, [&] {
    // Comes before any dependant is touched, so that the check bears on the element while its
    // competences and results are still in place.
    VerifierArticleSupprimable(FTable, N);
    const TCardinalDynArray Competences = TableDeBase<TXiCompetence>(BaseXi())->GetListeCompetencesDElement(N);
    // Going through the competence service rather than the table makes each competence run its own
    // cascade of sub-items, results and evaluation items. Each of these deletions also renumbers
    // the competences still left under the element. OOT_AnnulerSiErreur asks for the whole batch
    // to be given up on an error, not for the faulty entry to be skipped.
    if (!Competences.empty()) GetServiceCompetence(ListeProxies())->SupprimerTableau(Competences, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray R = TableDeBase<TXiRelationEleveElementPilier>(BaseXi())->GetListeRelationsDElement(N);
        !R.empty())
      GetServiceRelationEleveElementPilier(ListeProxies())->SupprimerTableau(R, OOT_AnnulerSiErreur);
    TypeElementPilierDeCompetence E;
    // The record must be read before it is deleted: its pillar and stage numbers are needed
    // afterwards to find the siblings.
    FTable->LireArticleExistant(N, E);
    FTable->Supprimer(N);
    // The list is asked for after the deletion, so the removed element is no longer in it and the
    // gap it left can be closed. Siblings are the elements of the same pillar and the same stage;
    // those of another stage keep their orders.
    RenumeroterFreres(FTable, FTable->GetListeElementsDePilier(E.NumeroPilierDeCompetence, E.NumeroPalier),
                      &TypeElementPilierDeCompetence::Ordre);
  });
}

TRef<IResultat> TServiceElementPilierDeCompetence::SupprimerTableau(
    const TCardinalDynArray& ATableauElementsPilierDeCompetence, TypeOptionOperationTableau AOption) {
  // Entries go through Supprimer, not straight to the table, so a deletion in a batch has the same
  // cascade and renumbering as a single one. AOption governs what an error does to the rest.
  return SupprimerTableauArticles(this, FTable, ATableauElementsPilierDeCompetence, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

// ---- TServiceCompetence

TServiceCompetence::TServiceCompetence(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceCompetence)) {}

void TServiceCompetence::CreerSurModele(const TypeCompetence& ACompetence, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ACompetence);
}

void TServiceCompetence::Creer(Cardinal ANumeroElementPilierDeCompetence, Integer AOrdre, const String& ALibelle,
                               const String& AIdCompetence, Boolean ADepuisXML, Cardinal& ANumeroCree) {
  // AIdCompetence goes to IdCompetence, a different field from the CodeReference that ModifierCode
  // writes. CodeReference is not set here and stays as in the empty record.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeCompetence& C) {
    C.NumeroElementPilierDeCompetence = ANumeroElementPilierDeCompetence;
    C.Ordre = AOrdre;
    C.Libelle = ALibelle;
    C.IdCompetence = AIdCompetence;
    C.DepuisXML = ADepuisXML;
  });
}

// A student's result on a competence points at his relation with a pillar, so a change of pillar
// must re-point these results as well as rewrite the competence. The old record is read first,
// because the final write replaces the element number it is compared by.
void TServiceCompetence::ModifierSurModele(Cardinal ANumeroCompetence, const TypeCompetence& ACompetence) {
  DansTransaction(this, [&] {
    TypeCompetence Ancienne;
    FTable->LireArticleExistant(ANumeroCompetence, Ancienne);
    const auto* Elements = TableDeBase<TXiElementPilierDeCompetence>(BaseXi());
    // Both start zeroed, so a read that fills nothing leaves pillar 0 for the comparison below.
    TypeElementPilierDeCompetence Avant{}, Apres{};
    Elements->LireArticle(Ancienne.NumeroElementPilierDeCompetence, Avant);
    Elements->LireArticle(ACompetence.NumeroElementPilierDeCompetence, Apres);
    // Only the pillars are compared. Moving from pillar 3 to pillar 4 re-points the results;
    // moving to another element of pillar 3, even at another stage, leaves them where they are.
    if (Apres.NumeroPilierDeCompetence != Avant.NumeroPilierDeCompetence) {
      auto* Relations = TableDeBase<TXiRelationElevePilierDeCompetence>(BaseXi());
      const auto* Resultats = TableDeBase<TXiRelationEleveCompetence>(BaseXi());
      const TRef<IServiceRelationElevePilierDeCompetence> ServiceRelations =
          GetServiceRelationElevePilierDeCompetence(ListeProxies());
      const TRef<IServiceRelationEleveCompetence> ServiceResultats = GetServiceRelationEleveCompetence(ListeProxies());
      // The list is drawn by competence number, which the loop does not alter: only the relation
      // each result points at changes.
      for (const Cardinal R : Resultats->GetListeRelationsDeCompetence(ANumeroCompetence)) {
        TypeRelationElevePilierDeCompetence L;
        Relations->LireArticleExistant(Resultats->Lire(R).NumeroRelationElevePilier, L);
        // Looks for the relation of the same student and service with the new pillar and stage; 0
        // means there is none. For a result held through student 12, pillar 3, service 7, a move
        // to pillar 4 at stage 2 searches for student 12, pillar 4, stage 2, service 7.
        Cardinal Nouvelle = Relations->GetNumeroRelation(L.NumeroEleve, Apres.NumeroPilierDeCompetence, Apres.NumeroPalier,
                                                         L.NumeroService);
        if (Nouvelle == 0) {
          ServiceRelations->Creer(L.NumeroEleve, Apres.NumeroPilierDeCompetence, Apres.NumeroPalier, L.NumeroService, Nouvelle);
          // The former level is copied only onto a relation just made. One that already existed
          // keeps its own level, so a move never overwrites what the student has on the new
          // pillar.
          ServiceRelations->ModifierNiveauDAcquisition(Nouvelle, L.NumeroNiveauDAcquisition);
        }
        // The result record itself is kept and only its relation number changes. The former pillar
        // relation is not deleted, even if no result points at it any more.
        ServiceResultats->ModifierNumeroRelElevePilier(R, Nouvelle);
      }
    }
    // Done in every case, whether or not the pillar changed. No siblings are renumbered under
    // either element: the order is the one carried by ACompetence.
    ModifierSurModeleGardantIdent(FTable, ANumeroCompetence, ACompetence);
  });
}

void TServiceCompetence::ModifierCode(Cardinal ANumeroCompetence, const String& ACode) {
  ModifierChampVerifie(FTable, ANumeroCompetence, &TypeCompetence::CodeReference, ACode);
}

void TServiceCompetence::ModifierTexteLibelle(Cardinal ANumeroCompetence, const String& ALibelle) {
  ModifierChampVerifie(FTable, ANumeroCompetence, &TypeCompetence::Libelle, ALibelle);
}

void TServiceCompetence::EchangerOrdre(Cardinal ANumeroCompetenceA, Cardinal ANumeroCompetenceB) {
  EchangerOrdresArticles(this, FTable, ANumeroCompetenceA, ANumeroCompetenceB, &TypeCompetence::Ordre, cOrdreTemporaire);
}

// Called directly, from SupprimerTableau, or through it when an element is deleted; in that last
// case it works inside the transaction already opened for the element.
void TServiceCompetence::Supprimer(Cardinal ANumeroCompetence) {
  const Cardinal N = ANumeroCompetence;
  DansTransaction(this, [&] {
    VerifierArticleSupprimable(FTable, N);
    const TRef<IServiceSousItem> SousItems = GetServiceSousItem(ListeProxies());
    // Sub-items are deleted one call at a time, with no table option to choose between stopping
    // and skipping. Each call deals with its own student results and evaluation items.
    for (const Cardinal S : TableDeBase<TXiSousItem>(BaseXi())->GetListeSousItemsDeCompetence(N)) SousItems->Supprimer(S);
    if (const TCardinalDynArray R = TableDeBase<TXiRelationEleveCompetence>(BaseXi())->GetListeRelationsDeCompetence(N);
        !R.empty())
      GetServiceRelationEleveCompetence(ListeProxies())->SupprimerTableau(R, OOT_AnnulerSiErreur);
    // Asked for after the sub-items are gone, so it bears on the evaluation items still attached
    // to the competence at that point.
    SupprimerItemsEtEvaluationsVides(this, TableDeBase<TXiRelationEvaluationSousItem>(BaseXi())->GetListeRelationsDeCompetence(N));
    TypeCompetence C;
    // Read before the deletion for its element number, which selects the siblings to renumber just
    // after.
    FTable->LireArticleExistant(N, C);
    FTable->Supprimer(N);
    RenumeroterFreres(FTable, FTable->GetListeCompetencesDElement(C.NumeroElementPilierDeCompetence), &TypeCompetence::Ordre);
  });
}

TRef<IResultat> TServiceCompetence::SupprimerTableau(const TCardinalDynArray& ATableauCompetences,
                                                     TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauCompetences, AOption, [this](Cardinal N) { Supprimer(N); });
}

// ---- TServiceSousItem

TServiceSousItem::TServiceSousItem(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceSousItem)) {}

void TServiceSousItem::CreerSurModele(const TypeSousItem& ASousItem, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ASousItem);
}

// The order and the parent competence come from ASousItem as they are; no sibling is renumbered,
// whichever competence the record now names.
void TServiceSousItem::Modifier(Cardinal ANumeroSousItem, const TypeSousItem& ASousItem) {
  ModifierSurModeleGardantIdent(FTable, ANumeroSousItem, ASousItem);
}

void TServiceSousItem::ModifierLibelle(Cardinal ANumeroSousItem, const String& ALibelle) {
  ModifierChampVerifie(FTable, ANumeroSousItem, &TypeSousItem::Libelle, ALibelle);
}

void TServiceSousItem::ModifierCode(Cardinal ANumeroSousItem, const String& ACode) {
  ModifierChampVerifie(FTable, ANumeroSousItem, &TypeSousItem::Code, ACode);
}

void TServiceSousItem::EchangerOrdre(Cardinal ANumeroSousItemA, Cardinal ANumeroSousItemB) {
  // Sub-items park at INT_MIN instead of cOrdreTemporaire, so a sub-item whose order is -1 does
  // not clash with the temporary value.
  EchangerOrdresArticles(this, FTable, ANumeroSousItemA, ANumeroSousItemB, &TypeSousItem::Ordre, Integer(INT_MIN));
}

// Also the step that deleting a competence repeats for each of its sub-items. The remaining ones
// are then renumbered after every call, although they are about to go too.
void TServiceSousItem::Supprimer(Cardinal ANumeroSousItem) {
  const Cardinal N = ANumeroSousItem;
  DansTransaction(this, [&] {
    VerifierArticleSupprimable(FTable, N);
    // The table call is made only when there is something to delete; an empty list skips it.
    if (const TCardinalDynArray R = TableDeBase<TXiRelationEleveSousItem>(BaseXi())->GetListeRelationsDeSousItem(N); !R.empty())
      GetServiceRelationEleveSousItem(ListeProxies())->SupprimerTableau(R, OOT_AnnulerSiErreur);
    SupprimerItemsEtEvaluationsVides(this, TableDeBase<TXiRelationEvaluationSousItem>(BaseXi())->GetListeRelationsDeSousItem(N));
    TypeSousItem S;
    // Keeps the parent competence number, which can no longer be read from the table once the
    // sub-item is deleted.
    FTable->LireArticleExistant(N, S);
    FTable->Supprimer(N);
    RenumeroterFreres(FTable, FTable->GetListeSousItemsDeCompetence(S.NumeroCompetence), &TypeSousItem::Ordre);
  });
}

// ---- TServiceNiveauDAcquisition

TServiceNiveauDAcquisition::TServiceNiveauDAcquisition(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceNiveauDAcquisition)) {}

void TServiceNiveauDAcquisition::CreerSurModele(const TypeNiveauDAcquisition& ANiveauDAcquisition, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ANiveauDAcquisition);
}

void TServiceNiveauDAcquisition::Creer(const String& ALibelle, Integer AOrdre, Cardinal& ANumeroCree) {
  // Only the label and the order are given; abbreviation, colour and the other fields come from
  // the empty record and are set later through their own methods or Modifier.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeNiveauDAcquisition& N) {
    N.Libelle = ALibelle;
    N.Ordre = AOrdre;
  });
}

void TServiceNiveauDAcquisition::Modifier(Cardinal ANumeroNiveauDAcquisition,
                                          const TypeNiveauDAcquisition& ANiveauDAcquisition) {
  ModifierSurModeleGardantIdent(FTable, ANumeroNiveauDAcquisition, ANiveauDAcquisition);
}

void TServiceNiveauDAcquisition::ModifierLibelle(Cardinal ANumeroNiveauDAcquisition, const String& ALibelle) {
  ModifierChampVerifie(FTable, ANumeroNiveauDAcquisition, &TypeNiveauDAcquisition::Libelle, ALibelle);
}

void TServiceNiveauDAcquisition::ModifierAbreviation(Cardinal ANumeroNiveauDAcquisition, const String& AAbreviation) {
  ModifierChampVerifie(FTable, ANumeroNiveauDAcquisition, &TypeNiveauDAcquisition::Abreviation, AAbreviation);
}

// The order is written as given. Levels have no swap here and no renumbering after a deletion, so
// keeping their orders distinct and without gaps is up to the caller.
void TServiceNiveauDAcquisition::ModifierOrdre(Cardinal ANumeroNiveauDAcquisition, Integer AOrdre) {
  ModifierChampVerifie(FTable, ANumeroNiveauDAcquisition, &TypeNiveauDAcquisition::Ordre, AOrdre);
}

void TServiceNiveauDAcquisition::ModifierCouleur(Cardinal ANumeroNiveauDAcquisition, TColor ACouleur) {
  ModifierChampVerifie(FTable, ANumeroNiveauDAcquisition, &TypeNiveauDAcquisition::Couleur, ACouleur);
}

void TServiceNiveauDAcquisition::ModifierActifPour(Cardinal ANumeroNiveauDAcquisition,
                                                   TypeChoixValidationCompetence AActifPour) {
  ModifierChampVerifie(FTable, ANumeroNiveauDAcquisition, &TypeNiveauDAcquisition::ActifPour, AActifPour);
}

// A one-way switch in practice: once a level is set to not modifiable, this method is refused on
// it as well, and only Modifier, which writes the whole record, can make it modifiable again.
void TServiceNiveauDAcquisition::ModifierModifiable(Cardinal ANumeroNiveauDAcquisition, Boolean AModifiable) {
  ModifierChampVerifie(FTable, ANumeroNiveauDAcquisition, &TypeNiveauDAcquisition::Modifiable, AModifiable);
}

// Records that mean nothing without the level are deleted, while those that hold more than the
// level only have it reset to 0. The batches use OOT_ContinuerSiErreur, unlike the deletions of
// the framework tiers, so one refused entry does not hold back the others.
void TServiceNiveauDAcquisition::Supprimer(Cardinal ANumeroNiveauDAcquisition) {
  const Cardinal N = ANumeroNiveauDAcquisition;
  DansTransaction(this, [&] {
    VerifierArticleSupprimable(FTable, N);
    TBaseXi* B = BaseXi();
    TListeProxiesServicesInvocables* L = ListeProxies();
    // Here 0 stands for no level: the exam record stays and only its reference to the level is
    // dropped.
    if (const TCardinalDynArray R = TableDeBase<TXiInfosBrevetEleve>(B)->GetListeInfosBrevetDeNiveauSocle(N); !R.empty())
      GetServiceInfosBrevetEleve(L)->ModifierNiveauDAcquisitionSocleTableau(R, 0, OOT_ContinuerSiErreur);
    if (const TCardinalDynArray R = TableDeBase<TXiRelationEleveCompetence>(B)->GetListeRelationsDeNiveauDAcquisition(N);
        !R.empty())
      GetServiceRelationEleveCompetence(L)->SupprimerTableau(R, OOT_ContinuerSiErreur);
    if (const TCardinalDynArray R = TableDeBase<TXiRelationEleveElementPilier>(B)->GetListeRelationsDeNiveauDAcquisition(N);
        !R.empty())
      GetServiceRelationEleveElementPilier(L)->SupprimerTableau(R, OOT_ContinuerSiErreur);
    // These relations must survive, since competence results point at them by number: a student
    // may have this level on the pillar and another level on one of its competences, and that
    // result still needs its relation.
    if (const TCardinalDynArray R = TableDeBase<TXiRelationElevePilierDeCompetence>(B)->GetListeRelationsDeNiveauDAcquisition(N);
        !R.empty())
      GetServiceRelationElevePilierDeCompetence(L)->ModifierNiveauDAcquisitionTableau(R, 0, OOT_ContinuerSiErreur);
    if (const TCardinalDynArray R = TableDeBase<TXiRelationEleveSousItem>(B)->GetListeRelationsDeNiveauDAcquisition(N);
        !R.empty())
      GetServiceRelationEleveSousItem(L)->SupprimerTableau(R, OOT_ContinuerSiErreur);
    if (const TCardinalDynArray R = TableDeBase<TXiRelationEvaluationEleve>(B)->GetListeResultatsDeNiveauDAcquisition(N);
        !R.empty())
      GetServiceRelationEvaluationEleve(L)->SupprimerTableau(R, OOT_ContinuerSiErreur);
    // Last, after the steps above have dealt with the records naming the level. Nothing is read
    // back beforehand, as there are no siblings to renumber.
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceNiveauDAcquisition::SupprimerTableau(const TCardinalDynArray& ATableauNiveauxDAcquisition,
                                                             TypeOptionOperationTableau AOption) {
  // Each level goes through Supprimer with its own clean-up. AOption covers the levels of the
  // batch only; inside Supprimer the dependants are still handled with OOT_ContinuerSiErreur.
  return SupprimerTableauArticles(this, FTable, ATableauNiveauxDAcquisition, AOption, [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceElementPilierDeCompetence)
QV_SERVICE_LOCAL(TServiceCompetence)
QV_SERVICE_LOCAL(TServiceSousItem)
QV_SERVICE_LOCAL(TServiceNiveauDAcquisition)

}  // namespace qv
