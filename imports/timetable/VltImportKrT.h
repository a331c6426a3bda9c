// The timetable product's runs: the building run that fills a new base from the product's tables,
// the recording of a recovery run in the base's history, and the importers of the resources
// (holidays, subjects and the students' subject choices, levels, classes with their main
// teachers and students, groups and their members, GAEV groups and their memberships, the
// groups' national codes) with the predicates that tell which product records the run needs.
//
// A run works inside one base transaction that its caller opens: the caller commits when the run
// answers no failure and rolls back otherwise. Every change goes through the school services by
// guarded calls: a refused creation leaves its product record unlinked and the run goes on.
//
//   TContexteImportKrT Contexte(Tables);
//   InstallerImporteursKrT(Contexte);
//   const bool Echec = ConstruireBaseDepuisKrT(Contexte);   // the caller commits or rolls back
#pragma once

#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "imports/bases/ImportEnCours.h"
#include "school/tables/parameters/Type_InformationBase.h"

namespace qv {

class TContexteImportKrT;

// Whether the run needs the product record of that number (GroupeGAEVKrTAImporter: of that
// group Ident).
bool MatiereKrTAImporter(const TContexteImportKrT& AContexte, Cardinal ANumeroMatiereKrT);
bool ClasseKrTAImporter(const TContexteImportKrT& AContexte, Cardinal ANumeroClasseKrT);
bool GroupeKrTAImporter(const TContexteImportKrT& AContexte, Cardinal ANumeroGroupeKrT);
bool GroupeGAEVKrTAImporter(const TContexteImportKrT& AContexte, Cardinal AIdentGroupeKrT);

// The context's predicates and resource importers set to those of this unit.
void InstallerImporteursKrT(TContexteImportKrT& AContexte);

void ImporterJoursFeriesKrT(TContexteImportKrT& AContexte);
// The needed, unlinked subjects created (an empty code takes the label), or linked to the base
// subject of that code and label when the creation is refused; then the students' choices.
void ImporterMatieresKrT(TContexteImportKrT& AContexte);
void ImporterOptionsElevesKrT(TContexteImportKrT& AContexte);
// A recovery's subjects linked without creating any: an empty code takes the label; an unlinked
// subject takes its stored correspondence's base subject, else the base subject of that label and
// code (none leaves it unlinked); then the students' choices. The base subjects' cursor is kept.
void ApparierMatieresKrT(TContexteImportKrT& AContexte);
void ImporterNiveauxKrT(TContexteImportKrT& AContexte);
void ImporterClassesKrT(TContexteImportKrT& AContexte);
// The linked product students of the product class AIdentClasseKrT put in the base class
// ANumeroClasse for the whole school year.
void AffecterElevesClasseKrT(TContexteImportKrT& AContexte, Cardinal AIdentClasseKrT, Cardinal ANumeroClasse);
// The base teacher numbers standing for a product class's two main teachers: the built-in
// teacher and an unlinked one count as none; AManquant tells whether one given in the product
// has no base teacher.
void ProfesseursPrincipauxKrT(const TContexteImportKrT& AContexte, Cardinal AIdentPP1KrT, Cardinal AIdentPP2KrT,
                              Cardinal& AProf1, Cardinal& AProf2, bool& AManquant);
void MettreAJourProfesseursPrincipauxKrT(TContexteImportKrT& AContexte);
void ImporterGroupesKrT(TContexteImportKrT& AContexte);
void AffecterElevesGroupeKrT(TContexteImportKrT& AContexte, Cardinal ANumeroGroupe, Cardinal AIdentGroupeKrT);
// The date from which GAEV memberships are brought in: the first day of the course import's
// first week when the run brings courses, else the Monday of today's week brought into the year.
TDateTime DateDebutGAEVKrT(const TContexteImportKrT& AContexte);
void ImporterGroupesGAEVKrT(TContexteImportKrT& AContexte, bool ACreationSeule);
void ImporterCodesSconetGroupesKrT(TContexteImportKrT& AContexte);
// Each subject teaching service given the weekly volume its timetable makes, when it differs.
void RecalculerVolumesHorairesServices();
// Levels, teachers, absence reasons, classes, class-MEF links, groups, GAEV groups.
void ImporterRessourcesKrT(TContexteImportKrT& AContexte);

// The missing hour labels of the grid's places completed through the labels' service: label
// lists shorter than the places of the day are first widened with their labels kept; then an
// unset start follows the place before by one place's length (the first place: the place after,
// else 08:00) and an unset end comes one place after its start. All or nothing: false when the
// service refused.
bool CompleterLibellesPlaces();
// The hour labels set back to their defaults (from 08:00 by places of the grid), as a new base
// has them; false when the service refused, nothing then changed.
bool ReinitialiserLibellesPlaces();
// Each student's result on a pillar at a level given, through the service, a result on every
// element of that pillar and level it lacks (no level reached, no date). The number created.
Integer CompleterRelationsElevePilier();

// The building run (kinds 2 and 3): answers the failure flag. An exception of the server's
// own family fails the run and its message is shown; any other goes on.
bool ConstruireBaseDepuisKrT(TContexteImportKrT& AContexte);

// The recovery run (kinds 5, 6, 11 and 12): answers the failure flag. The post-import class
// update's tables and the student matching's table live for the run when it brings students; an
// exception of the server's own family fails the run (its message shown for kinds 5 and 6); a
// failed run is journalled.
bool RecupererDonneesKrT(TContexteImportKrT& AContexte);

// The operations a recovery run of that kind and data set records, in order.
std::vector<TypeInfoBaseOperation> OperationsRecuperationKrT(Byte AGenre, const TypeSetDonneeImportKRT& ADonnees);
// Each recorded in the base's history, as a failure when AEchec.
void EnregistrerOperationsRecuperationKrT(const TContexteImportKrT& AContexte, bool AEchec);
// The text of a failed run's journal entry: this run's own operation, failed.
String LibelleEchecImportKrT(const TContexteImportKrT& AContexte);
// The event-journal entry of a failed recovery run ("Base", "Avertissement", "Echec Import KRT").
void JournaliserEchecImportKrT(const TContexteImportKrT& AContexte);

}  // namespace qv
