// The teaching modalities of the courses, some made from an imported modality: the built-in
// empty modality and "CG" (a new course's), and the users' own. The record, TXiModalite_Base with
// its indexes and reference come from TableDor_Modalite.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_Modalite.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

// The numbers of the two built-in modalities follow the transaction levels; Vider forgets them.
class TXiModalite : public TXiAvecNumerosPropres<TXiModalite_Base, 2> {
  QV_CLASSE(TXiModalite)
 public:
  using TXiAvecNumerosPropres<TXiModalite_Base, 2>::TXiAvecNumerosPropres;

  // Neither for the two built-in modalities.
  bool EstModifiable(Cardinal ANumero) override { return !EstNumeroPropre(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstNumeroPropre(ANumero); }

  // The built-in modality of that origin; 0 without search for OCMod_Utilisateur.
  Cardinal ChercherParOrigine(TypeOrigineCreationModalite AOrigine) const { return NumeroDOrigine(AOrigine); }
  // The modalities made from that imported modality (index 2).
  TCardinalDynArray NumerosModalitesDeModaliteGEP(Cardinal ANumeroModaliteGEP) const {
    return ListeNumerosDeChamp(FIndexModaliteGEP, &TypeModalite::NumeroModaliteGEP, ANumeroModaliteGEP);
  }
  // The modality with that code; 0 when none.
  Cardinal ChercherParCode(const String& ACode) const {
    return NumeroDeChamp(FIndexCode, &TypeModalite::Code, ACode);
  }

  // Set by the built-in-articles manager; 0 while absent.
  Cardinal NumeroModaliteVide() const noexcept { return NumeroPropre(cIndiceVide); }
  Cardinal NumeroModaliteCG() const noexcept { return NumeroPropre(cIndiceCG); }
  void SetNumeroModaliteVide(Cardinal ANumero) { SetNumeroPropre(cIndiceVide, ANumero); }
  void SetNumeroModaliteCG(Cardinal ANumero) { SetNumeroPropre(cIndiceCG, ANumero); }

 private:
  static constexpr size_t cIndiceVide = 0;
  static constexpr size_t cIndiceCG = 1;
};

}  // namespace qv
