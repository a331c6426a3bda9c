/*
 * Attaches each new subject to the main base establishment, after the base class has set its own
 * defaults.
 */
#include "school/tables/teaching/TableDor_MatiereGEP.h"

#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/people/TableDor_EtablissementBase.h"

namespace qv {

void TXiMatiereGEP::InitialiserContenu(TypeMatiereGEP& AEnregistrement) {
  TXiMatiereGEP_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NumeroEtablissementBase = NumeroEtablissementPrincipal(FEtablissementsBase);
}

}  // namespace qv
