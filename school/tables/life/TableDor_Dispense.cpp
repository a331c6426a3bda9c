/*
 * Runs a callback over a student's exemptions by moving the table's current article, which a local
 * destructor restores.
 */
#include "school/tables/life/TableDor_Dispense.h"

#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

bool TXiDispense::ParcourirDispensesDEleve(Cardinal AEleve, const std::function<bool()>& AFonction) {
  TGestionCourant<TypeDispense>& C = Courant();
  C.Sauver();
  struct TRestauration {
    TGestionCourant<TypeDispense>& FCourant;
    ~TRestauration() { FCourant.Restaurer(); }
  } LRestauration{C};
  bool R = false;
  // The list is built once, before the first call, so the callback cannot change which numbers are
  // visited.
  for (const Cardinal N : GetListeDispensesDEleve(AEleve)) {
    C.Acceder(N);
    R = AFonction();
    if (R) break;
  }
  return R;
}

}  // namespace qv
