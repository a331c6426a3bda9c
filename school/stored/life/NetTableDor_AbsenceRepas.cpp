#include "school/stored/life/NetTableDor_AbsenceRepas.h"

#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/assessment/TableDor_AbsenceRepas.h"

namespace qv {

namespace {

// The two optional templates, from their idents.
void LireModeles(const TNetXiDor& ATable, Cardinal AIdentLettreType, Cardinal AIdentSMSType, TypeAbsenceRepas& X,
                 TRef<IErreur>& AErreur) {
  X.NumeroLettreType = ConvertirReferenceNommee(ATable, "TXiLettreType", AIdentLettreType, false, true, AErreur);
  X.NumeroSMSType = ConvertirReferenceNommee(ATable, "TXiSMSType", AIdentSMSType, false, true, AErreur);
}

}  // namespace

void TNetAbsenceRepas::ConvertirNetEnXi(const TypeNetAbsenceRepas& N, TypeAbsenceRepas& X, TRef<IErreur>& AErreur,
                                        Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireModeles(*this, N.IdentLettreType, N.IdentSMSType, X, AErreur);
}

void TNetAbsenceRepas::ConvertirXiEnNet(const TypeAbsenceRepas& X, TypeNetAbsenceRepas& N, TRef<IErreur>& AErreur,
                                        Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  N.IdentLettreType = ConvertirReferenceNommee(*this, "TXiLettreType", X.NumeroLettreType, false, false, AErreur);
  N.IdentSMSType = ConvertirReferenceNommee(*this, "TXiSMSType", X.NumeroSMSType, false, false, AErreur);
}

void TNetAbsenceRepasVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetAbsenceRepasVLTAvant11_0_0& N,
                                                      TypeAbsenceRepas& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.EnvoyerLettre = N.Selectionnee;
  X.EnvoyerSMS = N.SMSSelectionne;
  LireModeles(*this, N.IdentLettreType, N.IdentSMSType, X, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(ABSENCEREPAS, &TInstanciateurAbsenceRepas::Instancier)

}  // namespace qv
