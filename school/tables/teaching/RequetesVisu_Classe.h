// The classes' display texts: a class's name, and the names of a list of classes.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiClasse;
struct TypeClasse;

class TRequetesVisuClasse : public TRequetesVisu {
 public:
  // The table is not owned.
  explicit TRequetesVisuClasse(TXiClasse* AClasses) : FClasses(AClasses) {}

  static String GetNom(const TypeClasse& AClasse);
  // Empty when there is no class of that number.
  String GetNomClasse(Cardinal ANumero) const;
  // The names in the list's order, joined by the separator once a name has been written: a
  // missing class adds nothing before the first name, the separator alone after it.
  String GetNomsClasses(const TCardinalDynArray& AListe, StringView ASeparateur) const;

 private:
  TXiClasse* FClasses;
};

}  // namespace qv
