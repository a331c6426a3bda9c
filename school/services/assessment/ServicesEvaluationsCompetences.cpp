/*
 * Carries out the creations, changes and deletions of competence evaluations, of the items they
 * evaluate and of the students' results on those items. Each service writes its own table through
 * FTable and reaches the other levels through their services, obtained from ListeProxies, so a
 * deletion runs down from evaluation to items to results under the rules of each level. An item
 * added to an evaluation acquired by default, or that flag being turned on, leads to
 * PostTraitementSurAcquisParDefaut, which fills in the missing results. Evaluations of the year
 * and of past years share one item table, so an evaluation number has meaning there only together
 * with its TypeGenreEvaluation.
 */
#include "school/services/assessment/ServicesEvaluationsCompetences.h"

#include "core/base/DateHeure.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "services/SerialisateursArticles.h"

namespace qv {

// The parent named here is TServicesBaseTransactionnel, although the header derives each class
// from an instance of the TServiceTableScolaire template, the layer in between.
QV_DEFINIR_CLASSE(TServiceEvaluation, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceEvaluationHistorique, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationEvaluationSousItem, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationEvaluationEleve, TServicesBaseTransactionnel)

namespace {

// The array parameter named the same for the numbers of the deletions and changes and for the
// whole records of CreerListe: each operation's own declaration.
void DeclarerTableauxDeuxGenres(TListeProxiesServicesInvocables* AListe, const TGUID& AIID, const char16_t* AParametre,
                                TXiClientServeur_* ATable, std::initializer_list<const char16_t*> ANumeros) {
  // A proxy that is absent or of another class makes the cast give null, and nothing is declared.
  // Otherwise the path is the parameter name plus ".Elements", for instance
  // "ATableauRelationsEvaluationEleve.Elements", declared as article numbers for the listed
  // operations and as whole records for CreerListe. CreerListe is fixed in the code, so the helper
  // suits only interfaces that have that operation with the same parameter name.
  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListe->GetProxy(AIID).get());
  if (!Proxy) return;
  const String Elements = String(AParametre) + u".Elements";
  for (const char16_t* Operation : ANumeros) DeclarerParametreNumeroArticle(Proxy, Operation, Elements, ATable);
  DeclarerSerialisateurArticle(Proxy, u"CreerListe", Elements, ATable);
}

// The deletion of an evaluation or a past-year one: its items of that kind, with their results.
void SupprimerItemsDEvaluation(TServicesBaseTransactionnel* AService, TypeGenreEvaluation AGenre, Cardinal AEvaluation) {
  // The kind goes with the number because the two kinds live in separate tables: evaluation 12 of
  // the year and evaluation 12 of past years can both exist, and asking by number alone would mix
  // up their items.
  const TCardinalDynArray Items =
      TableDeBase<TXiRelationEvaluationSousItem>(AService->BaseXi())->GetListeRelationsDEvaluation(AEvaluation, AGenre);
  // An evaluation without items calls no service. Going through the item service rather than the
  // table is what takes the results away too, since its Supprimer cascades to them.
  if (!Items.empty())
    GetServiceRelationEvaluationSousItem(AService->ListeProxies())->SupprimerTableau(Items, OOT_AnnulerSiErreur);
}

}  // namespace

// Works in three steps: note which evaluations the items belong to, delete the items, then delete
// those evaluations that no longer have one. With items 5 and 6 given, where 5 is the sole item of
// evaluation 1 and 6 is one of two items of evaluation 2, evaluation 1 goes and evaluation 2 stays
// with its other item.
void SupprimerItemsEtEvaluationsVides(TServicesBaseTransactionnel* AService, const TCardinalDynArray& AItems) {
  if (AItems.empty()) return;
  const auto* Items = TableDeBase<TXiRelationEvaluationSousItem>(AService->BaseXi());
  // Both lists are read before the deletion: the link from item to evaluation is held by the item
  // record, so once the items are gone there is no way to find their evaluations.
  const TCardinalDynArray Evaluations = Items->GetListeEvaluationsDeRelations(tGE_Evaluation, AItems);
  const TCardinalDynArray Historiques = Items->GetListeEvaluationsDeRelations(tGE_EvaluationHistorique, AItems);
  GetServiceRelationEvaluationSousItem(AService->ListeProxies())->SupprimerTableau(AItems, OOT_AnnulerSiErreur);
  // Called only after the items are deleted, as it asks the table what is left for each
  // evaluation. Run earlier, it would still see the items about to go and keep every evaluation.
  const auto SansItem = [&](TypeGenreEvaluation AGenre, const TCardinalDynArray& AEvaluations) {
    TCardinalDynArray R;
    for (const Cardinal E : AEvaluations)
      if (Items->GetListeRelationsDEvaluation(E, AGenre).empty()) R.push_back(E);
    return R;
  };
  // The evaluations deleted here have no items left, so the cascade in Supprimer finds nothing
  // more to remove below them.
  if (const TCardinalDynArray E = SansItem(tGE_Evaluation, Evaluations); !E.empty())
    GetServiceEvaluation(AService->ListeProxies())->SupprimerTableau(E, OOT_AnnulerSiErreur);
  if (const TCardinalDynArray H = SansItem(tGE_EvaluationHistorique, Historiques); !H.empty())
    GetServiceEvaluationHistorique(AService->ListeProxies())->SupprimerTableau(H, OOT_AnnulerSiErreur);
}

// ---- TServiceEvaluation

TServiceEvaluation::TServiceEvaluation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceEvaluation)) {
  // Declares, for the remote calls, that the table behind ANumeroIndividu depends on the
  // AGenreIndividu passed beside it. A new operation taking such a pair needs its own entry in
  // these lists.
  DeclarerNumerosParGenre<TypeGenreIndividu>(AListeProxies, IServiceEvaluation::IID, ABase,
                                             {{u"CreerDeProfesseur", u"ANumeroIndividu"},
                                              {u"CreerDePersonnel", u"ANumeroIndividu"}},
                                             u"AGenreIndividu");
  // CreerDePersonnel appears in both declarations because it carries two such pairs, the person
  // and the resource, each with its own kind parameter.
  DeclarerNumerosParGenre<TypeGenreRessource>(AListeProxies, IServiceEvaluation::IID, ABase,
                                              {{u"CreerDePersonnel", u"ANumeroRessource"}}, u"AGenreRessource");
}

void TServiceEvaluation::CreerSurModele(const TypeEvaluation& AEvaluation, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AEvaluation);
}

// A teacher's evaluation is tied to a service, while CreerDePersonnel ties its evaluation to a
// resource and a subject and leaves NumeroService unset. ModifierServiceLVE can fill that field
// later.
void TServiceEvaluation::CreerDeProfesseur(TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu,
                                           Cardinal ANumeroService, const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeEvaluation& E) {
    E.GenreIndividu = AGenreIndividu;
    E.NumeroIndividu = ANumeroIndividu;
    E.NumeroService = ANumeroService;
    E.Libelle = ALibelle;
    // The number passed is 0 because the new record's own number is known here only when
    // CreerArticleVide returns. The call belongs inside the filling function so that the GUID is
    // settled as part of the record being created.
    FTable->RendreGUIDUnique(0, E);
  });
}

void TServiceEvaluation::CreerDePersonnel(TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu,
                                          TypeGenreRessource AGenreRessource, Cardinal ANumeroRessource,
                                          Cardinal ANumeroMatiere, const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeEvaluation& E) {
    E.GenreIndividu = AGenreIndividu;
    E.NumeroIndividu = ANumeroIndividu;
    E.GenreRessource = AGenreRessource;
    E.NumeroRessource = ANumeroRessource;
    E.NumeroMatiere = ANumeroMatiere;
    E.Libelle = ALibelle;
    FTable->RendreGUIDUnique(0, E);
  });
}

// Like the other setters of one field, this names the field by a pointer to member, and
// ModifierChampVerifie does the checking and writing for that field alone.
void TServiceEvaluation::ModifierLibelle(Cardinal ANumeroEvaluation, const String& ALibelle) {
  ModifierChampVerifie(FTable, ANumeroEvaluation, &TypeEvaluation::Libelle, ALibelle);
}

void TServiceEvaluation::ModifierDescriptif(Cardinal ANumeroEvaluation, const String& ADescriptif) {
  ModifierChampVerifie(FTable, ANumeroEvaluation, &TypeEvaluation::Descriptif, ADescriptif);
}

// This date also decides which students PostTraitementSurAcquisParDefaut picks. Changing it here
// does not run that step, so results already given stay as they are.
void TServiceEvaluation::ModifierDateValidation(Cardinal ANumeroEvaluation, TDateTime ADateValidation) {
  ModifierChampVerifie(FTable, ANumeroEvaluation, &TypeEvaluation::DateValidation, ADateValidation);
}

void TServiceEvaluation::ModifierAcquiseParDefaut(Cardinal ANumeroEvaluation, Boolean AAcquiseParDefaut) {
  // The flag change and the results it brings share one transaction, so a failure while creating
  // results does not leave the flag on without them.
  DansTransaction(this, [&] {
    Boolean Ancienne = false;
    ModifierArticleVerifie(FTable, ANumeroEvaluation, [&](TypeEvaluation& E) {
      // The former value has to be taken before the assignment, as it is what tells a real switch
      // from a repeated call.
      Ancienne = E.AcquiseParDefaut;
      E.AcquiseParDefaut = AAcquiseParDefaut;
    });
    // Only the passage from off to on gives results: off to on runs the step, while on to on and
    // on to off do not. It must follow the write, because PostTraitementSurAcquisParDefaut reads
    // the evaluation again from the table and stops if the flag is not set there. The final 0 asks
    // for every item of the evaluation.
    if (AAcquiseParDefaut && !Ancienne)
      GetServiceRelationEvaluationSousItem(ListeProxies())->PostTraitementSurAcquisParDefaut(tGE_Evaluation, ANumeroEvaluation, 0);
  });
}

void TServiceEvaluation::ModifierServiceLVE(Cardinal ANumeroEvaluation, Cardinal ANumeroServiceLVE) {
  // The check comes before the kind is looked at, so a number that may not be modified is refused
  // even when the evaluation would have been left unchanged.
  VerifierArticleModifiable(FTable, ANumeroEvaluation);
  TypeEvaluation E;
  FTable->LireArticleExistant(ANumeroEvaluation, E);
  // NumeroService is the same field that CreerDeProfesseur fills with the teacher's service;
  // without this test a call on a teacher's evaluation would replace it.
  if (E.GenreIndividu != tGI_Personnel) return;
  E.NumeroService = ANumeroServiceLVE;
  FTable->Modifier(ANumeroEvaluation, E);
}

void TServiceEvaluation::ModifierDatePublication(Cardinal ANumeroEvaluation, TDateTime ADatePublication) {
  ModifierChampVerifie(FTable, ANumeroEvaluation, &TypeEvaluation::DatePublication, ADatePublication);
}

void TServiceEvaluation::ModifierPrive(Cardinal ANumeroEvaluation, Boolean APrive) {
  ModifierChampVerifie(FTable, ANumeroEvaluation, &TypeEvaluation::Prive, APrive);
}

// The items are deleted inside the cascade function, and each of them takes its results along, so
// one call covers three tables.
void TServiceEvaluation::Supprimer(Cardinal ANumeroEvaluation) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroEvaluation, true,
                              [&] { SupprimerItemsDEvaluation(this, tGE_Evaluation, ANumeroEvaluation); });
}

TRef<IResultat> TServiceEvaluation::SupprimerTableau(const TCardinalDynArray& ATableauEvaluations,
                                                     TypeOptionOperationTableau AOption) {
  // The function handed over calls this class's Supprimer, which gives each evaluation of the
  // array the same cascade as a single deletion. The other array deletions here are built the same
  // way.
  return SupprimerTableauArticles(this, FTable, ATableauEvaluations, AOption, [this](Cardinal N) { Supprimer(N); });
}

// ---- TServiceEvaluationHistorique

TServiceEvaluationHistorique::TServiceEvaluationHistorique(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceEvaluationHistorique)) {}

void TServiceEvaluationHistorique::CreerSurModele(const TypeEvaluationHistorique& AEvaluationHistorique,
                                                  Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AEvaluationHistorique);
}

void TServiceEvaluationHistorique::ModifierSurModele(Cardinal ANumeroEvaluationHistorique,
                                                     const TypeEvaluationHistorique& AEvaluationHistorique) {
  ModifierSurModeleGardantIdent(FTable, ANumeroEvaluationHistorique, AEvaluationHistorique);
}

void TServiceEvaluationHistorique::Supprimer(Cardinal ANumeroEvaluationHistorique) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroEvaluationHistorique, true, [&] {
    // Same helper as for the evaluations of the year; only the kind differs, and it keeps the
    // items of a current evaluation with the same number out of the deletion.
    SupprimerItemsDEvaluation(this, tGE_EvaluationHistorique, ANumeroEvaluationHistorique);
  });
}

TRef<IResultat> TServiceEvaluationHistorique::SupprimerTableau(const TCardinalDynArray& ATableauEvaluationsHistoriques,
                                                               TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauEvaluationsHistoriques, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

// ---- TServiceRelationEvaluationSousItem

TServiceRelationEvaluationSousItem::TServiceRelationEvaluationSousItem(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationEvaluationSousItem)) {
  // ANumeroEvaluation designates a record of one table or the other according to AGenreEvaluation,
  // in these three operations alike.
  DeclarerNumerosParGenre<TypeGenreEvaluation>(AListeProxies, IServiceRelationEvaluationSousItem::IID, ABase,
                                               {{u"CreerAvecSousItem", u"ANumeroEvaluation"},
                                                {u"CreerAvecCompetence", u"ANumeroEvaluation"},
                                                {u"PostTraitementSurAcquisParDefaut", u"ANumeroEvaluation"}},
                                               u"AGenreEvaluation");
  // FTable can be used here because it belongs to the base class, which is fully constructed
  // before this body runs.
  DeclarerTableauxDeuxGenres(AListeProxies, IServiceRelationEvaluationSousItem::IID,
                             u"ATableauRelationsEvaluationSousItem", FTable, {u"SupprimerTableau"});
}

// Common path of the two public creations, each of which passes 0 for the reference it does not
// use: CreerAvecSousItem gives no competence and CreerAvecCompetence gives no sub-item.
void TServiceRelationEvaluationSousItem::CreerItem(TypeGenreEvaluation AGenre, Cardinal AEvaluation, Cardinal ASousItem,
                                                   Cardinal ACompetence, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationEvaluationSousItem& R) {
      R.GenreEvaluation = AGenre;
      R.NumeroEvaluation = AEvaluation;
      R.NumeroSousItem = ASousItem;
      R.NumeroCompetence = ACompetence;
    });
    // Runs after the creation because the results refer to the item by ANumeroCree, which has no
    // value before. Passing that number limits the work to the new item; the older items of the
    // evaluation are not looked at again.
    if (AGenre == tGE_Evaluation) PostTraitementSurAcquisParDefaut(AGenre, AEvaluation, ANumeroCree);
  });
}

void TServiceRelationEvaluationSousItem::CreerAvecSousItem(TypeGenreEvaluation AGenreEvaluation,
                                                           Cardinal ANumeroEvaluation, Cardinal ANumeroSousItem,
                                                           Cardinal& ANumeroCree) {
  CreerItem(AGenreEvaluation, ANumeroEvaluation, ANumeroSousItem, 0, ANumeroCree);
}

void TServiceRelationEvaluationSousItem::CreerAvecCompetence(TypeGenreEvaluation AGenreEvaluation,
                                                             Cardinal ANumeroEvaluation, Cardinal ANumeroCompetence,
                                                             Cardinal& ANumeroCree) {
  CreerItem(AGenreEvaluation, ANumeroEvaluation, 0, ANumeroCompetence, ANumeroCree);
}

void TServiceRelationEvaluationSousItem::CreerListe(
    const TTypeRelationEvaluationSousItemDynArray& ATableauRelationsEvaluationSousItem) {
  // A single transaction covers the whole list, so a failure on the third record also undoes the
  // first two and the results given for them.
  DansTransaction(this, [&] {
    for (const TypeRelationEvaluationSousItem& R : ATableauRelationsEvaluationSousItem) {
      const Cardinal N = CreerArticleSurModele(FTable, R);
      // The test on N matters because 0 has a meaning of its own in the call that follows: it
      // would extend the work to all the items of the evaluation instead of one.
      if (N != 0 && R.GenreEvaluation == tGE_Evaluation) PostTraitementSurAcquisParDefaut(R.GenreEvaluation, R.NumeroEvaluation, N);
    }
  });
}

void TServiceRelationEvaluationSousItem::PostTraitementSurAcquisParDefaut(TypeGenreEvaluation AGenreEvaluation,
                                                                          Cardinal ANumeroEvaluation,
                                                                          Cardinal ANumeroRelationESI) {
  // The guard repeats the callers' test on the kind because this method is itself an operation of
  // the interface and can be called directly with any values.
  if (AGenreEvaluation != tGE_Evaluation || ANumeroEvaluation == 0) return;
  const auto* Evaluations = TableDeBase<TXiEvaluation>(BaseXi());
  TypeEvaluation E;
  Evaluations->LireArticleExistant(ANumeroEvaluation, E);
  if (!E.AcquiseParDefaut) return;
  // Item 7 gives the list holding just 7; item 0 gives all the items of the evaluation. From here
  // on both cases follow the same path.
  const TCardinalDynArray Items = ANumeroRelationESI != 0 ? TCardinalDynArray{ANumeroRelationESI}
                                                          : FTable->GetListeRelationsDEvaluation(ANumeroEvaluation, tGE_Evaluation);
  if (Items.empty()) return;
  auto* Dor = dynamic_cast<TBaseXiDor*>(BaseXi());
  const TRequetesEleveVlt* Eleves = Dor ? Dor->Requetes<TRequetesEleveVlt>() : nullptr;
  // The student queries need a TBaseXiDor that provides them; with any other base the method ends
  // quietly, giving no results.
  if (!Eleves) return;
  // The class is tried first, and the group only if the class number is 0. When both are 0 the set
  // stays empty and the method returns just below. The validation date is passed as both start and
  // end, which narrows the membership to that one day: a student who joins the class later is not
  // included.
  TypeEnsembleCardinal Concernes;
  if (const Cardinal Classe = Evaluations->GetClasseDeLEvaluation(ANumeroEvaluation))
    Concernes = Eleves->ElevesDeClasse(Classe, E.DateValidation, E.DateValidation);
  else if (const Cardinal Groupe = Evaluations->GetGroupeDeLEvaluation(ANumeroEvaluation))
    Concernes = Eleves->ElevesDeGroupe(Groupe, 0, E.DateValidation, E.DateValidation);
  if (Concernes.Count() == 0) return;
  auto* Resultats = TableDeBase<TXiRelationEvaluationEleve>(BaseXi());
  const Cardinal Acquis = TableDeBase<TXiNiveauDAcquisition>(BaseXi())->GetNumeroNiveauAcquis();
  // Dor needs no test of its own here: Eleves is non-null at this point, and that is only possible
  // when Dor is.
  const TParametresAnnee* Annee = Dor->Parametres<TParametresAnnee>();
  // Without year parameters the clock's day is used as it is. The date is worked out once, so all
  // the results of one call carry the same day.
  const TDateTime Jour = Annee ? Annee->DateDansAnnee(Date()) : Date();
  TTypeRelationEvaluationEleveDynArray Nouveaux;
  // Every pair of item and student is tried, and pairs that already have a result are skipped.
  // With 2 items, 3 students and one existing result, 5 records are prepared. Since a pair is
  // skipped once filled, running the step again on the same data adds nothing.
  for (const Cardinal Item : Items)
    for (const Cardinal Eleve : Concernes.GetTableau())
      if (Resultats->GetNumeroRelationEleve(Item, Eleve) == 0) {
        TypeRelationEvaluationEleve R;
        // Has to come before the assignments, which it could otherwise overwrite; it also gives
        // the fields not assigned here, such as Observation, their initial content.
        Resultats->InitialiserContenu(R);
        R.NumeroRelationEvaluationSousItem = Item;
        R.NumeroEleve = Eleve;
        R.NumeroNiveauDAcquisition = Acquis;
        R.DateEvaluation = Jour;
        Nouveaux.push_back(R);
      }
  // Creation waits until the loops are over, so the table is not changed while it is being
  // searched, and the whole batch goes through one call that holds its own transaction.
  if (!Nouveaux.empty()) GetServiceRelationEvaluationEleve(ListeProxies())->CreerListe(Nouveaux);
}

void TServiceRelationEvaluationSousItem::Supprimer(Cardinal ANumeroRelationEvaluationSousItem) {
  // The results are deleted first because each refers to the item by number; the reverse order
  // would leave them pointing at nothing for a while.
  SupprimerArticleAvecCascade(this, FTable, ANumeroRelationEvaluationSousItem, true, [&] {
    const TCardinalDynArray Resultats =
        TableDeBase<TXiRelationEvaluationEleve>(BaseXi())->GetListeResultatsDeRelation(ANumeroRelationEvaluationSousItem);
    if (!Resultats.empty()) GetServiceRelationEvaluationEleve(ListeProxies())->SupprimerTableau(Resultats, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceRelationEvaluationSousItem::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsEvaluationSousItem, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauRelationsEvaluationSousItem, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

// ---- TServiceRelationEvaluationEleve

TServiceRelationEvaluationEleve::TServiceRelationEvaluationEleve(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationEvaluationEleve)) {
  // Only the operations taking an array are listed, since the declared path goes into the elements
  // of ATableauRelationsEvaluationEleve. An array operation added to the interface under that
  // parameter name belongs in this list.
  DeclarerTableauxDeuxGenres(AListeProxies, IServiceRelationEvaluationEleve::IID, u"ATableauRelationsEvaluationEleve",
                             FTable,
                             {u"ModifierNiveauDAcquisitionTableau", u"ModifierDateEvaluationTableau",
                              u"ModifierObservationTableau", u"SupprimerTableau"});
}

void TServiceRelationEvaluationEleve::Creer(Cardinal ANumeroRelationEvaluationSousItem, Cardinal ANumeroEleve,
                                            Cardinal ANumeroNiveauDAcquisition, TDateTime ADateEvaluation,
                                            Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationEvaluationEleve& R) {
    R.NumeroRelationEvaluationSousItem = ANumeroRelationEvaluationSousItem;
    R.NumeroEleve = ANumeroEleve;
    R.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    R.DateEvaluation = ADateEvaluation;
  });
}

void TServiceRelationEvaluationEleve::ModifierNiveauDAcquisition(Cardinal ANumeroRelationEvaluationEleve,
                                                                 Cardinal ANumeroNiveauDAcquisition) {
  ModifierChampVerifie(FTable, ANumeroRelationEvaluationEleve, &TypeRelationEvaluationEleve::NumeroNiveauDAcquisition,
                       ANumeroNiveauDAcquisition);
}

TRef<IResultat> TServiceRelationEvaluationEleve::ModifierNiveauDAcquisitionTableau(
    const TCardinalDynArray& ATableauRelationsEvaluationEleve, Cardinal ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
  // Applies the single-record method to each number through a pointer to member, so a change to
  // that method's checks holds for the array form too. The date and observation variants follow
  // the same pattern.
  return ModifierTableauPar(this, FTable, ATableauRelationsEvaluationEleve,
                            &TServiceRelationEvaluationEleve::ModifierNiveauDAcquisition, ANumeroNiveauDAcquisition, AOption);
}

void TServiceRelationEvaluationEleve::ModifierDateEvaluation(Cardinal ANumeroRelationEvaluationEleve,
                                                             TDateTime ADateEvaluation) {
  ModifierChampVerifie(FTable, ANumeroRelationEvaluationEleve, &TypeRelationEvaluationEleve::DateEvaluation, ADateEvaluation);
}

TRef<IResultat> TServiceRelationEvaluationEleve::ModifierDateEvaluationTableau(
    const TCardinalDynArray& ATableauRelationsEvaluationEleve, TDateTime ADateEvaluation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauRelationsEvaluationEleve,
                            &TServiceRelationEvaluationEleve::ModifierDateEvaluation, ADateEvaluation, AOption);
}

void TServiceRelationEvaluationEleve::ModifierObservation(Cardinal ANumeroRelationEvaluationEleve,
                                                          const String& AObservation) {
  ModifierChampVerifie(FTable, ANumeroRelationEvaluationEleve, &TypeRelationEvaluationEleve::Observation, AObservation);
}

TRef<IResultat> TServiceRelationEvaluationEleve::ModifierObservationTableau(
    const TCardinalDynArray& ATableauRelationsEvaluationEleve, const String& AObservation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauRelationsEvaluationEleve,
                            &TServiceRelationEvaluationEleve::ModifierObservation, AObservation, AOption);
}

void TServiceRelationEvaluationEleve::CreerListe(const TTypeRelationEvaluationEleveDynArray& ATableauRelationsEvaluationEleve) {
  // PostTraitementSurAcquisParDefaut sends its whole batch here and relies on this transaction for
  // getting either all the results or none.
  DansTransaction(this, [&] {
    for (const TypeRelationEvaluationEleve& R : ATableauRelationsEvaluationEleve) CreerArticleSurModele(FTable, R);
  });
}

void TServiceRelationEvaluationEleve::Supprimer(Cardinal ANumeroRelationEvaluationEleve) {
  // Results are the lowest level of the deletions above, so there is no cascade here, only the
  // checked deletion of the record.
  SupprimerArticleVerifie(FTable, ANumeroRelationEvaluationEleve);
}

TRef<IResultat> TServiceRelationEvaluationEleve::SupprimerTableau(const TCardinalDynArray& ATableauRelationsEvaluationEleve,
                                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauRelationsEvaluationEleve, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

// Each class given to QV_DEFINIR_CLASSE above has its line here as well; a service added to this
// file goes in both lists.
QV_SERVICE_LOCAL(TServiceEvaluation)
QV_SERVICE_LOCAL(TServiceEvaluationHistorique)
QV_SERVICE_LOCAL(TServiceRelationEvaluationSousItem)
QV_SERVICE_LOCAL(TServiceRelationEvaluationEleve)

}  // namespace qv
