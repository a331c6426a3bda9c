// The former teachers: the identity a deleted teacher leaves to his history lines (surname and
// first name unique together, a civility), found again by those names. The record,
// TXiProfesseurHistorique_Base, its index and reference come from
// TableDor_ProfesseurHistorique.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.schema.h"

namespace qv {

class TXiProfesseurHistorique : public TXiProfesseurHistorique_Base {
  QV_CLASSE(TXiProfesseurHistorique)
 public:
  using TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base;

  // The former teacher of those names, 0 when none. With ANormalise both are compared trimmed,
  // ignoring case and accents; without it, exactly.
  Cardinal GetNumeroDeNomPrenom(const String& ANom, const String& APrenom, bool ANormalise) const;
};

}  // namespace qv
