#include "school/services/assessment/ServicesCompetencesProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationEleveCompetenceProvisoire, TServiceEnregistreur)

TServiceRelationEleveCompetenceProvisoire::TServiceRelationEleveCompetenceProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceRelationEleveCompetenceNonConstruit(AListeProxies, ABase) {
  Recenser<IServiceRelationEleveCompetence>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceRelationEleveCompetenceProvisoire::ModifierIndividuTableau(
    const TCardinalDynArray& ATableauRelationsEleveCompetence, TypeGenreIndividu AGenreIndividu,
    Cardinal ANumeroIndividu, TypeOptionOperationTableau AOption) {
  return ModifierIndividuTableauEnregistre(TableDeBase<TXiRelationEleveCompetence>(BaseXi()),
                                           ATableauRelationsEleveCompetence, AGenreIndividu, ANumeroIndividu, AOption);
}

QV_SERVICE_LOCAL(TServiceRelationEleveCompetenceProvisoire)

}  // namespace qv
