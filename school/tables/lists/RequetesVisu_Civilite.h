// The civilities' display texts.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiCivilite;

class TRequetesVisuCivilite : public TRequetesVisu {
 public:
  explicit TRequetesVisuCivilite(TXiCivilite* ACivilites) : FCivilites(ACivilites) {}

  // The civility's name, trimmed; empty when there is none of that number.
  String GetLibelleCivilite(Cardinal ANumero) const;

 private:
  TXiCivilite* FCivilites;
};

}  // namespace qv
