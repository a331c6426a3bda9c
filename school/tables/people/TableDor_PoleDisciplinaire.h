// The disciplinary poles and their coordinating teacher. The record and TXiPoleDisciplinaire_Base
// with its indexes and reference come from TableDor_PoleDisciplinaire.schema; the one built-in
// pole, the empty pole, is known by its number, which the table keeps.
#pragma once

#include "school/tables/people/TableDor_PoleDisciplinaire.schema.h"

namespace qv {

class TXiPoleDisciplinaire : public TXiPoleDisciplinaire_Base {
  QV_CLASSE(TXiPoleDisciplinaire)
 public:
  using TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base;

  // The empty pole: neither modifiable nor deletable (0: none yet).
  Cardinal NumeroPoleVide() const noexcept { return FNumeroPoleVide; }
  void DefinirPoleVide(Cardinal ANumero) noexcept { FNumeroPoleVide = ANumero; }
  bool EstModifiable(Cardinal ANumero) override { return ANumero != FNumeroPoleVide || !ANumero; }
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }
  // The empty pole and the examples, each origin once; the users' poles left out.
  TypeModeIndexation ModeIndexationOrigine(const TypePoleDisciplinaire& AEnregistrement) const override {
    return AEnregistrement.OrigineCreation != OCPD_Utilisateur ? modeUnique : modeNonIndexe;
  }
  // The pole of that origin (0 for the users' origin or when none); the pole of exactly that
  // label (0 when none).
  Cardinal ChercherParOrigine(TypeOrigineCreationPoleDisciplinaire AOrigine) const;
  Cardinal ChercherParLibelle(const String& ALibelle) const;

 private:
  Cardinal FNumeroPoleVide = 0;
};

}  // namespace qv
