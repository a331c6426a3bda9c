/*
 * Creates, edits and deletes levels, formation codes and class/MEF links, with the table as the
 * last judge of each record. A plain edit reads the stored record, changes a field and writes it
 * back; an edit that other records depend on, such as a MEF's level or head count, opens a
 * transaction and calls the services of those records. A deletion walks the values of TypeEtape:
 * Liste gives the record numbers of a step, and the service found by ServiceRecense clears or
 * deletes them. The array operations run the single-record method for each number, so both forms
 * apply the same checks.
 */
#include "school/services/teaching/ServicesNiveauxMEF.h"

#include <exception>

#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/teaching/ServiceCoursPrevisionnel.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceRelationNiveauPeriodeNotation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceRelationOrientationNiveau.interface.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/timetable/ServiceClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationClassePrevMEF.interface.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/people/TableDor_RelationProfNiveau.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "store/ResultatsNetXi.h"
#include "tables/BaseXi.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceNiveau, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceMEF, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationClasseMEF, TServiceDorvan)


// ---------------------------------------------------------------------------------------------
// Levels

TServiceNiveau::TServiceNiveau(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                               TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceNiveau)) {}

void TServiceNiveau::CreerSurModele(const TypeNiveau& ANiveau, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ANiveau);
}

void TServiceNiveau::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  // Just the label is set here; the other fields keep the values of the table's empty record,
  // which make it a user's level.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeNiveau& N) { N.Libelle = ALibelle; });
}

void TServiceNiveau::Modifier(Cardinal N, const TypeNiveau& ANiveau) {
  // Comes first so that 0 or a missing number fails as such, before the stored record is read and
  // compared.
  TXi_::VerifierArticle(FTable, N, false);
  TypeNiveau Stocke;
  FTable->LireArticleExistant(N, Stocke);
  // The refusal depends on what would change, not on the level being built-in alone. A built-in
  // level whose model repeats its label and origin but brings a new informative text goes through;
  // the same model with another label is refused. For a user's level the test is skipped, and a
  // different origin in the model is dropped further down instead of being refused.
  if (Stocke.OrigineCreation != OCN_Utilisateur &&
      (ANiveau.Libelle != Stocke.Libelle || ANiveau.OrigineCreation != Stocke.OrigineCreation))
    TServicesBase::VerifierArticleModifiable(FTable, N);  // raises the default-article result
  // Starting from the model and putting back two stored values means that a field added to
  // TypeNiveau is taken from the model without a change here. A field that must not be editable
  // has to be restored below in the same way.
  TypeNiveau R = ANiveau;
  R.Ident = Stocke.Ident;
  R.OrigineCreation = Stocke.OrigineCreation;
  FTable->Modifier(N, R);
}

void TServiceNiveau::ModifierLibelle(Cardinal N, const String& ALibelle) {
  // ModifierArticleVerifie, not ModifierArticleExistant, is what makes a built-in level refuse its
  // new label. The two setters for the informative text use the second helper, because built-in
  // levels accept those changes.
  ModifierArticleVerifie(FTable, N, [&](TypeNiveau& R) { R.Libelle = ALibelle; });
}

void TServiceNiveau::ModifierTexteInformatif(Cardinal N, const String& ATexteInformatif) {
  ModifierArticleExistant(FTable, N, [&](TypeNiveau& R) { R.TexteInformatif = ATexteInformatif; });
}

void TServiceNiveau::ModifierPublierTexteInformatif(Cardinal N, Boolean APublierTexteInformatif) {
  ModifierArticleExistant(FTable, N, [&](TypeNiveau& R) { R.PublierTexteInformatif = APublierTexteInformatif; });
}

// Reads the tables at the moment of the call. Supprimer asks for a step's records just before
// handling them, so a step sees what the earlier ones have already changed. A new kind of record
// that names a level needs a value in TypeEtape, a case here and a step in Supprimer.
TCardinalDynArray TServiceNiveau::Liste(TypeEtape AEtape, Cardinal N) {
  TBaseXi* B = BaseXi();
  switch (AEtape) {
    // The member pointer tells which field must equal N, so the same helper serves the tables that
    // hold the level in a single field.
    case Classes: return NumerosDeChamp(TableDeBase<TXiClasse>(B), &TypeClasse::NumeroNiveau, N);
    case Groupes: return NumerosDeChamp(TableDeBase<TXiGroupe>(B), &TypeGroupe::NumeroNiveau, N);
    case RelationsMetaMatiere:
      return NumerosDeChamp(TableDeBase<TXiRelationNiveauMetaMatiere>(B), &TypeRelationNiveauMetaMatiere::NumeroNiveau, N);
    case RelationsPeriodeNotation:
      return NumerosDeChamp(TableDeBase<TXiRelationNiveauPeriodeNotation>(B),
                            &TypeRelationNiveauPeriodeNotation::NumeroNiveau, N);
    case Historiques: return NumerosDeChamp(TableDeBase<TXiHistorique>(B), &TypeHistorique::NumeroNiveau, N);
    case RelationsProfMetaMatiere:
      return NumerosDeChamp(TableDeBase<TXiRelationProfMetaMatiere>(B), &TypeRelationProfMetaMatiere::NumeroNiveau, N);
    case CoursPrevisionnels:
      return NumerosDeChamp(TableDeBase<TXiCoursPrevisionnel>(B), &TypeCoursPrevisionnel::NumeroNiveau, N);
    case MEFs: return NumerosDeChamp(TableDeBase<TXiMEF>(B), &TypeMEF::NumeroNiveau, N);
    case StructuresPRV: return NumerosDeChamp(TableDeBase<TXiStructurePRV>(B), &TypeStructurePRV::NumeroNiveau, N);
    case RelationsProfNiveau:
      return NumerosDeChamp(TableDeBase<TXiRelationProfNiveau>(B), &TypeRelationProfNiveau::NumeroNiveau, N);
    case ClassesPrev: return NumerosDeChamp(TableDeBase<TXiClassePrev>(B), &TypeClassePrev::NumeroNiveau, N);
    case Progressions: return NumerosDeChamp(TableDeBase<TXiProgression>(B), &TypeProgression::NumeroNiveau, N);
    // These last three kinds go through lookups of their own tables instead of a comparison of one
    // field.
    case RelationsOrientation: return TableDeBase<TXiRelationOrientationNiveau>(B)->GetListeNumerosParNiveau(N);
    case AppreciationsAnnuelles: return TableDeBase<TXiAppreciationAnnuelle>(B)->GetListeAppreciationsAnnuellesDeNiveau(N);
    case EvaluationsHistorique: return TableDeBase<TXiEvaluationHistorique>(B)->GetListeEvaluationsDeNiveau(N);
  }
  // Reached for a step value without a case: no records, so nothing would be touched for it.
  return {};
}

void TServiceNiveau::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    const auto* S = ListeProxies();
    // Passed to the array calls below so that one refused record cancels the step rather than
    // leaving it half done; the failure then ends the enclosing transaction.
    const auto O = OOT_AnnulerSiErreur;
    // Level 0 stands for no level: classes and groups outlive the deletion and merely lose their
    // reference.
    ServiceRecense<IServiceClasse>(S)->ModifierNiveauTableau(Liste(Classes, N), 0, false, O);
    ServiceRecense<IServiceGroupe>(S)->ModifierNiveauTableau(Liste(Groupes, N), 0, O);
    // Deleted one by one: an exception from any of these calls leaves the loop and the whole
    // cascade, so no later step runs.
    for (const Cardinal R : Liste(RelationsMetaMatiere, N)) ServiceRecense<IServiceRelationNiveauMetaMatiere>(S)->Supprimer(R);
    ServiceRecense<IServiceRelationOrientationNiveau>(S)->SupprimerTableau(Liste(RelationsOrientation, N), O);
    for (const Cardinal R : Liste(RelationsPeriodeNotation, N))
      ServiceRecense<IServiceRelationNiveauPeriodeNotation>(S)->Supprimer(R);
    for (const Cardinal R : Liste(AppreciationsAnnuelles, N)) ServiceRecense<IServiceAppreciationAnnuelle>(S)->Supprimer(R);
    // A father record takes its children with it: those it took are passed over (a record
    // missing from the start is still refused).
    {
      const TXiHistorique* Table = TableDeBase<TXiHistorique>(BaseXi());
      // The list and the existence flags are both taken before the first deletion. Tested in the
      // loop alone, a row removed with its father could not be told from one that was never there.
      // With rows 5 and 8, 8 being a child of 5, deleting 5 removes 8; its flag is true and it no
      // longer exists, so it is skipped. A number with a false flag still reaches Supprimer, which
      // refuses it.
      const TCardinalDynArray Lignes = Liste(Historiques, N);
      std::vector<bool> Existait;
      for (const Cardinal R : Lignes) Existait.push_back(Table->ArticleExiste(R));
      for (size_t I = 0; I < Lignes.size(); ++I)
        if (!Existait[I] || Table->ArticleExiste(Lignes[I])) ServiceRecense<IServiceHistorique>(S)->Supprimer(Lignes[I]);
    }
    for (const Cardinal R : Liste(RelationsProfMetaMatiere, N))
      ServiceRecense<IServiceRelationProfMetaMatiere>(S)->Supprimer(R);
    ServiceRecense<IServiceCoursPrevisionnel>(S)->ModifierNiveauTableau(Liste(CoursPrevisionnels, N), 0, O);
    // This is more than clearing a field: ModifierNiveau also renews the forecast structures of
    // the MEF's subject links. It runs before the next statement reads the forecast structures
    // that name the level, so that step works on the state left by the renewal.
    ServiceRecense<IServiceMEF>(S)->ModifierNiveauTableau(Liste(MEFs, N), 0, O);
    ServiceRecense<IServiceStructurePRV>(S)->ModifierNiveauTableau(Liste(StructuresPRV, N), 0, O);
    ServiceRecense<IServiceRelationProfNiveau>(S)->SupprimerTableau(Liste(RelationsProfNiveau, N), O);
    ServiceRecense<IServiceClassePrev>(S)->ModifierNiveauTableau(Liste(ClassesPrev, N), 0, O);
    ServiceRecense<IServiceEvaluationHistorique>(S)->SupprimerTableau(Liste(EvaluationsHistorique, N), O);
    ServiceRecense<IServiceProgression>(S)->SupprimerTableau(Liste(Progressions, N), true, O);
  });
}

namespace {
// Carries, through the array operation, a failure it must not gather.
struct TEchecNonRecueilli {
  // Derives from neither EResultat nor Exception, so handlers written for those types let it pass.
  // The exception_ptr keeps the original exception with its real type.
  std::exception_ptr Exception;
};
}  // namespace

// Sorts the failures of Supprimer in two. A refusal that is a result reaches the array operation
// as it is and is treated as AOption says; another Exception travels wrapped through the array
// operation and is unwrapped outside it. Given a built-in level 3 and a missing level 99, the
// refusal of 3 can be gathered, while 99 ends the call with its own exception.
TRef<IResultat> TServiceNiveau::SupprimerTableau(const TCardinalDynArray& ATableauNiveaux,
                                                 TypeOptionOperationTableau AOption) {
  try {
    return SupprimerTableauArticles(this, FTable, ATableauNiveaux, AOption, [&](Cardinal N) {
      try {
        Supprimer(N);
      } catch (EResultat&) {
        // Must stay ahead of the handler for Exception: handlers are tried in order, and a refusal
        // caught by the other one would be wrapped and no longer gathered.
        throw;
      } catch (Exception&) {
        throw TEchecNonRecueilli{std::current_exception()};
      }
    });
  } catch (TEchecNonRecueilli& E) {
    // Rethrown only here, once the array operation has been left, so the caller can catch the
    // original type and never meets the wrapper.
    std::rethrow_exception(E.Exception);
  }
}

// ---------------------------------------------------------------------------------------------
// Formation codes (MEF)

TServiceMEF::TServiceMEF(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceMEF)) {}

void TServiceMEF::CreerSurModele(const TypeMEF& AMEF, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AMEF);
}

void TServiceMEF::Creer(const String& ACode, const String& ACode2, const String& ALibelle, const String& ALibelleLong,
                        Boolean ACreationManuelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeMEF& M) {
    M.Code = ACode;
    M.Code2 = ACode2;
    M.Libelle = ALibelle;
    M.LibelleLong = ALibelleLong;
    M.CreationManuelle = ACreationManuelle;
  });
}

// Common route of the four array setters of this service. AOperation is the single-record setter,
// so its checks and its own cascade run for each MEF of the array.
TRef<IResultat> TServiceMEF::Tableau(const TCardinalDynArray& ATableauMEF, TypeOptionOperationTableau AOption,
                                     const std::function<void(Cardinal)>& AOperation) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauMEF, AOption, AOperation);
}

void TServiceMEF::ModifierLibelleLong(Cardinal N, const String& V) {
  ModifierArticleExistant(FTable, N, [&](TypeMEF& M) { M.LibelleLong = V; });
}
void TServiceMEF::ModifierCode(Cardinal N, const String& V) {
  ModifierArticleExistant(FTable, N, [&](TypeMEF& M) { M.Code = V; });
}
void TServiceMEF::ModifierCode2(Cardinal N, const String& V) {
  ModifierArticleExistant(FTable, N, [&](TypeMEF& M) { M.Code2 = V; });
}
void TServiceMEF::ModifierMatricule(Cardinal N, const String& V) {
  ModifierArticleExistant(FTable, N, [&](TypeMEF& M) { M.Matricule = V; });
}
void TServiceMEF::ModifierEffectifParClasse(Cardinal N, Cardinal V) {
  // Changes this one field and nothing else, unlike ModifierEffectifMEF, which carries its value
  // over to subject links.
  ModifierArticleExistant(FTable, N, [&](TypeMEF& M) { M.EffectifParClasse = V; });
}
TRef<IResultat> TServiceMEF::ModifierEffectifParClasseTableau(const TCardinalDynArray& ATableauMEF, Cardinal V,
                                                              TypeOptionOperationTableau AOption) {
  return Tableau(ATableauMEF, AOption, [&](Cardinal N) { ModifierEffectifParClasse(N, V); });
}

void TServiceMEF::ModifierMEFGEP(Cardinal N, Cardinal ANumeroMEFGEP) {
  // Checked before the MEF is touched. 0 is accepted and removes the link to the national-import
  // MEF.
  VerifierReference<TXiMEFGEP>(BaseXi(), ANumeroMEFGEP);
  ModifierArticleExistant(FTable, N, [&](TypeMEF& M) { M.NumeroMEFGEP = ANumeroMEFGEP; });
}
TRef<IResultat> TServiceMEF::ModifierMEFGEPTableau(const TCardinalDynArray& ATableauMEF, Cardinal V,
                                                   TypeOptionOperationTableau AOption) {
  // The reference is verified again for each MEF, inside the operation, so a wrong number is
  // treated as a failure of that element under AOption.
  return Tableau(ATableauMEF, AOption, [&](Cardinal N) { ModifierMEFGEP(N, V); });
}

void TServiceMEF::ModifierNiveau(Cardinal N, Cardinal ANumeroNiveau) {
  VerifierReference<TXiNiveau>(BaseXi(), ANumeroNiveau);
  TypeMEF M;
  // Read before the transaction opens: a missing MEF fails while there is nothing to undo.
  FTable->LireArticleExistant(N, M);
  DansTransaction(this, [&] {
    M.NumeroNiveau = ANumeroNiveau;
    // Written before the structures are renewed, so that whatever the services below read from the
    // MEF table already carries the new level.
    FTable->Modifier(N, M);
    // The forecast structures of the MEF's subject links made anew: a mother link with daughters
    // is left to its daughters, a deactivated link keeps none.
    auto* Relations = TableDeBase<TXiRelationMatiereMEF>(BaseXi());
    const auto* Filles = TableDeBase<TXiRelationRelationsMatiereMEF>(BaseXi());
    const auto* Structures = TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi());
    const auto* S = ListeProxies();
    for (const Cardinal R : Relations->NumerosDeMEF(N)) {
      // The numbers were listed before the loop began and the services called in it change related
      // records, so a link is looked up again before it is read.
      if (!Relations->ArticleExiste(R)) continue;
      const TypeRelationMatiereMEF Relation = Relations->Lire(R);
      if (Relation.Desactivee) continue;
      // A mother link names itself as its mother. Link 12 with mother 12 and two daughters is
      // skipped; the same link without daughters is renewed like an ordinary one. A daughter 13
      // naming mother 12 fails the first half of the test and is renewed at its own turn.
      if (Relation.NumeroRelationMere == R && Filles->NombreDeFilles(R) > 0) continue;
      // Detaching has to come before creating: the list is read from the link itself, so in the
      // opposite order it would also take off the structures just made.
      ServiceRecense<IServiceRelationStructureMatiereMEF>(S)->DetacherStructuresTableau(
          Structures->NumerosDeRelationMatiereMEF(R), OOT_AnnulerSiErreur);
      ServiceRecense<IServiceRelationMatiereMEF>(S)->CreerSiNecessaireStructurePRVPourDureesDuGenre(
          R, TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
    }
  });
}
TRef<IResultat> TServiceMEF::ModifierNiveauTableau(const TCardinalDynArray& ATableauMEF, Cardinal V,
                                                   TypeOptionOperationTableau AOption) {
  return Tableau(ATableauMEF, AOption, [&](Cardinal N) { ModifierNiveau(N, V); });
}

void TServiceMEF::ModifierEffectifMEF(Cardinal N, Cardinal V) {
  TypeMEF M;
  FTable->LireArticleExistant(N, M);
  // Kept before the field is overwritten, because it selects the links that follow the change. If
  // the MEF goes from 30 to 28, its subject links at 30 move to 28, while a link set to 15 keeps
  // 15.
  const Cardinal Ancien = M.EffectifMEF;
  M.EffectifMEF = V;
  DansTransaction(this, [&] {
    FTable->Modifier(N, M);
    ServiceRecense<IServiceRelationMatiereMEF>(ListeProxies())
        ->ModifierEffectifTableau(TableDeBase<TXiRelationMatiereMEF>(BaseXi())->NumerosDeMEFAvecEffectif(N, Ancien), V,
                                  OOT_AnnulerSiErreur);
  });
}
TRef<IResultat> TServiceMEF::ModifierEffectifMEFTableau(const TCardinalDynArray& ATableauMEF, Cardinal V,
                                                        TypeOptionOperationTableau AOption) {
  // The old head count is read per MEF, so MEFs that start from different values each update the
  // right links.
  return Tableau(ATableauMEF, AOption, [&](Cardinal N) { ModifierEffectifMEF(N, V); });
}

TCardinalDynArray TServiceMEF::Liste(TypeEtape AEtape, Cardinal N) {
  TBaseXi* B = BaseXi();
  switch (AEtape) {
    // A student holds the MEF inside a schooling sub-record, out of reach of a plain field lookup,
    // so the student table is filtered with a predicate.
    case ElevesScolariteActive:
      return NumerosArticlesTels(*TableDeBase<TXiEleve>(B),
                                 [&](const TypeEleve& E) { return E.ScolariteActive.NumeroMEF == N; });
    case ElevesScolaritePrecedente:
      return NumerosArticlesTels(*TableDeBase<TXiEleve>(B),
                                 [&](const TypeEleve& E) { return E.ScolaritePrecedente.NumeroMEF == N; });
    case RelationsClasse: return TableDeBase<TXiRelationClasseMEF>(B)->ClassesDeMEF(N);
    case RelationsMatiere: return TableDeBase<TXiRelationMatiereMEF>(B)->NumerosDeMEF(N);
    case RelationsClassePrev: return TableDeBase<TXiRelationClassePrevMEF>(B)->NumerosDeMEF(N);
  }
  return {};
}

void TServiceMEF::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    const auto* S = ListeProxies();
    const auto O = OOT_AnnulerSiErreur;
    // Current and previous schooling are two separate references. A student who has the MEF in
    // both appears in both lists and needs both calls before the MEF can go.
    ServiceRecense<IServiceEleve>(S)->ModifierMEFScolariteActiveTableau(Liste(ElevesScolariteActive, N), 0, O);
    ServiceRecense<IServiceEleve>(S)->ModifierMEFScolaritePrecedenteTableau(Liste(ElevesScolaritePrecedente, N), 0, O);
    ServiceRecense<IServiceRelationClasseMEF>(S)->SupprimerTableau(Liste(RelationsClasse, N), O);
    // The links exist only to tie something to this MEF, so they are deleted, where the students
    // above were kept and just cleared.
    ServiceRecense<IServiceRelationMatiereMEF>(S)->SupprimerTableau(Liste(RelationsMatiere, N), O);
    ServiceRecense<IServiceRelationClassePrevMEF>(S)->SupprimerTableau(Liste(RelationsClassePrev, N), O);
  });
}
TRef<IResultat> TServiceMEF::SupprimerTableau(const TCardinalDynArray& ATableauMEF, TypeOptionOperationTableau AOption) {
  // Failures go to the array operation unwrapped, without the sorting that the levels' array
  // deletion does.
  return SupprimerTableauArticles(this, FTable, ATableauMEF, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---------------------------------------------------------------------------------------------
// Class/MEF links

TServiceRelationClasseMEF::TServiceRelationClasseMEF(TListeProxiesServicesInvocables* AListeProxies,
                                                     TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceRelationClasseMEF)) {}

void TServiceRelationClasseMEF::CreerSurModele(const TypeRelationClasseMEF& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelation);
}
void TServiceRelationClasseMEF::Creer(Cardinal ANumeroClasse, Cardinal ANumeroMEF, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationClasseMEF& R) {
    R.NumeroClasse = ANumeroClasse;
    R.NumeroMEF = ANumeroMEF;
  });
}
void TServiceRelationClasseMEF::Supprimer(Cardinal N) {
  // Refuses 0 or a missing link before the table is asked to delete it.
  TXi_::VerifierArticle(FTable, N, false);
  FTable->Supprimer(N);
}
TRef<IResultat> TServiceRelationClasseMEF::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                            TypeOptionOperationTableau AOption) {
  // Uses OperationTableau directly, with the Suppression kind, since a link has no dependent
  // records to clear first.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauRelations, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServiceMEF)
QV_SERVICE_LOCAL(TServiceNiveau)
QV_SERVICE_LOCAL(TServiceRelationClasseMEF)

}  // namespace qv
