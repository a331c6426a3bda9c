/*
 * Turns this product's older sanctions into current ones: a deletion carries over the ident alone,
 * while other records go through the shared history conversion, pointed at the sanctions' own
 * member of the student history converter.
 */
#include "school/stored/life/NetTableDor_Sanction.h"

#include "school/stored/life/ConversionsDiscipline.h"
#include "school/tables/life/TableDor_Sanction.h"

namespace qv {

namespace {

// This product's older sanctions (ConvertirAncienAvecHistorique).
template <class TLayout, class TNet>
void ConvertirSanctionAncienne(TLayout& T, const TNet& N, TypeSanction& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  ConvertirAncienAvecHistorique(T, N, X, E, &TConvertisseurEleveHistorique::SanctionsHistoriques);
}

}  // namespace

QV_CONVERSIONS_Sanction

QV_INSTANCIATEUR_NET_DOR(SANCTION, &TInstanciateurSanction::Instancier)

}  // namespace qv
