/*
 * Builds people in a school base through the tables' own creation calls, from the articles they
 * refer to up to the person. The two preparation functions supply shared articles: an exit regime
 * and an establishment for students, a status and an empty subject for teachers. A person's login
 * records, and a teacher's constraints, are created before the person, whose record stores their
 * numbers. No state is kept here between calls: all of it lives in the base.
 */
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/lists/TableDor_Statut.h"

namespace qv {
namespace test {

// Meant for one call per base: the creations go without the tables' checks, and nothing here first
// looks for an article of ident 1.
void PreparerEleves(TBaseXiVlt& ABase, bool AEtablissement) {
  ABase.Parametres<TParametresContact>()->InitialiserValeurs();
  TypeRegimeSortie R{};
  R.Ident = 1;
  // The default is the number returned by the creation, not the ident put in the record.
  ABase.Table<TXiRegimeSortie>()->SetNumeroRegimeSortieParDefaut(ABase.Table<TXiRegimeSortie>()->CreerArticleSansControle(R));
  if (!AEtablissement) return;
  TypeEtablissementBase E{};
  E.Ident = 1;
  ABase.Table<TXiEtablissementBase>()->CreerArticleSansControle(E);
}

void PreparerProfesseurs(TBaseXiVlt& ABase) {
  // A result of 0 means that no status has this origin yet. The origin is set after
  // InitialiserContenu so that the defaults cannot overwrite it, and a second call then finds the
  // status.
  if (ABase.Table<TXiStatut>()->ChercherParOrigineCreation(OCST_Pre_Definitif) == 0) {
    TypeStatut S;
    ABase.Table<TXiStatut>()->InitialiserContenu(S);
    S.OrigineCreation = OCST_Pre_Definitif;
    ABase.Table<TXiStatut>()->Creer(S);
  }
  // The table is asked for the number it holds, so the new subject's number must be handed to it
  // as well as created.
  if (ABase.Table<TXiMatiere>()->NumeroMatiereVide() == 0) {
    TypeMatiere M;
    ABase.Table<TXiMatiere>()->InitialiserContenu(M);
    ABase.Table<TXiMatiere>()->SetNumeroMatiereVide(ABase.Table<TXiMatiere>()->Creer(M));
  }
}

Cardinal CreerProfilProfesseur(TBaseXiVlt& ABase, const String& ALibelle) {
  TypeAutorisationProfesseur Profil;
  ABase.Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
  Profil.Libelle = ALibelle;
  return ABase.Table<TXiAutorisationProfesseur>()->Creer(Profil);
}

Cardinal CreerAuthentifiant(TBaseXiVlt& ABase, const String& ALogin, TypeGenreAuthentifiant AGenre,
                            TypeGenreConnexion AConnexion) {
  TXiAuthentifiant& Logins = *ABase.Table<TXiAuthentifiant>();
  TypeAuthentifiant A;
  Logins.InitialiserAuthentifiant(AGenre, AConnexion, A);
  A.Login.SetValeur(ALogin);
  A.MotDePasse.SetValeur(u"secret");
  return Logins.Creer(A);
}

namespace {

// A person's own login record of the school's staff and teachers, with that password.
Cardinal CreerAuthentifiantPropre(TBaseXiVlt& ABase, const String& ALogin, StringView AMotDePasse) {
  // CreerAuthentifiant takes no password, so the login is first stored with "secret", then read
  // back and modified. Working on the record read back keeps its other fields as the creation left
  // them.
  TXiAuthentifiant& Logins = *ABase.Table<TXiAuthentifiant>();
  const Cardinal Propre = CreerAuthentifiant(ABase, ALogin, GAut_Dorvan, GConnex_PersonnelProfs);
  TypeAuthentifiant A = Logins.Lire(Propre);
  A.MotDePasse.SetValeur(AMotDePasse);
  Logins.Modifier(Propre, A);
  return Propre;
}

}  // namespace

Cardinal CreerProfesseurAvecLogin(TBaseXiVlt& ABase, const String& ANom, const String& ALogin, StringView AMotDePasse,
                                  Cardinal AProfil) {
  const Cardinal Propre = CreerAuthentifiantPropre(ABase, ALogin, AMotDePasse);
  TXiProfesseur& Professeurs = *ABase.Table<TXiProfesseur>();
  TypeProfesseur P;
  Professeurs.InitialiserContenu(P);
  P.Nom = ANom;
  P.Prenom = u"Claire";
  P.NumeroAuthentifiant = Propre;
  // For ALogin "dupont" the three logins are "dupont", "ENTdupont" and "DASdupont". Only the first
  // takes AMotDePasse; the other two keep "secret".
  P.NumeroAuthentifiantENT = CreerAuthentifiant(ABase, u"ENT" + ALogin, GAut_ENT, GConnex_PersonnelProfs);
  P.NumeroAuthentifiantDastrel = CreerAuthentifiant(ABase, u"DAS" + ALogin, GAut_Dastrel, GConnex_PersonnelProfs);
  TypeContraintesProfesseur C;
  ABase.Table<TXiContraintesProfesseur>()->InitialiserContenu(C);
  P.NumeroContraintes = ABase.Table<TXiContraintesProfesseur>()->Creer(C);
  P.NumeroAutorisation = AProfil;
  // Creer returns the article's number, so the record is read back to return its Ident.
  return Professeurs.Lire(Professeurs.Creer(P)).Ident;
}

Cardinal CreerProfilPersonnel(TBaseXiVlt& ABase, const String& ALibelle) {
  TypeAutorisationPersonnel Profil;
  ABase.Table<TXiAutorisationPersonnel>()->InitialiserContenu(Profil);
  Profil.Libelle = ALibelle;
  return ABase.Table<TXiAutorisationPersonnel>()->Creer(Profil);
}

Cardinal CreerPersonnelAvecLogin(TBaseXiVlt& ABase, const String& ANom, const String& ALogin, StringView AMotDePasse,
                                 Cardinal AProfil) {
  // Same path as for a teacher, without the Dastrel login and the constraints.
  const Cardinal Propre = CreerAuthentifiantPropre(ABase, ALogin, AMotDePasse);
  TXiPersonnel& Personnels = *ABase.Table<TXiPersonnel>();
  TypePersonnel P;
  Personnels.InitialiserContenu(P);
  P.Nom = ANom;
  P.Prenom = u"Paul";
  P.NumeroAuthentifiant = Propre;
  P.NumeroAuthentifiantENT = CreerAuthentifiant(ABase, u"ENT" + ALogin, GAut_ENT, GConnex_PersonnelProfs);
  P.NumeroAutorisation = AProfil;
  return Personnels.Lire(Personnels.Creer(P)).Ident;
}

Cardinal CreerEleve(TBaseXiVlt& ABase, const String& ANom, Cardinal APropre, Cardinal ACAS) {
  TXiEleve& Eleves = *ABase.Table<TXiEleve>();
  TypeEleve E;
  Eleves.InitialiserContenu(E);
  E.Nom = ANom;
  E.Prenom = u"Léa";
  // The count is taken before this creation: in an empty base the first student gets 40000 and the
  // second 40001, which tells apart students sharing the fixed first name.
  E.InfoNaissance.Date = 40000 + Eleves.NombreArticles();
  E.NumeroAuthentifiant = APropre;
  E.NumeroAuthentifiantENT = CreerAuthentifiant(ABase, u"ENT" + ANom, GAut_ENT, GConnex_Eleves);
  E.NumeroAuthentifiantCAS = ACAS;
  // Returns the article's number, where the teacher and staff functions return the Ident.
  return Eleves.Creer(E);
}

}  // namespace test
}  // namespace qv
