// The login records: every person of the school base who may log in points to one, a ciphered
// login and password with the kind of authentication and the kind of connection. The record,
// TXiAuthentifiant_Base and its indexes come from TableDor_Authentifiant.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_Authentifiant.schema.h"

namespace qv {

class TXiAuthentifiant : public TXiAuthentifiant_Base {
  QV_CLASSE(TXiAuthentifiant)
 public:
  using TXiAuthentifiant_Base::TXiAuthentifiant_Base;

  // Zeroed; the empty login and password ciphered, TMMDP_Initialisation, changed now (the
  // installed clock).
  void InitialiserContenu(TypeAuthentifiant& AEnregistrement) override;
  // The same defaults, the login and password empty under the process's prepared seed.
  void InitialiserContenuLu(TypeAuthentifiant& AEnregistrement) override;

  // The new-record defaults, then both kinds.
  void InitialiserAuthentifiant(TypeGenreAuthentifiant AGenreAuthentifiant, TypeGenreConnexion AGenreConnexion,
                                TypeAuthentifiant& AEnregistrement);
  // The same for a record whose login and password the caller sets next (a new person's
  // generated ones): the empty ones stay under the prepared seed, not ciphered only to be
  // replaced.
  void InitialiserAuthentifiantARemplir(TypeGenreAuthentifiant AGenreAuthentifiant, TypeGenreConnexion AGenreConnexion,
                                        TypeAuthentifiant& AEnregistrement);
  void InitialiserAuthentifiantENT(TypeGenreConnexion AGenreConnexion, TypeAuthentifiant& AEnregistrement) {
    InitialiserAuthentifiant(GAut_ENT, AGenreConnexion, AEnregistrement);
  }
};

}  // namespace qv
