// The teachers imported from the national exports, each in an establishment of the base, flagged
// once processed into the school's teachers: a national person number is unique within its
// establishment. The record, TXiProfesseurGEP_Base with its indexes and references come from
// TableDor_ProfesseurGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_ProfesseurGEP.schema.h"

namespace qv {

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
  QV_CLASSE(TXiProfesseurGEP)
 public:
  using TXiProfesseurGEP_Base::TXiProfesseurGEP_Base;

  // Zeroed; in the base's main establishment, from the national system.
  void InitialiserContenu(TypeProfesseurGEP& AEnregistrement) override;

  // The first teacher of that base establishment, name and first name; 0 when none.
  Cardinal ChercherParEtablissementNomPrenom(Cardinal ANumeroEtablissementBase, const String& ANom,
                                             const String& APrenom) const;
};

}  // namespace qv
