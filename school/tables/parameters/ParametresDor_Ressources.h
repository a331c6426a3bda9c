// The resources parameters of the school base: how class parts and groups are named, and the
// service quota a new teacher gets.
//
// Declared in ParametresDor_Ressources.parametres.
#pragma once

#include "core/base/Classe.h"
#include "core/objets/Duree.h"
#include "school/tables/parameters/Type_NommageGroupeDor.h"
#include "school/tables/parameters/ParametresDor_Ressources.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresRessources : public TParametresBase {
  QV_PARAMETRES(TParametresRessources)

  TypeDuree GetQuotiteProfesseurParDefaut() const noexcept { return FQuotiteProfesseurParDefaut; }
  void SetQuotiteProfesseurParDefaut(Double AValeur);

  // The pattern in a Cardinal, the first piece in the low byte, and back (ERangeError for a
  // byte outside the enumeration).
  static Cardinal PatternEnCardinal(const TypePatternNommageGroupe& APattern);
  static TypePatternNommageGroupe CardinalEnPattern(Cardinal AValeur);

  QV_PARAMETRES_DECLARES_TParametresRessources
};

}  // namespace qv
