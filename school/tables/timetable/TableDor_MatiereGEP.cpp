/*
 * Defines the class and its table factory through macros, and gives a new subject the main
 * establishment.
 */
#include "school/tables/timetable/TableDor_MatiereGEP.h"

#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_EtablissementBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMatiereGEP, TXiMatiereGEP_Base)

void TXiMatiereGEP::InitialiserContenu(TypeMatiereGEP& AEnregistrement) {
  // The base goes first, so that it cannot overwrite the establishment set next.
  TXiMatiereGEP_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NumeroEtablissementBase = NumeroEtablissementPrincipal(FEtablissementsBase);
}

QV_FABRIQUE_TABLE_VLT(TXiMatiereGEP)

}  // namespace qv
