#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationEleve.h"

#include "school/stored/core/ChampsStockesDor.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirRelationPeriodeEleveAncienne(TNetXiDor& T, const TNet& N, TypeRelationPeriodeNotationEleve& X,
                                           TRef<IErreur>& E, Integer) {
  X.Commentaire = TexteCourtControle(N.Commentaire, E);
  CopierChampsNetEnXi(T, N, X, E);
}

}  // namespace

QV_CONVERSIONS_RelationPeriodeNotationEleve

QV_INSTANCIATEUR_NET_DOR(RELATIONPERIODENOTATIONELEVE, &TInstanciateurRelationPeriodeNotationEleve::Instancier)

}  // namespace qv
