// Repairs a login record that several persons share: each person referencing it gets a login
// record of its own carrying the shared login (made unique by a numeric suffix where the login
// table refuses it) and the shared password, and the shared record is deleted. Every change
// goes through the services of the person tables and of the login table
// (IServicesBaseClientServeur), so that each one becomes a modification command.
//
//   TDuplicateurAuthentifiant D;
//   D.DupliquerLAuthentifiant(NumeroPartage, Base);
//
// A refused change of an own login is retried with the login L, L1, L12, L123 ... (the counter
// appended to the copy's current login; the copy and the counter live for one table); after
// CNombreMaxEssaisLogin refusals the person is left as the gathering made it, one "Base" journal
// entry says so (without the login), and the next person goes on.
//
// With TMotDePasseCopie::AReinitialiser, no person keeps the shared password: each copy gets an
// unknown random one marked TMMDP_Initialisation (to be reset), and one "Base" journal entry per
// person, naming its table and number (neither the login nor the password), says so.
#pragma once

#include <array>
#include <functional>
#include <map>

#include "core/base/Classe.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/people/TableDor_Authentifiant.h"

namespace qv {

class TBaseXiDor;

// The bound of the retries of a refused own login.
inline constexpr Cardinal CNombreMaxEssaisLogin = 1000;

// Calls AEssai until it does not raise, at most CNombreMaxEssaisLogin times; after each refusal
// the counter goes up by 1 and ACopie's login becomes its clear login followed by the counter.
// False when the bound is reached (journalled once in "Base", naming ALieu, without the login).
bool EssayerLoginAvecSuffixe(TypeAuthentifiant& ACopie, Cardinal& ACompteur, const std::function<void()>& AEssai,
                             const String& ALieu);

// The login-record numbers of a person of a person table by TypeGenreAuthentifiant (own, ENT,
// CAS, teacher edition; 0 where the table has no such field); false when the person can't be
// read or the table holds no login records.
bool LireAuthentifiantsPersonne(TXiClientServeur_* ATable, Cardinal ANumero, std::array<Cardinal, 4>& AChamps);

// What each person's copy holds as its password.
enum class TMotDePasseCopie : Byte { Partage, AReinitialiser };

class TDuplicateurAuthentifiant {
 public:
  void DupliquerLAuthentifiant(Cardinal ANumeroAuthentifiant, TBaseXiDor* ABaseXiDor,
                               TMotDePasseCopie AMotDePasse = TMotDePasseCopie::Partage);

  // The last call's gathering: the referencing persons of each table (a person referencing the
  // shared record through two fields is listed twice), and the kind each kept person had.
  const std::map<const TClasse*, TCardinalDynArray>& Referencants() const { return FDictionnaireReferencant; }
  const std::map<const TClasse*, std::map<Cardinal, TypeGenreAuthentifiant>>& Genres() const {
    return FDictionnaireGenre;
  }

 private:
  struct TTablePersonne;
  void Rassembler(const TTablePersonne& ATable);
  void Dupliquer(const TTablePersonne& ATable);
  // The copies of the table's persons given an unknown password to be reset.
  void Reinitialiser(const TTablePersonne& ATable);

  std::map<const TClasse*, TCardinalDynArray> FDictionnaireReferencant;
  std::map<const TClasse*, std::map<Cardinal, TypeGenreAuthentifiant>> FDictionnaireGenre;
  TBaseXiDor* FBaseXiDor = nullptr;
  Cardinal FNumeroAuthentifiant = 0;
  TMotDePasseCopie FMotDePasse = TMotDePasseCopie::Partage;
  TypeAuthentifiant FAuthentifiant{};
};

}  // namespace qv
