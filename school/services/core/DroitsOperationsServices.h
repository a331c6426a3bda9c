// Who may change what: the table of the rights that guard each operation of the served bases'
// services, and the check the service kit asks before each call a connection sends
// (services/ControleDroitsAppels.h).
//
// One row per service (Operation nil: the service's operations without a row of their own) or per
// operation, each from the service's declaration ('droit' statements, the generator's
// QV_DROITS_IService<Name>), with the row each of its operations takes by position
// (QV_DROITS_POSITIONS_IService<Name>): the check finds a call's row by the service's GUID and
// the operation's number. A row whose operation begins with "#" is a right the service names for a
// kind of its records and asks itself (VerifierDroitNommeEnCours): no operation has such a name,
// so no call reaches it; it is found by the service's name and its own. The guard says who may
// call:
//   Lecture         reads only: every logged-in connection, consultation included;
//   Modification    no right names this kind of change: every connection that may modify (not a
//                   consultation one);
//   Administration  the supervisor and the administrators of the current server profile;
//   Droits          the rights named: for a user of the users base, the functional right of his
//                   group in the current profile (DroitGroupe); for a teacher, the Boolean of his
//                   rights profile's teaching-mode rights (DroitProfesseur, AutModeEnseignant);
//                   for a staff member, the Boolean of his rights profile's heading of the staff
//                   client (DroitPersonnel, the heading's SaisieAutorisee as well). A group's
//                   right that sits under another (DroitGroupeParent) counts only with it. A kind of
//                   identity whose right the row leaves nil is refused. The supervisor and the
//                   administrators pass.
// A consultation connection (AutoriseConsult) may call only the Lecture rows; a call of it that
// changes the base anyway is rolled back and refused by the kit. Refusals are "Droits
// insuffisants".
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "services/ControleDroitsAppels.h"

namespace qv {

struct TypeDroitsFonctionnels;
struct TypeAutorisationModeEnseignant;
struct TypeRubriqueAutorisation;

enum class TypeGardeOperation : Byte { Lecture, Modification, Administration, Droits };

struct TypeDroitsOperation {
  const char* Service;
  const char* Operation;
  TypeGardeOperation Garde;
  Boolean TypeDroitsFonctionnels::*DroitGroupe = nullptr;
  bool (*DroitProfesseur)(const TypeAutorisationModeEnseignant&) = nullptr;
  bool (*DroitPersonnel)(const TypeRubriqueAutorisation&) = nullptr;
  // A right of the group that must be held with DroitGroupe (nil: none): the right under which
  // DroitGroupe sits in the rights' tree, without which it does not count.
  Boolean TypeDroitsFonctionnels::*DroitGroupeParent = nullptr;
};

// The row that guards the call of the operation at position AIndiceMethode (on the wire) of the
// service of GUID AGuidService; nil when none (a service not declared, a position it lacks).
const TypeDroitsOperation* LigneDroitsAppel(const TGUID& AGuidService, Integer AIndiceMethode);

// The check of the connected user (IGestionUtilisateurConnecte) against the table, over the
// users base and the current school base. An operation without a row passes for a modification
// connection and may only read for a consultation one.
class TControleDroitsAppelsServeur : public TObjetInterfacable, public virtual IControleDroitsAppels {
  QV_CLASSE(TControleDroitsAppelsServeur)
  QV_INTERFACES(TObjetInterfacable, IControleDroitsAppels)
 public:
  explicit TControleDroitsAppelsServeur(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  bool VerifierAppel(const TGUID& AGuidService, Integer AIndiceMethode, const String& AService,
                     const String& AOperation) override;
  // The row (AService, ADroit) of the table, guarded as a call of it would be.
  void VerifierDroitNomme(const String& AService, const String& ADroit) override;
};

// Publishes the check (the server's start, the tests of the served base) or withdraws it.
void PublierControleDroitsAppels();
void RetirerControleDroitsAppels();

}  // namespace qv
