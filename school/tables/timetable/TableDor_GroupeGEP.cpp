/*
 * Finds groups by establishment and name or by contract, and gives a new group its default links.
 * The defaults are looked up in the linked tables each time a record is initialised.
 */
#include "school/tables/timetable/TableDor_GroupeGEP.h"

#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_EtablissementBase.h"

#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

Cardinal TXiGroupeGEP::ChercherParEtablissementNom(Cardinal ANumeroEtablissementBase, const String& ANom) const {
  // The lambda fills just the two fields the key is made of, establishment then name.
  return ChercherParCle(*this, FIndexEtablissementNom, [&](TypeGroupeGEP& L) {
    L.NumeroEtablissementBase = ANumeroEtablissementBase;
    L.Nom = ANom;
  });
}

TCardinalDynArray TXiGroupeGEP::NumerosGroupesGEPDeContrat(Cardinal ANumeroContrat) const {
  return ListeNumerosDeChamp(FIndexContrat, &TypeGroupeGEP::NumeroContrat, ANumeroContrat);
}

void TXiGroupeGEP::InitialiserContenu(TypeGroupeGEP& AEnregistrement) {
  // The base runs first, so that its own initialisation cannot overwrite the two numbers set
  // below.
  TXiGroupeGEP_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NumeroEtablissementBase = NumeroEtablissementPrincipal(FEtablissementsBase);
  AEnregistrement.NumeroContrat = NumeroContratParDefaut(FContrats);
}

}  // namespace qv
