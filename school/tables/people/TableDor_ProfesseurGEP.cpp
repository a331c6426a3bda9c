#include "school/tables/people/TableDor_ProfesseurGEP.h"

#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

void TXiProfesseurGEP::InitialiserContenu(TypeProfesseurGEP& AEnregistrement) {
  TXiProfesseurGEP_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NumeroDiscipline = 0;
  AEnregistrement.NumeroEtablissementBase = FEtablissementsBase->GetNumeroEtablissementPrincipal();
  AEnregistrement.TypeRessourceProf = RP_Epp;
}

Cardinal TXiProfesseurGEP::ChercherParEtablissementNomPrenom(Cardinal ANumeroEtablissementBase, const String& ANom,
                                                            const String& APrenom) const {
  return ChercherParCle(*this, FIndexEtablissementNomPrenom, [&](TypeProfesseurGEP& L) {
    L.NumeroEtablissementBase = ANumeroEtablissementBase;
    L.Nom = ANom;
    L.Prenom = APrenom;
  });
}

}  // namespace qv
