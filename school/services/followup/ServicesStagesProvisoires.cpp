/*
 * Deletes internships with the records that hang on them, and sets the offer or the subject of
 * existing ones. Each operation records its call, then reads and writes the tables of the
 * service's base through the checking helpers. The two array operations hand a callback to a
 * shared runner, which applies it to the internships under the caller's option.
 */
#include "school/services/followup/ServicesStagesProvisoires.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_SuiviStage.h"
#include "school/tables/contacts/TableDor_DatesStage.h"
#include "school/tables/contacts/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/contacts/TableDor_RelationStageProfesseur.h"
#include "school/tables/contacts/TableDor_OffreDeStage.h"
#include "school/tables/contacts/TableDor_Stage.h"
#include "school/tables/contacts/TableDor_SujetDeStage.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceStageProvisoireSurTable, TIServiceStageProvisoire)

TRef<IResultat> TServiceStageProvisoireSurTable::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                 TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"SupprimerTableau", ATableauArticles, AOption);
  auto* Stages = TableDeBase<TXiStage>(BaseXi());
  auto* Dates = TableDeBase<TXiDatesStage>(BaseXi());
  auto* Suivis = TableDeBase<TXiSuiviStage>(BaseXi());
  auto* Maitres = TableDeBase<TXiRelationStageMaitreDeStage>(BaseXi());
  auto* Professeurs = TableDeBase<TXiRelationStageProfesseur>(BaseXi());
  // The date ranges, follow-up entries, tutor links and teacher links go first and the internship
  // last, so no dependent record is left naming a deleted internship.
  return SupprimerTableauArticles(this, Stages, ATableauArticles, AOption, [&](Cardinal N) {
    for (const Cardinal D : Dates->GetListeNumerosParStage(N)) SupprimerArticleVerifie(Dates, D);
    for (const Cardinal S : Suivis->GetListeNumerosParStage(N)) SupprimerArticleVerifie(Suivis, S);
    for (const Cardinal M : Maitres->GetListeNumerosParStage(N)) SupprimerArticleVerifie(Maitres, M);
    for (const Cardinal P : Professeurs->GetListeNumerosParStage(N)) SupprimerArticleVerifie(Professeurs, P);
    // The callback deletes the internship itself; without this line only its dependents would go.
    SupprimerArticleVerifie(Stages, N);
  });
}

void TServiceStageProvisoireSurTable::ModifierOffreDeStage(Cardinal ANumeroStage, Cardinal ANumeroOffreDeStage) {
  Enregistrer(u"ModifierOffreDeStage", {double(ANumeroStage), double(ANumeroOffreDeStage)});
  // The offer is checked before the write, so a refused number leaves the internship as it was. 0
  // passes, and detaches the internship from its offer.
  VerifierReference<TXiOffreDeStage>(BaseXi(), ANumeroOffreDeStage);
  ModifierChampVerifie(TableDeBase<TXiStage>(BaseXi()), ANumeroStage, &TypeStage::NumeroOffreDeStage, ANumeroOffreDeStage);
}

TRef<IResultat> TServiceStageProvisoireSurTable::ModifierSujetDeStageTableau(const TCardinalDynArray& ATableauStages,
                                                                             Cardinal ANumeroSujetDeStage,
                                                                             TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"ModifierSujetDeStageTableau", ATableauStages, AOption);
  auto* Stages = TableDeBase<TXiStage>(BaseXi());
  return OperationTableau(this, Stages, TGenreOperationTableau::Modification, ATableauStages, AOption, [&](Cardinal N) {
    // The subject is checked inside the callback, so a missing one is raised for an internship in
    // the course of the operation and not ahead of it. The false argument refuses 0, unlike the
    // offer above.
    VerifierReference<TXiSujetDeStage>(BaseXi(), ANumeroSujetDeStage, false);
    ModifierChampVerifie(Stages, N, &TypeStage::NumeroSujetDeStage, ANumeroSujetDeStage);
  });
}

QV_SERVICE_LOCAL(TServiceStageProvisoireSurTable)

}  // namespace qv
