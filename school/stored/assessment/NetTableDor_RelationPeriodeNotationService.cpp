/*
 * Converts the PQV_VELTRAC records below 11 by the common field copy, whatever the mode, since the
 * last parameter is left unread, and ties the stored name to its instantiator.
 */
#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationService.h"

namespace qv {

void TNetRelationPeriodeServiceVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetRelationPeriodeServiceVLTAvant11_0_0& N,
                                                                TypeRelationPeriodeNotationService& X,
                                                                TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONPERIODENOTATIONSERVICE, &TInstanciateurRelationPeriodeNotationService::Instancier)

}  // namespace qv
