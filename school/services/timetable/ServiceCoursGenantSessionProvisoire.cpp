/*
 * Gives the server's own code one array deletion and passes it on to the recording base class,
 * choosing only the table.
 */
#include "school/services/timetable/ServiceCoursGenantSessionProvisoire.h"

#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceCoursGenantSessionProvisoire, TServiceEnregistreur)

TServiceCoursGenantSessionProvisoire::TServiceCoursGenantSessionProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                           TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceCoursGenantSession>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceCoursGenantSessionProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                      TypeOptionOperationTableau AOption) {
  // AOption and the numbers go on unchanged, so the handling of a failing number and the content
  // of the result are both settled in the base class.
  return SupprimerTableauEnregistre(TableDeBase<TXiCoursGenantSession>(BaseXi()), ATableauArticles, AOption);
}

QV_SERVICE_LOCAL(TServiceCoursGenantSessionProvisoire)

}  // namespace qv
