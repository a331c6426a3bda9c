// The history classes: the classes that have left the current year, kept by a unique name with
// their level, for the history of the students who were in them. The record,
// TXiClasseHistorique_Base, its indexes and the required level come from
// TableDor_ClasseHistorique.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_ClasseHistorique.schema.h"

namespace qv {

class TXiClasseHistorique : public TXiClasseHistorique_Base {
  QV_CLASSE(TXiClasseHistorique)
 public:
  using TXiClasseHistorique_Base::TXiClasseHistorique_Base;

  // The history class of exactly that name; 0 when none.
  Cardinal GetNumeroDeNomExact(const String& ANom) const;
  // Without AApproche the exact lookup; with it, the first class at or after the name reduced to
  // ASCII, when its name equals ANom ignoring case and accents; else 0.
  Cardinal GetNumeroDeNom(StringView ANom, bool AApproche) const;
};

}  // namespace qv
