#include "school/stored/timetable/NetTableDor_AlternanceGEP.h"

#include "school/tables/timetable/TableDor_AlternanceGEP.h"

namespace qv {

// The processed flag of the timetabling product is not kept.
void TNetAlternanceGEPKRTAvant1600::ConvertirNetEnXi(const TypeNetAlternanceGEPKRTAvant1600& N, TypeAlternanceGEP& X,
                                                     TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, N, X, E);
}

QV_INSTANCIATEUR_NET_DOR(ALTERNANCEGEP, &TInstanciateurAlternanceGEP::Instancier)

}  // namespace qv
