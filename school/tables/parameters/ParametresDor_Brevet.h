// The exam parameters of the school base: the general rounding of the exam's marks, the
// automatic assignment thresholds and whether the history-of-arts subject is hidden. Declared in
// ParametresDor_Brevet.parametres; a rounding outside its values raises ERangeError and changes
// nothing.
#pragma once

#include <array>

#include "core/base/Classe.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/ParametresDor_Brevet.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

QV_ENUMERATION(TypeArrondi, PasDArrondi, DemiPointSuperieur, PointSuperieur, DixiemePointSuperieur,
               DemiPointLePlusProche, PointLePlusProche, DixiemePointLePlusProche)
QV_ENUMERATION(TypeGenreAffectationAuto, Aff_Auto_MaitriseA2, Aff_Auto_Avis)

// The thresholds by kind of automatic assignment.
using TypeSeuilsAffectationMaitrise = std::array<Cardinal, 2>;

class TParametresBrevet : public TParametresBase {
  QV_PARAMETRES(TParametresBrevet)

  // The thresholds' defaults, in the fixed-point form of marks: 10.00 and 110.00.
  static constexpr Cardinal cSeuilMaitriseA2ParDefaut = 0x0A00;
  static constexpr Cardinal cSeuilAvisParDefaut = 0x6E00;

  // A kind outside the enumeration raises ERangeError and changes nothing.
  Cardinal GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre) const;
  void SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal ASeuil);

  QV_PARAMETRES_DECLARES_TParametresBrevet
};

}  // namespace qv
