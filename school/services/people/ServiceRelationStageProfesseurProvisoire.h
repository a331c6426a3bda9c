// The stand-in of the internships' teachers' service, under its GUID, for the server's own code:
// it records the deletions that a teacher's deletion makes and deletes the links through the
// table's checks; every other operation answers "Opération non construite".
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/people/I_ServiceRelationStageProfesseur.h"

namespace qv {

QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceRelationStageProfesseur)

class TServiceRelationStageProfesseurProvisoire : public TIServiceRelationStageProfesseurNonConstruit {
  QV_CLASSE(TServiceRelationStageProfesseurProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationStageProfesseur)
 public:
  TServiceRelationStageProfesseurProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // Recorded (the numbers, then the option), then each link deleted, the partial result by the
  // option.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsStageProfesseur,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
