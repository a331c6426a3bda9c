// The sharing of a list's free width among named columns, by coefficients, with optional maxima.
//
// Entries with a maximum are kept first, by increasing maximum per coefficient unit (among equal
// ones the newest first), then those without, in registration order. Widening serves them in
// that order: each takes the remaining width × its coefficient / the coefficients still to be
// served (integer division), at most its maximum; what a capped column leaves goes to the later
// ones, and the last uncapped column takes all that remains. A column the grid lacks takes no
// part.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "ui/widgets/KrTListe.h"

namespace qv {

struct TypeElargissementColonne {
  String Nom;
  Integer Coeff = 0;
  Integer Maximum = 0;  // 0: no limit
  double Priorite = 0;  // Maximum / Coeff, or +infinity
};

class TTableElargissementsColonnes {
 public:
  // A coefficient of 0 is ignored.
  void DefinirElargissement(const String& ANomColonne, Integer ACoefficient, Integer AMaximum);
  // The pixels given out.
  Integer Elargir(TKrTStringList* AListe, Integer AEspaceDisponible);
  Integer Count() const { return Integer(FColonnes.size()); }
  const TypeElargissementColonne& Colonne(Integer AIndex) const { return FColonnes[size_t(AIndex)]; }

 private:
  std::vector<TypeElargissementColonne> FColonnes;
};

}  // namespace qv
