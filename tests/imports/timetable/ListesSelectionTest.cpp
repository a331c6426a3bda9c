// The selection lists over a small base: subjects by label then code with the built-in one as
// "Aucune", teachers by name then first name, classes and groups by name, the first box's
// filter, the typed-text search; and a teacher's courses for a homework-book entry, in the order
// of their class, group and place keys, each once, widened by the three boxes.
#include <gtest/gtest.h>

#include <map>

#include "imports/timetable/ListesSelection.h"
#include "imports/timetable/VltCorrespondanceCahierTexte.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

TEST(ListesSelection, CleDeTriDesCours) {
  // group x 2^39 + class x 2^15 + place mod 2^15, group and class modulo 2^24.
  EXPECT_EQ(CleTriCours(0, 0, 7), 7);
  EXPECT_EQ(CleTriCours(1, 2, 3), (Int64(1) << 39) + (Int64(2) << 15) + 3);
  EXPECT_EQ(CleTriCours(0, 0, 32768 + 5), 5);
  EXPECT_EQ(CleTriCours(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu),
            (Int64(0xFFFFFF) << 39) + (Int64(0xFFFFFF) << 15) + 32767);
  EXPECT_GT(CleTriCours(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu), 0);
  EXPECT_LT(CleTriCours(0, 0xFFFFFF, 32767), CleTriCours(1, 0, 0));
  EXPECT_LT(CleTriCours(0, 1, 32767), CleTriCours(0, 2, 0));
}

class TRequetesListesEssai : public IRequetesCorrespondanceCahierTexte {
 public:
  TCardinalDynArray ProfesseursDeCours(Cardinal ACours) override { return {Professeur[ACours]}; }
  Cardinal ClasseDeCours(Cardinal ACours) override { return Classe[ACours]; }
  Cardinal GroupeDeCours(Cardinal ACours) override { return Groupe[ACours]; }
  String NomProfesseur(Cardinal) override { return u"P"; }
  TCardinalDynArray CoursDuProfesseurSurDomaine(Cardinal AProfesseur, const TypeDomaine&) override {
    return DuProfesseur[AProfesseur];
  }
  TCardinalDynArray CoursSimilairesDeClasseOuGroupe(const TypeCours&, Cardinal, Cardinal) override { return Similaires; }
  // A course's day is its place divided by 10, from day 45000.
  TDateTime DateDuCoursEnSemaine(const TypeCours& C, Integer) override { return 45000 + C.Place / 10 + 0.25; }
  std::map<Cardinal, Cardinal> Professeur, Classe, Groupe;
  std::map<Cardinal, TCardinalDynArray> DuProfesseur;
  TCardinalDynArray Similaires;
};

class ListesDeLaBase : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    ReinitialiserOptionsSelection();
    EnregistrerListesSelection();
    DefinirRequetesCorrespondanceCahierTexte(FRequetes);
  }
  void TearDown() override {
    DefinirRequetesCorrespondanceCahierTexte({});
    LibererCorrespondanceCahierTexte();
    Selection().PreparerSelection(SelectionSimple, false, false, false);
    BaseCourante::TearDown();
  }
  template <class T>
  T& Table() {
    return *FBase->Table<T>();
  }
  Cardinal Matiere(Cardinal AIdent, const String& ACode, const String& ALibelle, bool AExtraite = true) {
    TypeMatiere M{};
    Table<TXiMatiere>().InitialiserContenu(M);
    M.Ident = AIdent;
    M.Code = ACode;
    M.Libelle = ALibelle;
    M.EstExtraite = AExtraite;
    return Table<TXiMatiere>().CreerArticleSansControle(M);
  }
  Cardinal Professeur(Cardinal AIdent, const String& ANom, const String& APrenom, bool AExtrait = true) {
    TypeProfesseur P{};
    Table<TXiProfesseur>().InitialiserContenu(P);
    P.Ident = AIdent;
    P.Nom = ANom;
    P.Prenom = APrenom;
    P.EstExtrait = AExtrait;
    return Table<TXiProfesseur>().CreerArticleSansControle(P);
  }
  Cardinal Classe(Cardinal AIdent, const String& ANom, bool AExtrait = true, bool AVisible = true) {
    TypeClasse C{};
    Table<TXiClasse>().InitialiserContenu(C);
    C.Ident = AIdent;
    C.Nom = ANom;
    C.EstExtrait = AExtrait;
    C.Visible = AVisible;
    return Table<TXiClasse>().CreerArticleSansControle(C);
  }
  Cardinal Groupe(Cardinal AIdent, const String& ANom, bool AExtrait = true) {
    TypeGroupe G{};
    Table<TXiGroupe>().InitialiserContenu(G);
    G.Ident = AIdent;
    G.NomVELTRAC = ANom;
    G.NomKRT = ANom;
    G.EstExtrait = AExtrait;
    return Table<TXiGroupe>().CreerArticleSansControle(G);
  }
  // The rows' texts in the named column.
  static std::vector<String> Textes(StringView AColonne) {
    std::vector<String> R;
    for (Integer I = 1; I <= Selection().NombreLignesExtraites(); ++I)
      R.push_back(CelluleSelection(Selection().LigneDeRang(I), AColonne).Texte);
    return R;
  }
  static std::vector<Cardinal> Pointeurs() {
    std::vector<Cardinal> R;
    for (Integer I = 1; I <= Selection().NombreLignesExtraites(); ++I)
      R.push_back(Selection().Table()->Lire(Selection().LigneDeRang(I)).NumeroPointeur);
    return R;
  }

  std::shared_ptr<TRequetesListesEssai> FRequetes = std::make_shared<TRequetesListesEssai>();
};

TEST_F(ListesDeLaBase, RessourcesDeLaBase) {
  Table<TXiMatiere>().Vider();
  Matiere(1, u"", u"");
  Matiere(20, u"MATH", u"Mathématiques");
  Matiere(21, u"FR2", u"français", false);
  Matiere(22, u"FR1", u"Français");
  Matiere(23, u"ALL", u"Allemand");
  // The entry of the correspondence: no first box, "Aucune" first, then label then code.
  Integer Rang = PreparerSelectionRessourceDeLaBase(0, [](bool AExtraits) {
    EXPECT_FALSE(AExtraits);
    return Cardinal(0);
  });
  // Nothing to preselect (0): the line of the next item, the first.
  EXPECT_EQ(Rang, 1);
  EXPECT_FALSE(OptionsSelection(SelectionMatieres).AvecFiltreExtrait);
  EXPECT_TRUE(Selection().GarderValider);
  EXPECT_EQ(Textes(u"2"), (std::vector<String>{u"Aucune", u"Allemand", u"Français", u"français", u"Mathématiques"}));
  EXPECT_EQ(Textes(u"1"), (std::vector<String>{u"", u"ALL", u"FR1", u"FR2", u"MATH"}));
  const TCelluleSelection Aucune = CelluleSelection(Selection().LigneDeRang(1), u"2");
  EXPECT_TRUE(Aucune.Gras && Aucune.Italique && Aucune.Centre);
  // Typed text: the first label at or after it; past the end, the end of the list.
  EXPECT_EQ(Selection().SurParseur(u"fr"), 3);
  EXPECT_EQ(Selection().SurParseur(u"Ma"), 5);
  EXPECT_EQ(Selection().SurParseur(u"zz"), 5);
  // The preselected item's row becomes current.
  Rang = PreparerSelectionRessourceDeLaBase(0, [&](bool) { return Table<TXiMatiere>().NumeroDeIdent(22); });
  EXPECT_EQ(Rang, 3);
  EXPECT_EQ(Selection().Table()->Courant().NumeroArticleCourant(), Selection().LigneDeRang(3));
  EXPECT_TRUE(Selection().ValiderActif);
  // With the first box: the extracted subjects only.
  OptionsSelection(SelectionMatieres).FiltreExtrait = true;
  Selection().PreparerSelection(SelectionMatieres, false, false, false);
  EXPECT_EQ(Textes(u"2"), (std::vector<String>{u"Allemand", u"Français", u"Mathématiques"}));

  // Teachers by name then first name, the built-in one "Aucun".
  Table<TXiProfesseur>().Vider();
  Professeur(1, u"", u"");
  Professeur(30, u"MARTIN", u"Paul");
  Professeur(31, u"Dupont", u"Zoé", false);
  Professeur(32, u"MARTIN", u"Anne");
  PreparerSelectionRessourceDeLaBase(1, nullptr);
  EXPECT_EQ(Textes(u"1"), (std::vector<String>{u"Aucun", u"Dupont Zoé", u"MARTIN Anne", u"MARTIN Paul"}));
  EXPECT_EQ(Selection().SurParseur(u"mar"), 3);
  // After the last name, from the first again: the end of the list.
  EXPECT_EQ(Selection().SurParseur(u"zz"), 4);
  // The start setting of the kind: extracted teachers only.
  ReinitialiserOptionsSelection();
  Selection().PreparerSelection(SelectionProfesseurs, false, false, false);
  EXPECT_EQ(Textes(u"1"), (std::vector<String>{u"MARTIN Anne", u"MARTIN Paul"}));

  // Classes by name: the built-in empty class first as "Aucune"; hidden ones left out.
  const Cardinal Vide = Table<TXiClasse>().NumeroClasseVide();
  Classe(40, u"6B");
  Classe(41, u"6A");
  Classe(42, u"5A", true, false);
  Classe(43, u"3C", false);
  PreparerSelectionRessourceDeLaBase(2, nullptr);
  std::vector<String> Classes = Textes(u"1");
  if (Vide != 0) {
    EXPECT_EQ(Classes.front(), u"Aucune");
    Classes.erase(Classes.begin());
  } else {
    // No built-in class in this base: the line of none stands first, empty.
    EXPECT_EQ(Pointeurs().front(), 0u);
    Classes.erase(Classes.begin());
  }
  EXPECT_EQ(Classes, (std::vector<String>{u"3C", u"6A", u"6B"}));
  EXPECT_EQ(Selection().SurParseur(u"6"), Selection().NombreLignesExtraites() - 1);

  // Groups by name.
  Table<TXiGroupe>().Vider();
  Groupe(1, u"");
  Groupe(50, u"LV2 esp");
  Groupe(51, u"Latin");
  PreparerSelectionRessourceDeLaBase(3, nullptr);
  EXPECT_EQ(Textes(u"1"), (std::vector<String>{u"Aucun", u"Latin", u"LV2 esp"}));

  TRessourceSelection R;
  EXPECT_FALSE(RessourceSelection(4, R));
  EXPECT_EQ(PreparerSelectionRessourceDeLaBase(-1, nullptr), 0);
}

TEST_F(ListesDeLaBase, CoursDuProfesseur) {
  TXiCours& Cours = Table<TXiCours>();
  const auto UnCours = [&](Cardinal AMatiere, Cardinal APlace, Cardinal AClasse, Cardinal AGroupe, bool ASemaines = true) {
    TypeCours C{};
    Cours.InitialiserContenu(C);
    C.Ident = 9000 + Cours.NombreArticles();
    C.NumeroMatiere = AMatiere;
    C.Place = APlace;
    if (ASemaines) C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal N = Cours.CreerArticleSansControle(C);
    FRequetes->Professeur[N] = 1;
    FRequetes->Classe[N] = AClasse;
    FRequetes->Groupe[N] = AGroupe;
    return N;
  };
  // The emptied course: subject 50, class 5, day 2 (place 23).
  const Cardinal Ancien = UnCours(50, 23, 5, 0, false);
  const Cardinal MemePlace1 = UnCours(50, 21, 5, 0), MemePlace2 = UnCours(50, 21, 5, 0);
  const Cardinal PlusTot = UnCours(50, 20, 5, 0);
  const Cardinal AutreClasse = UnCours(50, 22, 2, 0), AutreGroupe = UnCours(50, 22, 0, 3);
  const Cardinal AutreJour = UnCours(50, 35, 5, 0), AutreMatiere = UnCours(60, 24, 5, 0);
  const Cardinal SansSemaines = UnCours(50, 25, 5, 0, false);
  // The weekly course met in every week of the range: repeated by the walk.
  FRequetes->DuProfesseur[1] = {MemePlace2, MemePlace1, PlusTot, AutreClasse, AutreGroupe, AutreJour, AutreMatiere,
                                SansSemaines, MemePlace1, MemePlace1};
  TypeCahierDeTexte E{};
  E.Ident = 9900;
  E.NumeroCours = Ancien;
  E.Domaine.InclureIntervalle(3, 6);
  const Cardinal Entree = Table<TXiCahierDeTexte>().CreerArticleSansControle(E);
  ConstruireCorrespondanceCahierTexte({Entree});
  TXiCorrespondanceCahierTexte& T = *TableCorrespondanceCahierTexte();
  T.Courant().Acceder(T.LigneDeRang(2));  // the course row

  std::vector<TColonneSelection> Colonnes;
  PreparerSelectionCoursDuProfesseur(Colonnes);
  std::vector<String> Noms;
  for (const TColonneSelection& C : Colonnes) Noms.push_back(C.Nom);
  EXPECT_EQ(Noms, (std::vector<String>{u"1", u"2", u"Place", u"Duree", u"Statut", u"Salle"}));
  EXPECT_EQ(Selection().Options().AvecFiltreExtrait, true);
  // None of the boxes: the same subject, class and group, day: "Aucun", then by place.
  EXPECT_EQ(Pointeurs(), (std::vector<Cardinal>{0, PlusTot, MemePlace1, MemePlace2}));
  EXPECT_EQ(CelluleSelection(Selection().LigneDeRang(1), u"1").Texte, u"Aucun");
  EXPECT_EQ(Selection().NombreLignesExtraites(), 4);
  // "Toutes les classes": the other class and group too, in key order (group, then class, then place).
  Selection().ChangerFiltre(0, true);
  EXPECT_EQ(Pointeurs(), (std::vector<Cardinal>{0, AutreClasse, PlusTot, MemePlace1, MemePlace2, AutreGroupe}));
  // "Tous les jours": the other day as well.
  Selection().ChangerFiltre(2, true);
  EXPECT_EQ(Pointeurs(),
            (std::vector<Cardinal>{0, AutreClasse, PlusTot, MemePlace1, MemePlace2, AutreJour, AutreGroupe}));
  // "Toutes les matières": the other subject; a course without weeks never.
  Selection().ChangerFiltre(1, true);
  EXPECT_EQ(Pointeurs(), (std::vector<Cardinal>{0, AutreClasse, PlusTot, MemePlace1, MemePlace2, AutreMatiere,
                                                AutreJour, AutreGroupe}));
  // The place of a course: the day and the start on a course row; date and time on an entry row
  // (day 45002 is Friday 17 March 2023, a quarter of a day 6:00).
  EXPECT_EQ(LibellePlaceDeCours(MemePlace1).rfind(u"vendredi-", 0), 0u);
  DeployerLigne(T.LigneDeRang(2));
  T.Courant().Acceder(T.LigneDeRang(3));
  EXPECT_EQ(LibellePlaceDeCours(MemePlace1), u"17/03/23 6:00");
  EXPECT_EQ(LibellePlaceDeCours(99999), u"");
  T.Courant().Acceder(T.LigneDeRang(2));
  // The course proposed by default is preselected.
  FRequetes->Similaires = {SansSemaines, MemePlace2};
  const Integer Rang = PreparerSelectionCoursDuProfesseur(Colonnes);
  EXPECT_EQ(Selection().Table()->Lire(Selection().LigneDeRang(Rang)).NumeroPointeur, MemePlace2);
  EXPECT_TRUE(Selection().ValiderActif);
}

}  // namespace
}  // namespace test
}  // namespace qv
