// The subjects' queries: a subject's label.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiMatiere;
class TXiMetaMatiere;

class TRequetesMatiere : public TRequetesXi {
 public:
  // Only the subjects are read yet; none is owned.
  TRequetesMatiere(TXiMatiere* AMatieres, TXiMetaMatiere*) : FMatieres(AMatieres) {}

  // Empty when there is no subject of that number.
  String GetLibelleMatiere(Cardinal ANumero) const;

 private:
  TXiMatiere* FMatieres;
};

}  // namespace qv
