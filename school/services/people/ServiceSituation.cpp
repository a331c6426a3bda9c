// The family situations' service: a deletion first deletes the situation's profession links,
// then gives its guardians and staged guardians no situation, all in one level undone whole when
// a step fails.
#include "school/services/people/ServiceSituation.service.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServiceRelationProfessionSituation.interface.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_ResponsableGEP.h"
#include "school/tables/people/TableDor_Situation.h"
#include "tables/BaseXi.h"

namespace qv {

void TServiceSituation::Supprimer(Cardinal ANumeroSituation) {
  const Cardinal N = ANumeroSituation;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    TBaseXi* B = BaseXi();
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    ServiceRecense<IServiceRelationProfessionSituation>(S)->SupprimerTableau(
        TableDeBase<TXiRelationProfessionSituation>(B)->GetListeNumerosDeSituation(N), A);
    ServiceRecense<IServiceResponsable>(S)->ModifierSituationTableau(
        TableDeBase<TXiResponsable>(B)->GetListeNumerosParSituation(N), 0, A);
    ServiceRecense<IServiceResponsableGEP>(S)->ModifierSituationTableau(
        TableDeBase<TXiResponsableGEP>(B)->GetListeNumerosParSituation(N), 0, A);
  });
}

QV_SERVICE_LOCAL(TServiceSituation)

}  // namespace qv
