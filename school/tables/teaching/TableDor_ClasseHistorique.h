// The history classes: the classes that have left the current year, kept by a unique name with
// their level, for the history of the students who were in them. The record,
// TXiClasseHistorique_Base, its indexes and the required level come from
// TableDor_ClasseHistorique.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.schema.h"

namespace qv {

class TXiClasseHistorique : public TXiClasseHistorique_Base {
  QV_CLASSE(TXiClasseHistorique)
 public:
  using TXiClasseHistorique_Base::TXiClasseHistorique_Base;

  // The history class of exactly that name; 0 when none.
  Cardinal GetNumeroDeNomExact(const String& ANom) const;
  // Without AApproche the exact lookup; with it, the first class in name order whose name equals
  // ANom ignoring case and accents (trimmed, as ChainesDifferentesSansCasseNiAccents compares);
  // else 0. The first at the position of the name reduced to ASCII is not always that one: a
  // character ASCII cannot hold reduces to "?", which sorts elsewhere than the character.
  Cardinal GetNumeroDeNom(StringView ANom, bool AApproche) const;
};

}  // namespace qv
