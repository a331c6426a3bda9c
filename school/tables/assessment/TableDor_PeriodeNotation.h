// The grading periods. The record and its indexes come from TableDor_PeriodeNotation.schema;
// here: the locked periods, the six built-in periods registered by kind, a period's kind and its
// dates (a built-in period's from the year parameters).
#pragma once

#include <array>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.schema.h"

namespace qv {

// The period of a computation of marks: which tests it takes, the period, its rhythm, its dates.
struct TypePeriodeNotationCalcul {
  TypeChoixNotation ChoixNotation = TousLesDevoirs;
  Cardinal NumeroPeriodeNotation = 0;
  TypePeriodeDeNotation InfosPeriodeNotation{};
  TDateTime DateDebutNotation = 0;
  TDateTime DateFinNotation = 0;
};

// A period of a built-in origin (the three trimesters, two semesters and the year).
inline bool EstOriginePeriodeOfficielle(TypeOrigineCreationPeriodeNotation AOrigine) {
  return AOrigine >= OCPN_Pre_Trimestre1 && AOrigine <= OCPN_Pre_Annuelle;
}

class TXiPeriodeNotation : public TXiPeriodeNotation_Base {
  QV_CLASSE(TXiPeriodeNotation)
 public:
  using TXiPeriodeNotation_Base::TXiPeriodeNotation_Base;

  // A locked period is neither changed nor deleted.
  bool EstModifiable(Cardinal ANumero) override { return !FVerrouillees.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !FVerrouillees.Contient(ANumero); }
  // The periods and the locked set go; the built-in registrations stay until made again.
  void Vider() override;

  void AjouterPeriodeVerrouillee(Cardinal ANumero) { FVerrouillees.Ajouter(ANumero); }
  void AjouterPeriodePredefinie(Cardinal ANumero) { FPredefinies.Ajouter(ANumero); }
  // AGenre is one of the six built-in kinds; any other is refused.
  void SetNumeroPeriodePredefinie(Cardinal ANumero, TypeGenrePeriodeNotation AGenre);
  // The period registered for a built-in kind; 0 for none and for pnUtilisateur.
  Cardinal GetNumeroPeriodePredefinie(TypeGenrePeriodeNotation AGenre) const;
  TCardinalDynArray GetListeNumerosPeriodesPredefinies(const std::vector<TypeGenrePeriodeNotation>& AGenres) const;
  // The kind a period is registered under; pnUtilisateur for none.
  TypeGenrePeriodeNotation GetGenrePeriodePredefinie(Cardinal ANumero) const;
  bool EstPeriodePredefinie(Cardinal ANumero) const { return GetGenrePeriodePredefinie(ANumero) != pnUtilisateur; }
  // The kind a built-in period's rhythm gives; pnAnnuelle for 0, a missing or a user period.
  TypeGenrePeriodeNotation GetGenrePeriodeNotation(Cardinal ANumero) const;
  // The period of a built-in or example origin; 0 for none and for the user's origin.
  Cardinal NumeroDOrigine(TypeOrigineCreationPeriodeNotation AOrigine) const {
    return NumeroDeChamp(FIndexOrigine, &TypePeriodeNotation::OrigineCreation, AOrigine);
  }
  // Empty for a missing period.
  String GetLibellePeriode(Cardinal ANumero) const;
  // The users' and the explicit periods, ascending.
  TCardinalDynArray GetListePeriodesNonPredefinies() const;
  // A built-in period's from the year's official boundaries, another period's own; 0 for a
  // missing one.
  TDateTime GetDateDebut(Cardinal ANumero) const;
  TDateTime GetDateFin(Cardinal ANumero) const;
  // The official end date of a built-in period's kind (the year's for the annual one); 0 for
  // another period.
  TDateTime GetDateFinOfficielle(Cardinal ANumero) const;
  // The lowest period of that rhythm and rank; 0 for none.
  Cardinal GetNumeroPeriodeDInfos(const TypePeriodeDeNotation& AInfos) const;
  // 0 and every built-in period stand for the first trimester's period.
  void NormaliserPeriodeNotation(Cardinal& ANumero) const;
  // The first semester's period, the year's, or the first trimester's for any other rhythm.
  Cardinal GetPremierePeriodePredefinieDeNotation(TypeGenreNotation AGenre) const;

 private:
  TypeEnsembleCardinal FVerrouillees;
  TypeEnsembleCardinal FPredefinies;
  std::array<Cardinal, 6> FNumerosPredefinis{};
};

}  // namespace qv
