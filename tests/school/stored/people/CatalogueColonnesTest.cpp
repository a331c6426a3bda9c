// The list-column catalogue: its build, the titles, the rights by (ENT management, default
// access) and the default columns, and a second refresh.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/base/GenerationTraductions.h"
#include "school/stored/people/VltColon.h"
#include "tests/support/tables/HookModificationsParArticle.h"

namespace qv {
namespace {

// The column's article; fails the test when the list has no such column.
TypeInfosColonne Colonne(TypeEnumereListe AListe, StringView ANom) {
  EXPECT_TRUE(ChercherColonne(AListe, ANom)) << StringVersUtf8(String(ANom));
  return CatalogueColonnes()->Courant().Contenu;
}
bool Autorisee(TypeEnumereListe AListe, StringView ANom) { return Colonne(AListe, ANom).Attributs.Contient(ColAutorise); }
bool Visible(TypeEnumereListe AListe, StringView ANom) { return Colonne(AListe, ANom).Attributs.Contient(ColVisible); }

// The articles of a list, and those of them that hold an attribute.
std::vector<TypeInfosColonne> ArticlesDeListe(TypeEnumereListe AListe) {
  std::vector<TypeInfosColonne> R;
  const TXiInfosColonne& T = *CatalogueColonnes();
  for (Cardinal N : T.ListeNumeros()) {
    TypeInfosColonne C;
    T.LireArticle(N, C);
    if (C.Liste == AListe) R.push_back(C);
  }
  return R;
}
std::size_t NombreAvec(TypeEnumereListe AListe, TypeAttributColonne AAttribut) {
  std::size_t N = 0;
  for (const TypeInfosColonne& C : ArticlesDeListe(AListe)) N += C.Attributs.Contient(AAttribut) ? 1 : 0;
  return N;
}

class CatalogueColonnesTest : public testing::Test {
 protected:
  void SetUp() override { ConstruireCatalogueColonnes(); }
  void TearDown() override { LibererCatalogueColonnes(); }
};

TEST_F(CatalogueColonnesTest, Construction) {
  EXPECT_EQ(CatalogueColonnes()->NombreArticles(), 1114u);
  EXPECT_EQ(ArticlesDeListe(ListeAffichageEleve).size(), 104u);
  EXPECT_EQ(ArticlesDeListe(ListeImpressionElevesParCours).size(), 104u);
  EXPECT_TRUE(Colonne(ListeAffichageEleve, u"ColEleveNRetard").Attributs.EstVide());
  EXPECT_TRUE(Colonne(ListeImportationEleve, u"ColEleveNAbsence").Attributs.EstVide());
  EXPECT_EQ(Colonne(ListeImpressionEleve, u"ColEleveNRetard").Attributs.FOctets[0], 15);
  EXPECT_EQ(NombreAvec(ListeImportationEleve, ColVisible), 4u);
  EXPECT_TRUE(Visible(ListeImportationEleve, u"ColEleveClasse"));
  // Names ignore case; the list decides.
  EXPECT_EQ(Colonne(ListeAffichageEleve, u"ColEleveTelPort").NomColonne, u"ColELeveTelPort");
  EXPECT_FALSE(ChercherColonne(ListeAffichageProf, u"ColEleveNom"));
  EXPECT_FALSE(ChercherColonne(ListeAffichageEleve, u"ColEleveNo"));
  const TypeInfosColonne Nom = Colonne(ListeImpressionEleve, u"ColEleveNom");
  EXPECT_EQ(Nom.GenreFichier, FichierIMP);
  EXPECT_EQ(Nom.Rang, 3u);
  EXPECT_EQ(Nom.Taille, (TypeTableauTailleColonne{95, 105, 105, 120, 160, 200, 220, 220, 220, 300}));
  EXPECT_EQ(Colonne(ListeAffichageDevoir, u"ColDevoirBidon").Taille, (TypeTableauTailleColonne{0, 0, 0, 0, 0, 0, 0, 0, 0, 16}));
  EXPECT_EQ(Colonne(ListeAffichageEleve, u"ColEleveBidon").Taille[9], 60);
  EXPECT_EQ(Colonne(ListeAffichageEleve, u"ColEleveNom").LibelleCourt, u"");
  // Unknown columns are ignored.
  ModifierAttributColonne(ListeAffichageEleve, u"ColInconnue", false, {ColAutorise});
  EXPECT_EQ(CatalogueColonnes()->NombreArticles(), 1114u);
}

TEST_F(CatalogueColonnesTest, Libelles) {
  CalculerLibellesColonnes();
  struct TCas {
    TypeEnumereListe Liste;
    const char16_t *Nom, *Court, *Long;
  };
  const TCas Cas[] = {
      {ListeAffichageEntreprise, u"ColEntrepriseSiegeSocialVille", u"S.Ville", u"Siège-Ville"},
      {ListeImpressionEntreprise, u"ColEntrepriseVille", u"L.Ville", u"Lieu-Ville"},
      {ListeAffichageEntreprise, u"ColEntrepriseAdresse1", u"L.Adr1.", u"Lieu-Adresse 1"},
      {ListeAffichageEntreprise, u"ColEntrepriseSiegeSocialAdresse1", u"S.Adr1.", u"Siège-Adresse 1"},
      {ListeAffichageEntreprise, u"ColEntrepriseCivResp", u"Civ.", u"Civilité responsable"},
      {ListeAffichageEntreprise, u"ColEntreprisePolAssurance", u"L.N° Ass.", u"Lieu-N° Assurance"},
      {ListeAffichageStagiaire, u"ColStagiaireEntreprisePoliceAssurance", u"N° Ass.", u"N° Police d'Assurance"},
      {ListeImpressionGEleve, u"ColGEleveDateEntreeGroupe", u"Dern.", u"Dernière formation"},
      {ListeImpressionGEleve, u"ColGEleveOptions", u"Entr.", u"Entrée groupe"},
      {ListeImpressionPunitionsProgramme, u"ColPunProgTAF", u"TAF", u"Travail à faire"},
      {ListeImpressionPunitions, u"ColPunPubliCourrIco", u"", u""},
      {ListeAffichageServiceSelection, u"ColServiceSelectionMatiere", u"", u""},
      {ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures", u"Heures cours", u"Heures cours"},
      {ListeImpressionStagiaire, u"ColStagiaireEntrepriseEMailResponsable", u"EMailResponsables", u"EMailResponsables"},
      {ListeAffichageDevoir, u"ColNoteHauteDuDevoir", u"+", u"+"},
      {ListeAffichageProf, u"ColProfMailDozeZod", u"Email DozeZod", u"Email DozeZod"},
      {ListeImpressionEleve, u"ColELeveTelPort", u"Tél.", u"Tél. (SMS)"},
      {ListeAffichageEleve, u"ColEleveBidon", u"", u""},
  };
  for (const TCas& C : Cas) {
    const TypeInfosColonne A = Colonne(C.Liste, C.Nom);
    EXPECT_EQ(A.LibelleCourt, C.Court) << StringVersUtf8(C.Nom);
    EXPECT_EQ(A.LibelleLong, C.Long) << StringVersUtf8(C.Nom);
  }
  EXPECT_EQ(RangColonneEntreprise(u"ColEntrepriseSiegeSocialNom"), 29);
  EXPECT_EQ(PrefixeColonneEntreprise(true, u"ColEntrepriseSiegeSocialNom"), u"S.");
}

// An English translator of two keys, its answers changing with GAnglaisNom.
const char16_t* GAnglaisNom = u"Name";
bool Anglais(const TResourceString& A, String& ATraduction) {
  if (std::strcmp(A.FCle, "SColEleveNomCourt") == 0) ATraduction = GAnglaisNom;
  else if (std::strcmp(A.FCle, "SColEntrepriseVilleCourt") == 0) ATraduction = u"Town";
  else return false;
  return true;
}

// The titles follow the translations: a translator installed, its translations changed (told),
// then taken away, each refresh shows the texts of the moment.
TEST_F(CatalogueColonnesTest, LibellesSelonLaLangue) {
  const TTraducteurRessources Avant = TraducteurRessources();
  CalculerLibellesColonnes();
  DefinirTraducteurRessources(&Anglais);
  CalculerLibellesColonnes();
  EXPECT_EQ(Colonne(ListeAffichageEleve, u"ColEleveNom").LibelleCourt, u"Name");
  EXPECT_EQ(Colonne(ListeImportationEleve, u"ColEleveNom").LibelleCourt, u"Name");
  EXPECT_EQ(Colonne(ListeAffichageEleve, u"ColEleveNom").LibelleLong, u"Nom");
  EXPECT_EQ(Colonne(ListeImpressionEntreprise, u"ColEntrepriseVille").LibelleCourt, u"L.Town");
  GAnglaisNom = u"Surname";
  SignalerChangementTraductions();
  CalculerLibellesColonnes();
  EXPECT_EQ(Colonne(ListeImpressionEleve, u"ColEleveNom").LibelleCourt, u"Surname");
  DefinirTraducteurRessources(nullptr);
  CalculerLibellesColonnes();
  EXPECT_EQ(Colonne(ListeImpressionEleve, u"ColEleveNom").LibelleCourt, u"Nom");
  EXPECT_EQ(Colonne(ListeImpressionEntreprise, u"ColEntrepriseVille").LibelleCourt, u"L.Ville");
  GAnglaisNom = u"Name";
  DefinirTraducteurRessources(Avant);
}

TEST_F(CatalogueColonnesTest, DroitsSelonENTEtAccesParDefaut) {
  struct TCas {
    bool P3, F;
    std::size_t AutoriseesListe9;
    bool LoginENTEleve;
  };
  // With F set list 9 loses the dummy, the two counters, Pupille, Orphelin, the 34 guardian and
  // 9 contact columns, the SMS flag, the two class dates, the signature and the three DozeZod
  // columns (55): 49 allowed, 47 without the ENT management (the ENT and CAS logins); with F
  // clear exactly the ten default columns.
  const TCas Cas[] = {{true, true, 49, true}, {false, true, 47, false}, {true, false, 10, false}, {false, false, 10, false}};
  for (const TCas& C : Cas) {
    ConstruireCatalogueColonnes();
    RafraichirCatalogueColonnes({true, true, C.P3, C.F});
    SCOPED_TRACE(testing::Message() << "P3 " << C.P3 << ", F " << C.F);
    EXPECT_EQ(NombreAvec(ListeImpressionEleve, ColAutorise), C.AutoriseesListe9);
    EXPECT_EQ(Autorisee(ListeImpressionEleve, u"ColEleveLoginENT"), C.LoginENTEleve);
    for (TypeEnumereListe L : {ListeAffichageProf, ListeImpressionProf}) {
      EXPECT_EQ(Autorisee(L, u"ColProfLoginENT"), C.P3);
      EXPECT_EQ(Visible(L, u"ColProfLoginCAS"), C.P3);
      EXPECT_TRUE(Visible(L, u"ColProfLoginInternet"));
      EXPECT_FALSE(Autorisee(L, u"ColProfMailDozeZod"));
    }
    EXPECT_EQ(Autorisee(ListeImportationEleve, u"ColEleveResp1LoginENT"), C.P3);
    EXPECT_TRUE(Autorisee(ListeImportationEleve, u"ColEleveLoginENT"));
    EXPECT_FALSE(Autorisee(ListeImportationEleve, u"ColEleveGroupes"));
    EXPECT_EQ(NombreAvec(ListeImpressionGEleve, ColAutorise), C.F ? 29u : 10u);
  }
}

TEST_F(CatalogueColonnesTest, ColonnesParDefaut) {
  RafraichirCatalogueColonnes({true, true, true, true});
  EXPECT_FALSE(Visible(ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures"));
  EXPECT_TRUE(Visible(ListeAffichageAbsenceEleve, u"ColAbsenceEleveMotif"));
  EXPECT_FALSE(Autorisee(ListeAffichageAbsenceEleve, u"ColAbsenceEleveResponsable"));
  // Students: the default ranks among the allowed columns.
  EXPECT_EQ(NombreAvec(ListeAffichageEleve, ColVisible), 10u);
  EXPECT_TRUE(Visible(ListeAffichageEleve, u"ColEleveOptions"));
  EXPECT_FALSE(Visible(ListeAffichageEleve, u"ColEleveEmail"));
  EXPECT_TRUE(Autorisee(ListeAffichageEleve, u"ColEleveEmail"));
  EXPECT_EQ(NombreAvec(ListeImpressionGEleve, ColVisible), 5u);
  EXPECT_TRUE(Visible(ListeAffichageEntreprise, u"ColEntrepriseSiegeSocialNom") == false);
  EXPECT_TRUE(Visible(ListeAffichageEntreprise, u"ColEntrepriseEMailResp"));
  EXPECT_FALSE(Visible(ListeAffichageResponsable, u"ColResponsableSituation"));
  EXPECT_TRUE(Visible(ListeAffichageResponsable, u"ColResponsableCivilite"));
  EXPECT_FALSE(Visible(ListeAffichageStagiaire, u"ColStagiaireMajeur"));
  // Lists without a default step keep what the build and the rights left.
  EXPECT_EQ(NombreAvec(ListeImportationEleve, ColVisible), 4u);
}

TEST_F(CatalogueColonnesTest, SecondChargement) {
  RafraichirCatalogueColonnes({true, true, true, false});
  EXPECT_FALSE(Autorisee(ListeImpressionEleve, u"ColEleveEmail"));
  RafraichirCatalogueColonnes({true, true, true, true});
  EXPECT_EQ(CatalogueColonnes()->NombreArticles(), 1114u);
  EXPECT_EQ(Colonne(ListeAffichageEleve, u"ColEleveNom").LibelleCourt, u"Nom");
  // Turned off by the first load, named by neither rule of the second: it stays off.
  EXPECT_FALSE(Autorisee(ListeImpressionEleve, u"ColEleveEmail"));
  // Named by the second load: on again.
  EXPECT_TRUE(Autorisee(ListeImpressionEleve, u"ColEleveLogin"));
}

// Every article of the catalogue, in its numbers' order.
std::vector<TypeInfosColonne> Articles() {
  std::vector<TypeInfosColonne> R;
  const TXiInfosColonne& T = *CatalogueColonnes();
  for (Cardinal N : T.ListeNumeros()) T.LireArticle(N, R.emplace_back());
  return R;
}

// A refresh under the conditions of the one before changes no column for good: a column is
// written again only when one step of the refresh turns it and a later one turns it back. A
// column whose rank, sizes or visibility were changed since is put back.
TEST_F(CatalogueColonnesTest, UnRafraichissementIdentiqueNeRecritQueCeQuIlChange) {
  const TypeConditionsDroitsColonnes Conditions{true, true, true, true};
  RafraichirCatalogueColonnes(Conditions);
  const std::vector<TypeInfosColonne> Attendus = Articles();

  test::THookModificationsParArticle Ecrits(CatalogueColonnes());
  CatalogueColonnes()->AjouterHook(&Ecrits);
  RafraichirCatalogueColonnes(Conditions);
  CatalogueColonnes()->RetirerHook(&Ecrits);
  EXPECT_TRUE(Articles() == Attendus);
  EXPECT_LT(Ecrits.FNombres.size(), 20u);  // of 1,114 columns
  for (const auto& [N, Nombre] : Ecrits.FNombres) {
    TypeInfosColonne C;
    CatalogueColonnes()->LireArticle(N, C);
    EXPECT_EQ(Nombre, 2) << StringVersUtf8(C.NomColonne);
  }

  // One column's rank, another's sizes, a third's visibility, as a user's choice leaves them.
  const auto Changer = [](StringView ANom, const std::function<void(TypeInfosColonne&)>& AChangement) {
    ASSERT_TRUE(ChercherColonne(ListeAffichageProf, ANom));
    TXiInfosColonne& T = *CatalogueColonnes();
    AChangement(T.Courant().Contenu);
    T.Modifier(T.Courant().NumeroArticleCourant(), T.Courant().Contenu);
  };
  Changer(u"ColProfLoginInternet", [](TypeInfosColonne& C) { C.Rang = 77; });
  Changer(u"ColProfMotDePasseInternet", [](TypeInfosColonne& C) { C.Taille[3] += 5; });
  Changer(u"ColProfConsultationCDT", [](TypeInfosColonne& C) { C.Attributs.Exclure(ColVisible); });
  EXPECT_FALSE(Articles() == Attendus);
  RafraichirCatalogueColonnes(Conditions);
  EXPECT_TRUE(Articles() == Attendus);
}

// A refresh under the conditions and translations of the one before, on a catalogue nothing
// changed since, writes nothing and leaves the current article where a whole refresh leaves it.
// Anything that may change what a refresh makes (a write to the catalogue, other conditions, other
// translations, a new build) has the next refresh made whole.
TEST_F(CatalogueColonnesTest, UnRafraichissementSurUnCatalogueInchangeNEcritRien) {
  const TypeConditionsDroitsColonnes Conditions{true, true, true, true};
  RafraichirCatalogueColonnes(Conditions);
  const std::vector<TypeInfosColonne> Attendus = Articles();
  const Cardinal Courant = CatalogueColonnes()->Courant().NumeroArticleCourant();
  const TypeInfosColonne ContenuCourant = CatalogueColonnes()->Courant().Contenu;
  ASSERT_NE(Courant, 0u);
  ASSERT_TRUE(ChercherColonne(ListeAffichageProf, u"ColProfBidon"));

  test::THookModificationsParArticle Ecrits(CatalogueColonnes());
  CatalogueColonnes()->AjouterHook(&Ecrits);
  RafraichirCatalogueColonnes(Conditions);
  CatalogueColonnes()->RetirerHook(&Ecrits);
  EXPECT_TRUE(Ecrits.FNombres.empty());
  EXPECT_TRUE(Articles() == Attendus);
  EXPECT_EQ(CatalogueColonnes()->Courant().NumeroArticleCourant(), Courant);
  EXPECT_TRUE(CatalogueColonnes()->Courant().Contenu == ContenuCourant);

  const TTraducteurRessources Avant = TraducteurRessources();
  struct TCas {
    const char* Nom;
    std::function<void()> Changer;
    TypeConditionsDroitsColonnes Conditions;
    StringView Titre;     // the student name column's short title after the refresh
    bool LoginENTProf;    // whether the teachers' ENT login is allowed after it
  };
  const TCas Cas[] = {
      {"a title written by a user",
       [] {
         ASSERT_TRUE(ChercherColonne(ListeAffichageEleve, u"ColEleveNom"));
         TXiInfosColonne& T = *CatalogueColonnes();
         T.Courant().Contenu.LibelleCourt = u"Autre";
         T.Modifier(T.Courant().NumeroArticleCourant(), T.Courant().Contenu);
       },
       Conditions, u"Nom", true},
      {"other conditions", [] {}, {true, true, false, true}, u"Nom", false},
      {"a new build", [] { ConstruireCatalogueColonnes(); }, {true, true, false, true}, u"Nom", false},
      {"a translator installed", [] { DefinirTraducteurRessources(&Anglais); }, {true, true, false, true}, u"Name", false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    C.Changer();
    RafraichirCatalogueColonnes(C.Conditions);
    EXPECT_EQ(Colonne(ListeAffichageEleve, u"ColEleveNom").LibelleCourt, C.Titre);
    EXPECT_EQ(Autorisee(ListeAffichageProf, u"ColProfLoginENT"), C.LoginENTProf);
  }
  DefinirTraducteurRessources(Avant);
}

}  // namespace
}  // namespace qv
