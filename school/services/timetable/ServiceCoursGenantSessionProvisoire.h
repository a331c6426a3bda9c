// The stand-in of the service of the courses hindering a council session, until the councils'
// services exist: its array deletion records the call and deletes each record on the table
// through its checked deletion; registered for the server's own code only (its interface holds
// only that operation).
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/I_ServiceCoursGenantSession.h"

namespace qv {

class TServiceCoursGenantSessionProvisoire : public TServiceEnregistreur, public virtual IServiceCoursGenantSession {
  QV_CLASSE(TServiceCoursGenantSessionProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceCoursGenantSession)
 public:
  TServiceCoursGenantSessionProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
