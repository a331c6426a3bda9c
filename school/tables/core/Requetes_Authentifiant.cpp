/*
 * Links logins, login records and persons in both directions. The base class searches the login
 * table by login, kind and connection kind, and leaves to two virtual methods the step between a
 * person and its record number. The teacher class implements that step with one field per kind of
 * authentication. Number 0 means "none" for records and persons alike.
 */
#include "school/tables/core/Requetes_Authentifiant.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

bool TRequetesAuthentifiant::LoginUtiliseParAutre(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                                  Cardinal& ANumero, Cardinal APersonne) const {
  // ANumero receives the record found even when the answer is then false because the record is the
  // person's own.
  ANumero = FAuthentifiants ? FAuthentifiants->ChercherParLogin(ALogin, AGenre, FGenreConnexion) : 0;
  if (ANumero == 0) return false;
  // With APersonne at 0 nobody is left out, so a record found is enough. Otherwise, if the login
  // is in record 12, a person whose own record is 12 gets false and one with no record gets true.
  return APersonne == 0 || ANumero != GetNumeroAuthentifiant(APersonne, AGenre);
}

bool TRequetesAuthentifiant::ChercherPersonneDeLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                                     Cardinal& APersonne, Cardinal AExclue) const {
  Cardinal Numero = 0;
  const bool Utilise = LoginUtiliseParAutre(ALogin, AGenre, Numero, AExclue);
  // True can come with APersonne at 0: the login is in use, but its record is held by no person or
  // by several. Callers must test the result, not the number, to know whether a login is taken.
  APersonne = Utilise ? GetPersonneDAuthentifiant(Numero, AGenre) : 0;
  return Utilise;
}

Cardinal TRequetesAuthentifiant::GetPersonneDeLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre) const {
  Cardinal Personne = 0;
  ChercherPersonneDeLogin(ALogin, AGenre, Personne, 0);
  return Personne;
}

void TRequetesAuthentifiant::LireAuthentifiantDePersonne(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre,
                                                         TypeAuthentifiant& AAuthentifiant) const {
  const Cardinal Numero = GetNumeroAuthentifiant(ANumeroPersonne, AGenre);
  if (FAuthentifiants && Numero != 0 && FAuthentifiants->LireSiExiste(Numero, AAuthentifiant)) return;
  // The caller's variable is cleared before the defaults are set, so nothing of its earlier
  // content remains; without a login table the record stays blank.
  AAuthentifiant = TypeAuthentifiant{};
  if (FAuthentifiants) FAuthentifiants->InitialiserAuthentifiant(AGenre, FGenreConnexion, AAuthentifiant);
}

TypeLoginCrypte TRequetesAuthentifiant::GetLoginDePersonne(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre) const {
  TypeAuthentifiant A;
  // A person without a record thus gets the login of the table's defaults, and the password method
  // below works the same way.
  LireAuthentifiantDePersonne(ANumeroPersonne, AGenre, A);
  return A.Login;
}

TypeMotDePasseCrypte TRequetesAuthentifiant::GetMotDePasseDePersonne(Cardinal ANumeroPersonne,
                                                                     TypeGenreAuthentifiant AGenre) const {
  TypeAuthentifiant A;
  LireAuthentifiantDePersonne(ANumeroPersonne, AGenre, A);
  return A.MotDePasse;
}

Cardinal TRequetesAuthentifiantProfesseur::GetNumeroAuthentifiant(Cardinal ANumeroPersonne,
                                                                   TypeGenreAuthentifiant AGenre) const {
  TypeProfesseur P;
  if (!FProfesseurs || ANumeroPersonne == 0 || !FProfesseurs->LireSiExiste(ANumeroPersonne, P)) return 0;
  switch (AGenre) {
    case GAut_Dorvan: return P.NumeroAuthentifiant;
    case GAut_ENT: return P.NumeroAuthentifiantENT;
    case GAut_CAS: return P.NumeroAuthentifiantCAS;
    case GAut_Dastrel: return P.NumeroAuthentifiantDastrel;
  }
  // Reached for a kind outside the four cases.
  return 0;
}

Cardinal TRequetesAuthentifiantProfesseur::GetPersonneDAuthentifiant(Cardinal ANumeroAuthentifiant,
                                                                     TypeGenreAuthentifiant AGenre) const {
  if (!FProfesseurs || ANumeroAuthentifiant == 0) return 0;
  TCardinalDynArray Professeurs;
  switch (AGenre) {
    case GAut_Dorvan: Professeurs = FProfesseurs->NumerosProfesseursDAuthentifiant(ANumeroAuthentifiant); break;
    case GAut_ENT: Professeurs = FProfesseurs->NumerosProfesseursDAuthentifiantENT(ANumeroAuthentifiant); break;
    case GAut_CAS: Professeurs = FProfesseurs->NumerosProfesseursDAuthentifiantCAS(ANumeroAuthentifiant); break;
    case GAut_Dastrel: Professeurs = FProfesseurs->NumerosProfesseursDAuthentifiantDastrel(ANumeroAuthentifiant); break;
  }
  // A record shared by two teachers, say 4 and 9, names no single owner and gives 0. A kind
  // outside the switch leaves the list empty and gives 0 too.
  return Professeurs.size() == 1 ? Professeurs.front() : 0;
}

// The school base's queries of the teachers' login records.
template <>
TRequetesAuthentifiantProfesseur* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAuthentifiantProfesseur>() {
  return EnregistrerRequetes(
      std::make_unique<TRequetesAuthentifiantProfesseur>(Table<TXiAuthentifiant>(), Table<TXiProfesseur>()));
}

}  // namespace qv
