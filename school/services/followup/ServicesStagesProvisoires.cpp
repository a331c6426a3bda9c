#include "school/services/followup/ServicesStagesProvisoires.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_SuiviStage.h"
#include "school/tables/contacts/TableDor_DatesStage.h"
#include "school/tables/contacts/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/contacts/TableDor_RelationStageProfesseur.h"
#include "school/tables/contacts/TableDor_Stage.h"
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
  return SupprimerTableauArticles(this, Stages, ATableauArticles, AOption, [&](Cardinal N) {
    for (const Cardinal D : Dates->GetListeNumerosParStage(N)) SupprimerArticleVerifie(Dates, D);
    for (const Cardinal S : Suivis->GetListeNumerosParStage(N)) SupprimerArticleVerifie(Suivis, S);
    for (const Cardinal M : Maitres->GetListeNumerosParStage(N)) SupprimerArticleVerifie(Maitres, M);
    for (const Cardinal P : Professeurs->GetListeNumerosParStage(N)) SupprimerArticleVerifie(Professeurs, P);
    SupprimerArticleVerifie(Stages, N);
  });
}

QV_SERVICE_LOCAL(TServiceStageProvisoireSurTable)

}  // namespace qv
