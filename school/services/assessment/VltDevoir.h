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


// ---- The tests and their teaching services: the wrappers of the tests' and links' services
// (false when anything raises; a twin without number acts on the current test or link), the walk
// over the tests of a service, the questions on a test's periods and the corrections of the links
// after a load.

class TNetBase;
struct TypeVersion;

bool CreerDevoirEtAcceder(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, bool AVerrouille,
                          bool AFacultatif, bool ABonus, const String& ACommentaire, Word ABareme, bool ARamenerSur20,
                          TDateTime ADatePublication, Integer ANombreServices, const TCardinalDynArray& AServices,
                          const TCardinalDynArray& APeriodes1, const TCardinalDynArray& APeriodes2);
bool ModifierServiceDevoir(Cardinal ANumeroDevoir, Cardinal ANumeroService);
void ModifierServiceDevoir(Cardinal ANumeroService);
bool ModifierDateDevoir(Cardinal ANumeroDevoir, TDateTime ADate);
void ModifierDateDevoir(TDateTime ADate);
bool ModifierDatePublicationDevoir(Cardinal ANumeroDevoir, TDateTime ADate);
void ModifierDatePublicationDevoir(TDateTime ADate);
bool ModifierCoefficientDevoir(Cardinal ANumeroDevoir, Word ACoefficient);
void ModifierCoefficientDevoir(Word ACoefficient);
bool ModifierCommentaireDevoir(Cardinal ANumeroDevoir, const String& ACommentaire);
void ModifierCommentaireDevoir(const String& ACommentaire);
bool ModifierBaremeDevoir(Cardinal ANumeroDevoir, Word ABareme);
void ModifierBaremeDevoir(Word ABareme);
bool ModifierRamenerSur20Devoir(Cardinal ANumeroDevoir, bool AValeur);
void ModifierRamenerSur20Devoir(bool AValeur);
bool ModifierModificationClientDevoir(Cardinal ANumeroDevoir, bool AValeur);
void ModifierModificationClientDevoir(bool AValeur);
bool ModifierVerrouillageDevoir(Cardinal ANumeroDevoir, bool AValeur);
void ModifierVerrouillageDevoir(bool AValeur);
bool ModifierFacultatifDevoir(Cardinal ANumeroDevoir, bool AFacultatif, bool ABonus);
void ModifierFacultatifDevoir(bool AFacultatif, bool ABonus);
bool SupprimerDevoir(Cardinal ANumeroDevoir);
bool SupprimerDevoir();
// True for an empty array without a call; otherwise unless the call raises or answers an error.
bool SupprimerDevoirs(const TCardinalDynArray& ADevoirs);
bool AffecterDevoirAuServiceEtAcceder(Cardinal ANumeroDevoir, Cardinal ANumeroService, Cardinal APrincipale,
                                      Cardinal ASecondaire);
bool ModifierServiceDeRelationDevoir(Cardinal ANumeroRelation, Cardinal ANumeroService);
void ModifierServiceDeRelationDevoir(Cardinal ANumeroService);
bool DetruireRelationDevoirService(Cardinal ANumeroRelation);
void DetruireRelationDevoirService();
// The result not looked at, an exception swallowed.
void ModifierPeriodesDuDevoirPourServices(Cardinal ANumeroDevoir, const TCardinalDynArray& AServices,
                                          const TCardinalDynArray& APeriodes1, const TCardinalDynArray& APeriodes2);

// Every test-service link in number order, made current, until ARappel answers true.
bool ParcourirRelationsDevoirService(const TRappelDevoir& ARappel, void* AData);
// The tests of the current service as TRequetesDevoir walks them (a group's service through its
// class parts; a subject service's sub-services with AAvecSousServices and attached services with
// AAvecRattaches; only the services one of whose teachers is in AProfesseurs, when given; without
// the links whose period is closed with AFiltreCloture; with AFiltreClasse, only the tests the
// criteria take for the class of the link's service, DevoirCourantRetenuPourLaClasse): each link
// and its test made current, then ARappel, until it answers true. Without ATousLesLiens each test
// is visited once in this walk (a walk nested in the callback has its own once-only set). The
// cursors of services, links and tests put back, also when an exception passes; the last answer.
bool ParcourirDevoirsDuServiceCourant(const TRappelDevoir& ARappel, void* AData, bool AAvecSousServices,
                                      const TCardinalDynArray& AProfesseurs, bool AFiltreClasse, bool AFiltreCloture,
                                      bool ATousLesLiens, bool AAvecRattaches);
// The same with the teachers given as an array in any order, duplicates allowed.
bool ParcourirDevoirsDuServiceCourantFiltre(const TRappelDevoir& ARappel, void* AData, bool AAvecSousServices,
                                            const Cardinal* AProfesseurs, Integer ANombre, bool AFiltreClasse,
                                            bool AFiltreCloture, bool ATousLesLiens, bool AAvecRattaches);
// The current service has a test in the current period (a link of it whose principal, else
// secondary, period is the periods' current article); a service without class asks its class
// parts; otherwise its sub-services, then its attached services, in turn.
bool ServiceADesDevoirsDansPeriodeCourante();
// The first existing service of the current test's links made current; whether there is one.
bool AccederAuServiceDuDevoirCourant();
// The current service is active (period 0, or its relation, a sub-subject service's father's,
// marked active) in every non-zero period of the current test's links; false without a period.
bool ServiceActifDansPeriodesDuDevoirCourant();
// The service is active in both periods of every link of the test; false without a link.
bool ServiceActifDansPeriodesDuDevoir(Cardinal ANumeroDevoir, Cardinal ANumeroService);
// A callback over the current test's services, AData pointing to a service number: when the
// criteria take the current test, the current link (the current test's with the current
// service) goes to that service, or, when it has a group, to its class part of the class of the
// link's service. False.
bool AffecterRelationCouranteAuServiceDeClasse(void* AData);
// The link's test put in a new sub-service of the link's service (a new sub-subject of its
// subject, the sub-service, the test linked to it in the link's periods), unless a sub-service
// already has it (true without change); false when the service is missing or a call fails.
bool PlacerDevoirDansSousService(Integer A_IBase, Cardinal ANumeroRelation);

// Every load: a link without test or service destroyed; a test whose link's service (its group's
// service for a class part) is not its own, and all of whose students were in that service's
// group (else class) on its date, takes that service, else the link is destroyed. Each
// destruction needs the copy of the file as read and is journalled; without the copy, none.
// The links destroyed are counted.
Integer VerifierRelationsDevoirService(TNetBase& ANetBase, const TypeVersion& AVersionLue);
// After a conversion: the tests of subject services with graded sub-services moved to new
// sub-services, and the links of a group's tests spread over its class parts.
void RepartirDevoirsApresConversion();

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
// After a load of a converted base: the (period, class) link of every period and class made
// when missing.
void CompleterRelationsPeriodeNotationClasseApresConversion(TNetBase& ABase);

}  // namespace qv
