// The detailed report read back: its lines by tab, the columns and cells of the first six tabs,
// and the display tables of the other entities with their links, expansion and values.
#include <gtest/gtest.h>

#include <vector>

#include "tests/imports/report/AideRapportDetaille.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv::essai {
namespace {

// Lines 1 created, 2 created with a correction, 3 and 4 modified (4 with a problem), 5 refused,
// 6 already present, 7 deleted. Other entities: Classe created on line 1 and modified on line 4,
// Groupe created at level 2 under the links A (lines 3, twice) and B (line 5), Salle modified on
// line 6.
const char* const CRapportLu = R"(<?xml version="1.0" encoding="UTF-8"?>
<Import>
  <Table>Élèves</Table>
  <Parametres><Entite_principale nom="Eleve" code="E"/></Parametres>
  <Associations>
    <Champ numero="1"><Nom>Nom</Nom><Libelle>Nom de famille</Libelle></Champ>
    <Champ numero="2"><Nom>Prenom</Nom><Libelle>Prénom</Libelle></Champ>
  </Associations>
  <Lecture>
    <Ligne numero="1" erreur="0"><Texte>a</Texte>
      <Champ nom="Nom" Valeur="Martin"/><Champ nom="Prenom" Valeur="Léa"/>
      <Creation entite="Eleve"><Article>1</Article></Creation>
      <Creation entite="Classe"><Article>8</Article><Champ nom="Nom" Valeur="6A"/></Creation>
    </Ligne>
    <Ligne numero="2" erreur="1"><Texte>b</Texte>
      <Champ nom="Nom" Valeur="a " Hint="aide"><Corrigee>   </Corrigee><Erreur>Corrigé</Erreur><Solution>1</Solution></Champ>
      <Creation entite="Eleve"><Article>2</Article></Creation>
    </Ligne>
    <Ligne numero="3" erreur="0"><Texte>c</Texte>
      <Champ nom="Code" Valeur="C3"/>
      <Modification entite="Eleve"><Article>3</Article><Champ nom="Prenom" modif="1" Valeur="Zoé"/></Modification>
      <Creation entite="Groupe" niveau="2"><Article>10</Article><Lien>A</Lien><Champ nom="Nom" Valeur="G1"/><Champ nom="Code"/></Creation>
      <Creation entite="Groupe" niveau="2"><Article>11</Article><Lien>A</Lien><Champ nom="Nom" Valeur="G2"/></Creation>
    </Ligne>
    <Ligne numero="4" erreur="1"><Texte>d</Texte>
      <Champ nom="Prenom" Valeur="x"><Corrigee>x</Corrigee><Erreur>Prénom</Erreur><Solution>2</Solution></Champ>
      <Solution>4</Solution><Erreur>Ligne bloquée</Erreur>
      <Modification entite="Eleve"><Article>4</Article></Modification>
      <Modification entite="Classe"><Article>3</Article><Champ nom="Libelle" modif="1" Valeur="6B"/><Champ nom="Effectif" Valeur="20"/></Modification>
    </Ligne>
    <Ligne numero="5" erreur="1"><Texte>e</Texte>
      <Creation entite="Groupe" niveau="2"><Article>12</Article><Lien>B</Lien><Champ nom="Nom" Valeur="G3"/><Tri numero="1" couleur="255"/></Creation>
    </Ligne>
    <Ligne numero="6" erreur="0"><Texte>f</Texte>
      <Modification entite="Salle"><Article>2</Article><Champ nom="Num" Valeur="101"/><Champ nom="Etage" Valeur="1"/></Modification>
    </Ligne>
    <Ligne numero="7" erreur="0"><Texte>g</Texte><Suppression entite="Eleve"><Article>7</Article></Suppression></Ligne>
  </Lecture>
  <Associations nom="Groupe"><Champ><Nom>Libelle</Nom><Alias>Nom</Alias></Champ><Champ><Nom>Code</Nom></Champ></Associations>
  <Associations nom="Classe"><Champ><Nom>Titre</Nom><Alias>Effectif</Alias><Alias>Libelle</Alias></Champ></Associations>
</Import>
)";

class RapportDetailleLecture : public testing::Test {
 protected:
  void SetUp() override {
    FDossier.Ecrire("r.xml", CRapportLu);
    ASSERT_TRUE(FRapport.RestaurerDepuisFichier(FDossier.Fichier("r.xml")));
  }
  std::vector<String> Liste(const TypeListeString& AListe) { return AListe.GetTableau(); }
  // The sort keys of the visible rows of an entity's created table.
  std::vector<String> Visibles(const String& AEntite) {
    std::vector<String> R;
    TypeAffichageRapport A;
    for (Integer I = 1; FRapport.GetElementAutreEntite(tlrCreationAutre, AEntite, I, A); ++I) R.push_back(A.ValeurTriChaine);
    return R;
  }

  test::DossierTemporaire FDossier;
  TRapportDetaille FRapport;
};

TEST_F(RapportDetailleLecture, LignesParOnglet) {
  const std::vector<std::vector<Integer>> Attendu = {{1}, {2}, {3, 4}, {7}, {5}, {6}};
  for (Integer T = tlrCreation; T <= tlrExistants; ++T) {
    const std::vector<Integer>& Lignes = Attendu[static_cast<size_t>(T)];
    EXPECT_EQ(FRapport.LesLignes[T].VersTableau(), Lignes) << "tab " << T;
    EXPECT_EQ(FRapport.GetNombrePourTypeLigne(static_cast<TypeLigneDeRapport>(T)), static_cast<Integer>(Lignes.size()));
  }
  EXPECT_EQ(FRapport.GetNombrePourTypeLigne(tlrCreationAutre), 0);
  EXPECT_EQ(Liste(FRapport.EntitesAutre), (std::vector<String>{u"Classe", u"Groupe"}));
  EXPECT_EQ(Liste(FRapport.EntitesModif), (std::vector<String>{u"Classe", u"Salle"}));
  EXPECT_EQ(FRapport.GetNombrePourTypeLigne(tlrCreationAutre, u"", true), 2);
  EXPECT_EQ(FRapport.GetNomAutreEntiteLigne(tlrCreationAutre, 1), u"Groupe");
  EXPECT_EQ(FRapport.GetNomAutreEntiteLigne(tlrModificationAutre, 1), u"Salle");
  EXPECT_EQ(FRapport.GetNomAutreEntiteLigne(tlrCreationAutre, 2), u"");
  EXPECT_EQ(FRapport.GetNombrePourTypeLigne(tlrCreationAutre, u"Inconnue", true), 0);
}

TEST_F(RapportDetailleLecture, LiensEtDeploiement) {
  // Two link rows of level 1 grouping three entity rows of level 2.
  EXPECT_EQ(FRapport.GetNombrePourTypeLigne(tlrCreationAutre, u"Groupe", true), 2);
  EXPECT_EQ(FRapport.GetNombrePourTypeLigne(tlrCreationAutre, u"Groupe", false), 3);
  EXPECT_EQ(FRapport.GetQuantiteAutreEntiteLigne(tlrCreationAutre, 1), 3);
  EXPECT_TRUE(FRapport.AvecDeploiementAutreEntite(tlrCreationAutre, u"Groupe"));
  EXPECT_EQ(Visibles(u"Groupe"), (std::vector<String>{u"A", u"B"}));
  TypeAffichageRapport A, B;
  ASSERT_TRUE(FRapport.GetElementAutreEntite(tlrCreationAutre, u"Groupe", 1, A));
  ASSERT_TRUE(FRapport.GetElementAutreEntite(tlrCreationAutre, u"Groupe", 2, B));
  EXPECT_EQ(A.NombreFils + B.NombreFils, 3);
  EXPECT_EQ(A.NombreFils, 2);
  EXPECT_FALSE(A.EstCree);

  // Expanding A shows the rows under it, up to the next row of level 1; collapsing hides them. A
  // row's key holds the values its own fields carry (the Code without value adds nothing).
  FRapport.DeployerAutreEntiteLigne(tlrCreationAutre, u"Groupe", 1);
  EXPECT_EQ(Visibles(u"Groupe"), (std::vector<String>{u"A", u"AG1", u"AG2", u"B"}));
  TypeAffichageRapport G;
  ASSERT_TRUE(FRapport.GetElementAutreEntite(tlrCreationAutre, u"Groupe", 2, G));
  EXPECT_TRUE(G.EstCree);
  EXPECT_EQ(G.NumeroLigne, 3);
  EXPECT_EQ(G.Occurence, 1);
  EXPECT_EQ(G.Niveau, 2);
  FRapport.DeployerAutreEntiteLigne(tlrCreationAutre, u"Groupe", 1);
  EXPECT_EQ(Visibles(u"Groupe"), (std::vector<String>{u"A", u"B"}));

  FRapport.DeployerAutreEntite(tlrCreationAutre, u"Groupe", true);
  EXPECT_EQ(Visibles(u"Groupe"), (std::vector<String>{u"A", u"AG1", u"AG2", u"B", u"BG3"}));
  ASSERT_TRUE(FRapport.GetElementAutreEntite(tlrCreationAutre, u"Groupe", 5, G));
  EXPECT_EQ(G.CouleurTri, 255);
  FRapport.DeployerAutreEntite(tlrCreationAutre, u"Groupe", false);
  EXPECT_EQ(Visibles(u"Groupe"), (std::vector<String>{u"A", u"B"}));

  // Beyond the rows, or on a tab of lines: empty.
  EXPECT_FALSE(FRapport.GetElementAutreEntite(tlrCreationAutre, u"Groupe", 3, G));
  EXPECT_EQ(G.ValeurTriChaine, u"");
  EXPECT_FALSE(FRapport.GetElementAutreEntite(tlrCreation, u"Groupe", 1, G));
}

TEST_F(RapportDetailleLecture, SansNiveauRienNeSeDeploie) {
  EXPECT_FALSE(FRapport.AvecDeploiementAutreEntite(tlrCreationAutre, u"Classe"));
  EXPECT_FALSE(FRapport.AvecDeploiementAutreEntite(tlrModificationAutre, u"Inconnue"));
  FRapport.DeployerAutreEntite(tlrCreationAutre, u"Classe", true);
  TypeAffichageRapport C;
  ASSERT_TRUE(FRapport.GetElementAutreEntite(tlrCreationAutre, u"Classe", 1, C));
  EXPECT_FALSE(C.EstDeployee);
  EXPECT_TRUE(C.Visible);
  EXPECT_EQ(FRapport.GetNombrePourTypeLigne(tlrCreationAutre, u"Classe", true), 1);
}

TEST_F(RapportDetailleLecture, ValeursDesAutresEntites) {
  FRapport.DeployerAutreEntite(tlrCreationAutre, u"Groupe", true);
  struct TCas {
    Integer Ligne;
    const char16_t* Colonne;
    const char16_t* Valeur;
  };
  for (const TCas& K : std::vector<TCas>{
           {1, u"Nom", u"A"},        // a link row: its text
           {2, u"Nom", u"G1"},       // the entity element's own value
           {2, u"Libelle", u"G1"},   // through the column's alias
           {2, u"Code", u"C3"},      // no value on the element: the line's
           {3, u"Code", u""},        // neither
           {9, u"Nom", u""},         // beyond the rows
       })
    EXPECT_EQ(FRapport.GetValeurLigneColonne(tlrCreationAutre, u"Groupe", K.Ligne, K.Colonne), K.Valeur)
        << K.Ligne << " " << StringVersUtf8(K.Colonne);
  // The modified fields of another entity, by name or through the aliases.
  EXPECT_TRUE(FRapport.ExisteModificationLigneColonne(tlrModificationAutre, u"Classe", 1, u"Libelle"));
  EXPECT_FALSE(FRapport.ExisteModificationLigneColonne(tlrModificationAutre, u"Classe", 1, u"Effectif"));
  EXPECT_TRUE(FRapport.ExisteModificationLigneColonne(tlrModificationAutre, u"Classe", 1, u"Titre"));
  EXPECT_FALSE(FRapport.ExisteModificationLigneColonne(tlrCreationAutre, u"Classe", 1, u"Libelle"));
  EXPECT_EQ(FRapport.GetValeurLigneColonne(tlrModificationAutre, u"Salle", 1, u"Num"), u"101");
}

TEST_F(RapportDetailleLecture, Colonnes) {
  EXPECT_EQ(Liste(FRapport.ListeColonnesEntitePrincipale()), (std::vector<String>{u"Nom", u"Prenom"}));
  EXPECT_EQ(Liste(FRapport.ListeColonnesEntite(tlrCreationAutre, u"Groupe")), (std::vector<String>{u"Libelle", u"Code"}));
  EXPECT_EQ(Liste(FRapport.ListeColonnesEntite(tlrModificationAutre, u"Salle")), (std::vector<String>{u"Num", u"Etage"}));
  EXPECT_EQ(Liste(FRapport.ListeColonnesEntite(tlrCreationAutre, u"Salle")), std::vector<String>{});
  EXPECT_EQ(FRapport.GetLibelleColonne(u"Nom"), u"Nom de famille");
  EXPECT_EQ(FRapport.GetLibelleColonne(u"2"), u"Prénom");
  EXPECT_EQ(FRapport.GetLibelleColonne(u"Inconnu"), u"Inconnu");

  // Without lines: the mapped columns' numbers.
  FDossier.Ecrire("vide.xml", R"(<Import><Associations><Champ numero="1"><Nom>Nom</Nom></Champ>)"
                              R"(<Champ numero="3"><Nom>MDP</Nom></Champ></Associations><Lecture/></Import>)");
  TRapportDetaille Vide;
  ASSERT_TRUE(Vide.RestaurerDepuisFichier(FDossier.Fichier("vide.xml")));
  EXPECT_EQ(Liste(Vide.ListeColonnesEntitePrincipale()), (std::vector<String>{u"1", u"3"}));
}

TEST_F(RapportDetailleLecture, Cellules) {
  // Row 1 of the created-with-correction tab is line 2.
  EXPECT_EQ(FRapport.GetValeurLigneColonne(tlrCreationAvecCorrection, 1, u"Nom"), u"a ");
  EXPECT_EQ(FRapport.GetHintLigneColonne(tlrCreationAvecCorrection, 1, u"Nom"), u"aide");
  EXPECT_EQ(FRapport.GetValeurCorrigeeLigneColonne(tlrCreationAvecCorrection, 1, u"Nom"), u"<vide>");
  EXPECT_EQ(FRapport.GetMessageValeurLigneColonne(tlrCreationAvecCorrection, 1, u"Nom"), u"[ Valeur lue = \"a \" ]");
  EXPECT_EQ(FRapport.GetSolutionLigneColonne(tlrCreationAvecCorrection, 1, u"Nom"), SEI_Modification);
  EXPECT_EQ(Liste(FRapport.GetMessageLigneColonne(tlrCreationAvecCorrection, 1, u"Nom")), std::vector<String>{u"Corrigé"});
  EXPECT_TRUE(FRapport.ExisteMessageLigneColonne(tlrCreationAvecCorrection, 1, u"Nom"));
  EXPECT_FALSE(FRapport.ExisteMessageLigneColonne(tlrCreation, 1, u"Nom")) << "a tab without messages";

  // Row 2 of the modified tab is line 4: the line's message first, the line's solution before the
  // field's, nothing when the corrected value is the value read.
  EXPECT_EQ(Liste(FRapport.GetMessageLigneColonne(tlrModification, 2, u"Prenom")),
            (std::vector<String>{u"Ligne bloquée", u"Prénom"}));
  EXPECT_EQ(FRapport.GetSolutionLigneColonne(tlrModification, 2, u"Prenom"), SEI_PasDeSolution);
  EXPECT_EQ(FRapport.GetMessageValeurLigneColonne(tlrModification, 2, u"Prenom"), u"");
  EXPECT_EQ(FRapport.GetValeurCorrigeeLigneColonne(tlrModification, 2, u"Prenom"), u"x");

  EXPECT_TRUE(FRapport.ExisteModificationLigneColonne(tlrModification, 1, u"Prenom"));
  EXPECT_FALSE(FRapport.ExisteModificationLigneColonne(tlrModification, 1, u"Nom"));
  EXPECT_FALSE(FRapport.ExisteModificationLigneColonne(tlrCreation, 1, u"Prenom"));

  // Out of range, an unserved tab, an other-entity tab: the empty answers.
  EXPECT_EQ(FRapport.GetValeurLigneColonne(tlrCreation, 2, u"Nom"), u"");
  EXPECT_EQ(FRapport.GetValeurLigneColonne(tlrCreation, 0, u"Nom"), u"");
  EXPECT_EQ(FRapport.GetValeurLigneColonne(tlrCreation, 1, u"Nom"), u"Martin");
  EXPECT_EQ(FRapport.GetSolutionLigneColonne(tlrCreation, 1, u"Nom"), SEI_OK);
  EXPECT_EQ(FRapport.GetValeurCorrigeeLigneColonne(tlrCreationAutre, 1, u"Nom"), u"");
  EXPECT_EQ(FRapport.GetValeurCorrigeeLigneColonne(tlrModificationAutre, 1, u"Nom"), u"");
  EXPECT_TRUE(FRapport.GetIconeLigneColonne(tlrCreation, 1, u"Nom").get() == nullptr);
}

// Any entity row above level 1 makes a table expandable, whichever row comes last.
TEST(AffichageRapport, DeploiementDesQuUneLigneEstProfonde) {
  TAffichageRapport T;
  EXPECT_FALSE(T.AvecDeploiement());
  TypeAffichageRapport A{};
  A.Niveau = 2;
  A.EstCree = true;
  T.Ajouter(A);
  A.Niveau = 0;
  T.Ajouter(A);
  EXPECT_TRUE(T.AvecDeploiement());
  EXPECT_EQ(T.NombreEntitesCreees(), 2);
  // A link row met again counts one more entity row.
  TypeAffichageRapport L{};
  L.ValeurTriChaine = u"X";
  L.Niveau = 1;
  L.NombreFils = 1;
  T.AjouterOuIncrementer(L);
  T.AjouterOuIncrementer(L);
  L.Niveau = 2;  // the same text at another level is another row
  T.AjouterOuIncrementer(L);
  const Cardinal X = T.ChercherElement(u"X", 1);
  ASSERT_NE(X, 0u);
  EXPECT_EQ(T.Lire(X).NombreFils, 2);
  EXPECT_NE(T.ChercherElement(u"X", 2), X);
  EXPECT_EQ(T.ChercherElement(u"Y", 1), 0u);
}

// Expanding every row: a row is reached from any row before it whose level is below that of every
// row up to it; the rows' own visibility otherwise stays.
TEST(AffichageRapport, DeployerTout) {
  TAffichageRapport T;
  struct TLigne {
    const char16_t* Cle;
    Integer Niveau;
    Boolean Visible;
  };
  for (const TLigne& L : std::vector<TLigne>{{u"a", 1, true}, {u"b", 3, false}, {u"c", 2, false}, {u"d", 1, true},
                                             {u"e", 0, false}, {u"f", 2, false}}) {
    TypeAffichageRapport A{};
    A.ValeurTriChaine = L.Cle;
    A.Niveau = L.Niveau;
    A.Visible = L.Visible;
    T.Creer(A);
  }
  const auto Visibles = [&] {
    String R;
    for (Cardinal N : T.FIndexTri->ListeNumeros())
      if (T.Lire(N).Visible) R += T.Lire(N).ValeurTriChaine;
    return R;
  };
  T.DeployerTout(true);
  EXPECT_EQ(Visibles(), u"abcdf");
  for (Cardinal N : T.ListeNumeros()) EXPECT_TRUE(T.Lire(N).EstDeployee);
  T.DeployerTout(false);
  EXPECT_EQ(Visibles(), u"ad");
  // One row: the rows under it up to the first of its level or less.
  T.Deployer(T.ChercherElement(u"e", 0), true);
  EXPECT_EQ(Visibles(), u"adf");
}

}  // namespace
}  // namespace qv::essai
