// The stand-in of the classes' relations to the pillars of competence, under the service's GUID,
// registered for the server's own code: the load-time treatments, the timetable import and the
// people cascades reach it. Each operation is recorded (TServiceEnregistreur) and acts on the
// relations' table through its checked operations.
#pragma once

#include "school/services/assessment/I_ServiceRelationClassePilierDeCompetence.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

class TServiceRelationClassePilierDeCompetenceProvisoire : public TServiceEnregistreur,
                                                           public virtual IServiceRelationClassePilierDeCompetence {
  QV_CLASSE(TServiceRelationClassePilierDeCompetenceProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationClassePilierDeCompetence)
 public:
  TServiceRelationClassePilierDeCompetenceProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The table checks the class, pillar and level and refuses a second relation of the three.
  void Creer(Cardinal ANumeroClasse, Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier,
             Cardinal& ANumeroCree) override;
  // The relation must exist.
  void Supprimer(Cardinal ANumeroRelationClassePilierDeCompetence) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsClassePilierDeCompetence,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
