/*
 * The base initialisation runs first, since its zeroing would erase the STP_Definitif default.
 */
#include "school/tables/lists/TableDor_Statut.h"

namespace qv {

void TXiStatut::InitialiserContenu(TypeStatut& AEnregistrement) {
  TXiStatut_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.Statut = STP_Definitif;
}

}  // namespace qv
