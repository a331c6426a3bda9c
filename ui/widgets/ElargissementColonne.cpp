/*
 * Keeps the columns' entries sorted as they are registered, so that one pass over them in Elargir
 * can share out the width and pass on what capped columns leave.
 */
#include "ui/widgets/ElargissementColonne.h"

#include <limits>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

void TTableElargissementsColonnes::DefinirElargissement(const String& ANomColonne, Integer ACoefficient,
                                                        Integer AMaximum) {
  if (ACoefficient == 0) return;
  TypeElargissementColonne E{ANomColonne, ACoefficient, AMaximum,
                             AMaximum != 0 ? double(AMaximum) / ACoefficient : std::numeric_limits<double>::infinity()};
  if (AMaximum == 0) {
    FColonnes.push_back(std::move(E));
    return;
  }
  auto Place = FColonnes.begin();
  while (Place != FColonnes.end() && Place->Priorite < E.Priorite) ++Place;
  FColonnes.insert(Place, std::move(E));
}

// With 100 pixels, A (coefficient 1, maximum 20), B (1) and C (2): A is due 25 and takes 20, B
// takes 80 × 1 / 3 = 26, C takes the last 54.
Integer TTableElargissementsColonnes::Elargir(TKrTStringList* AListe, Integer AEspaceDisponible) {
  if (!AListe || FColonnes.empty()) return 0;
  auto Numero = [&](const TypeElargissementColonne& E) { return AListe->NumeroColonne(VersQString(E.Nom)); };
  Integer S = 0;
  for (const TypeElargissementColonne& E : FColonnes)
    if (Numero(E) > 0) S += E.Coeff;
  if (S == 0) return 0;
  Integer R = AEspaceDisponible;
  for (const TypeElargissementColonne& E : FColonnes) {
    const int N = Numero(E);
    if (N <= 0) continue;
    // The product is formed in 64 bits, as width times coefficient can exceed an Integer.
    Integer a = Integer(Int64(R) * E.Coeff / S);
    if (E.Maximum != 0 && E.Maximum < a) a = E.Maximum;
    AListe->SetLargeurColonne(N, AListe->LargeurColonne(N) + a);
    // Both remainders must shrink together, as the next share is computed from them.
    R -= a;
    S -= E.Coeff;
  }
  return AEspaceDisponible - R;
}

}  // namespace qv
