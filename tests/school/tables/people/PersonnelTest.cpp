// The staff, their functions and the resources they look after, in a school base: built-in
// functions protected until the table is emptied, the defaults of a new member, the lookups by
// login, town and resource, and the references a member must hold.
#include "school/tables/core/BaseXiVlt.h"

#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "tables/XiCS.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using E = TypeOrigineCreationFonctionPersonnel;

// Each test works on a new base in which two login records, one ordinary and one for the
// workspace, are ready to be shared by the members it creates. The helpers come in two sorts:
// Login, Fonction and MembreAvecLogins store through the tables' checks, so they can be refused,
// while Vide and Adresse skip the checks and provide records that merely have to exist. Members
// point to logins, addresses, functions and profiles, and relations join them to classes and
// groups, so the records pointed to are created first.
class Personnels : public testing::Test {
 protected:
  // An article without checks, named when the table has names.
  template <class TTable>
  Cardinal Vide(TTable& ATable) {
    typename TTable::TEnregistrement L{};
    ATable.InitialiserContenu(L);
    L.Ident = ++FIdent;
    // Tables whose record has no Nom skip this line at compile time. The letter follows from
    // FIdent: for 1001, 1001 % 26 is 13, which gives "NN", and 1002 gives "NO". The names repeat
    // after 26 numbers.
    if constexpr (requires { L.Nom; }) L.Nom = u"N" + String(1, char16_t(u'A' + FIdent % 26));
    return ATable.CreerArticleSansControle(L);
  }
  Cardinal FIdent = 1000;
  Cardinal Login(const char16_t* ALogin, TypeGenreAuthentifiant AGenre = GAut_Dorvan,
                 TypeGenreConnexion AConnexion = GConnex_PersonnelProfs) {
    TypeAuthentifiant A;
    // Runs before the login is set, because it fills the record with an empty one.
    FLogins.InitialiserAuthentifiant(AGenre, AConnexion, A);
    A.Login.SetValeur(ALogin);
    return FLogins.Creer(A);
  }
  Cardinal Fonction(E AOrigine, const char16_t* ANom) {
    TypeFonctionPersonnel F;
    FFonctions.InitialiserContenu(F);
    F.OrigineCreation = AOrigine;
    F.Nom = ANom;
    // The kind is worked out from the origin, so a caller cannot store a function whose kind and
    // origin disagree.
    F.GenreFonction = TXiFonctionPersonnel::GenreDeOrigine(AOrigine);
    return FFonctions.Creer(F);
  }
  // Checked: both logins required.
  Cardinal MembreAvecLogins(const char16_t* ANom, Cardinal ALogin, Cardinal ALoginENT, Cardinal AAdresse = 0,
                            Cardinal AFonction = 0) {
    // The first name is the same for each member, so two members with one surname collide on their
    // names.
    TypePersonnel P;
    FPersonnels.InitialiserContenu(P);
    P.Nom = ANom;
    P.Prenom = u"Anne";
    P.NumeroAuthentifiant = ALogin;
    P.NumeroAuthentifiantENT = ALoginENT;
    P.NumeroCoordonnees = AAdresse;
    P.NumeroFonction = AFonction;
    return FPersonnels.Creer(P);
  }
  // Members made this way hold the same two login records: a login must be unique among logins,
  // but several members may point to it.
  Cardinal Membre(const char16_t* ANom, Cardinal AAdresse = 0, Cardinal AFonction = 0) {
    return MembreAvecLogins(ANom, FLogin, FLoginENT, AAdresse, AFonction);
  }
  // The town is not checked, so a test may use a number such as 5 without creating the town.
  Cardinal Adresse(Cardinal AVille) {
    TypeCoordonnees C;
    FBase->Table<TXiCoordonnees>()->InitialiserContenu(C);
    C.NumeroVille = AVille;
    C.Ident = ++FIdent;
    return FBase->Table<TXiCoordonnees>()->CreerArticleSansControle(C);
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiAuthentifiant& FLogins = *FBase->Table<TXiAuthentifiant>();
  TXiFonctionPersonnel& FFonctions = *FBase->Table<TXiFonctionPersonnel>();
  TXiPersonnel& FPersonnels = *FBase->Table<TXiPersonnel>();
  TXiRelationPersonnelRessource& FRelations = *FBase->Table<TXiRelationPersonnelRessource>();
  // Initialised by calling Login, which uses FLogins; both login fields must therefore stay
  // declared after the table references.
  Cardinal FLogin = Login(u"COMMUN");
  Cardinal FLoginENT = Login(u"COMMUNENT", GAut_ENT);
};

TEST_F(Personnels, FonctionsPredefiniesProtegeesJusquAuVidage) {
  const Cardinal Professeur = Fonction(E::OCFP_Professeur, u"Professeur");
  const Cardinal Surveillant = Fonction(E::OCFP_Surveillant, u"Surveillant");
  const Cardinal Autre = Fonction(E::OCFP_Utilisateur, u"Intendant");
  // 999 belongs to no function; protecting it must simply pass. Autre is left out, and stays
  // deletable below.
  for (Cardinal N : {Professeur, Surveillant, Cardinal(999)}) FFonctions.ProtegerArticle(N);
  EXPECT_EQ(FFonctions.NumeroFonctionProfesseur(), Professeur);
  EXPECT_FALSE(FFonctions.EstModifiable(Surveillant));
  EXPECT_FALSE(FFonctions.EstSupprimable(Professeur));
  EXPECT_TRUE(FFonctions.EstSupprimable(Autre));
  EXPECT_EQ(FFonctions.NumeroDeOrigine(E::OCFP_Surveillant), Surveillant);
  // The users' origin is shared by any number of functions, so asking for its number gives 0 even
  // though "Intendant" has it.
  EXPECT_EQ(FFonctions.NumeroDeOrigine(E::OCFP_Utilisateur), 0u);
  EXPECT_EQ(FFonctions.NumeroDeNom(u"Intendant"), Autre);
  // A second built-in function of one origin is refused; users' functions are not counted.
  EXPECT_ANY_THROW(Fonction(E::OCFP_Surveillant, u"Surveillant 2"));
  EXPECT_NE(Fonction(E::OCFP_Utilisateur, u"Lingère"), 0u);

  struct TCas {
    Cardinal Numero;
    TypeGenreFonctionPersonnel Genre;
    bool HorsEncadrement;
  };
  // The CPE and social worker functions are created while the list is being built, before the
  // first row is checked. Number 0 shows that having no function does not count as being outside
  // management, although its kind is not FP_Encadrement either.
  for (const TCas& C : {TCas{0, FP_Aucune, false}, {Surveillant, FP_Encadrement, false}, {Professeur, FP_Autre, true},
                        {Fonction(E::OCFP_CPE, u"CPE"), FP_VieScolaire, true},
                        {Fonction(E::OCFP_AssistanteSociale, u"AS"), FP_Administratif, true}}) {
    EXPECT_EQ(FFonctions.GetGenreFonction(C.Numero), C.Genre) << C.Numero;
    EXPECT_EQ(FFonctions.EstFonctionHorsEncadrement(C.Numero), C.HorsEncadrement) << C.Numero;
  }
  EXPECT_TRUE(FFonctions.EstFonctionDeDirection(Fonction(E::OCFP_Proviseur, u"Proviseur")));

  // Emptying the table also drops the protections: the old number of Professeur is reported
  // modifiable again, so it would not pass its protection on to a later article.
  FFonctions.Vider();
  EXPECT_EQ(FFonctions.NumeroFonctionProfesseur(), 0u);
  EXPECT_TRUE(FFonctions.EstModifiable(Professeur));
}

TEST_F(Personnels, UnNouveauMembreARecuLesValeursParDefautEtSesReferencesSontVerifiees) {
  const Cardinal Profil = Vide(*FBase->Table<TXiAutorisationPersonnel>());
  // Must come before InitialiserContenu, which takes the default profile's number into the new
  // member.
  FBase->Table<TXiAutorisationPersonnel>()->SetNumeroProfilParDefaut(Profil);
  TypePersonnel P;
  FPersonnels.InitialiserContenu(P);
  EXPECT_EQ(P.NumeroAutorisation, Profil);
  EXPECT_TRUE(P.DestinataireInfosGenerales);
  EXPECT_FALSE(P.DestinataireInfosParent || P.AutoriseSanction || P.PresidentConseil || P.EstExtrait);
  EXPECT_EQ(P.OrigineCreation, OCPe_Utilisateur);
  EXPECT_EQ(P.EtatLienUtilisateur, ELU_NonDetermine);

  // Both logins are required; the others may be 0; a number of nothing is refused.
  EXPECT_THROW(MembreAvecLogins(u"Sans", 0, FLoginENT), EExceptionReferencementInvalide);
  EXPECT_THROW(MembreAvecLogins(u"Sans", FLogin, 0), EExceptionReferencementInvalide);
  // Both logins are valid here and the address is 0, so function 77, which does not exist, is the
  // one cause of the refusal.
  EXPECT_THROW(MembreAvecLogins(u"Sans", FLogin, FLoginENT, 0, 77), EExceptionReferencementInvalide);
  const Cardinal Martin = Membre(u"Martin");
  EXPECT_NE(Martin, 0u);
  EXPECT_EQ(FPersonnels.NumeroDeNomPrenom(u"Martin", u"Anne"), Martin);
  // Spaces around the names are ignored by this lookup.
  EXPECT_EQ(FPersonnels.ListeDeNomPrenom(u" Martin ", u"Anne "), TCardinalDynArray{Martin});
  EXPECT_ANY_THROW(Membre(u"Martin"));  // the same names twice
  // The three members refused for their references and the duplicate have left nothing behind.
  EXPECT_EQ(FPersonnels.NombreArticles(), 1u);

  // Without profile: a cleared record, every right false.
  TypeAutorisationPersonnel A;
  // Filled on purpose, so that the next check proves GetAutorisation clears the record instead of
  // leaving it as it was.
  A.Libelle = u"sale";
  FPersonnels.GetAutorisation(0, A);
  EXPECT_EQ(A, TypeAutorisationPersonnel{});
  FPersonnels.GetAutorisation(Martin, A);
  EXPECT_EQ(A, FBase->Table<TXiAutorisationPersonnel>()->Lire(Profil));
}

TEST_F(Personnels, RecherchesParLoginVilleEtRessources) {
  // By login: the first member by number holding the own login of staff and teachers.
  const Cardinal Autre = Login(u"AUTRE");
  // Zola is created before Abel so that the order of numbers and the order of names differ;
  // finding Zola below shows that the number decides.
  const Cardinal Premier = Membre(u"Zola");
  const Cardinal Second = Membre(u"Abel");
  MembreAvecLogins(u"Hugo", Autre, FLoginENT);
  TypeLoginCrypte L;
  L.SetValeur(u"COMMUN");
  EXPECT_EQ(FPersonnels.NumeroDeLogin(L), Premier);
  L.SetValeur(u"COMMUNENT");
  EXPECT_EQ(FPersonnels.NumeroDeLogin(L), 0u);  // a workspace login is not the own one
  L.SetValeur(u"INCONNU");
  EXPECT_EQ(FPersonnels.NumeroDeLogin(L), 0u);
  // Hugo is not counted: he shares only the workspace login and has AUTRE as his own.
  EXPECT_EQ(FPersonnels.ListeDeAuthentifiant(FLogin).size(), 2u);

  // By town: each member once; a member without address takes the addresses' default town (0).
  const Cardinal Adresse1 = Adresse(5);
  // The lambda is called on the spot: it reads the member, changes his address alone and hands the
  // whole record to Modifier.
  FPersonnels.Modifier(Premier, [&] { auto P = FPersonnels.Lire(Premier); P.NumeroCoordonnees = Adresse1; return P; }());
  // A second address in the same town, so the count of 2 below shows that members are grouped by
  // town and not by address record.
  FPersonnels.Modifier(Second, [&] { auto P = FPersonnels.Lire(Second); P.NumeroCoordonnees = Adresse(5); return P; }());
  EXPECT_EQ(FPersonnels.NombrePersonnelsDeVille(5), 2);
  EXPECT_EQ(FPersonnels.NombrePersonnelsDeVille(6), 0);
  EXPECT_EQ(FPersonnels.GetNumeroVille(Premier), 5u);
  EXPECT_THROW(FPersonnels.GetNumeroVille(999), EExceptionArticleInexistant);

  // Resources: ascending, each once; relations of a class list their members.
  const Cardinal Classe1 = Vide(*FBase->Table<TXiClasse>());
  const Cardinal Classe2 = Vide(*FBase->Table<TXiClasse>());
  const Cardinal Groupe1 = Vide(*FBase->Table<TXiGroupe>());
  // Goes through the checked creation, so a duplicate relation, a missing resource or a missing
  // member is refused with an exception.
  auto Relier = [&](Cardinal AMembre, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationPersonnelRessource R{};
    R.NumeroPersonnel = AMembre;
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    return FRelations.Creer(R);
  };
  // Classe2 is linked before Classe1, so the ascending list expected below cannot come from the
  // order of creation.
  Relier(Premier, TypeGenreRessource::Classe, Classe2);
  Relier(Premier, TypeGenreRessource::Classe, Classe1);
  Relier(Premier, TypeGenreRessource::Groupe, Groupe1);
  Relier(Second, TypeGenreRessource::Classe, Classe2);
  EXPECT_ANY_THROW(Relier(Premier, TypeGenreRessource::Classe, Classe1));  // once per resource
  EXPECT_THROW(Relier(Premier, TypeGenreRessource::Groupe, Classe2 + 10), EExceptionReferencementInvalide);
  EXPECT_THROW(Relier(0, TypeGenreRessource::Classe, Classe1), EExceptionReferencementInvalide);
  EXPECT_EQ(FRelations.RessourcesDePersonnel(Premier, TypeGenreRessource::Classe), (TCardinalDynArray{Classe1, Classe2}));
  EXPECT_EQ(FRelations.RessourcesDePersonnel(Premier, TypeGenreRessource::Groupe), TCardinalDynArray{Groupe1});
  EXPECT_TRUE(FRelations.RessourcesDePersonnel(Second, TypeGenreRessource::Groupe).empty());
  // These are the numbers of the relations, not of the members, so each one is read below to reach
  // its member.
  const TCardinalDynArray DeLaClasse = FRelations.ListeDeRessource(Classe2, TypeGenreRessource::Classe);
  ASSERT_EQ(DeLaClasse.size(), 2u);
  for (Cardinal R : DeLaClasse) {
    TypeRelationPersonnelRessource L{};
    FRelations.LireArticle(R, L);
    EXPECT_TRUE(FRelations.EstPersonnelDeClasse(L.NumeroPersonnel, Classe2));
  }
  EXPECT_FALSE(FRelations.EstPersonnelDeClasse(Second, Classe1));
  // Two classes and one group; the refused repeat and the refused group have added nothing.
  EXPECT_EQ(FRelations.ListeDePersonnel(Premier).size(), 3u);
}

}  // namespace
}  // namespace qv
