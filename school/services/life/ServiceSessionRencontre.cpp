// A meeting session's deletion: in one level, the availabilities of the session and those whose
// element is the session itself (whatever their session), its meetings (their guardians and
// subjects with them), its classes and its teachers' rooms, each through its service and undone
// whole at the first refusal; then the session.
#include "school/services/life/ServiceSessionRencontre.h"

#include <algorithm>

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/I_ServiceDisponibiliteRencontre.h"
#include "school/services/life/I_ServiceRelationClasseSessionRencontre.h"
#include "school/services/life/I_ServiceRelationSessionRencontreProfSalle.h"
#include "school/services/life/I_ServiceRencontre.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"

namespace qv {

void TServiceSessionRencontre::Supprimer(Cardinal ANumeroSessionRencontre) {
  TBaseXi* B = BaseXi();
  const TListeProxiesServicesInvocables* L = ListeProxies();
  constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
  SupprimerArticleAvecCascade(this, FTable, ANumeroSessionRencontre, false, [&] {
    auto* Disponibilites = TableDeBase<TXiDisponibiliteRencontre>(B);
    GetServiceDisponibiliteRencontre(L)->SupprimerTableau(
        Disponibilites->GetListeDisponibilitesDeSession(ANumeroSessionRencontre), A);
    GetServiceDisponibiliteRencontre(L)->SupprimerTableau(
        Disponibilites->GetListeDisponibilitesDElement(ANumeroSessionRencontre, GR_Session), A);
    GetServiceRencontre(L)->SupprimerTableau(TableDeBase<TXiRencontre>(B)->GetListeRencontresDeSession(ANumeroSessionRencontre), A);
    GetServiceRelationClasseSessionRencontre(L)->SupprimerTableau(
        TableDeBase<TXiRelationClasseSessionRencontre>(B)->GetListeRelationsClassesDeSession(ANumeroSessionRencontre), A);
    GetServiceRelationSessionRencontreProfSalle(L)->SupprimerTableau(
        TableDeBase<TXiRelationSessionRencontreProfSalle>(B)->GetListeRelationsProfSalleDeSession(ANumeroSessionRencontre), A);
  });
}

QV_SERVICE_LOCAL(TServiceSessionRencontre)

}  // namespace qv
