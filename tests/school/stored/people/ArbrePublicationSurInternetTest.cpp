// The web spaces' default settings tree on a stored school base: made on a new base, refreshed at
// each load where the school changed nothing, a user's change and node kept, a node of another
// type rewritten in place, a group of tabs published by a published tab, nothing on a read-only
// base.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include <optional>
#include <tuple>

#include "core/objets/DictionnaireExtensions.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "core/systeme/HttpChaine.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableDor_PublicationSurInternet.h"
#include "school/stored/people/OperationsTablesDirectes.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {
namespace test {
namespace {

class TServicesArbreEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerPublicationSurInternet(TBaseXi* ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                       TypeHttpVariable AType, const String& AValeur, Cardinal ARang,
                                       bool APublie) override {
    ++FCreations;
    return CreerPublicationSurInternetTable(ABase, AIdentPere, ANom, AIndice, AType, AValeur, ARang, APublie);
  }
  Integer FCreations = 0;
};

class ArbrePublicationSurInternet : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
    FBase.Charger(PQV_VELTRAC, {21, 0, 0, 0});
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
    RetablirInstanciateursNetDor();
  }
  void Charger(bool ALectureSeule = false) {
    FBase.Xi().InitialiserArticlesInitiaux(&TXiPublicationSurInternet::Classe(), ALectureSeule);
  }
  TXiPublicationSurInternet& T() { return *FBase.Xi().Table<TXiPublicationSurInternet>(); }
  // The node at the end of a path of (name, index) from the roots; 0 when one is missing.
  Cardinal Noeud(std::initializer_list<std::pair<const char16_t*, Cardinal>> AChemin) {
    Cardinal Ident = 0, Numero = 0;
    for (const auto& [Nom, Indice] : AChemin) {
      Numero = T().GetNumeroNoeud(Ident, Nom, Indice);
      if (Numero == 0) return 0;
      Ident = T().Lire(Numero).Ident;
    }
    return Numero;
  }
  // A group of tabs (AGroupe) or a tab under it (AOnglet) of a space.
  Cardinal Onglet(TypeGenreEspace AEspace, Cardinal AGroupe, std::optional<Cardinal> AOnglet = {}) {
    if (!AOnglet) return Noeud({{u"Espace", AEspace}, {u"Onglet", 0}, {u"Onglet", AGroupe}});
    return Noeud({{u"Espace", AEspace}, {u"Onglet", 0}, {u"Onglet", AGroupe}, {u"Onglet", *AOnglet}});
  }
  Cardinal Taille(Cardinal APolice) { return Noeud({{u"Onglets", 0}, {u"Onglet", 8}, {u"Police", APolice}, {u"Taille", 0}}); }
  template <class F>
  void Changer(Cardinal ANumero, F AChanger) {
    TypePublicationSurInternet N = T().Lire(ANumero);
    AChanger(N);
    T().Modifier(ANumero, N);
  }
  std::vector<TypePublicationSurInternet> Tous() {
    std::vector<TypePublicationSurInternet> R;
    for (const Cardinal N : T().ListeNumeros()) R.push_back(T().Lire(N));
    return R;
  }

  TRef<TServicesArbreEssai> FServices{Creer<TServicesArbreEssai>()};
  TBaseDorEssai FBase;
};

TEST_F(ArbrePublicationSurInternet, UneNouvelleBaseRecoitLArbreParDefaut) {
  TypeJoursOuvres Ouverts;
  Ouverts.fill(true);
  FBase.Xi().Parametres<TParametresGrille>()->SetJoursOuvres(Ouverts);
  Charger();
  // 4 nodes of the mail, 64 of the general tabs, 1 common space, then the people's spaces (54,
  // 40, 28, 24, 16, 27) and the 3 mobile ones.
  EXPECT_EQ(FServices->FCreations, 261);
  EXPECT_EQ(T().NombreArticles(), FServices->FCreations);
  const Cardinal Jours = Noeud({{u"Onglets", 0}, {u"Onglet", 10}, {u"JoursActif", 1}});
  ASSERT_NE(Jours, 0u);
  EXPECT_EQ(T().Lire(Jours).Valeur, u"111111" + String(74, u'0'));
  EXPECT_EQ(T().Lire(Jours).TypeVariable, TypeHttpEnsemble);
  const TypePublicationSurInternet Taille0 = T().Lire(Taille(0));
  EXPECT_EQ(Taille0.Valeur, u"14");
  EXPECT_EQ(Taille0.ValeurParDefaut, u"14");
  EXPECT_TRUE(Taille0.Publie);
  const Cardinal Theme = Noeud({{u"Espace", Espace_Professeur}, {u"Theme", 0}});
  EXPECT_EQ(T().Lire(Theme).Valeur, u"9");
  // The parents' results are not published, nor the students' space; each group keeps its rank.
  EXPECT_FALSE(T().Lire(Onglet(Espace_Parent, 39)).Publie);
  EXPECT_EQ(T().Lire(Onglet(Espace_Parent, 39)).Rang, 3u);
  EXPECT_FALSE(T().Lire(Noeud({{u"Espace", Espace_Eleve}})).Publie);
  EXPECT_TRUE(T().Lire(Onglet(Espace_Etablissement, 5, 74)).Publie);
  EXPECT_NE(Noeud({{u"Espace", Espace_Professeur}, {u"Onglet", 0}, {u"Onglet", 32}, {u"Onglet", 33}, {u"PortTCP", 0}}),
            0u);
  EXPECT_NE(Noeud({{u"Espace", Mobile_Professeur}}), 0u);

  // A second load changes nothing and creates nothing.
  const auto Avant = Tous();
  const Integer Creations = FServices->FCreations;
  Charger();
  EXPECT_EQ(FServices->FCreations, Creations);
  const auto Apres = Tous();
  ASSERT_EQ(Apres.size(), Avant.size());
  for (size_t I = 0; I < Avant.size(); ++I) {
    EXPECT_EQ(Apres[I].Ident, Avant[I].Ident);
    EXPECT_EQ(Apres[I].Valeur, Avant[I].Valeur);
    EXPECT_EQ(Apres[I].Publie, Avant[I].Publie);
  }
}

TEST_F(ArbrePublicationSurInternet, UneBaseEnLectureSeuleNeRecoitRien) {
  Charger(true);
  EXPECT_EQ(T().NombreArticles(), 0);
  EXPECT_EQ(FServices->FCreations, 0);
}

// What the school changed stays, what it did not takes the program's default again; nothing is
// deleted; a node of another type is rewritten with its ident and children.
TEST_F(ArbrePublicationSurInternet, UnRechargementGardeLesChoixDeLEcole) {
  Charger();
  Changer(Taille(0), [](TypePublicationSurInternet& N) {
    N.Valeur = u"20";
    N.ValeurModifie = true;
  });
  Changer(Taille(1), [](TypePublicationSurInternet& N) { N.Valeur = u"99"; });
  const Cardinal Police = Noeud({{u"Onglets", 0}, {u"Onglet", 8}, {u"Police", 2}});
  const Cardinal IdentPolice = T().Lire(Police).Ident;
  Changer(Police, [](TypePublicationSurInternet& N) {
    N.TypeVariable = TypeHttpString;
    N.Valeur = u"ancien";
  });
  const Cardinal DuUtilisateur = CreerPublicationSurInternetTable(&FBase.Xi(), T().Lire(Taille(0)).IdentPere, u"Mien", 0,
                                                                  TypeHttpString, u"x", 0, true);
  const Integer Nombre = T().NombreArticles();

  // The user's node is the only one outside the default tree: one journal line counts it.
  TJournauxEssaiPublies Journaux;
  Charger();
  EXPECT_EQ(Journaux->FEntrees,
            (std::vector<String>{u"Base|Information|Paramètres de publication hors de l'arborescence par défaut "
                                 u"conservés : 1||1"}));
  EXPECT_EQ(T().Lire(Taille(0)).Valeur, u"20");
  EXPECT_EQ(T().Lire(Taille(1)).Valeur, u"10");
  EXPECT_EQ(T().NombreArticles(), Nombre);
  EXPECT_EQ(T().Lire(DuUtilisateur).Valeur, u"x");
  const TypePublicationSurInternet Rereecrite = T().Lire(Police);
  EXPECT_EQ(Rereecrite.Ident, IdentPolice);
  EXPECT_EQ(Rereecrite.TypeVariable, TypeHttpCategorie);
  EXPECT_EQ(Rereecrite.Valeur, u"");
  EXPECT_EQ(T().Lire(Noeud({{u"Onglets", 0}, {u"Onglet", 8}, {u"Police", 2}, {u"Alignement", 0}})).Valeur,
            THttpChaine::TAlignmentToString(taRightJustify));
}

// A tab the school publishes publishes its group at the next load, except under the general
// options.
TEST_F(ArbrePublicationSurInternet, UnOngletPublieFaitPublierSonGroupe) {
  Charger();
  const auto Publier = [&](Cardinal ANumero) {
    Changer(ANumero, [](TypePublicationSurInternet& N) {
      N.Publie = true;
      N.PublieModifie = true;
    });
  };
  Publier(Onglet(Espace_Parent, 39, 12));
  Publier(Onglet(Espace_Parent, 32, 54));
  Charger();
  EXPECT_TRUE(T().Lire(Onglet(Espace_Parent, 39)).Publie);
  EXPECT_FALSE(T().Lire(Onglet(Espace_Parent, 32)).Publie);
  EXPECT_FALSE(T().Lire(Onglet(Espace_Parent, 40)).Publie);
  EXPECT_TRUE(T().Lire(Onglet(Espace_Parent, 39, 12)).Publie);
  // The group stays published at the loads after, written no more.
  const auto Avant = T().Lire(Onglet(Espace_Parent, 39));
  Charger();
  EXPECT_TRUE(T().Lire(Onglet(Espace_Parent, 39)).Publie);
  EXPECT_EQ(T().Lire(Onglet(Espace_Parent, 39)).PublieModifie, Avant.PublieModifie);
}

// The tabs are taken in the order of the tree (by name, rank and index below each node) when a
// group published can make the root's group of index 0 published: here a tab under a node of
// index 39 in group 2 publishes group 39, met after it in that order, which then publishes that
// group under a root the school did not publish.
TEST_F(ArbrePublicationSurInternet, UnGroupePublieSousUneRacineNonPublieeSuitLOrdreDeLArbre) {
  Charger();
  const Cardinal Racine = Noeud({{u"Espace", Espace_Parent}, {u"Onglet", 0}});
  // The root and its one published group (group 2, whose tabs publish it again before any other
  // group is met) not published.
  for (const Cardinal N : {Racine, Onglet(Espace_Parent, 2)})
    Changer(N, [](TypePublicationSurInternet& P) {
      P.Publie = false;
      P.PublieModifie = true;
    });
  const auto Creer = [&](Cardinal APere, Cardinal AIndice, bool APublie, Cardinal ARang) {
    const Cardinal N = CreerPublicationSurInternetTable(&FBase.Xi(), T().Lire(APere).Ident, u"Onglet", AIndice,
                                                        TypeHttpCategorie, {}, ARang, APublie);
    EXPECT_NE(N, 0u);
    return N;
  };
  const Cardinal GroupeZero = Creer(Racine, 0, false, 0);
  const Cardinal Noeud39 = Creer(Onglet(Espace_Parent, 2), 39, false, 9);
  Creer(Noeud39, 5, true, 0);
  ASSERT_FALSE(T().Lire(Onglet(Espace_Parent, 39)).Publie);
  Charger();
  EXPECT_TRUE(T().Lire(Onglet(Espace_Parent, 39)).Publie);
  EXPECT_TRUE(T().Lire(GroupeZero).Publie);
  EXPECT_FALSE(T().Lire(Racine).Publie);
}

// A node whose defaults are not the program's takes them again at the next load, the school's own
// value, rank or flag kept; one the school did not change takes the program's value again.
TEST_F(ArbrePublicationSurInternet, UnRechargementRemetLesDefautsDuProgramme) {
  Charger();
  const Cardinal N = Taille(0);  // the program's: "14", rank 0, published
  const TypePublicationSurInternet Programme = T().Lire(N);
  struct TCas {
    const char* Nom;
    void (*Changer)(TypePublicationSurInternet&);
    void (*Attendre)(TypePublicationSurInternet&);  // what the load leaves, from the program's node
  };
  const TCas Cas[] = {
      {"value's default, the school's value",
       [](TypePublicationSurInternet& P) { P.ValeurParDefaut = u"12"; P.Valeur = u"20"; P.ValeurModifie = true; },
       [](TypePublicationSurInternet& P) { P.Valeur = u"20"; P.ValeurModifie = true; }},
      {"value's default and value", [](TypePublicationSurInternet& P) { P.ValeurParDefaut = P.Valeur = u"12"; },
       [](TypePublicationSurInternet&) {}},
      {"rank's default, the school's rank",
       [](TypePublicationSurInternet& P) { P.RangParDefaut = 5; P.Rang = 7; P.RangModifie = true; },
       [](TypePublicationSurInternet& P) { P.Rang = 7; P.RangModifie = true; }},
      {"published default, the school's flag",
       [](TypePublicationSurInternet& P) { P.PublieParDefaut = false; P.Publie = false; P.PublieModifie = true; },
       [](TypePublicationSurInternet& P) { P.Publie = false; P.PublieModifie = true; }},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Changer(N, [&](TypePublicationSurInternet& P) {
      P = Programme;
      C.Changer(P);
    });
    Charger();
    TypePublicationSurInternet Attendu = Programme;
    C.Attendre(Attendu);
    const TypePublicationSurInternet Lu = T().Lire(N);
    EXPECT_EQ(Lu.TypeVariable, Attendu.TypeVariable);
    EXPECT_EQ(std::tie(Lu.Valeur, Lu.ValeurParDefaut, Lu.ValeurModifie),
              std::tie(Attendu.Valeur, Attendu.ValeurParDefaut, Attendu.ValeurModifie));
    EXPECT_EQ(std::tie(Lu.Rang, Lu.RangParDefaut, Lu.RangModifie), std::tie(Attendu.Rang, Attendu.RangParDefaut, Attendu.RangModifie));
    EXPECT_EQ(std::tie(Lu.Publie, Lu.PublieParDefaut, Lu.PublieModifie),
              std::tie(Attendu.Publie, Attendu.PublieParDefaut, Attendu.PublieModifie));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
