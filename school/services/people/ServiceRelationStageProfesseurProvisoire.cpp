/*
 * Answers for the internship teachers' links on the server side, with array deletion as the one
 * operation written here.
 */
#include "school/services/people/ServiceRelationStageProfesseurProvisoire.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/contacts/TableDor_RelationStageProfesseur.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationStageProfesseurProvisoire, TServiceEnregistreur)

TServiceRelationStageProfesseurProvisoire::TServiceRelationStageProfesseurProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceRelationStageProfesseurNonConstruit(AListeProxies, ABase) {
  // Registered under the interface itself, with the server-only mask, so that server code asking
  // for IServiceRelationStageProfesseur finds this object.
  Recenser<IServiceRelationStageProfesseur>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceRelationStageProfesseurProvisoire::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsStageProfesseur, TypeOptionOperationTableau AOption) {
  // The table passed is the one the numbers belong to, the links and not the teachers.
  return SupprimerTableauEnregistre(TableDeBase<TXiRelationStageProfesseur>(BaseXi()),
                                    ATableauRelationsStageProfesseur, AOption);
}

QV_SERVICE_LOCAL(TServiceRelationStageProfesseurProvisoire)

}  // namespace qv
