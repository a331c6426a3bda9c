// The national export's guardians, before they are matched with the school's own (no two with
// the same names, first address line and civility; no ident, never stored). The record, the
// tables it takes, its references, indexes and lists by field come from
// TableDor_ResponsableGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_ResponsableGEP.schema.h"

namespace qv {

class TXiResponsableGEP : public TXiResponsableGEP_Base {
  QV_CLASSE(TXiResponsableGEP)
 public:
  using TXiResponsableGEP_Base::TXiResponsableGEP_Base;

  // The staged guardian with exactly those four values; 0 when none.
  Cardinal GetNumeroParNomPrenomsCiviliteAdresse(const String& ANom, const String& APrenoms, Cardinal ANumeroCivilite,
                                                 const String& AAdresse1) const;
  // Without ASansCasseNiAccents the exact lookup. With it, the first staged guardian at or after
  // the key of the names and first line reduced to US-ASCII and the civility is the answer when
  // its names and first line equal the given ones trimmed, ignoring case and accents, and its
  // civility is the given one; otherwise 0 (no further guardian is looked at).
  Cardinal ChercherResponsableGEP(const String& ANom, const String& APrenoms, bool ASansCasseNiAccents,
                                  Cardinal ANumeroCivilite, const String& AAdresse1) const;
};

}  // namespace qv
