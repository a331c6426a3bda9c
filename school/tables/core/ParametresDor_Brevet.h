// The exam parameters of the school base: the general rounding of the exam's marks, the
// automatic assignment thresholds and whether the history-of-arts subject is hidden.
#pragma once

#include <array>

#include "core/base/Classe.h"
#include "core/objets/InfoType.h"
#include "tables/ParametresBase.h"

namespace qv {

QV_ENUMERATION(TypeArrondi, PasDArrondi, DemiPointSuperieur, PointSuperieur, DixiemePointSuperieur,
               DemiPointLePlusProche, PointLePlusProche, DixiemePointLePlusProche)
QV_ENUMERATION(TypeGenreAffectationAuto, Aff_Auto_MaitriseA2, Aff_Auto_Avis)

class TParametresBrevet : public TParametresBase {
  QV_PARAMETRES(TParametresBrevet)

  // SetArrondiGeneral: one unnamed Cardinal; SetSeuilAffectationMaitrise: "GSAM" (the kind)
  // and "SAM" (the threshold); SetMasquerMatiereHistoireDesArts: one unnamed Boolean.
  static constexpr Integer cOperationArrondi = 0;
  static constexpr Integer cOperationSeuil = 1;
  static constexpr Integer cOperationMasquer = 2;
  // The thresholds' defaults, in the fixed-point form of marks: 10.00 and 110.00.
  static constexpr Cardinal cSeuilMaitriseA2ParDefaut = 0x0A00;
  static constexpr Cardinal cSeuilAvisParDefaut = 0x6E00;

  TypeArrondi GetArrondiGeneral() const noexcept { return FArrondiGeneral; }
  // A value outside the enumeration raises ERangeError and changes nothing.
  void SetArrondiGeneral(TypeArrondi AValeur);
  // A kind outside the enumeration raises ERangeError and changes nothing.
  Cardinal GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre) const;
  void SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal ASeuil);
  Boolean GetMasquerMatiereHistoireDesArts() const noexcept { return FMasquerMatiereHistoireDesArts; }
  void SetMasquerMatiereHistoireDesArts(Boolean AValeur);

 private:
  TypeArrondi FArrondiGeneral = DemiPointSuperieur;
  std::array<Cardinal, 2> FSeuilAffectationMaitrise{};
  Boolean FMasquerMatiereHistoireDesArts = false;
};

}  // namespace qv
