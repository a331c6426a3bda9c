// The web entry of a user changing his own password (kind MotDePasse), and the reading of a web
// user's own login record that the credential entries share.
//
//   MotDePasseAncien, MotDePasseNouveau  strings, required
//
// Passwords are stored upper-cased and ciphered, and compared ignoring case; the old password
// must match the stored one. By space (U the user, SP his stored password, L his login):
//   1 teachers        changed unless the new one equals L (refused); then the change date
//   2 guardians       a new one equal to SP changes nothing
//   3 pupils, 4 supervisors, 5 inspectors, 13 staff
//                     a new one equal to L changes nothing (5 and 13: the login record itself
//                     is written, its password then hidden)
// A refusal, or a change the service refuses, is the error "Modifier mot de passe echec",
// nothing changed; any other space the critical "[TSaisieHttpIdentification]Genre Espace
// incorrect". No password or login reaches a message.
#pragma once

#include "school/tables/people/TableDor_Authentifiant.enregistrement.h"
#include "webentry/SaisieHttp.h"

namespace qv {

// The own login record of the user of a web space (teachers, guardians, pupils, supervisors,
// inspectors, staff); 0 with the empty record when the space has no users, the user is unknown
// or has no record.
Cardinal LireAuthentifiantUtilisateur(TBaseXiVlt& ABase, TypeGenreEspace AEspace, Cardinal AUtilisateur,
                                      TypeAuthentifiant& AAuthentifiant);
// Whether the clear password matches the stored one as stored passwords are compared: upper-cased,
// cut as stored, ignoring case.
bool MotDePasseCorrespond(const TypeMotDePasseCrypte& AStocke, StringView AClair);

class TSaisieHttpMotDePasse : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
