/*
 * Finds contracts by code through the code index and protects the default contract from deletion.
 */
#include "school/tables/core/TableDor_Contrat.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/DefautsEtablissementVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiContrat, TXiContrat_Base)

Cardinal TXiContrat::ChercherParCode(const String& ACode) const {
  return NumeroDeChamp(FIndexCode, &TypeContrat::Code, ACode);
}

// While no default is set its number is 0, so any non-zero number passes.
bool TXiContrat::EstSupprimable(Cardinal ANumero) { return ANumero != NumeroContratParDefaut(); }

QV_FABRIQUE_TABLE_VLT(TXiContrat)

}  // namespace qv
