// Stand-alone routines for the administration of users, the password screen and the load-time
// corrections: wrappers of the users-base user service that answer success as a Boolean, tests
// of the named staff groups, and the correction that brings students' relation end dates back
// inside the school year. They keep no state and let no exception through.
#pragma once

#include "core/base/Types.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

class TBaseXiDor;

// Each calls one operation of the published users base's user service (IServiceUtilisateur)
// and answers true; any exception (no store, no service, a refusal) answers false.
bool CreerUtilisateurSiPossible(const String& ANom, const TypeLoginCrypte& ALogin, TypeGenreUtilisateur AGenre,
                                Cardinal& ANumeroCree);
bool ModifierLoginSiPossible(Cardinal ANumeroUtilisateur, const TypeLoginCrypte& ALogin);
bool ModifierNomSiPossible(Cardinal ANumeroUtilisateur, const String& ANom);
// Only for an existing user whose MDPModifiable is true, or when forced; false without a call
// otherwise.
bool ModifierMotDePasseSiPossible(Cardinal ANumeroUtilisateur, const TypeMotDePasseCrypte& AMotDePasse, bool AForcer);
bool ModifierMotDePasseForce(Cardinal ANumeroUtilisateur, const TypeMotDePasseCrypte& AMotDePasse);
bool SupprimerUtilisateurSiPossible(Cardinal ANumeroUtilisateur);

// The group number is not 0 and is that of the user group of that name in the published users
// base.
bool EstGroupeNomme(Cardinal ANumeroGroupe, StringView ANom);
bool EstGroupeEncadrementSocial(Cardinal ANumeroGroupe);
bool EstGroupeConseillersDOrientation(Cardinal ANumeroGroupe);
bool EstGroupeSurveillants(Cardinal ANumeroGroupe);
bool EstGroupeInfirmiers(Cardinal ANumeroGroupe);
bool EstGroupeConseilDeClasse(Cardinal ANumeroGroupe);

// The student-resource relations ending after the school year's last day, in ascending
// numbers, given that day as their end through the relation service (OOT_ContinuerSiErreur,
// an empty list too); any exception is ignored.
void BornerRelationsEleveAnneeScolaire(TBaseXiDor* ABaseXiDor);

// The period of whole weeks that the logged-in user's single-station rights would give. Those
// rights (the guard flag, the weeks before and after, the whole year) are never filled in this
// program, so the guard is off and the range is left as it was.
void CalculerPlageSemaine(TDateTime& ADebut, TDateTime& AFin);

}  // namespace qv
