// The login queries of one kind of person: where a person's login records are (one per kind of
// authentication) and who owns a login. They never write the tables. The teachers' are built;
// the other kinds of person keep theirs waiting in the base's list.
#pragma once

#include "core/base/Types.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiProfesseur;

class TRequetesAuthentifiant : public TRequetesXi {
 public:
  TRequetesAuthentifiant(TXiAuthentifiant* AAuthentifiants, TypeGenreConnexion AGenreConnexion)
      : FAuthentifiants(AAuthentifiants), FGenreConnexion(AGenreConnexion) {}

  // The person's login record of that kind; 0 for a kind the person has no field for, or a
  // person that does not exist.
  virtual Cardinal GetNumeroAuthentifiant(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre) const = 0;
  // The one person whose field of that kind holds the record; 0 when none or several.
  virtual Cardinal GetPersonneDAuthentifiant(Cardinal ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) const = 0;

  // The record of exactly that login and kind for this kind of person (ANumero); false when
  // none, or when it is APersonne's own record of that kind.
  bool LoginUtiliseParAutre(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre, Cardinal& ANumero,
                            Cardinal APersonne) const;
  // The person that owns the login of that kind (APersonne, 0 when none), AExclue's own record
  // left out.
  bool ChercherPersonneDeLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre, Cardinal& APersonne,
                               Cardinal AExclue) const;
  Cardinal GetPersonneDeLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre) const;
  // The owner of that login of the product's own web spaces.
  Cardinal GetPersonneDeLoginEspace(const TypeLoginCrypte& ALogin) const { return GetPersonneDeLogin(ALogin, GAut_Dorvan); }

  // The person's record of that kind; the table's defaults of that kind when he has none.
  void LireAuthentifiantDePersonne(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre,
                                   TypeAuthentifiant& AAuthentifiant) const;
  TypeLoginCrypte GetLoginDePersonne(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre) const;
  TypeMotDePasseCrypte GetMotDePasseDePersonne(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre) const;
  // The login and the password of the person's own record (the product's web spaces).
  TypeLoginCrypte GetLoginPrincipal(Cardinal ANumeroPersonne) const { return GetLoginDePersonne(ANumeroPersonne, GAut_Dorvan); }
  TypeMotDePasseCrypte GetMotDePassePrincipal(Cardinal ANumeroPersonne) const {
    return GetMotDePasseDePersonne(ANumeroPersonne, GAut_Dorvan);
  }

 protected:
  TXiAuthentifiant* FAuthentifiants;
  TypeGenreConnexion FGenreConnexion;
};

// The teachers' logins: own, digital workspace, CAS and teacher edition.
class TRequetesAuthentifiantProfesseur : public TRequetesAuthentifiant {
 public:
  TRequetesAuthentifiantProfesseur(TXiAuthentifiant* AAuthentifiants, TXiProfesseur* AProfesseurs)
      : TRequetesAuthentifiant(AAuthentifiants, GConnex_PersonnelProfs), FProfesseurs(AProfesseurs) {}

  Cardinal GetNumeroAuthentifiant(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre) const override;
  Cardinal GetPersonneDAuthentifiant(Cardinal ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) const override;

 private:
  TXiProfesseur* FProfesseurs;
};

}  // namespace qv
