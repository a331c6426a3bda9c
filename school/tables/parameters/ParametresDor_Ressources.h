// The resources parameters of the school base: how class parts and groups are named, and the
// service quota a new teacher gets.
//
// Operations of the "MP" commands (block "RESS"):
//   1 SetNommageParties   only the fields that changed, in this order: "PrefAvecClasse",
//                         "PrefAvecMatiere" (Boolean), "PrefStd", "NomPartFille", "NomPartGars",
//                         "NomPart1Tiers", "NomPart2Tiers", "PartitionDed",
//                         "PartitionUnTiers2Tiers", "PartitionGarsFilles", "PartitionArb"
//                         (strings), "PrefPartiesDblAvecClasse" (Boolean),
//                         "PrefSuffPartiesDebl" (string)
//   2 SetNommageGroupes   "PatternNom" (Cardinal: the four pieces, the first in the low byte)
//                         when a piece changed, "SuffixeNom" (string) when the suffix changed
//   3 SetQuotiteProfesseurParDefaut   Real of empty name (days)
// A replayed command changes only the fields it carries.
#pragma once

#include "core/base/Classe.h"
#include "core/objets/Duree.h"
#include "school/tables/parameters/Type_NommageGroupeDor.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresRessources : public TParametresBase {
  // InitialiserValeurs: the default namings and the current country's teacher quota.
  QV_PARAMETRES(TParametresRessources)

  static constexpr Integer cOperationNommageParties = 1;
  static constexpr Integer cOperationNommageGroupes = 2;
  static constexpr Integer cOperationQuotite = 3;

  const TypeNommagePartie& GetNommageParties() const noexcept { return FNommageParties; }
  const TypeNommageGroupe& GetNommageGroupes() const noexcept { return FNommageGroupes; }
  TypeDuree GetQuotiteProfesseurParDefaut() const noexcept { return FQuotiteProfesseurParDefaut; }

  // Nothing when unchanged, else one command with the changed fields only.
  void SetNommageParties(const TypeNommagePartie& AValeur);
  // ERangeError, storing nothing, for a piece outside the enumeration.
  void SetNommageGroupes(const TypeNommageGroupe& AValeur);
  void SetQuotiteProfesseurParDefaut(Double AValeur);

  // The pattern in a Cardinal, the first piece in the low byte, and back (ERangeError for a
  // byte outside the enumeration).
  static Cardinal PatternEnCardinal(const TypePatternNommageGroupe& APattern);
  static TypePatternNommageGroupe CardinalEnPattern(Cardinal AValeur);

 private:
  TypeNommagePartie FNommageParties;
  TypeNommageGroupe FNommageGroupes;
  TypeDuree FQuotiteProfesseurParDefaut{};
};

}  // namespace qv
