// The login records: every person of the school base who may log in points to one, a ciphered
// login and password with the kind of authentication and the kind of connection.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "tables/Xi.h"

namespace qv {

// The base's own authentication, the digital workspace, a CAS server, the teacher edition.
QV_ENUMERATION(TypeGenreAuthentifiant, GAut_Dorvan, GAut_ENT, GAut_CAS, GAut_Dastrel)
QV_ENUMERATION(TypeGenreConnexion, GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves, GConnex_MaitresStages,
               GConnex_Academie)
QV_ENUMERATION(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_RecuperationKRT, TMMDP_Utilisateur)

#define QV_CHAMPS_TypeAuthentifiant(C)                  \
  C(Cardinal, Ident)                                    \
  C(TypeGenreAuthentifiant, GenreAuthentifiant)         \
  C(TypeGenreConnexion, GenreConnexion)                 \
  C(TypeLoginCrypte, Login)                             \
  C(TypeMotDePasseCrypte, MotDePasse)                   \
  C(Boolean, MasquerMDP)                                \
  C(TypeModificationMotDePasse, GenreModifMDP)          \
  C(TDateTime, DateModifMDP)
QV_ENREGISTREMENT(TypeAuthentifiant)

class TXiAuthentifiant : public TXiClientServeur<TypeAuthentifiant> {
  QV_CLASSE(TXiAuthentifiant)
 public:
  TXiAuthentifiant();

  // Zeroed; the empty login and password ciphered, TMMDP_Initialisation, changed now (the
  // installed clock).
  void InitialiserContenu(TypeAuthentifiant& AEnregistrement) override;
  // The same defaults, the login and password empty under the process's prepared seed.
  void InitialiserContenuLu(TypeAuthentifiant& AEnregistrement) override;

  // Exact lookup on the unique key (the logins compared deciphered); 0 when none.
  Cardinal ChercherParLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                            TypeGenreConnexion AGenreConnexion) const;
  // The new-record defaults, then both kinds.
  void InitialiserAuthentifiant(TypeGenreAuthentifiant AGenreAuthentifiant, TypeGenreConnexion AGenreConnexion,
                                TypeAuthentifiant& AEnregistrement);
  void InitialiserAuthentifiantENT(TypeGenreConnexion AGenreConnexion, TypeAuthentifiant& AEnregistrement) {
    InitialiserAuthentifiant(GAut_ENT, AGenreConnexion, AEnregistrement);
  }

  // Unique (Login, GenreAuthentifiant, GenreConnexion); non-unique (GenreAuthentifiant,
  // GenreConnexion).
  TIndexComparaison<TypeAuthentifiant>* FIndexLogin;
  TIndexComparaison<TypeAuthentifiant>* FIndexGenres;
};

}  // namespace qv
