// The motives of resource absences, with the status each gives to an absent resource of each
// genre. The record and TXiMotifAbsenceRessource_Base (indexes, built-in origins) come from
// TableDor_MotifAbsenceRessource.schema; the table keeps, as its own state, the number of the
// built-in motive of each origin, which the stored unit's manager sets at every load.
#pragma once

#include <array>

#include "core/base/Types.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.schema.h"
#include "tables/EtatPropreXi.h"

namespace qv {

class TXiMotifAbsenceRessource : public TXiMotifAbsenceRessource_Base {
  QV_CLASSE(TXiMotifAbsenceRessource)
 public:
  using TXiMotifAbsenceRessource_Base::TXiMotifAbsenceRessource_Base;
  using TNumerosPreExistants = std::array<Cardinal, OCMAR_Pre_Stage + 1>;

  // The built-in numbers follow the transaction levels; Vider forgets them.
  std::unique_ptr<TEtatXi> NouvelEtat() const override { return TEtat::Nouveau(*this); }
  void SauverEtat(TEtatXi& AEtat) const override { TEtat::Sauver(*this, AEtat, FPreExistants); }
  void CopierEtat(const TEtatXi& ASource) override { FPreExistants = TEtat::Copier(*this, ASource); }
  void Vider() override;

  // A built-in motive cannot be deleted; a missing number can.
  bool EstSupprimable(Cardinal ANumero) override { return !EstMotifPreExistant(ANumero); }

  // The number kept for an origin (0: none, and for the user's origin or beyond the enumeration).
  Cardinal GetNumeroMotifPreExistant(TypeOrigineCreationMotifAbsenceRessource AOrigine) const noexcept;
  // ERangeError beyond the enumeration.
  void SetNumeroMotifPreExistant(TypeOrigineCreationMotifAbsenceRessource AOrigine, Cardinal ANumero);

  // The built-in motive of that origin as the manager finds it: the number kept, else the motive
  // of that origin, else the one of its built-in label; 0 when none.
  Cardinal ChercherMotifPreExistant(TypeOrigineCreationMotifAbsenceRessource AOrigine) const;

  // The motive exists and is a built-in one.
  bool EstMotifPreExistant(Cardinal ANumero) const;
  // The status the motive gives to a resource of that genre; SMAucun for a missing motive.
  TypeStatutMotif GetStatutMotif(Cardinal ANumero, TypeGenreRessource AGenre) const;

  // The model of a built-in origin: an empty article of that origin, its colour, statuses and
  // French label ("Maladie" ... "Stage"); the empty article of colour $FFFFFF for the user's.
  static TypeMotifAbsenceRessource GetArticlePreExistant(TypeOrigineCreationMotifAbsenceRessource AOrigine);
  // The built-in origin whose label equals ALibelle, both trimmed, case and accents ignored;
  // the user's origin for any other.
  static TypeOrigineCreationMotifAbsenceRessource OrigineDeLibelle(StringView ALibelle);

 private:
  using TEtat = TEtatTablePropre<TNumerosPreExistants>;
  TNumerosPreExistants FPreExistants{};
};

}  // namespace qv
