#include "school/stored/teaching/NetTableDor_SousMatiere.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

namespace {

// This product's older layouts: the mother subject (required) and the label checked against
// its field.
template <class TNet>
void ConvertirSousMatiereAncienne(TNetXiDor& T, const TNet& N, TypeSousMatiere& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  X.Libelle = TexteCourtControle(N.Libelle, E);
}

}  // namespace

QV_CONVERSIONS_SousMatiere

QV_INSTANCIATEUR_NET_DOR(SOUSMATIERE, &TInstanciateurSousMatiere::Instancier)

}  // namespace qv
