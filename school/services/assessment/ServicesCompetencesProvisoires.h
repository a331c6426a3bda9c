// The stand-in of the students' competence results, under the service's GUID, registered for the
// server's own code (the people's cascades reach it): every operation answers "Opération non
// construite : IServiceRelationEleveCompetence.<operation>" but the individual's array change,
// which is recorded and acts on the results' table through its checked operations.
#pragma once

#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceRelationEleveCompetence)

class TServiceRelationEleveCompetenceProvisoire : public TIServiceRelationEleveCompetenceNonConstruit {
  QV_CLASSE(TServiceRelationEleveCompetenceProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationEleveCompetence)
 public:
  TServiceRelationEleveCompetenceProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // Each result must exist and be changeable; the table checks the individual against the table
  // its genre names.
  TRef<IResultat> ModifierIndividuTableau(const TCardinalDynArray& ATableauRelationsEleveCompetence,
                                          TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu,
                                          TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
