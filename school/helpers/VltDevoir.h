// The tests and marks of the current school base as the domain code asks about them: whether a
// test's marks are closed, its teacher-edition change, the tests of the active period, its scale
// and creation date as texts, and the walks over the tests and over a student's or a test's
// marks. The walks fix the next article before each call, so that a callback may delete the one
// it is given; every cursor they move is put back.
#pragma once

#include <functional>

#include "core/base/Types.h"

namespace qv {

// A walk's callback: true stops the walk.
using TRappelDevoir = std::function<bool(void* AData)>;

class TDevoir {
 public:
  TDevoir() = delete;
  // One of the test's links (in the order of its links) has its service's marks closed in its
  // principal or its secondary period.
  static bool NotationClotureePourLeDevoirNumero(Cardinal ANumero);
  // The test's ModificationClient; false for a missing test.
  static bool DevoirNumeroModifieDansDastrel(Cardinal ANumero);
  // Emptied, then every test whose EstExtraitPeriode is set, in number order.
  static void ListeDevoirsDeLaPeriodeActive(TCardinalDynArray& AListe);
  // One of the test's services has that service as its parent.
  static bool LieAuUnServiceFilsDuServiceNumero(Cardinal ANumeroDevoir, Cardinal ANumeroService);
  // "/" and the scale written as a mark without decimals ("/" alone for -1 and -2); empty for a
  // missing test.
  static void StrBareme(Cardinal ANumero, String& ATexte);
  // The creation date written "dd/mm/yy à hh:nn"; empty for a missing test or one without date.
  static void StrDateCreation(Cardinal ANumero, String& ATexte);
};

// Every test in number order, made current; the cursor put back; the last answer.
bool ParcourirDevoirs(const TRappelDevoir& ARappel, void* AData);
bool ModificationClientDuDevoirCourant();
// The three lists emptied, then each triple's numbers appended to them in turn.
void RepartirTriplets(const Cardinal (*ATriplets)[3], Integer ANombre, TCardinalDynArray& AListe1,
                      TCardinalDynArray& AListe2, TCardinalDynArray& AListe3);

// The marks' cursor on the student's mark in the test; true when found.
bool AccederALaNoteDEleve(Cardinal ANumeroDevoir, Cardinal ANumeroEleve);
// The student's marks by test, each made current; the marks' cursor put back.
bool ParcourirNotesDeLEleve(Cardinal ANumeroEleve, const TRappelDevoir& ARappel, void* AData);
bool ParcourirNotesDeLEleveCourant(const TRappelDevoir& ARappel, void* AData);
// The current test's marks by student, each made current with its student; both cursors put
// back.
bool ParcourirNotesDuDevoirCourant(const TRappelDevoir& ARappel, void* AData);
// The latest date not after the limit of the current student's marked tests; 0 when none.
TDateTime DateDernierDevoirNoteDeLEleveCourant(TDateTime ADateLimite);
// The same among the tests whose service, for the current student, is of that group.
TDateTime DateDernierDevoirNoteDeLEleveDansGroupe(Cardinal ANumeroGroupe, TDateTime ADateLimite);

}  // namespace qv
