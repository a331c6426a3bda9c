// The punishments and sanctions after a base has been loaded: the purge of those older than a
// year (asked through the decision the application installs, No when none), the dossiers of the
// punishments of bases below 9.0.0.8, the course exclusions and the missing executions of a
// converted base, the sanctions' whole days; and the move of their places to a new grid. Every
// change goes through a guarded wrapper: one nested level, rolled back before it answers false.
// Main thread only.
#pragma once

#include <functional>

#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "school/tables/life/TableDor_ProgrammationPunition.enregistrement.h"
#include "school/tables/life/TableDor_Punition.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TNetBase;
struct TypeVersion;

// The wrappers of the punishments', executions', sanctions' and dossiers' services on the
// current base: true when the call went through (a creation: and its article made current).
bool CreerDossierPourElementDeGenre(TypeGenreElementDossier AGenre, Cardinal ANumeroElement, Cardinal ANumeroObjetDossier,
                                    Cardinal ANumeroProfesseur);
bool CreerProgrammationPunitionSurModele(const TypeProgrammationPunition& AProgrammation);
bool ModifierNaturePunition(Cardinal ANumero, Cardinal ANumeroNature);
bool ModifierPlaceExclusionPunition(Cardinal ANumero, Cardinal APlace);
bool ModifierDateDemandePunition(Cardinal ANumero, TDateTime ADate);
bool ModifierPlaceExecutionProgrammation(Cardinal ANumero, Cardinal APlace);
bool ModifierDateDebutSanction(Cardinal ANumero, TDateTime ADate);
bool ModifierDateFinSanction(Cardinal ANumero, TDateTime ADate);
// An empty array calls nothing and answers true.
bool DepersonnaliserPunitions(const TCardinalDynArray& ATableau);
bool DepersonnaliserSanctions(const TCardinalDynArray& ATableau);
bool SupprimerDossiersTableau(const TCardinalDynArray& ATableau);
// Under OOT_ContinuerSiErreur: false when the result is an error.
bool SupprimerToutesPunitions();
bool SupprimerToutesSanctions();
bool SupprimerDossier(Cardinal ANumero);
bool SupprimerProgrammationPunition(Cardinal ANumero);
bool SupprimerPunition(Cardinal ANumero);
bool CreerPunitionSurModele(const TypePunition& APunition, Boolean AAffecterDureeSelonCours, Cardinal ANumeroProfesseur);
bool ModifierPunition(Cardinal ANumero, const TypePunition& APunition);
bool ModifierRetenueMultiplePunition(Cardinal ANumero, Boolean ARetenueMultiple);
bool ModifierDateExecutionProgrammation(Cardinal ANumero, TDateTime ADate);
bool ModifierDureeExecutionProgrammation(Cardinal ANumero, TypeDuree ADuree);
bool ModifierDateRealisationProgrammation(Cardinal ANumero, TDateTime ADate);
// The same on the table's current article (0 without one, which the service refuses).
bool SupprimerDossierCourant();
bool SupprimerPunitionCourante();
bool ModifierNaturePunitionCourante(Cardinal ANumeroNature);
bool ModifierPlaceExclusionPunitionCourante(Cardinal APlace);
bool ModifierDateDemandePunitionCourante(TDateTime ADate);
bool ModifierPlaceExecutionProgrammationCourante(Cardinal APlace);
bool ModifierDateDebutSanctionCourante(TDateTime ADate);
bool ModifierDateFinSanctionCourante(TDateTime ADate);

// The answer to "remove the student from N punishments (or sanctions) older than a year?":
// true for Yes. Installed by the application; none answers No.
using TDecisionPurgeDePlusDUnAn = std::function<bool(const String& AQuestion, Integer ANombre)>;
// Installs the decision (an empty one removes it); answers the one it replaces.
TDecisionPurgeDePlusDUnAn DefinirDecisionPurgeDePlusDUnAn(TDecisionPurgeDePlusDUnAn ADecision);

// The punishment has a student and was requested more than 364 days before AMaintenant; a
// request date of 0 first takes the school year's first date (through its wrapper).
bool EstPunitionDePlusDUnAn(Cardinal ANumero, TDateTime AMaintenant = Now());
// The sanction has a student, a request date above 0, older than 364 days; nothing changed.
bool EstSanctionDePlusDUnAn(Cardinal ANumero, TDateTime AMaintenant = Now());
// Those older than a year, when there are, lose their student on Yes; otherwise one journal
// line with their number. The number de-personalised.
Integer DepersonnaliserPunitionsDePlusDUnAn(TDateTime AMaintenant = Now());
Integer DepersonnaliserSanctionsDePlusDUnAn(TDateTime AMaintenant = Now());

// The load treatments of the base ANetBase read at AVersion: the purge (for the served base,
// number 0, only), then the corrections below with the parts the version (and, for the
// punishments, the converting state) calls for.
void TraitementsApresChargementPunitions(const TypeVersion& AVersion, TNetBase& ANetBase);
void TraitementsApresChargementSanctions(const TypeVersion& AVersion, TNetBase& ANetBase);
// The punishments' corrections by their parts: bit 0 (a base older than 9.0.0.8) each
// punishment with a subject gets its dossier; bit 1 (a converted base) the course exclusions of
// another nature take the built-in one, and each punishment without execution gets an empty one.
void CorrigerPunitionsApresChargement(Cardinal AParties);
// The sanctions' start and end dates cut to the whole day, once for each bit of AParties (bit 0
// older than 9.0.0.9, bit 1 older than 11.0.0.9).
void CorrigerSanctionsApresChargement(Cardinal AParties);
// The punishments not marked multiple that have several executions: the first (by number) takes
// the punishment's length (minutes, 1,440 to the day), the punishment is marked not multiple and
// the other executions go, all of one punishment in one nested level (a refusal leaves it as it
// was, journalled). The number corrected, journalled when above 0.
Integer CorrigerPunitionsSeancesMultiples();
// Installs the purges at their steps of the served base's upgrades, after the guardians' (the
// punishments' then filling their default criteria: VltCriteresPunition.h); the two corrections
// above and the sanctions' default criteria (VltSanction.h) at their post-load correction steps
// (ECC_Punitions, ECC_Sanctions, ECC_CriteresSanctions); and the multiple sessions' correction
// at its load-time step (ECS_PunitionsSeancesMultiples).
void InstallerTraitementsApresChargementDiscipline();

// The teacher of the login record logged in on this program; 0 when none is (the server at
// load) or when no teacher holds it.
Cardinal ProfesseurDeLAuthentifiantCourant();

// A course exclusion's place moved from a grid of AAncienNombrePlacesParJour places of
// AAncienneDureePlace minutes to the current one (a place past the new day's end goes to its
// last place); an execution's place (capped at the places per day + 1). A zero in either grid
// changes nothing and is journalled.
void AdapterPlaceExclusion(Cardinal ANumeroPunition, Cardinal AAncienNombrePlacesParJour, Cardinal AAncienneDureePlace);
void AdapterPlacesExclusion(Cardinal AAncienNombrePlacesParJour, Cardinal AAncienneDureePlace);
void AdapterPlaceExecution(Cardinal ANumeroProgrammation, Cardinal AAncienNombrePlacesParJour,
                           Cardinal AAncienneDureePlace);
void AdapterPlacesExecution(Cardinal AAncienNombrePlacesParJour, Cardinal AAncienneDureePlace);

}  // namespace qv
