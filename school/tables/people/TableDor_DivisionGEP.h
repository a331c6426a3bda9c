// The divisions (classes as the national system knows them) imported from the national exports,
// each in an establishment of the base under a contract kind, flagged once processed into the
// school's classes: a name is unique within its establishment and part flag. The record,
// TXiDivisionGEP_Base with its indexes and references come from TableDor_DivisionGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_DivisionGEP.schema.h"

namespace qv {

class TXiDivisionGEP : public TXiDivisionGEP_Base {
  QV_CLASSE(TXiDivisionGEP)
 public:
  using TXiDivisionGEP_Base::TXiDivisionGEP_Base;

  // Zeroed; in the base's main establishment, under the default contract.
  void InitialiserContenu(TypeDivisionGEP& AEnregistrement) override;

  // The divisions under that contract; those whose principal teacher is that imported teacher.
  void NumerosDivisionsDeContrat(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosDivisionsDeProfPrincipal(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  // The division of that establishment, part flag and name; 0 when none.
  Cardinal ChercherParEtablissementPartieNom(Cardinal AEtablissementBase, bool APartie, const String& ANom) const;
  // The first division of that name and part flag, in any establishment; 0 when none.
  Cardinal ChercherParNomEtPartie(const String& ANom, bool APartie) const;
};

}  // namespace qv
