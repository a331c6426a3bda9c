// The companies that take pupils in, with their person in charge. Two companies may share a
// name. The record, the tables the table takes, its references, indexes and list queries come
// from TableDor_Entreprise.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_Entreprise.schema.h"

namespace qv {

class TXiEntreprise : public TXiEntreprise_Base {
  QV_CLASSE(TXiEntreprise)
 public:
  using TXiEntreprise_Base::TXiEntreprise_Base;

  // The company's address record; the address table's default record when the company or its
  // record does not exist.
  void GetCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const;
  // The company of that name: the lowest article of the name as the name index compares it;
  // with ASansCasseNiAccents, the first article at or after the name reduced to ASCII, when
  // its trimmed name equals the trimmed name ignoring case and accents. 0 when none.
  Cardinal GetNumeroParRaisonSociale(const String& ARaisonSociale, bool ASansCasseNiAccents) const;
};

}  // namespace qv
