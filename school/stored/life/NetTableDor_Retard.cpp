#include "school/stored/life/NetTableDor_Retard.h"

#include "school/tables/life/TableDor_Retard.h"

namespace qv {

namespace {

// The older layouts' letter and SMS flags under their older names; the establishment's code is
// not read.
template <class TNet>
void LireAncien(const TNetXiDor& ATable, const TNet& N, TypeRetard& X, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, N, X, AErreur);
  X.EnvoyerLettre = N.Selectionne;
  X.EnvoyerSMS = N.SMSSelectionne;
  X.EnvoyerLettreEntreprise = N.SelectionneEntreprise;
}

}  // namespace

void TNetRetard::ConvertirNetEnXi(const TypeNetRetard& N, TypeRetard& X, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == cGenreSuppression) return;
  CopierChampsNetEnXi(*this, N, X, AErreur);
}

void TNetRetard::ConvertirXiEnNet(const TypeRetard& X, TypeNetRetard& N, TRef<IErreur>& AErreur, Cardinal,
                                  Integer AFlag) {
  if (AFlag == cGenreSuppression) return;
  CopierChampsXiEnNet(*this, X, N, AErreur);
}

void TNetRetardVLTAvantDorvan::ConvertirNetEnXi(const TypeNetRetardVLTAvantDorvan& N, TypeRetard& X,
                                                TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag != cGenreSuppression) LireAncien(*this, N, X, AErreur);
}

void TNetRetardVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetRetardVLTAvant11_0_0& N, TypeRetard& X,
                                                TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag != cGenreSuppression) LireAncien(*this, N, X, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RETARD, &TInstanciateurRetard::Instancier)

}  // namespace qv
