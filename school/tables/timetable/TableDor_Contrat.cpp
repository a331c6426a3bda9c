/*
 * Looks up contracts by code and protects the default one from deletion.
 */
#include "school/tables/timetable/TableDor_Contrat.h"

#include "school/tables/core/DefautsEtablissementVlt.h"

namespace qv {

Cardinal TXiContrat::ChercherParCode(const String& ACode) const {
  return NumeroDeChamp(FIndexCode, &TypeContrat::Code, ACode);
}

// Protection starts once SetNumeroContratParDefaut has recorded the default's number.
bool TXiContrat::EstSupprimable(Cardinal ANumero) { return ANumero != NumeroContratParDefaut(); }

}  // namespace qv
