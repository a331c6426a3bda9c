/*
 * Converts older internship sessions, whose dates leave the record for a converter shared by the
 * base. Instancier declares the table and registers that converter; each record read then adds its
 * range to it under the session's ident.
 */
#include "school/stored/life/NetTableDor_SessionDeStage.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/life/ConvertisseursStages.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"

namespace qv {

namespace {

// This product's older sessions: the range to the sessions' dates' converter.
template <class TLayout, class TNet>
void ConvertirSessionAncienne(TLayout& T, const TNet& N, TypeSessionDeStage& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) {
    X.Ident = N.Ident;
    return;
  }
  CopierChampsNetEnXi(T, N, X, E);
  // The range is filed under the stored ident, not a number, since this conversion is not told the
  // article's number.
  AjouterDatesAnciennes(T, CNomConvertisseurDatesSessionDeStage, N.Ident, N.DateDebut, N.DateFin, E);
}

}  // namespace

QV_CONVERSIONS_SessionDeStage

TNetXi* TInstanciateurSessionDeStage::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TBaseXi* Base = ANetBase->GetBaseXi();
  // The name must be the one ConvertirSessionAncienne passes, or the ranges would not reach this
  // converter.
  RecenserConvertisseurStage(Table, ANetBase, CNomConvertisseurDatesSessionDeStage, 20, [&] {
    return TRef<IInterface>(
        static_cast<IConvertisseurPostLecture*>(Construire<TConvertisseurDatesSessionDeStageVLTAvantDorvan>(Base)));
  });
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(SESSIONDESTAGE, &TInstanciateurSessionDeStage::Instancier)

}  // namespace qv
