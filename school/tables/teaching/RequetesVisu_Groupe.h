// The groups' display texts: a group's name.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiGroupe;
struct TypeGroupe;

class TRequetesVisuGroupe : public TRequetesVisu {
 public:
  // The table is not owned.
  explicit TRequetesVisuGroupe(TXiGroupe* AGroupes) : FGroupes(AGroupes) {}

  static String StrGroupe(const TypeGroupe& AGroupe);
  // Empty when there is no group of that number.
  String StrGroupeNumero(Cardinal ANumero) const;

 private:
  TXiGroupe* FGroupes;
};

}  // namespace qv
