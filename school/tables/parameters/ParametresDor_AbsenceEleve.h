// The absence parameters of the school base: how half-days are counted, the default length of
// a lateness, what may be entered, and the letter and text-message templates of absences and
// lateness without a motif (held by their Ident, 0 for none). Declared in
// ParametresDor_AbsenceEleve.parametres.
#pragma once

#include "core/base/Classe.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

// The four templates used for absences and lateness whose motif is unknown.
struct TypeModelesDeMotifInconnu {
  Cardinal LettreTypeAbsence = 0;
  Cardinal LettreTypeRetard = 0;
  Cardinal SMSTypeAbsence = 0;
  Cardinal SMSTypeRetard = 0;
  friend bool operator==(const TypeModelesDeMotifInconnu&, const TypeModelesDeMotifInconnu&) = default;
};

class TParametresAbsenceEleve : public TParametresBase {
  QV_PARAMETRES(TParametresAbsenceEleve)

  // GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ answers True whatever was stored; the
  // value as set (kept, stored through the getter's answer):
  Boolean GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJStockee() const noexcept {
    return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
  }

  QV_PARAMETRES_DECLARES_TParametresAbsenceEleve
};

}  // namespace qv
