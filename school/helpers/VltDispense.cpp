/*
 * Walks the current student's exemptions and, by passing a test as the walk's callback, finds
 * whether one of them covers the current course in a given week. The test receives only the week:
 * it reads the course and the exemption back from their tables' cursors, so both must be placed
 * before it is called. Function pointers to the walk and to the combined answer are handed to the
 * users' layer, and null pointers take them back.
 */
#include "school/helpers/VltDispense.h"

#include "school/helpers/AideServicesVlt.h"
#include "school/tables/assessment/TableDor_Dispense.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

bool ParcourirDispensesEleveCourantBase(bool (*AFonction)(void*), void* AData) {
  TXiDispense* LDispenses = TableCourante<TXiDispense>();
  TXiEleve* LEleves = TableCourante<TXiEleve>();
  if (!LDispenses || !LEleves || !AFonction) return false;
  const Cardinal LEleve = LEleves->Courant().NumeroArticleCourant();
  if (LEleve == 0) return false;
  return LDispenses->ParcourirDispensesDEleve(LEleve, [&] { return AFonction(AData); });
}

bool DispenseCouvreCoursSemaine(Integer ASemaine) {
  TXiDispense* LDispenses = TableCourante<TXiDispense>();
  TXiCours* LCours = TableCourante<TXiCours>();
  TBaseXiDor* B = BaseXiDorHelpers();
  if (!LDispenses || !LCours || !B) return false;
  TypeCours C;
  TypeDispense D;
  if (!LCours->LireArticle(LCours->Courant().NumeroArticleCourant(), C) ||
      !LDispenses->LireArticle(LDispenses->Courant().NumeroArticleCourant(), D) || C.NumeroMatiere != D.NumeroMatiere)
    return false;
  // The course's grid place and the week give a place in the year, whose date is cut to the day
  // for the comparison.
  TRequetesPlaces* P = B->Requetes<TRequetesPlaces>();
  const TDateTime LDate =
      DateOf(P->DateDePlace(P->PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(LCours->PlaceReelle(C)), ASemaine)));
  // Both bounds count: an exemption from the 3rd to the 10th covers a course on either day.
  return D.DateDebut <= LDate && LDate <= D.DateFin;
}

bool EleveCourantDispenseDuCoursBase(Cardinal ASemaine) {
  Integer LSemaine = static_cast<Integer>(ASemaine);
  return ParcourirDispensesEleveCourantBase(
      [](void* AData) { return DispenseCouvreCoursSemaine(*static_cast<Integer*>(AData)); }, &LSemaine);
}

void InstallerAccesDispensesEleveCourant() {
  DefinirAccesDispensesEleveCourant(&ParcourirDispensesEleveCourantBase, &EleveCourantDispenseDuCoursBase);
}

void RetirerAccesDispensesEleveCourant() { DefinirAccesDispensesEleveCourant(nullptr, nullptr); }

}  // namespace qv
