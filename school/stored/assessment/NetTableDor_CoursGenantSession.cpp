/*
 * Reads the older hindering courses and registers their table.
 */
#include "school/stored/assessment/NetTableDor_CoursGenantSession.h"

namespace qv {

void TNetCoursGenantSessionKRTAvant1600::ConvertirNetEnXi(const TypeNetCoursGenantSessionKRTAvant1600& N,
                                                          TypeCoursGenantSession& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  // The old flag has two states, so this layout never yields the cancelled priority.
  X.Priorite = N.EstGenant ? pcgObligatoire : pcgNonObligatoire;
}

QV_INSTANCIATEUR_NET_DOR(COURSGENANTSESSION, &TInstanciateurCoursGenantSession::Instancier)

}  // namespace qv
