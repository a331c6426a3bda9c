/*
 * Reads the older boarding absence: after the common copy, the letter and SMS flags are set one by
 * one, because their stored names differ from those of TypeAbsenceInternat.
 */
#include "school/stored/life/NetTableDor_AbsenceInternat.h"

#include "school/tables/life/TableDor_AbsenceInternat.h"

namespace qv {

void TNetAbsenceInternatVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetAbsenceInternatVLTAvant11_0_0& N,
                                                         TypeAbsenceInternat& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.EnvoyerLettre = N.Selectionnee;
  X.EnvoyerSMS = N.SMSSelectionne;
}

QV_INSTANCIATEUR_NET_DOR(ABSENCEINTERNAT, &TInstanciateurAbsenceInternat::Instancier)

}  // namespace qv
