// The classes' and students' relations to the pillars of competence in the current base: the
// wrappers of their two services (each answering false when the service is missing, raises or
// answers an error), and the treatments that complete or clean them, every change through the
// services so that it becomes an ordinary modification command:
//   - ECS_PiliersNiveaux (a converting base read at a version 10.x): each class of the seven
//     built-in levels gets the (level, pillar) relations of its level it lacks;
//   - the upgrades' step right after the guardians' (EMV_RelationsElevePilier): below 11.0.0.6 or
//     from an older version, each student of a class gets the relations of his class's pillars
//     he lacks (one per service through which the pillar is assessed); below 12 or from an older
//     version, the "LVE-A2" relations without service are deleted, each deletion journalled once
//     a copy of the file as read exists;
//   - after a timetable import (CompleterServicesRelationsPilierLVE): the "LVE-A2" relations get
//     one relation per living-language service.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "store/NetBase.h"

namespace qv {

// IServiceRelationClassePilierDeCompetence.Creer, then the relation made the current article of
// its table: whether both went through.
bool CreerRelationClassePilierDeCompetence(Cardinal ANumeroClasse, Cardinal ANumeroPilierDeCompetence,
                                           Cardinal ANumeroPalier);
// IServiceRelationElevePilierDeCompetence.Creer, then the relation made current, likewise.
bool CreerRelationElevePilierDeCompetence(Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence,
                                          Cardinal ANumeroPalier, Cardinal ANumeroService);
bool ModifierServiceRelationElevePilier(Cardinal ANumero, Cardinal ANumeroService);
bool ModifierObservationRelationElevePilier(Cardinal ANumero, const String& AObservation);
bool ModifierNiveauDAcquisitionRelationElevePilier(Cardinal ANumero, Cardinal ANumeroNiveauDAcquisition);
bool ModifierDateRelationElevePilier(Cardinal ANumero, TDateTime ADate);
// True without a call for no relation; otherwise SupprimerTableau going on after an error, true
// when the result is none or not an error.
bool SupprimerRelationsElevePilier(const TCardinalDynArray& ARelations);

// The (level, pillar) relations that apply to a class level: for a built-in lower-secondary
// level those of "P3" with the seven pillars of the common core, for a built-in upper-secondary
// level ("P4", "INFCOM"), ("P4", "LVE-A2") and ("P5", "LVE-A2"); none for any other level. Only
// those that exist, ascending.
TCardinalDynArray RelationsPalierPilierDeNiveau(Cardinal ANumeroNiveau);

// The classes of the seven built-in levels, 6e first (a built-in level missing from the base
// stands for the classes without level), each given the relations of its level it lacks. The
// number created.
Integer CompleterRelationsClassesPiliersDeCompetence();
// For each student with a relation to the "LVE-A2" pillar and each of his living-language
// services: at each level of his relations to it, the relation of that service is made, by giving
// the service to his relation without service when he has one, else by creating it. The number
// of relations changed or created.
Integer CompleterServicesRelationsPilierLVE();

// ECS_RelationsElevePilier: the students' relations naming a service that is not among the
// student's services over the school year are deleted (one array call, each refusal left); the
// number deleted, journalled.
Integer SupprimerRelationsElevePilierHorsServicesDeLEleve();

class TTraitementRelationElevePilierDeCompetence {
 public:
  // Below 11.0.0.6 or from an older version (EB_Conversion): the students' missing relations;
  // below 12 or from an older version: the "LVE-A2" relations without service deleted. The
  // number of relations created and deleted.
  static Integer TraitementApresChargementBase(const TypeVersion& AVersionLue, TNetBase* ANetBase);
  // Each student of each class (his class over the school year), for each relation of the class
  // and each service of the pillar for him: the relation (student, pillar, level, service)
  // created when missing. The number created.
  static Integer VerifierExistenceDesRelationsDesElevesDesClasses(TNetBase* ANetBase);
  // The relations to "LVE-A2" without service deleted, each journalled (table, ident, reason)
  // after the copy of ANetBase's file as read (none deleted without it); with the option debug
  // the count is told through the application's messages, never waiting. The number deleted.
  static Integer VerifierExistenceDuServicePourLePilierLVE(TNetBase* ANetBase);
};

// Installs the class relations' completion as ECS_PiliersNiveaux's work, the deletion above as
// ECS_RelationsElevePilier's and the students' treatment as EMV_RelationsElevePilier's.
void InstallerTraitementsRelationsPiliersDeCompetence();

}  // namespace qv
