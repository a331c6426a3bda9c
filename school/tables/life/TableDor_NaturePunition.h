// The natures of the punishments. The record, TXiNaturePunition_Base, its references and indexes
// come from TableDor_NaturePunition.schema; here: the built-in natures kept from change, found by
// origin, and the origin of a label.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_NaturePunition.schema.h"

namespace qv {

class TXiNaturePunition : public TXiNaturePunition_Base {
  QV_CLASSE(TXiNaturePunition)
 public:
  using TXiNaturePunition_Base::TXiNaturePunition_Base;

  // True only for an existing nature of the user's.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }

  // The built-in nature of that origin; 0 when none, and for the user's origin.
  Cardinal ChercherParOrigine(TypeOrigineCreationNaturePunition AOrigine) const;
  Cardinal GetNatureExclusionCours() const { return ChercherParOrigine(OCNP_Pre_ExclusionCours); }
  // GP_Autre, 0 and 0 for a missing nature.
  TypeGenrePunition GetGenrePunitionDeNature(Cardinal ANumero) const;
  Cardinal GetLettreTypeDeNature(Cardinal ANumero) const;
  Cardinal GetSMSTypeDeNature(Cardinal ANumero) const;
  // The built-in nature a label names, ignoring case (accents count); the user's for any other.
  static TypeOrigineCreationNaturePunition OrigineDeLibelle(StringView ALibelle);
};

}  // namespace qv
