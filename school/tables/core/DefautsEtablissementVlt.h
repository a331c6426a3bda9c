// The base's main establishment and default contract, as the tables whose new records take them
// ask for them.
#pragma once

#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_EtablissementBase.h"

namespace qv {

// TXiEtablissementBase::GetNumeroEtablissementPrincipal; 0 without table.
inline Cardinal NumeroEtablissementPrincipal(const TXiEtablissementBase* ATable) {
  return ATable ? ATable->GetNumeroEtablissementPrincipal() : 0;
}

// TXiContrat's NumeroContratParDefaut; 0 without table.
inline Cardinal NumeroContratParDefaut(const TXiContrat* ATable) { return ATable ? ATable->NumeroContratParDefaut() : 0; }

}  // namespace qv
