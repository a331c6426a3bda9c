/*
 * Defines the teachers' status table and the content a new status starts with.
 */
#include "school/tables/core/TableDor_Statut.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiStatut, TXiStatut_Base)

void TXiStatut::InitialiserContenu(TypeStatut& AEnregistrement) {
  // The base call comes first because it resets the record, which would undo a value set before
  // it.
  TXiStatut_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.Statut = STP_Definitif;
}

QV_FABRIQUE_TABLE_VLT(TXiStatut)

}  // namespace qv
