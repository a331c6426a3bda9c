#include "school/stored/teaching/NetTableDor_SurMatiere.h"

#include "school/stored/core/ChampsStockesDor.h"

namespace qv {

namespace {

// The older layouts: the label checked against its field.
template <class TNet>
void ConvertirSurMatiereAncienne(TNetXiDor& T, const TNet& N, TypeSurMatiere& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  X.Libelle = TexteCourtControle(N.Libelle, E);
}

}  // namespace

QV_CONVERSIONS_SurMatiere

QV_INSTANCIATEUR_NET_DOR(SURMATIERE, &TInstanciateurSurMatiere::Instancier)

}  // namespace qv
