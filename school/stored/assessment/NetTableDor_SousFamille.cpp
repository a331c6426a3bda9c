/*
 * Supplies the field copy for this product's older sub-family records, ahead of the schema's
 * conversions, and ties the stored name to its instantiator.
 */
#include "school/stored/assessment/NetTableDor_SousFamille.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"

namespace qv {

namespace {

// The mode is unnamed and unread: a record is copied alike in every mode.
template <class TTable, class TNet>
void ConvertirSousFamilleVLT(TTable& T, const TNet& N, TypeSousFamille& X, TRef<IErreur>& E, Integer = 0) {
  CopierChampsNetEnXi(T, N, X, E);
}

}  // namespace

QV_CONVERSIONS_SousFamille

QV_INSTANCIATEUR_NET_DOR(SOUSFAMILLE, &TInstanciateurSousFamille::Instancier)

}  // namespace qv
