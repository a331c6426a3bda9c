// The follow-ups (letters, SMS, calls, replies) of the students' absences, lateness, meal and
// boarding absences in the current school base: their walks, the letters and SMS counted for an
// element, those without a sending, and their changes through the follow-ups' service (guarded
// calls: one nested level, rolled back and false when anything raises).
//
//   if (NombreLettresEnvoyees(GAR_Absence, N, true) > 0) ...   // letters to the family
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TBaseXiDor;
class TNetBase;
struct TypeSuiviAbsenceRetard;

class TSuiviAbsenceRetard {
 public:
  TSuiviAbsenceRetard() = delete;
  // The follow-ups of a boarding (a meal) absence, in the index's order.
  static TCardinalDynArray GetListeSuivisDAbsenceInternat(Cardinal ANumeroAbsence);
  static TCardinalDynArray GetListeSuivisDAbsenceRepas(Cardinal ANumeroAbsence);
};

// The walks: each follow-up made current in turn (the cursor put back after, also when the
// callback raises) and passed to ARappel with AData until it answers true; its last answer.
// Every follow-up in number order, or those of the current absence, lateness, meal or boarding
// absence in the index's order.
using TRappelSuivi = std::function<bool(void* AData)>;
bool ParcourirSuivisAbsenceRetard(const TRappelSuivi& ARappel, void* AData);
bool ParcourirSuivisDeLAbsenceCourante(const TRappelSuivi& ARappel, void* AData);
bool ParcourirSuivisDuRetardCourant(const TRappelSuivi& ARappel, void* AData);
bool ParcourirSuivisDeLAbsenceRepasCourante(const TRappelSuivi& ARappel, void* AData);
bool ParcourirSuivisDeLAbsenceInternatCourante(const TRappelSuivi& ARappel, void* AData);

// Whether the element of that kind exists (its table's article).
bool ElementDeSuiviExiste(TypeGenreAbsenceRetard AGenre, Cardinal ANumero);
// The letters sent for an element: its follow-ups with a letter template. With
// AUniquementAuxResponsables, one whose template is missing or addressed to internship tutors
// does not count. A missing element, or a kind outside the four, counts 0.
Integer NombreLettresEnvoyees(TypeGenreAbsenceRetard AGenre, Cardinal ANumero, bool AUniquementAuxResponsables);
// The SMS sent for an existing element: its follow-ups with an SMS template sent by the SMS
// medium. The base holds no media table yet: no medium is the SMS one, so this counts 0.
Integer NombreSMSEnvoyes(TypeGenreAbsenceRetard AGenre, Cardinal ANumero);
// A letter or SMS of the absence got a reply; false for a missing absence.
bool AbsenceAUneReponse(Cardinal ANumero);
// The records of the element's follow-ups without sending medium, letter or SMS, index order.
void ListeSuivisSansEnvoi(Cardinal ANumeroElement, TypeGenreAbsenceRetard AGenre,
                          std::vector<TypeSuiviAbsenceRetard>& AListe);

// The wrappers of the follow-ups' service.
bool CreerSuiviAbsenceRetardEtAcceder(const TypeSuiviAbsenceRetard& ASuivi);
bool SupprimerSuiviAbsenceRetard(Cardinal ANumero);
bool SupprimerSuiviAbsenceRetardCourant();
// An absence's or a lateness' follow-up created again when its element exists; false otherwise.
bool RecreerSuiviAbsenceRetard(const TypeSuiviAbsenceRetard& ASuivi);

// An element deleted and made again (a grid change): the records of its follow-ups of kind AGenre
// before, then, inside the caller's level, the follow-ups the element's service gave the new
// element ANumero replaced by those records, attached to it, through the follow-ups' service (the
// first failure raises).
std::vector<TypeSuiviAbsenceRetard> LireSuivisDElement(TBaseXiDor& ABase, TypeGenreAbsenceRetard AGenre, Cardinal ANumero);
void RemplacerSuivisDElement(TBaseXiDor& ABase, TypeGenreAbsenceRetard AGenre, Cardinal ANumero,
                             std::vector<TypeSuiviAbsenceRetard> ASuivis);

// After a load, in a converted base: every follow-up of no element (its number 0) deleted, each
// journalled once the file as read is copied (nothing deleted when the copy cannot be made).
// The number deleted.
Integer PurgerSuivisSansElement(TNetBase& ABase, const TypeVersion& AVersionLue);

}  // namespace qv
