// What the course operations answer and take: the refusal codes and their sets, the tally of
// refusals of several operations (one entry per code, in order of first appearance), the options
// of deletions, resource changes, removals and placements, the duplication modes, locks, link
// precisions, the violation option and the result of placing a course.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"

namespace qv {

enum TypeCodeRefus : Byte {
  CODE_REFUS_OK,
  CODE_REFUS_COURS_INEXISTANT,
  CODE_REFUS_COURS_CLOTURE,
  CODE_REFUS_COURS_VERROUILLE,
  CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE,
  CODE_REFUS_COURS_FILS,
  CODE_REFUS_COURS_NON_PERE,
  CODE_REFUS_COURS_NON_PLACE,
  CODE_REFUS_COURS_PLACE,
  CODE_REFUS_REFERENCE_INVALIDE,
  CODE_REFUS_COURS_NON_SIMPLE,
  CODE_REFUS_CORRECTION_REFERENCEMENT,
  CODE_REFUS_SUPERPOSITION,
  CODE_REFUS_CONDITIONS_SPECIFIQUES,
  CODE_REFUS_PLACEMENT_INVALIDE,
  CODE_REFUS_COENSEIGNEMENT,
  CODE_REFUS_MULTIPLICITE,
  CODE_REFUS_DOMAINE_INVALIDE,
  CODE_REFUS_CALENDRIER_INCOMPATIBLE,
  CODE_REFUS_SUPERPOSITION_MEME_COURS,
  CODE_REFUS_GROUPE_INVALIDE,
  CODE_REFUS_TRANSACTION,
  CODE_REFUS_CORRECTION_FILS,
  CODE_REFUS_GROUPE_INDIVISIBLE,
  CODE_REFUS_PARTIEL,
  CODE_REFUS_OPERATION_COMPOSANTE,
  CODE_REFUS_STATUS_COURS,
  CODE_REFUS_FRACTIONNEMENT,
  CODE_REFUS_TROP_AGENCEMENTS,
  CODE_REFUS_FAIRE_PLACE_SUBSTITUT,
  CODE_REFUS_GAEV_INCOMPATIBLE,
  CODE_REFUS_ANORMAL,
  CODE_REFUS_EXCEPTION,
  CODE_REFUS_NON_IMPLEMENTE,
};
// The set has room for codes 0 to 39 (five bytes), as stored and sent.
QV_BORNES_ENUMERATION(TypeCodeRefus, 0, 39)
inline constexpr Integer cNombreCodesRefus = CODE_REFUS_NON_IMPLEMENTE + 1;

// The codes of a refused operation; empty when it was accepted.
using TypeRefus = TEnsemble<TypeCodeRefus>;

// A code and how many operations it refused.
#define QV_CHAMPS_TypeRefusCompte(C) C(TypeCodeRefus, Code) C(Cardinal, Nombre)
QV_ENREGISTREMENT(TypeRefusCompte)
// One entry per code, in order of first appearance.
using TypeRefusMultiple = std::vector<TypeRefusCompte>;

// How far a course deletion may go: locked courses, courses on closed weeks, and whether a
// refusal raises instead of being answered.
QV_ENUMERATION(TypeOptionSuppressionCours, cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture,
               cRaiseSiErreur)
using TypeOptionsSuppressionCours = TEnsemble<TypeOptionSuppressionCours>;

// How a duplicate is made: a piece of a course split on weeks (kept placed, or taken off the
// grid), a copy of the model (children accepted, rooms left out), or a simple course.
QV_ENUMERATION(TypeModeDuplicationCours, dupFractionnement, dupFractionnementAvecDepose, dupCreerSurModele,
               dupCreerSurModeleAccepterFils, dupCreerSurModeleSansLesSalles, dupDupliquerEnSimple)
// A placed course unlocked (Pose) or locked where it is (Impose).
QV_ENUMERATION(TypeVerrou, NonVerrouille, VerrouilleMemePlace)

// What the resource changes of courses may do.
QV_ENUMERATION(TypeOptionModifRessource, cSansAjouterAuPere, cPartieFilsAjouteClassePere, cSupprimerDePereSiInutilisee,
               cSansGererComposantes, cAussiDomaineCloture, cCumulerDomainesConjoints, cInterdireDomainesConjoints,
               cModificationCollective, cAutoriserAjoutFeriePur, cSansSupprimerSubstitut)
using TypeOptionsModifRessource = TEnsemble<TypeOptionModifRessource>;
// What taking courses off the grid may do.
QV_ENUMERATION(TypeOptionDeposeCours, cAutoriserDeposeVerrouilles, cExtraireCoursDepose, cSubstitutsGarantisViables,
               cAutoriserDeposeCloture, cAutoriserDeposeFils, cEtendreDeposeQuinzaineNonPlacee,
               cConserverAnnulationsDepose)
using TypeOptionsDeposeCours = TEnsemble<TypeOptionDeposeCours>;
// What placing a course may do.
QV_ENUMERATION(TypeOptionPlacementCours, cAutoriserFairePlaceVerrouilles, cReorganiserSiFilsVolatiles,
               cExtraireCoursPlace, cConserverTousAmenagements, cConserverAnnulationsPlace, cConserverVerrou)
using TypeOptionsPlacementCours = TEnsemble<TypeOptionPlacementCours>;
// The precisions of a course-resource link: its own subject, alternation, weighting, group name.
QV_ENUMERATION(TypePrecisionRelation, cccMatiereRelation, cccAlternanceRelation, cccPonderationRelation,
               cccNomGroupeRelation)
using TypePrecisionsRelation = TEnsemble<TypePrecisionRelation>;

QV_ENUMERATION(TypeOptionViolation, cActiverViolations, cDesactiverViolations, cReconstruireViolations)

QV_ENUMERATION(TypeObstacleSuperposition, rasGenantsVerrouillesRouges, rasGenantsClotures, rasGenantsCollectifs,
               rasGenantsSimples, rasGenantsFreres, rasGenantsSimplesDontSubstituts, rasGenantsSimplesDontNormaux,
               rasGenantsAvecResiduIllicite, rasHorsGrille, rasRessourceAbsente, rasJourFerie, rasDomaineCoursVide)
using TypeObstaclesSuperposition = TEnsemble<TypeObstacleSuperposition>;

struct TypeResultatPlacement {
  std::vector<Cardinal> CousinsGenants;
  TypeObstaclesSuperposition ConditionsBloquantes;
  TypeRefus Refus;
};

// The code's count grows by one, or the code is appended with count 1.
void AjouterCodeRefus(TypeRefusMultiple& ATally, TypeCodeRefus ACode);
// Each code of the set once, in increasing order; true when the set was not empty.
bool AjouterRefus(TypeRefusMultiple& ATally, const TypeRefus& ARefus);
// Merges the other tally: a code present grows by the entry's count, another is appended.
void AjouterRefusMultiple(TypeRefusMultiple& ATally, const TypeRefusMultiple& AAutre);
// The set of the codes present (codes above 39 have no place in it).
TypeRefus RefusMultipleEnRefus(const TypeRefusMultiple& ATally);
// Empties the result; answers false.
bool ViderResultatPlacement(TypeResultatPlacement& AResultat);

}  // namespace qv
