#include "store/NetXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetXi, TCustomNetDonnee)

void TNetXi::EtatAjoute(Integer) {}
void TNetXi::EtatRetire(Integer) {}

}  // namespace qv
