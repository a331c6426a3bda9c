#include "school/stored/assessment/NetTableDor_JeuCoefficient.h"

#include "school/stored/core/ChampsStockesDor.h"

namespace qv {

namespace {

// This product's older layouts: the fields by name and the label checked against its field,
// whatever the kind of change.
template <class TLayout, class TNet>
void ConvertirJeuCoefficientAncien(TLayout& T, const TNet& N, TypeJeuCoefficient& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  X.Libelle = TexteCourtControle(N.Libelle, E);
}

}  // namespace

QV_CONVERSIONS_JeuCoefficient

QV_INSTANCIATEUR_NET_DOR(JEUCOEFFICIENT, &TInstanciateurJeuCoefficient::Instancier)

}  // namespace qv
