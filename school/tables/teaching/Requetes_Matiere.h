// The subjects' queries: a subject's label, the only subject of a label.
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
  // The subject of that label when it is the only one (on the label and code index); 0 when
  // there is none or several.
  Cardinal SeuleMatiereDeLibelle(const String& ALibelle) const;

 private:
  TXiMatiere* FMatieres;
};

}  // namespace qv
