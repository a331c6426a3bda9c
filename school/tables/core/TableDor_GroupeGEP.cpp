#include "school/tables/core/TableDor_GroupeGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Contrat.h"
#include "school/tables/core/TableDor_EtablissementBase.h"

#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiGroupeGEP, TXiGroupeGEP_Base)

Cardinal TXiGroupeGEP::ChercherParEtablissementNom(Cardinal ANumeroEtablissementBase, const String& ANom) const {
  return ChercherParCle(*this, FIndexEtablissementNom, [&](TypeGroupeGEP& L) {
    L.NumeroEtablissementBase = ANumeroEtablissementBase;
    L.Nom = ANom;
  });
}

TCardinalDynArray TXiGroupeGEP::NumerosGroupesGEPDeContrat(Cardinal ANumeroContrat) const {
  return ListeNumerosDeChamp(FIndexContrat, &TypeGroupeGEP::NumeroContrat, ANumeroContrat);
}

void TXiGroupeGEP::InitialiserContenu(TypeGroupeGEP& AEnregistrement) {
  TXiGroupeGEP_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NumeroEtablissementBase = NumeroEtablissementPrincipal(FEtablissementsBase);
  AEnregistrement.NumeroContrat = NumeroContratParDefaut(FContrats);
}

QV_FABRIQUE_TABLE_VLT(TXiGroupeGEP)

}  // namespace qv
