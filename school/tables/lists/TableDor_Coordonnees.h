// The address records used by every person and establishment of the school base: four lines,
// postcode, town, departement, country, phones, e-mail and the consents to be contacted. The
// record, TXiCoordonnees_Base with its indexes and references come from TableDor_Coordonnees.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_Coordonnees.schema.h"

namespace qv {

class TXiCoordonnees : public TXiCoordonnees_Base {
  QV_CLASSE(TXiCoordonnees)
 public:
  using TXiCoordonnees_Base::TXiCoordonnees_Base;

  // Zeroed; paper mail allowed, the contact parameters' prefix in the mobile number.
  void InitialiserContenu(TypeCoordonnees& AEnregistrement) override;

  // The addresses whose field equals ANumero.
  void NumerosCoordonneesDeDepartement(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosCoordonneesDePays(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosCoordonneesDeVille(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  // The address's departement, else its existing town's, else 0.
  Cardinal DepartementDeCoordonnees(Cardinal ANumero) const;
  // The address's town; 0 when the address does not exist.
  Cardinal VilleDeCoordonnees(Cardinal ANumero) const;
};

// The address ANumero of ATable into ACoordonnees; a missing one (number 0 among them) gives a new
// address's defaults, no table a zeroed record. The people's and companies' GetCoordonnees.
void LireCoordonneesOuDefaut(TXiCoordonnees* ATable, Cardinal ANumero, TypeCoordonnees& ACoordonnees);

}  // namespace qv
