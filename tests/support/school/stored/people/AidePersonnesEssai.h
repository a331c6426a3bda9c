// What the people of a school base require besides their login records, for the tests that
// create students and teachers in memory.
#pragma once

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_AutorisationProfesseur.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Statut.h"

namespace qv {
namespace test {

// Students: the contact parameters, a default exit regime and, unless AEtablissement is false
// (a stored base keeps its own), the main establishment, both of ident 1 (a stored base made
// again with them finds its students' references under the same idents). Defined apart, so that
// the tests that use these helpers do not include those tables' headers.
void PreparerEleves(TBaseXiVlt& ABase, bool AEtablissement = true);

// Teachers: a definitive status and the empty subject, each unless the base holds it already (a
// stored base makes its own built-in ones).
inline void PreparerProfesseurs(TBaseXiVlt& ABase) {
  if (ABase.Table<TXiStatut>()->ChercherParOrigineCreation(OCST_Pre_Definitif) == 0) {
    TypeStatut S;
    ABase.Table<TXiStatut>()->InitialiserContenu(S);
    S.OrigineCreation = OCST_Pre_Definitif;
    ABase.Table<TXiStatut>()->Creer(S);
  }
  if (ABase.Table<TXiMatiere>()->NumeroMatiereVide() == 0) {
    TypeMatiere M;
    ABase.Table<TXiMatiere>()->InitialiserContenu(M);
    ABase.Table<TXiMatiere>()->SetNumeroMatiereVide(ABase.Table<TXiMatiere>()->Creer(M));
  }
}

// A teacher rights profile of that label.
inline Cardinal CreerProfilProfesseur(TBaseXiVlt& ABase, const String& ALibelle) {
  TypeAutorisationProfesseur Profil;
  ABase.Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
  Profil.Libelle = ALibelle;
  return ABase.Table<TXiAutorisationProfesseur>()->Creer(Profil);
}

// A login record of that login, kind and connection kind, with the password "secret".
inline Cardinal CreerAuthentifiant(TBaseXiVlt& ABase, const String& ALogin, TypeGenreAuthentifiant AGenre,
                                   TypeGenreConnexion AConnexion) {
  TXiAuthentifiant& Logins = *ABase.Table<TXiAuthentifiant>();
  TypeAuthentifiant A;
  Logins.InitialiserAuthentifiant(AGenre, AConnexion, A);
  A.Login.SetValeur(ALogin);
  A.MotDePasse.SetValeur(u"secret");
  return Logins.Creer(A);
}

// A student of that name holding APropre as own login (and ACAS), with an ENT login of his own.
inline Cardinal CreerEleve(TBaseXiVlt& ABase, const String& ANom, Cardinal APropre, Cardinal ACAS = 0) {
  TXiEleve& Eleves = *ABase.Table<TXiEleve>();
  TypeEleve E;
  Eleves.InitialiserContenu(E);
  E.Nom = ANom;
  E.Prenom = u"Léa";
  E.InfoNaissance.Date = 40000 + Eleves.NombreArticles();
  E.NumeroAuthentifiant = APropre;
  E.NumeroAuthentifiantENT = CreerAuthentifiant(ABase, u"ENT" + ANom, GAut_ENT, GConnex_Eleves);
  E.NumeroAuthentifiantCAS = ACAS;
  return Eleves.Creer(E);
}

}  // namespace test
}  // namespace qv
