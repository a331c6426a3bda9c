// The mentions' deletion: the students' period records that give the mention go first, with
// their comments, in one call of their service; then the mention. No built-in restriction.
#include "school/services/assessment/ServiceMention.h"

#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"

namespace qv {

void TServiceMention::Supprimer(Cardinal ANumeroMention) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroMention, false, [&] {
    const TCardinalDynArray Relations =
        TableDeBase<TXiRelationPeriodeNotationEleve>(BaseXi())->GetListeRelationsDeMention(ANumeroMention);
    if (!Relations.empty())
      GetServiceRelationPeriodeNotationEleve(ListeProxies())->SupprimerTableau(Relations, OOT_AnnulerSiErreur);
  });
}

QV_SERVICE_LOCAL(TServiceMention)

}  // namespace qv
