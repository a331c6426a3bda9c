// The absence parameters of the school base: how half-days are counted, the default length of
// a lateness, what may be entered, and the letter and text-message templates of absences and
// lateness without a motif (held by their Ident, 0 for none).
#pragma once

#include "core/base/Classe.h"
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

  // Operation codes: one unnamed value each, but 2 (the templates that changed, under "LTA",
  // "LTR", "STA", "STR").
  static constexpr Integer cOperationDemiJourneeBruteBulletin = 0;
  static constexpr Integer cOperationReglementAbsenceAuto = 1;
  static constexpr Integer cOperationModeles = 2;
  static constexpr Integer cOperationPriseEnCompteCours = 3;
  static constexpr Integer cOperationSaisieAbsOuverte = 4;
  static constexpr Integer cOperationDureeRetard = 5;
  static constexpr Integer cOperationAutorisationProf = 6;
  static constexpr Integer cOperationSaisieElevesEnStage = 7;
  static constexpr Integer cOperationAbsElevesEnStageDansDJ = 8;

  Boolean GetDemiJourneeBruteBulletin() const noexcept { return FDemiJourneeBruteBulletin; }
  void SetDemiJourneeBruteBulletin(Boolean AValeur);
  Boolean GetReglementAbsenceAuto() const noexcept { return FReglementAbsenceAuto; }
  void SetReglementAbsenceAuto(Boolean AValeur);
  const TypeModelesDeMotifInconnu& GetModelesDeMotifInconnu() const noexcept { return FModeles; }
  void SetModelesDeMotifInconnu(const TypeModelesDeMotifInconnu& AValeur);
  Boolean GetPriseEnCompteCoursCalculDansDJ() const noexcept { return FPriseEnCompteCoursCalculDansDJ; }
  void SetPriseEnCompteCoursCalculDansDJ(Boolean AValeur);
  Boolean GetSaisieAbsOuverteAutorisee() const noexcept { return FSaisieAbsOuverteAutorisee; }
  void SetSaisieAbsOuverteAutorisee(Boolean AValeur);
  // In minutes.
  Cardinal GetDureeRetardDefaut() const noexcept { return FDureeRetardDefaut; }
  void SetDureeRetardDefaut(Cardinal AValeur);
  Boolean GetAutorisationProfASupprimerAbsenceVS() const noexcept { return FAutorisationProfASupprimerAbsenceVS; }
  void SetAutorisationProfASupprimerAbsenceVS(Boolean AValeur);
  Boolean GetSaisieAbsDElevesEnStageAutorise() const noexcept { return FSaisieAbsDElevesEnStageAutorise; }
  void SetSaisieAbsDElevesEnStageAutorise(Boolean AValeur);
  // True whatever was stored: the option is always in force; the stored form records True.
  Boolean GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const noexcept { return true; }
  // The value as set (kept, stored through the getter's answer).
  Boolean GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJStockee() const noexcept {
    return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
  }
  void SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(Boolean AValeur);

 private:
  Boolean FDemiJourneeBruteBulletin = true;
  Boolean FReglementAbsenceAuto = false;
  TypeModelesDeMotifInconnu FModeles;
  Boolean FPriseEnCompteCoursCalculDansDJ = false;
  Boolean FSaisieAbsOuverteAutorisee = false;
  Cardinal FDureeRetardDefaut = 5;
  Boolean FAutorisationProfASupprimerAbsenceVS = false;
  Boolean FSaisieAbsDElevesEnStageAutorise = false;
  Boolean FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
};

}  // namespace qv
