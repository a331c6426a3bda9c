// The groups read by the national import: a name unique within a base establishment, a contract.
// The record, TXiGroupeGEP_Base with its indexes and references come from TableDor_GroupeGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_GroupeGEP.schema.h"

namespace qv {

class TXiGroupeGEP : public TXiGroupeGEP_Base {
  QV_CLASSE(TXiGroupeGEP)
 public:
  using TXiGroupeGEP_Base::TXiGroupeGEP_Base;

  // The main establishment and the default contract.
  void InitialiserContenu(TypeGroupeGEP& AEnregistrement) override;

  // The group of that name in that base establishment; 0 when none.
  Cardinal ChercherParEtablissementNom(Cardinal ANumeroEtablissementBase, const String& ANom) const;
  TCardinalDynArray NumerosGroupesGEPDeContrat(Cardinal ANumeroContrat) const;
};

}  // namespace qv
