/*
 * Finds imported divisions through the table's indexes and gives new ones their defaults. A search
 * for one division fills a zeroed key record and hands it to a single index; the list queries
 * match one reference field and replace the caller's array. New records take their defaults from
 * the establishments and contracts tables, so both must be attached before one is initialised.
 */
#include "school/tables/people/TableDor_DivisionGEP.h"

#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/core/DefautsEtablissementVlt.h"

namespace qv {

Cardinal TXiDivisionGEP::ChercherParEtablissementPartieNom(Cardinal AEtablissementBase, bool APartie,
                                                          const String& ANom) const {
  TypeDivisionGEP LCle{};
  LCle.NumeroEtablissementBase = AEtablissementBase;
  LCle.Partie = APartie;
  LCle.Nom = ANom;
  return NumeroDeCle(FIndexEtablissementPartieNom, LCle);
}

// The key's establishment stays 0 because this index goes by part flag and name: divisions of the
// same name in different establishments are equal here.
Cardinal TXiDivisionGEP::ChercherParNomEtPartie(const String& ANom, bool APartie) const {
  TypeDivisionGEP LCle{};
  LCle.Partie = APartie;
  LCle.Nom = ANom;
  return NumeroDeCle(FIndexPartieNom, LCle);
}

void TXiDivisionGEP::InitialiserContenu(TypeDivisionGEP& AEnregistrement) {
  // The inherited initialisation runs first, so that the two defaults are written over its result.
  TXiDivisionGEP_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NumeroEtablissementBase = FEtablissementsBase->GetNumeroEtablissementPrincipal();
  AEnregistrement.NumeroContrat = FContrats->NumeroContratParDefaut();
}

void TXiDivisionGEP::NumerosDivisionsDeContrat(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexContrat, &TypeDivisionGEP::NumeroContrat, ANumero);
}

void TXiDivisionGEP::NumerosDivisionsDeProfPrincipal(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexProfPrincipal, &TypeDivisionGEP::NumeroProfPrincipal, ANumero);
}

}  // namespace qv
