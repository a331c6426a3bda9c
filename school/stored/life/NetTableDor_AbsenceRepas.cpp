/*
 * Converts meal absences between their stored records and TypeAbsenceRepas. Each conversion copies
 * the common fields, then hands the letter and SMS templates to the helpers shared with the other
 * absences, which need the table to resolve them. The older layout is only read here.
 */
#include "school/stored/life/NetTableDor_AbsenceRepas.h"

#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"

namespace qv {

void TNetAbsenceRepas::ConvertirNetEnXi(const TypeNetAbsenceRepas& N, TypeAbsenceRepas& X, TRef<IErreur>& AErreur,
                                        Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireModelesLettreSMS(*this, N, X, AErreur);
}

void TNetAbsenceRepas::ConvertirXiEnNet(const TypeAbsenceRepas& X, TypeNetAbsenceRepas& N, TRef<IErreur>& AErreur,
                                        Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  EcrireModelesLettreSMS(*this, X, N, AErreur);
}

void TNetAbsenceRepasVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetAbsenceRepasVLTAvant11_0_0& N,
                                                      TypeAbsenceRepas& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  // The common copy goes by field name, so these two flags, named otherwise in the older record,
  // are set by hand.
  X.EnvoyerLettre = N.Selectionnee;
  X.EnvoyerSMS = N.SMSSelectionne;
  LireModelesLettreSMS(*this, N, X, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(ABSENCEREPAS, &TInstanciateurAbsenceRepas::Instancier)

}  // namespace qv
