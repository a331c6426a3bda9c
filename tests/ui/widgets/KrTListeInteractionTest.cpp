// The list grid's interaction: keys, presses with Ctrl and Shift, the delete-drag and its
// ghost, the incremental search on a replaced clock, the creation and modification cycles over
// registered columns, a press while an input runs, the default offsets and the context menu.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

#include "tests/ui/widgets/AideListe.h"
#include "ui/widgets/Fantome.h"

namespace qv {
namespace {

using test::Disposer;

// A grid whose cycles the tests can start.
class TListeEssai : public TKrTStringList {
 public:
  using TKrTStringList::CycleCreation;
  using TKrTStringList::CycleModification;
};

// Three columns (0 to 2) of 64 pixels and a line of 1, one title row and ANombre rows: data row
// r (from 1) spans y = 20r .. 20r + 18.
void Preparer(TKrTStringList& L, int ANombre = 10) {
  // The counts go in before the layout. The title row is one of the rows, hence ANombre + 1: with
  // 10, rows 1 to 10 hold data and row 0 is the title.
  L.SetColCount(3);
  L.SetRowCount(ANombre + 1);
  Disposer(L, 300, 260);
}

// Gives a point inside the cell, stepping by the cell size plus its line (64 + 1, 19 + 1).
// Ligne(2) is (95, 50), in column 1 and row 2; Ligne(0) falls on the title row. Column 1 is the
// default because column 0 is fixed.
QPoint Ligne(int ARow, int ACol = 1) { return {65 * ACol + 30, 20 * ARow + 10}; }

// Sends the event straight to the viewport, so the grid has handled it by the time this returns.
void Souris(TKrTCustomAbstractList& L, QEvent::Type AType, QPoint APoint, Qt::KeyboardModifiers AMods = {},
            Qt::MouseButton ABouton = Qt::LeftButton) {
  // Qt's convention: a move has no causing button but still lists the one held, while a release
  // names its button and lists none as held. A move sent here therefore counts as a drag with
  // ABouton down.
  const Qt::MouseButton Bouton = AType == QEvent::MouseMove ? Qt::NoButton : ABouton;
  const Qt::MouseButtons Boutons = AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(ABouton);
  QMouseEvent E(AType, APoint, L.viewport()->mapToGlobal(APoint), Bouton, Boutons, AMods);
  QApplication::sendEvent(L.viewport(), &E);
}

// No move comes between press and release, so this never starts a drag by distance.
void Cliquer(TKrTCustomAbstractList& L, QPoint P, Qt::KeyboardModifiers AMods = {}) {
  Souris(L, QEvent::MouseButtonPress, P, AMods);
  Souris(L, QEvent::MouseButtonRelease, P, AMods);
}

// Keys go to the grid itself, not its viewport, and need no keyboard focus. ATexte is the typed
// character, which the incremental search reads.
void Touche(TKrTCustomAbstractList& L, int AKey, Qt::KeyboardModifiers AMods = {}, const QString& ATexte = {}) {
  QKeyEvent E(QEvent::KeyPress, AKey, AMods, ATexte);
  QApplication::sendEvent(&L, &E);
}

std::vector<Cardinal> Choisies(const TKrTCustomAbstractList& L) { return L.Selection.GetTableau(); }

// Replaces the whole selection without any key or mouse event; an empty list gives an empty set.
void Choisir(TKrTCustomAbstractList& L, std::vector<Cardinal> ALignes) {
  TypeEnsembleCardinal S;
  for (Cardinal N : ALignes) S.Ajouter(N);
  L.ChangerSelection(S);
}

// With nothing selected, the first Down only selects the current row, 1; the second one moves to
// row 2.
TEST(KrTListeInteraction, ToucheBasSansSelectionChoisitSansBouger) {
  TKrTStringList L;
  Preparer(L);
  Touche(L, Qt::Key_Down);
  EXPECT_EQ(Choisies(L), std::vector<Cardinal>{1});
  EXPECT_EQ(L.Courant().Y, 1);
  Touche(L, Qt::Key_Down);
  EXPECT_EQ(Choisies(L), std::vector<Cardinal>{2});
  EXPECT_EQ(L.Courant().Y, 2);
}

TEST(KrTListeInteraction, TouchesDepuisUneLigneChoisie) {
  struct TCas {
    int Touche;
    Qt::KeyboardModifiers Mods;
    std::vector<Cardinal> Selection;
    int LigneCourante;
  };
  // From row number 4 (row 4) of 10: Up to 3, Home to the first, End to the last; Ctrl+End
  // goes to the last cell without selecting.
  for (const TCas& C : {TCas{Qt::Key_Up, {}, {3}, 3}, TCas{Qt::Key_Home, {}, {1}, 1}, TCas{Qt::Key_End, {}, {10}, 10},
                        TCas{Qt::Key_End, Qt::ControlModifier, {4}, 10}}) {
    // A new grid per case, so that each key starts from row 4 and not from where the previous case
    // ended.
    TKrTStringList L;
    Preparer(L);
    Choisir(L, {4});
    Touche(L, C.Touche, C.Mods);
    EXPECT_EQ(Choisies(L), C.Selection) << C.Touche;
    // Checked apart from the selection because the two can part: after Ctrl+End the current row is
    // 10 while row 4 stays selected.
    EXPECT_EQ(L.Courant().Y, C.LigneCourante) << C.Touche;
  }
}

TEST(KrTListeInteraction, ClicsAvecShiftEtCtrl) {
  struct TCas {
    const char* Nom;
    TKrTOptions Options;
    std::vector<Cardinal> Avant;
    int Ligne;
    Qt::KeyboardModifiers Mods;
    std::vector<Cardinal> Apres;
  };
  // A new grid already has AvecMultiSelec, so the single selection cases must set the options to 0
  // explicitly.
  const TKrTOptions Multi = AvecMultiSelec, Simple = 0;
  for (const TCas& C : {
           // Shift fills the gap between the selection and the pressed row, on either side: {2}
           // then 5 gives 2 to 5, {3, 4} then 1 gives 1 to 4. It changes nothing on a row already
           // selected or when there is no selection to extend.
           TCas{"shift sur une ligne choisie", Multi, {2, 3}, 3, Qt::ShiftModifier, {2, 3}},
           TCas{"shift sans selection", Multi, {}, 3, Qt::ShiftModifier, {}},
           TCas{"shift apres", Multi, {2}, 5, Qt::ShiftModifier, {2, 3, 4, 5}},
           TCas{"shift avant", Multi, {3, 4}, 1, Qt::ShiftModifier, {1, 2, 3, 4}},
           TCas{"ctrl sur la seule choisie", Simple, {2}, 2, Qt::ControlModifier, {}},
           TCas{"ctrl ailleurs sans multiselection", Simple, {2}, 4, Qt::ControlModifier, {4}},
           TCas{"ctrl ajoute", Multi, {2}, 4, Qt::ControlModifier, {2, 4}},
           TCas{"ctrl retire", Multi, {2, 4}, 4, Qt::ControlModifier, {2}},
           TCas{"clic simple", Multi, {2, 3}, 4, {}, {4}},
       }) {
    TKrTStringList L;
    Preparer(L);
    L.SetKrTOptions(C.Options);
    Choisir(L, C.Avant);
    int Selections = 0;
    L.SurSelection = [&](TKrTCustomAbstractList*) { ++Selections; };
    Cliquer(L, Ligne(C.Ligne), C.Mods);
    EXPECT_EQ(Choisies(L), C.Apres) << C.Nom;
  }
}

TEST(KrTListeInteraction, GlisserPourSupprimer) {
  struct TCas {
    bool Partout;
    QPoint Relache;
    int Suppressions;
  };
  // The grid is laid out 300 by 260, so x = 400 is outside it and (200, 120) is inside. A release
  // inside deletes only with SuppressionPartout.
  const QPoint Dehors(400, 60), Dedans(200, 120);
  for (const TCas& C : {TCas{false, Dedans, 0}, TCas{true, Dedans, 1}, TCas{false, Dehors, 1}}) {
    TKrTStringList L;
    Preparer(L);
    L.SetKrTOptions(AvecSuppression);
    L.SuppressionPartout = C.Partout;
    // Turned on first so that the drag can be seen to switch the hints off and then put them back.
    L.ShowHint = true;
    int Suppressions = 0;
    L.SurSuppression = [&](TKrTCustomAbstractList*) { ++Suppressions; };
    Souris(L, QEvent::MouseButtonPress, Ligne(2));
    // The press alone opens the delete action, before any movement and before the ghost exists.
    EXPECT_EQ(L.ActionEnCours, TKrTOptions(AvecSuppression));
    // More than 5 pixels shows the ghost at once, the hints off meanwhile.
    Souris(L, QEvent::MouseMove, Ligne(2) + QPoint(0, 8));
    ASSERT_NE(L.Fantome(), nullptr);
    EXPECT_FALSE(L.ShowHint);
    Souris(L, QEvent::MouseMove, C.Relache);
    Souris(L, QEvent::MouseButtonRelease, C.Relache);
    EXPECT_EQ(Suppressions, C.Suppressions) << C.Relache.x() << " " << C.Partout;
    // Whether or not the release deleted anything, it must remove the ghost, restore the hints and
    // clear the action.
    EXPECT_EQ(L.Fantome(), nullptr);
    EXPECT_TRUE(L.ShowHint);
    EXPECT_EQ(L.ActionEnCours, 0);
  }
}

TEST(KrTListeInteraction, LeRelachementRendLaMainALaFenetre) {
  QWidget Fenetre;
  Fenetre.resize(320, 280);
  // The window is the parent and deletes the grid with itself.
  auto* L = new TKrTStringList(&Fenetre);
  Preparer(*L);
  L->SetKrTOptions(AvecSuppression);
  Fenetre.show();
  Fenetre.activateWindow();
  // Activation is asynchronous; without this wait the test could press before the window is the
  // active one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
  Souris(*L, QEvent::MouseButtonPress, Ligne(2));
  Souris(*L, QEvent::MouseMove, Ligne(2) + QPoint(0, 8));
  ASSERT_NE(L->Fantome(), nullptr);
  // Something else takes the activation meanwhile (the ghost does on some platforms).
  QWidget Autre;
  Autre.show();
  Autre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Autre));
  Souris(*L, QEvent::MouseButtonRelease, Ligne(2) + QPoint(0, 8));
  // The release has to activate the grid's window again, although another window held the
  // activation when it came.
  EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
}

TEST(KrTListeInteraction, AppuiBrefSansFantome) {
  TKrTStringList L;
  Preparer(L);
  L.SetKrTOptions(AvecSuppression);
  // Deleting is allowed everywhere here, so only the absence of a ghost can keep the release from
  // deleting.
  L.SuppressionPartout = true;
  int Suppressions = 0;
  L.SurSuppression = [&](TKrTCustomAbstractList*) { ++Suppressions; };
  Souris(L, QEvent::MouseButtonPress, Ligne(2));
  // Exactly 5 pixels on each axis is still within the limit, and y = 45 stays in row 2. The
  // distance counts per axis: the diagonal is already about 7.
  Souris(L, QEvent::MouseMove, Ligne(2) + QPoint(5, -5));
  Souris(L, QEvent::MouseButtonRelease, Ligne(2) + QPoint(5, -5));
  // The timer was stopped at the release: nothing shows later either.
  QTest::qWait(450);
  EXPECT_EQ(L.Fantome(), nullptr);
  EXPECT_EQ(Suppressions, 0);
  // The press still did its ordinary work and selected the row.
  EXPECT_EQ(Choisies(L), std::vector<Cardinal>{2});
}

TEST(KrTListeInteraction, FantomeApres400ms) {
  TKrTStringList L;
  Preparer(L);
  L.SetKrTOptions(AvecSuppression);
  // The ghost's caption comes from this callback, which receives the pressed row.
  L.SurAccederInfoFantome = [](TKrTCustomAbstractList*, int, int ARow) { return QStringLiteral("ligne %1").arg(ARow); };
  Souris(L, QEvent::MouseButtonPress, Ligne(3));
  // 150 ms falls short of the 400 ms delay; the second wait brings the total to about 550 ms.
  // QTest::qWait runs the event loop, without which the timer could not fire.
  QTest::qWait(150);
  EXPECT_EQ(L.Fantome(), nullptr);
  QTest::qWait(400);
  ASSERT_NE(L.Fantome(), nullptr);
  EXPECT_EQ(L.Fantome()->Caption(), QStringLiteral("ligne 3"));
  Souris(L, QEvent::MouseButtonRelease, Ligne(3));
}

TEST(KrTListeInteraction, RechercheIncrementaleSurUneSeconde) {
  TInstantStable Maintenant{};
  // Installing a clock returns the previous one, kept for the end of the test. The checks are
  // EXPECTs, so a failed one does not skip the restoring.
  const THorlogeStable Ancienne = DefinirHorlogeStable([&] { return Maintenant; });
  TKrTStringList L;
  Preparer(L);
  const std::vector<QString> Noms{"alpha", "bravo", "lima", "lion", "xray"};
  std::vector<QString> Textes;
  // Answers with a row number counted from 1, or -1 for no match. "l" and "li" both find lima, row
  // 3; "lio" finds lion, row 4.
  L.SurParseur = [&](TKrTCustomAbstractList*, const QString& ATexte) {
    Textes.push_back(ATexte);
    for (size_t I = 0; I < Noms.size(); ++I)
      if (Noms[I].startsWith(ATexte)) return int(I) + 1;
    return -1;
  };
  Maintenant += std::chrono::seconds(10);
  Touche(L, Qt::Key_L, {}, QStringLiteral("l"));
  Maintenant += std::chrono::milliseconds(900);
  Touche(L, Qt::Key_I, {}, QStringLiteral("i"));
  // The "o" comes 1500 ms after the "l" but 600 ms after the "i", and still extends the text: the
  // second is measured from the last key, not from the first.
  Maintenant += std::chrono::milliseconds(600);
  Touche(L, Qt::Key_O, {}, QStringLiteral("o"));
  EXPECT_EQ(Choisies(L), std::vector<Cardinal>{4});
  // One millisecond past the second drops "lio", and the search starts again with "x" alone.
  Maintenant += std::chrono::milliseconds(1001);
  Touche(L, Qt::Key_X, {}, QStringLiteral("x"));
  EXPECT_EQ(Textes, (std::vector<QString>{"l", "li", "lio", "x"}));
  EXPECT_EQ(Choisies(L), std::vector<Cardinal>{5});
  // A text nothing matches selects nothing new.
  Touche(L, Qt::Key_Q, {}, QStringLiteral("q"));
  EXPECT_EQ(Choisies(L), std::vector<Cardinal>{5});
  // The installed clock reads the local Maintenant by reference, so it must not outlive this test.
  DefinirHorlogeStable(Ancienne);
}

// Three columns A, B (no edit procedure) and C; each edit notes its column and ends with
// the key given.
struct TColonnesEditees {
  std::vector<std::string> Editions;
  bool ArreterSurA = false;
  // The key that each edit reports as having ended it; the grid derives the next cell from it.
  TypeToucheDeValidation Touche = tvRetour;

  // The procedures keep a pointer to this object, so it must neither move nor die while the grid
  // can still run an edit.
  void Enregistrer(TKrTStringList& L) {
    auto Edition = [this](const char* ANom) {
      return [this, ANom](TKrTStringList*, int, int, TypeToucheDeValidation& AT, bool& AContinuer) {
        Editions.push_back(ANom);
        AT = Touche;
        // Clearing AContinuer ends the whole cycle, not just the edit of this cell.
        if (ArreterSurA && std::string(ANom) == "A") AContinuer = false;
      };
    };
    L.AjouterColonneProcedures("A", 60, {}, {}, {}, Edition("A"));
    L.AjouterColonneProcedures("B", 60, {}, {}, {}, {});
    L.AjouterColonneProcedures("C", 60, {}, {}, {}, Edition("C"));
  }
};

TEST(KrTListeInteraction, CycleDeCreation) {
  struct TCas {
    const char* Nom;
    bool ArreterSurA;
    // The successive answers to "create another row?": {true, false} gives two passes over A and
    // C, and two questions.
    std::vector<bool> Reponses;
    std::vector<std::string> Editions;
    int Demandes;
  };
  for (const TCas& C : {TCas{"une ligne", false, {false}, {"A", "C"}, 1},
                        TCas{"deux lignes", false, {true, false}, {"A", "C", "A", "C"}, 2},
                        TCas{"arret par la procedure", true, {}, {"A"}, 0}}) {
    TKrTStringList L;
    // With no fixed column, A is column 0 and the click at x = 30 lands on it.
    L.SetFixedCols(0);
    L.SetKrTOptions(AvecCreation);
    TColonnesEditees Colonnes;
    Colonnes.ArreterSurA = C.ArreterSurA;
    Colonnes.Enregistrer(L);
    L.SetRowCount(5);
    Disposer(L, 300, 200);
    size_t Demandes = 0;
    // Demandes advances only while an answer is left; past the end of the list the reply is false
    // and is not counted.
    L.SurTerminerCreation = [&](TKrTCustomAbstractList*) { return Demandes < C.Reponses.size() && C.Reponses[Demandes++]; };
    int Fins = 0;
    TKrTOptions Pendant = 0;
    L.SurTerminerEdition = [&](TKrTCustomAbstractList* A) {
      ++Fins;
      // Read inside the event because the action is still the creation there; it is back to 0 once
      // the cycle has returned.
      Pendant = A->ActionEnCours;
    };
    // The creation row is row 0.
    Cliquer(L, QPoint(30, 10));
    // Return moves one column right during a creation, and B is passed over for want of an edit
    // procedure. In the last case A stops the cycle, so no further row is asked for.
    EXPECT_EQ(Colonnes.Editions, C.Editions) << C.Nom;
    EXPECT_EQ(int(Demandes), C.Demandes) << C.Nom;
    EXPECT_EQ(Fins, 1) << C.Nom;
    EXPECT_EQ(Pendant, TKrTOptions(AvecCreation)) << C.Nom;
    EXPECT_EQ(L.ActionEnCours, 0) << C.Nom;
    EXPECT_TRUE(L.Options() & goRangeSelect) << C.Nom;
    EXPECT_FALSE(L.Options() & goEditing) << C.Nom;
  }
}

TEST(KrTListeInteraction, CycleDeModificationParDoubleClic) {
  TKrTStringList L;
  L.SetFixedCols(0);
  L.SetKrTOptions(AvecModification);
  TColonnesEditees Colonnes;
  Colonnes.Enregistrer(L);
  L.SetRowCount(5);
  Disposer(L, 300, 200);
  // Tab goes right over B to C, then stops: nothing editable after C.
  Colonnes.Touche = tvTabulationAvant;
  std::vector<std::vector<Cardinal>> Selections;
  L.SurSelection = [&](TKrTCustomAbstractList* A) { Selections.push_back(A->Selection.GetTableau()); };
  // The sequence Qt delivers for a real double click, where the second press arrives as
  // MouseButtonDblClick. y = 50 is in row 2.
  Souris(L, QEvent::MouseButtonPress, QPoint(30, 50));
  Souris(L, QEvent::MouseButtonRelease, QPoint(30, 50));
  Souris(L, QEvent::MouseButtonDblClick, QPoint(30, 50));
  Souris(L, QEvent::MouseButtonRelease, QPoint(30, 50));
  EXPECT_EQ(Colonnes.Editions, (std::vector<std::string>{"A", "C"}));
  // The current cell stays on the last one edited, C (column 2) in row 2.
  EXPECT_EQ(L.Courant(), (TListCoord{2, 2}));
  EXPECT_EQ(L.ActionEnCours, 0);
  EXPECT_EQ(L.CelluleEditee, (TListCoord{-1, -1}));
}

TEST(KrTListeInteraction, ProcedureQuiLeveRemetLEtat) {
  TListeEssai L;
  L.SetFixedCols(0);
  L.SetKrTOptions(AvecModification);
  L.ShowHint = true;
  bool VuPendant = false;
  // Notes the state seen from inside the edit and then throws, so that every restoring step has to
  // run while the exception passes.
  L.AjouterColonneProcedures("A", 60, {}, {}, {}, [&](TKrTStringList* S, int, int, TypeToucheDeValidation&, bool&) {
    VuPendant = S->EnEdition && ProcedureEditionListeEnCours() && S->CelluleEditee == TListCoord{0, 2} && !S->ShowHint;
    throw Exception(u"refus");
  });
  L.SetRowCount(5);
  Disposer(L, 300, 200);
  EXPECT_THROW(L.CycleModification({0, 2}), Exception);
  // Shows that the edit state really was set; otherwise the checks below would pass even if the
  // procedure had never run.
  EXPECT_TRUE(VuPendant);
  EXPECT_EQ(L.CelluleEditee, (TListCoord{-1, -1}));
  EXPECT_FALSE(L.EnEdition);
  EXPECT_FALSE(ProcedureEditionListeEnCours());
  EXPECT_TRUE(L.ShowHint);
  EXPECT_EQ(L.ActionEnCours, 0);
  EXPECT_TRUE(L.Options() & goRangeSelect);
}

TEST(KrTListeInteraction, AppuiPendantUneSaisieLaTermine) {
  struct TChamp : IControleDynamiqueSaisie {
    std::vector<bool> Fins;
    // Notes each end and whether the input was to be validated.
    void TerminerSaisie(bool AValider) override { Fins.push_back(AValider); }
    bool EstAffichee() override { return true; }
  } Champ;
  TKrTStringList L;
  Preparer(L);
  Choisir(L, {2});
  DefinirChampSaisieEnCours(&Champ);
  Cliquer(L, Ligne(4));
  // The registered pointer designates a local object, so it is cleared before that object goes
  // away.
  DefinirChampSaisieEnCours(nullptr);
  // One single end, with validation, although both a press and a release were sent.
  EXPECT_EQ(Champ.Fins, std::vector<bool>{true});
  // The press is spent on ending the input: row 4 is not selected.
  EXPECT_EQ(Choisies(L), std::vector<Cardinal>{2});
}

TEST(KrTListeInteraction, OffsetsParDefaut) {
  struct TCas {
    TypeToucheDeValidation Touche;
    TListCoord Modification, Creation;
  };
  // Offsets are in columns, then rows. While modifying, Home and End move one column like the
  // arrows, and the page keys one row. While creating, only Return moves, to the next column,
  // which keeps the cycle on its row.
  for (const TCas& C : {TCas{tvAucune, {0, 0}, {0, 0}}, TCas{tvRetour, {0, 1}, {1, 0}}, TCas{tvFlecheBas, {0, 1}, {0, 0}},
                        TCas{tvPageBas, {0, 1}, {0, 0}}, TCas{tvTabulationArriere, {-1, 0}, {0, 0}},
                        TCas{tvDebut, {-1, 0}, {0, 0}}, TCas{tvFlecheGauche, {-1, 0}, {0, 0}},
                        TCas{tvFlecheHaut, {0, -1}, {0, 0}}, TCas{tvPageHaut, {0, -1}, {0, 0}},
                        TCas{tvTabulationAvant, {1, 0}, {0, 0}}, TCas{tvFin, {1, 0}, {0, 0}},
                        TCas{tvFlecheDroite, {1, 0}, {0, 0}}}) {
    EXPECT_EQ(TKrTCustomAbstractList::OffsetParDefaut(C.Touche, false), C.Modification) << int(C.Touche);
    EXPECT_EQ(TKrTCustomAbstractList::OffsetParDefaut(C.Touche, true), C.Creation) << int(C.Touche);
  }
}

TEST(KrTListeInteraction, MenuSeulementSurUneLigneChoisie) {
  TKrTStringList L;
  Preparer(L);
  QMenu Menu;
  Menu.addAction(QStringLiteral("Supprimer"));
  L.PopupMenu = &Menu;
  Choisir(L, {2});
  // Reports whether the request opened the menu, then hides it so that the next request starts
  // from a closed one. The menu must open without blocking for the visibility to be read here.
  auto Demander = [&](QPoint P, QContextMenuEvent::Reason ARaison) {
    QContextMenuEvent E(ARaison, P, L.viewport()->mapToGlobal(P));
    QApplication::sendEvent(L.viewport(), &E);
    const bool Vu = Menu.isVisible();
    Menu.hide();
    return Vu;
  };
  EXPECT_TRUE(Demander(Ligne(2), QContextMenuEvent::Mouse));
  EXPECT_FALSE(Demander(Ligne(3), QContextMenuEvent::Mouse));
  EXPECT_FALSE(Demander(Ligne(0), QContextMenuEvent::Mouse));
  // The position is on the selected row, so the keyboard reason alone makes the grid refuse.
  EXPECT_FALSE(Demander(Ligne(2), QContextMenuEvent::Keyboard));
}

}  // namespace
}  // namespace qv
