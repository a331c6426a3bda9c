/*
 * Answers two questions about the current student's exemptions, using the cursors of the current
 * base's tables, and registers those answers for the users' layer. The student, and for the second
 * question the course, must be made current before the call.
 */
#include "school/services/life/VltDispense.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/tables/life/Requetes_Dispense.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

bool ParcourirDispensesEleveCourantBase(bool (*AFonction)(void*), void* AData) {
  TXiDispense* LDispenses = TableCourante<TXiDispense>();
  TXiEleve* LEleves = TableCourante<TXiEleve>();
  if (!LDispenses || !LEleves || !AFonction) return false;
  const Cardinal LEleve = LEleves->Courant().NumeroArticleCourant();
  // With no current student there is nothing to walk, and AFonction isn't called.
  if (LEleve == 0) return false;
  // The lambda binds AData to the plain function pointer, since the table's walk expects a
  // callback without arguments.
  return LDispenses->ParcourirDispensesDEleve(LEleve, [&] { return AFonction(AData); });
}

bool EleveCourantDispenseDuCoursBase(Cardinal ASemaine) {
  TXiEleve* LEleves = TableCourante<TXiEleve>();
  TXiCours* LCours = TableCourante<TXiCours>();
  TBaseXiDor* B = BaseXiDorHelpers();
  if (!LEleves || !LCours || !B) return false;
  const TRequetesDispense* R = B->Requetes<TRequetesDispense>();
  return R && R->EstDispenseDuCoursSemaine(LEleves->Courant().NumeroArticleCourant(),
                                           LCours->Courant().NumeroArticleCourant(), static_cast<Integer>(ASemaine));
}

void InstallerAccesDispensesEleveCourant() {
  DefinirAccesDispensesEleveCourant(&ParcourirDispensesEleveCourantBase, &EleveCourantDispenseDuCoursBase);
}

// Null pointers replace both functions together, undoing the installation above.
void RetirerAccesDispensesEleveCourant() { DefinirAccesDispensesEleveCourant(nullptr, nullptr); }

}  // namespace qv
