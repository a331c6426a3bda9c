#include "school/tables/core/TableDor_ProfesseurGEP.h"

#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/core/TableDor_EtablissementBase.h"

namespace qv {

void TXiProfesseurGEP::InitialiserContenu(TypeProfesseurGEP& AEnregistrement) {
  TXiProfesseurGEP_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NumeroDiscipline = 0;
  AEnregistrement.NumeroEtablissementBase = FEtablissementsBase->GetNumeroEtablissementPrincipal();
  AEnregistrement.TypeRessourceProf = RP_Epp;
}

}  // namespace qv
