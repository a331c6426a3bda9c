// The selection screen's display-free half: the kinds' ordinals and start settings, the sizing
// as a table of cases, the rows in display order with the extracted lines first, the selection
// rule and validation, the filters kept per kind from one use to the next.
#include <gtest/gtest.h>

#include "imports/timetable/Selection.h"

namespace qv {
namespace test {
namespace {

TEST(Selection, GenresEtReglagesDeDepart) {
  // The ordinals the callers send.
  EXPECT_EQ(Integer(SelectionMatieres), 4);
  EXPECT_EQ(Integer(SelectionProfesseurs), 7);
  EXPECT_EQ(Integer(SelectionGroupes), 12);
  EXPECT_EQ(Integer(SelectionClasses), 13);
  EXPECT_EQ(Integer(SelectionCorrespondanceCahierTexte), 57);
  EXPECT_EQ(Integer(SelectionGenreFonctionPersonnel), 79);
  EXPECT_EQ(QvBornesEnumeration(static_cast<TypeGenreSelection*>(nullptr)).Maximum + 1, cNombreGenresSelection);

  ReinitialiserOptionsSelection();
  struct TCas {
    TypeGenreSelection Genre;
    bool AvecExtrait, Extrait, AvecTousProfs, AvecToutesMatieres;
  };
  const TCas Cas[] = {
      {SelectionMatieres, true, false, false, false},
      {SelectionProfesseurs, true, true, false, false},
      {SelectionGroupes, true, true, false, false},
      {SelectionClasses, true, true, false, false},
      {SelectionCorrespondanceCahierTexte, true, false, true, true},
      {SelectionEleves, false, false, false, false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(Integer(C.Genre));
    const TOptionsSelection& O = OptionsSelection(C.Genre);
    EXPECT_EQ(O.AvecFiltreExtrait, C.AvecExtrait);
    EXPECT_EQ(O.FiltreExtrait, C.Extrait);
    EXPECT_EQ(O.AvecFiltreTousProfs, C.AvecTousProfs);
    EXPECT_EQ(O.AvecFiltreToutesMatieres, C.AvecToutesMatieres);
    EXPECT_FALSE(O.FiltreTousProfs || O.FiltreToutesMatieres || O.AvecChoixClasseGroupe || O.AvecFiltreClassesSansPP);
  }
  const TTextesFiltresSelection T = TextesFiltresSelection(SelectionCorrespondanceCahierTexte);
  EXPECT_EQ(T.Extrait, u"Toutes les classes");
  EXPECT_EQ(T.TousLesProfs, u"Tous les jours");
  EXPECT_EQ(TextesFiltresSelection(SelectionMatieres).Extrait, u"Uniquement les extraites");
  EXPECT_EQ(TextesFiltresSelection(SelectionProfesseurs).Extrait, u"Uniquement les extraits");
}

TEST(Selection, Dimensionnement) {
  // Rows of 17 pixels; a panel of 18 and buttons of 33 make a frame of 18 + 2 + 33 + 2 = 55.
  const auto Mesures = [](Integer ALignes) {
    TMesuresSelection M;
    M.NombreLignes = ALignes;
    M.HauteurLigne = 17;
    M.PanelVisible = true;
    M.HauteurPanel = 18;
    M.HauteurPanelBoutons = 33;
    M.LargeursColonnes = {200};
    M.LargeurValider = M.LargeurAnnuler = 80;
    return M;
  };
  struct TCas {
    const char* Nom;
    TMesuresSelection M;
    Integer Client, Liste, Maximale;
  };
  std::vector<TCas> Cas;
  // No main window: as tall as needed; 7 lines take the room of 8.
  Cas.push_back({"7 lignes", Mesures(7), 8 * 17 + 55, 8 * 17, 8 * 17 + 55});
  Cas.push_back({"8 lignes", Mesures(8), 8 * 17 + 55, 8 * 17, 8 * 17 + 55});
  {
    // 30 lines (510 + 55 = 565) inside a main window of 600: two thirds of it, 400.
    TMesuresSelection M = Mesures(30);
    M.AvecFenetrePrincipale = true;
    M.HauteurFenetrePrincipale = 600;
    M.HauteurMoniteur = 1080;
    M.HautEcran = 100;
    Cas.push_back({"30 lignes, fenêtre principale", M, 400, 400 - 55, 400});
    // A main window tall enough: as tall as needed.
    M.HauteurFenetrePrincipale = 1000;
    Cas.push_back({"30 lignes, grande fenêtre", M, 565, 510, 666});
  }
  {
    // A monitor of 600: 565 is over its two thirds (400) and passes its bottom from 100; two
    // thirds stay above the bottom.
    TMesuresSelection M = Mesures(30);
    M.AvecFenetrePrincipale = true;
    M.HauteurFenetrePrincipale = 500;
    M.HauteurMoniteur = 600;
    M.HautEcran = 100;
    Cas.push_back({"moniteur court", M, 400, 345, 400});
    // From 250 two thirds pass the bottom: 600 - 250 - 10 = 340.
    M.HautEcran = 250;
    Cas.push_back({"moniteur court, écran bas", M, 340, 285, 340});
    // From 480 what is left (110) is under 150: 330.
    M.HautEcran = 480;
    Cas.push_back({"moniteur trop court", M, 330, 275, 330});
  }
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const TTailleSelection T = CalculerTailleSelection(C.M);
    EXPECT_EQ(T.HauteurClient, C.Client);
    EXPECT_EQ(T.HauteurListe, C.Liste);
    EXPECT_EQ(T.HauteurMaximale, C.Maximale);
  }

  // Widths: under 200 with the first box shown, the last column widens to 200; at least the two
  // buttons; the client 4 wider.
  struct TLargeur {
    std::vector<Integer> Colonnes;
    bool Filtre;
    std::vector<Integer> Attendues;
    Integer Client;
  };
  const TLargeur Largeurs[] = {
      {{50, 60}, true, {50, 150}, 204}, {{74}, true, {200}, 204},     {{50, 60}, false, {50, 60}, 164},
      {{130, 130}, true, {130, 130}, 264}, {{}, true, {200}, 204},
  };
  for (const TLargeur& L : Largeurs) {
    TMesuresSelection M = Mesures(3);
    M.LargeursColonnes = L.Colonnes;
    M.PremierFiltreOuListeVisible = L.Filtre;
    const TTailleSelection T = CalculerTailleSelection(M);
    EXPECT_EQ(T.LargeursColonnes, L.Attendues);
    EXPECT_EQ(T.LargeurClient, L.Client);
  }
}

// The lines a test provider gives: (item, order value, free, available, extracted).
struct TLigneEssai {
  Cardinal Pointeur;
  Integer Valeur;
  bool Libre, Dispo, Extrait;
  const char16_t* Texte = u"";
};
std::vector<TLigneEssai> GLignes;
Integer GRemplissages = 0;

void RemplirEssai(TypeGenreSelection) {
  ++GRemplissages;
  for (const TLigneEssai& L : GLignes) {
    TypeSelection S;
    S.NumeroPointeur = L.Pointeur;
    S.ValeurTriSelection = L.Valeur;
    S.EstLibre = L.Libre;
    S.EstDispo = L.Dispo;
    S.EstExtrait = L.Extrait;
    S.ChaineTri1 = L.Texte;
    Selection().Table()->Creer(S);
    Selection().ListeVide = false;
  }
}
void ChoisirEssai(TypeGenreSelection) {
  Selection().Recherche = [](StringView ATexte) { return Integer(ATexte.size()); };
}

class SelectionEtat : public testing::Test {
 protected:
  void SetUp() override {
    ReinitialiserOptionsSelection();
    FAnciens = {Selection().ChoisirRechercheSelection, Selection().RemplirListeSelection};
    Selection().ChoisirRechercheSelection = &ChoisirEssai;
    Selection().RemplirListeSelection = &RemplirEssai;
    GRemplissages = 0;
  }
  void TearDown() override {
    Selection().ChoisirRechercheSelection = FAnciens.first;
    Selection().RemplirListeSelection = FAnciens.second;
    Selection().Recherche = nullptr;
    GLignes.clear();
  }
  static std::vector<Cardinal> Pointeurs() {
    std::vector<Cardinal> R;
    for (Integer I = 1; I <= Selection().NombreLignesExtraites(); ++I)
      R.push_back(Selection().Table()->Lire(Selection().LigneDeRang(I)).NumeroPointeur);
    return R;
  }
  std::pair<TChoixRechercheSelection, TRemplissageListeSelection> FAnciens;
};

TEST_F(SelectionEtat, RangsRegleEtValidation) {
  // Order value, then text (case ignored), then item; the lines not extracted are not rows.
  GLignes = {{5, 2, true, false, true, u"b"}, {6, 1, true, false, true, u"z"}, {7, 2, false, false, true, u"A"},
             {8, 0, true, true, false}, {9, 2, true, false, true, u"b"}};
  TSelection& S = Selection();
  S.PreparerSelection(SelectionProfesseurs, false, false, true);
  EXPECT_EQ(GRemplissages, 1);
  EXPECT_EQ(S.NombreLignesExtraites(), 4);
  EXPECT_EQ(Pointeurs(), (std::vector<Cardinal>{6, 7, 5, 9}));
  EXPECT_EQ(S.LigneDeRang(5), 0u);
  EXPECT_EQ(S.RangDePointeur(5), 3);
  EXPECT_EQ(S.RangDePointeur(8), 4);  // not shown: the next item's row
  EXPECT_EQ(S.SurParseur(u"abc"), 3);
  EXPECT_FALSE(S.ValiderActif);

  // Two rows, one neither free nor available: only the first stays; "Valider" as the first.
  EXPECT_EQ(S.SurSelection({2, 3}), (std::vector<Integer>{2}));
  EXPECT_FALSE(S.ValiderActif);
  EXPECT_EQ(S.Table()->Courant().NumeroArticleCourant(), S.LigneDeRang(2));
  EXPECT_FALSE(S.SurRequeteModification());
  EXPECT_EQ(S.ResultatModal, 0);
  EXPECT_EQ(S.SurSelection({1, 3}), (std::vector<Integer>{1, 3}));
  EXPECT_TRUE(S.ValiderActif);
  EXPECT_TRUE(S.ValiderParDefaut);
  // No row selected: "Valider" keeps its state.
  EXPECT_TRUE(S.SurSelection({}).empty());
  EXPECT_TRUE(S.ValiderActif);
  EXPECT_TRUE(S.SurRequeteModification());
  EXPECT_EQ(S.ResultatModal, cResultatSelectionOK);
  EXPECT_EQ(S.Table()->Lire(S.Table()->Courant().NumeroArticleCourant()).NumeroPointeur, 6u);

  // Losing the focus cancels unless a result is set.
  S.ResultatModal = 0;
  S.SurDesactivation(true);
  EXPECT_EQ(S.ResultatModal, cResultatSelectionAnnuler);
  EXPECT_TRUE(S.CtrlEnfonce);
  S.ResultatModal = cResultatSelectionOK;
  S.SurDesactivation(false);
  EXPECT_EQ(S.ResultatModal, cResultatSelectionOK);

  // A validation check refusing keeps a non-modal screen open.
  S.ResultatModal = 0;
  S.Validation = [] { return false; };
  EXPECT_FALSE(S.SurValider());
  EXPECT_EQ(S.ResultatModal, 0);
  S.Validation = nullptr;
  EXPECT_TRUE(S.SurValider());
  EXPECT_EQ(S.ResultatModal, cResultatSelectionOK);

  // For the course list "Valider" is always enabled.
  S.PreparerSelection(SelectionCorrespondanceCahierTexte, false, false, true);
  S.SurSelection({2});
  EXPECT_TRUE(S.ValiderActif);
}

TEST_F(SelectionEtat, ListeAbsenteEtFiltres) {
  TSelection& S = Selection();
  // Nothing filled: the four resource kinds end at once, never the course list.
  for (const TypeGenreSelection G : {SelectionMatieres, SelectionProfesseurs, SelectionGroupes, SelectionClasses}) {
    S.PreparerSelection(G, false, false, true);
    EXPECT_TRUE(S.ListeAbsente(5)) << Integer(G);
  }
  S.PreparerSelection(SelectionCorrespondanceCahierTexte, false, false, true);
  EXPECT_FALSE(S.ListeAbsente(0));
  // Lines added but none shown: only when the table holds one record.
  GLignes = {{5, 1, true, true, false}};
  S.PreparerSelection(SelectionClasses, false, false, true);
  EXPECT_FALSE(S.ListeVide);
  EXPECT_FALSE(S.ListeAbsente(3));
  EXPECT_TRUE(S.ListeAbsente(1));
  GLignes = {{5, 1, true, true, true}};
  S.PreparerSelection(SelectionClasses, false, false, true);
  EXPECT_FALSE(S.ListeAbsente(1));

  // A box clicked: its state kept for the kind, the table refilled, "Valider" disabled.
  S.PreparerSelection(SelectionCorrespondanceCahierTexte, false, false, true);
  S.SurSelection({1});
  const Integer Avant = GRemplissages;
  S.ChangerFiltre(0, true);
  S.ChangerFiltre(1, true);
  S.ChangerFiltre(2, true);
  EXPECT_EQ(GRemplissages, Avant + 3);
  EXPECT_FALSE(S.ValiderActif);
  S.PreparerSelection(SelectionProfesseurs, false, false, true);
  S.PreparerSelection(SelectionCorrespondanceCahierTexte, false, false, true);
  const TOptionsSelection& O = S.Options();
  EXPECT_TRUE(O.FiltreExtrait && O.FiltreToutesMatieres && O.FiltreTousProfs);
  EXPECT_FALSE(OptionsSelection(SelectionProfesseurs).FiltreTousProfs);
}

}  // namespace
}  // namespace test
}  // namespace qv
