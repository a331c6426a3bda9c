// The lists that describe the companies through their services: a trade's deletion takes its
// company links and keeps the companies, a domain's clears it from its companies, a sector's from
// its specialities (built-in sectors alike), and a function still named by a company or a tutor
// cannot go until cleared; a refusal inside a cascade leaves everything as it was.
#include <gtest/gtest.h>

#include "school/services/life/ServicesListesEntreprises.h"
#include "school/services/teaching/ServicesFamillesMatieres.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "tables/XiObj.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

// The specialities' service refusing the second change it is asked for, after making it.
class TSpecialitesRefusees : public TServiceSpecialite {
 public:
  using TServiceSpecialite::TServiceSpecialite;
  // The base change goes through before the counter is looked at, so when the exception leaves,
  // both changes have been made and the caller has two of them to undo. Only the call that brings
  // the counter to 2 throws; a third would pass again.
  void Modifier(Cardinal ANumero, const TypeSpecialite& ASpecialite) override {
    TServiceSpecialite::Modifier(ANumero, ASpecialite);
    if (++FAppels == 2) throw Exception(u"refus");
  }
  int FAppels = 0;
};

// The helpers build their rows from the table types, without calling the services under test, and
// each returns the number of the row it made. A reference of 0 stands for none, which is also what
// the tests expect to read once a cascade has cleared a field.
class ListesEntreprises : public ServicesEleves {
 protected:
  Cardinal Entreprise(const String& ANom, Cardinal ADomaine = 0, Cardinal AFonction = 0) {
    return Article<TXiEntreprise>([&](TypeEntreprise& E) {
      E.RaisonSociale = ANom;
      E.NumeroDomaineProfessionnel = ADomaine;
      E.NumeroFonctionResponsable = AFonction;
    });
  }
  Cardinal Lien(Cardinal AEntreprise, Cardinal AMetier) {
    return Article<TXiRelationEntrepriseMetier>([&](TypeRelationEntrepriseMetier& R) {
      R.NumeroEntreprise = AEntreprise;
      R.NumeroMetier = AMetier;
    });
  }
  Cardinal Login(TypeGenreAuthentifiant AGenre, const String& ALogin) {
    TypeAuthentifiant A;
    Table<TXiAuthentifiant>().InitialiserAuthentifiant(AGenre, GConnex_MaitresStages, A);
    A.Login.SetValeur(ALogin);
    return Table<TXiAuthentifiant>().Creer(A);
  }
  // A tutor carries two logins of different kinds. Names and logins are fixed, so a second call in
  // one test would ask for the same two logins again; the one test that uses this helper calls it
  // once.
  Cardinal Maitre(Cardinal AEntreprise, Cardinal AFonction) {
    return Article<TXiMaitreDeStage>([&](TypeMaitreDeStage& M) {
      M.Nom = u"Durand";
      M.Prenoms = u"Anne";
      M.NumeroEntreprise = AEntreprise;
      M.NumeroFonctionEntreprise = AFonction;
      M.NumeroAuthentifiant = Login(GAut_Dorvan, u"adurand");
      M.NumeroAuthentifiantENT = Login(GAut_ENT, u"ent.durand");
    });
  }
  Cardinal Specialite(const String& ALibelle, Cardinal ASecteur) {
    // The orientation is made on the first call and shared by the later ones; 0 serves as the mark
    // that none exists yet. The fixture is rebuilt for each test, so the number is not carried
    // from one to the next.
    if (!FOrientation) FOrientation = Article<TXiOrientation>([](TypeOrientation& O) { O.Libelle = u"Bac pro"; });
    return Article<TXiSpecialite>([&](TypeSpecialite& S) {
      S.Libelle = ALibelle;
      S.NumeroOrientation = FOrientation;
      S.NumeroSecteurDActivite = ASecteur;
    });
  }
  Cardinal FOrientation = 0;
};

TEST_F(ListesEntreprises, UnMetierSupprimeEmporteSesLiensEtGardeLesEntreprises) {
  Cardinal Metier = 0, Autre = 0;
  GetServiceMetier(Liste())->Creer(u"Boulanger", Metier);
  GetServiceMetier(Liste())->Creer(u"Pâtissier", Autre);
  GetServiceMetier(Liste())->ModifierLibelle(Metier, u"Boulangère");
  EXPECT_EQ(Table<TXiMetier>().Lire(Metier).Libelle, u"Boulangère");
  const Cardinal E[] = {Entreprise(u"A"), Entreprise(u"B"), Entreprise(u"C")};
  for (const Cardinal X : E) Lien(X, Metier);
  // Company A has links to both trades. Its second link must survive, which shows that the cascade
  // picks links by trade and not by company.
  const Cardinal Garde = Lien(E[0], Autre);
  // Pairs the links of the deleted trade with the number of companies, so one comparison covers
  // both: {3, 3} before and {0, 3} after.
  auto Compte = [&] {
    return std::vector<size_t>{Table<TXiRelationEntrepriseMetier>().GetListeNumerosDeMetier(Metier).size(),
                               Table<TXiEntreprise>().NombreArticles()};
  };
  EXPECT_EQ(Compte(), (std::vector<size_t>{3, 3}));
  GetServiceMetier(Liste())->Supprimer(Metier);
  EXPECT_FALSE(Table<TXiMetier>().ArticleExiste(Metier));
  EXPECT_EQ(Compte(), (std::vector<size_t>{0, 3}));
  EXPECT_TRUE(Table<TXiRelationEntrepriseMetier>().ArticleExiste(Garde));
}

TEST_F(ListesEntreprises, UnDomaineSupprimeQuitteSesEntreprises) {
  Cardinal Domaine = 0, Autre = 0;
  GetServiceDomaineProfessionnel(Liste())->Creer(u"Commerce", Domaine);
  GetServiceDomaineProfessionnel(Liste())->Creer(u"Industrie", Autre);
  const Cardinal A = Entreprise(u"A", Domaine), B = Entreprise(u"B", Domaine), C = Entreprise(u"C", Autre);
  // The array form is used here with a single number, so the clearing of the companies is checked
  // along that path; C, in the other domain, must keep its own.
  GetServiceDomaineProfessionnel(Liste())->SupprimerTableau({Domaine}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Table<TXiDomaineProfessionnel>().ArticleExiste(Domaine));
  EXPECT_EQ(Table<TXiEntreprise>().Lire(A).NumeroDomaineProfessionnel, 0u);
  EXPECT_EQ(Table<TXiEntreprise>().Lire(B).NumeroDomaineProfessionnel, 0u);
  EXPECT_EQ(Table<TXiEntreprise>().Lire(C).NumeroDomaineProfessionnel, Autre);
}

TEST_F(ListesEntreprises, UneFonctionNommeeResteJusquACeQuOnLaRetire) {
  Cardinal Fonction = 0;
  GetServiceFonctionEntreprise(Liste())->Creer(u"Gérant", Fonction);
  GetServiceFonctionEntreprise(Liste())->ModifierNom(Fonction, u"Gérante");
  const Cardinal E = Entreprise(u"A", 0, Fonction);
  // The function now has two holders, the company and its tutor. Deletion is tried with both, then
  // with the company alone, then with none, and must go through only the third time.
  const Cardinal M = Maitre(E, Fonction);
  EXPECT_ANY_THROW(GetServiceFonctionEntreprise(Liste())->Supprimer(Fonction));
  EXPECT_EQ(Table<TXiFonctionEntreprise>().Lire(Fonction).Nom, u"Gérante");
  ModifierArticleVerifie(&Table<TXiMaitreDeStage>(), M, [](TypeMaitreDeStage& X) { X.NumeroFonctionEntreprise = 0; });
  EXPECT_ANY_THROW(GetServiceFonctionEntreprise(Liste())->Supprimer(Fonction));  // still the company's
  ModifierArticleVerifie(&Table<TXiEntreprise>(), E, [](TypeEntreprise& X) { X.NumeroFonctionResponsable = 0; });
  GetServiceFonctionEntreprise(Liste())->Supprimer(Fonction);
  EXPECT_FALSE(Table<TXiFonctionEntreprise>().ArticleExiste(Fonction));
}

TEST_F(ListesEntreprises, UnSecteurSupprimeQuitteSesSpecialitesQuiRestent) {
  Cardinal Secteur = 0;
  GetServiceSecteurDActivite(Liste())->Creer(u"Bâtiment", Secteur);
  // A sector made from a label alone starts as a user's one with order 0; this copy is then
  // altered and handed back whole to Modifier.
  TypeSecteurDActivite S = Table<TXiSecteurDActivite>().Lire(Secteur);
  EXPECT_EQ(S.OrigineCreation, OCSDA_Utilisateur);
  EXPECT_EQ(S.Ordre, 0u);
  // A whole rewrite keeps the stored ident, every other field the caller's.
  const Cardinal Ident = S.Ident;
  // A deliberately different ident: were the caller's value taken, the row would read back 1000
  // too high.
  S.Ident = Ident + 1000;
  S.Libelle = u"Ens. agricole";
  S.OrigineCreation = OCSDA_Expl_EnsAgricole;
  S.Ordre = 4;
  GetServiceSecteurDActivite(Liste())->Modifier(Secteur, S);
  const TypeSecteurDActivite Lu = Table<TXiSecteurDActivite>().Lire(Secteur);
  EXPECT_EQ(Lu.Ident, Ident);
  EXPECT_EQ(Lu.OrigineCreation, OCSDA_Expl_EnsAgricole);
  EXPECT_EQ(Lu.Ordre, 4u);
  // Built in now, it goes like any other; its specialities stay, out of any sector.
  const Cardinal A = Specialite(u"Maçon", Secteur), B = Specialite(u"Couvreur", Secteur);
  GetServiceSecteurDActivite(Liste())->Supprimer(Secteur);
  EXPECT_FALSE(Table<TXiSecteurDActivite>().ArticleExiste(Secteur));
  for (const Cardinal N : {A, B}) {
    ASSERT_TRUE(Table<TXiSpecialite>().ArticleExiste(N));
    EXPECT_EQ(Table<TXiSpecialite>().Lire(N).NumeroSecteurDActivite, 0u);
  }
}

TEST_F(ListesEntreprises, UnRefusDansLaCascadeLaisseToutCommeAvant) {
  Cardinal Secteur = 0;
  GetServiceSecteurDActivite(Liste())->Creer(u"Bâtiment", Secteur);
  const Cardinal A = Specialite(u"Maçon", Secteur), B = Specialite(u"Couvreur", Secteur);
  // Created once the specialities exist and just before the deletion, so its counter starts at 0
  // for the cascade. Two specialities are needed: with one, the counter would stop at 1 and
  // nothing would be refused.
  Creer<TSpecialitesRefusees>(Liste(), FBase.get());
  EXPECT_ANY_THROW(GetServiceSecteurDActivite(Liste())->Supprimer(Secteur));
  EXPECT_TRUE(Table<TXiSecteurDActivite>().ArticleExiste(Secteur));
  // One speciality was cleared without complaint and the other cleared and then refused, so
  // reading the sector back in both shows the two changes undone.
  for (const Cardinal N : {A, B}) EXPECT_EQ(Table<TXiSpecialite>().Lire(N).NumeroSecteurDActivite, Secteur);
}

TEST_F(ListesEntreprises, UnArticleAbsentOuZeroEstRefuse) {
  // Each entry takes the number to try, so the same pair of bad numbers runs through deletion and
  // change in all four lists.
  const std::vector<std::function<void(Cardinal)>> Appels = {
      [&](Cardinal N) { GetServiceMetier(Liste())->Supprimer(N); },
      [&](Cardinal N) { GetServiceMetier(Liste())->ModifierLibelle(N, u"X"); },
      [&](Cardinal N) { GetServiceDomaineProfessionnel(Liste())->Supprimer(N); },
      [&](Cardinal N) { GetServiceDomaineProfessionnel(Liste())->ModifierLibelle(N, u"X"); },
      [&](Cardinal N) { GetServiceFonctionEntreprise(Liste())->Supprimer(N); },
      [&](Cardinal N) { GetServiceFonctionEntreprise(Liste())->ModifierNom(N, u"X"); },
      [&](Cardinal N) { GetServiceSecteurDActivite(Liste())->Supprimer(N); },
      [&](Cardinal N) { GetServiceSecteurDActivite(Liste())->Modifier(N, TypeSecteurDActivite()); },
  };
  // Eight calls by two numbers give sixteen expected refusals: 0 is the empty reference and 4242 a
  // number with no row. The index and the number are printed to tell which call let one through.
  for (size_t I = 0; I < Appels.size(); ++I)
    for (const Cardinal N : {0u, 4242u}) EXPECT_ANY_THROW(Appels[I](N)) << I << " " << N;
}

}  // namespace
}  // namespace test
}  // namespace qv
