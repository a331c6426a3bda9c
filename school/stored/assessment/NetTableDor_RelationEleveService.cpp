/*
 * Converts the bonuses by service and period between their stored and table forms. The common
 * fields are copied by the shared helper, and the period link is handled apart because its stored
 * field and the table's field have different names. The layout before 11 is read through the same
 * template as the current one.
 */
#include "school/stored/assessment/NetTableDor_RelationEleveService.h"

#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"

namespace qv {

namespace {

// The period link, stored under its older name.
template <class TNet>
void LireRelationPeriodeService(const TNetXiDor& T, const TNet& N, TypeRelationEleveService& X, TRef<IErreur>& E) {
  // The link is required: an ident that is not found is reported in E under the stored field's
  // name, with the ident of the record at fault.
  X.NumeroRelationPeriodeNotationService = T.IdentVersNumero<TXiRelationPeriodeNotationService>(
      N.IdentRelationPeriodeService, true, E, u"IdentRelationPeriodeService", N.Ident);
}

}  // namespace

void TNetRelationEleveService::ConvertirNetEnXi(const TypeNetRelationEleveService& N, TypeRelationEleveService& X,
                                                TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireRelationPeriodeService(*this, N, X, AErreur);
}

void TNetRelationEleveService::ConvertirXiEnNet(const TypeRelationEleveService& X, TypeNetRelationEleveService& N,
                                                TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  // Required on writing too, so a link that has no ident is reported in AErreur.
  N.IdentRelationPeriodeService =
      NumeroVersIdent<TXiRelationPeriodeNotationService>(X.NumeroRelationPeriodeNotationService, true, AErreur);
}

void TNetRelationEleveServiceVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetRelationEleveServiceVLTAvant11_0_0& N,
                                                              TypeRelationEleveService& X, TRef<IErreur>& AErreur,
                                                              Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireRelationPeriodeService(*this, N, X, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONELEVESERVICE, &TInstanciateurRelationEleveService::Instancier)

}  // namespace qv
