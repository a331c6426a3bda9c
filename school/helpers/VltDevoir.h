// The tests and marks of the current school base as the domain code asks about them: whether a
// test's marks are closed, its teacher-edition change, the tests of the active period, its scale
// and creation date as texts, and the walks over the tests and over a student's or a test's
// marks. The walks fix the next article before each call, so that a callback may delete the one
// it is given; every cursor they move is put back.
#pragma once

#include <functional>

#include "core/base/Types.h"

namespace qv {

class TNetBase;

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

// ---- The walks over the tests of a class or a group, their repair and their links
// (VltDevoirReparation.cpp). A service's tests are the test queries' walk of that service alone
// (no sub-service, teacher, class or closing filter, no attached service), each test once per
// service unless ATousLesLiens.

// For each service of the current class, its groups' parts included, each of its tests made
// current; true when ARappel stopped the walk.
bool ParcourirDevoirsDeLaClasseCourante(const TRappelDevoir& ARappel, void* AData, bool ATousLesLiens);
// The same over the services of the current group.
bool ParcourirDevoirsDuGroupeCourant(const TRappelDevoir& ARappel, void* AData);
// The latest test date above 0 and not after the limit; 0 when none.
TDateTime DateDernierDevoirDeLaClasse(Cardinal ANumeroClasse, TDateTime ADateLimite);
TDateTime DateDernierDevoirDuGroupe(Cardinal ANumeroGroupe, TDateTime ADateLimite);
// The current test's change made in a teacher-edition base forgotten.
void EffacerModificationClientDuDevoirCourant();
// The test (*AData, a Cardinal) given to the current service: nothing when linked to it; its
// service when linked to one of the service's children; otherwise linked to it in the first
// official period of its class's rhythm. Always false.
bool LierDevoirAuServiceCourant(void* AData);
// Every test checked: one whose service is gone is given its linked service (a group's part's
// father), or deleted with its marks when none is linked; then linked to its service (a
// service without class: to each of its class parts).
void VerifierDevoirs(bool AEffacerModificationClient);
// After a load: VerifierDevoirs(false) on a converted base only, each deletion journalled after
// the copy of the file as read (none without it).
void VerifierDevoirsApresConversion(TNetBase& ABase);
// After every load: each test-service link without test or without service destroyed, journalled
// after the copy of the file as read (none destroyed without it).
void CorrigerRelationsDevoirService(TNetBase& ABase);
// After a load of a converted base: the (period, class) link of every period and class made
// when missing.
void CompleterRelationsPeriodeNotationClasseApresConversion(TNetBase& ABase);

}  // namespace qv
