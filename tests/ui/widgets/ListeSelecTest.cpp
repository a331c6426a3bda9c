// The selection lists: stored and fitted column widths, the natural height, the ticks and their
// incompatibilities, the double click that validates, the search, the provider over a table
// with a text row, the keys, hints and skin of the list, and the window: its placement near an
// anchor, the ways it is shown and a resize by the user.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QApplication>
#include <QKeyEvent>

#include <map>
#include <set>
#include <QScreen>
#include <QTimer>

#include "tests/ui/widgets/AideListe.h"
#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/QVListeSelec.h"

namespace qv {
namespace {

// Names as rows; default states and incompatible pairs as given.
struct TContenuNoms : TContenuSelec {
  QStringList Noms;
  std::map<Integer, Byte> Defauts;
  std::set<std::pair<Integer, Integer>> Incompatibles;
  std::vector<TLignesSelec> Validations;
  explicit TContenuNoms(QStringList ANoms) : Noms(std::move(ANoms)) {}
  bool Valider(TListeSelec&, const TLignesSelec& S, const TLignesSelec&) override {
    Validations.push_back(S);
    return true;
  }
  bool Remplir(TListeSelec&, TLignesSelec&, bool, Integer& N, TLignesSelec&) override {
    N = Integer(Noms.size());
    return false;
  }
  Byte EtatParDefaut(TListeSelec&, Integer R) override { return Defauts.count(R) ? Defauts[R] : 0; }
  bool Compatibles(TListeSelec&, Integer A, Integer B) override {
    return !Incompatibles.count({std::min(A, B), std::max(A, B)});
  }
  void DonneesCellule(TListeSelec&, Integer, QString& T, int&, QRect&, QColor&, QFont&, bool, Integer R) override {
    if (R >= 0) T = Noms[int(R)];
  }
};

struct TConteneur : IContainerListeSelec {
  std::vector<Integer> Fins;
  void SelectionChangee(TListeSelec*) override {}
  void Terminer(TListeSelec*, Integer R) override { Fins.push_back(R); }
  void Redimensionner(TListeSelec* L, Integer W, Integer H) override { L->resize(W, H); }
};

TEST(ListeSelec, LargeursRangees) {
  TListeSelec L(nullptr, nullptr);
  L.DefinirLargeursColonnes({5, -3, 0, 200});
  EXPECT_EQ(L.LargeursColonnes(), (std::vector<int>{10, -10, 0, 200}));
  // A 0 where a width was keeps it; the list, short of its least width of 160 by
  // 160 - (3 lines + 17 + 60), gives the rest to its last stretching column.
  L.DefinirLargeursColonnes({0, 50, 0});
  EXPECT_EQ(L.LargeursColonnes(), (std::vector<int>{10, 50 + 80, 0}));
  L.DefinirLargeursColonnes({180});
  // One line of 1 and the vertical bar of 17 beside the column.
  EXPECT_EQ(L.LargeurNaturelle(), 180 + 1 + 17);
  // A narrow list gets the missing width in its last stretching column.
  L.DefinirLargeursColonnes({40, -30});
  EXPECT_EQ(L.LargeursColonnes(), (std::vector<int>{40 + 160 - (70 + 2 + 17), -30}));
}

TEST(ListeSelec, LargeursTropEtroitesRefusees) {
  TContenuNoms C({"a", "b"});
  TListeSelec L(nullptr, nullptr);
  L.DefinirLargeursColonnes(std::vector<int>(15, 100));
  L.DefinirContenu(&C, 0);
  const QSize Taille = L.size();
  // 15 columns in the least width leave each 128 / 15 < 10 pixels.
  EXPECT_FALSE(L.Ajuster(100, true, 0));
  EXPECT_EQ(L.LargeursColonnes(), std::vector<int>(15, 100));
  EXPECT_EQ(L.size(), Taille);
  EXPECT_TRUE(L.Ajuster(15 * 100 + 15 + 17 + 150, false, 0));
  EXPECT_EQ(L.LargeursColonnes()[14], 110);
}

TEST(ListeSelec, HauteurNaturelle) {
  struct TCas {
    int Lignes, Hauteur;
  };
  // Rows of 18 and a line of 1, at least 2 and at most 25 rows, and two lines.
  for (const TCas& C : {TCas{100, 25 * 19 + 2}, TCas{1, 2 * 19 + 2}, TCas{10, 10 * 19 + 2}}) {
    TContenuNoms N(QStringList(C.Lignes, QStringLiteral("x")));
    TListeSelec L(nullptr, nullptr);
    L.DefinirContenu(&N, 0);
    EXPECT_EQ(L.height(), C.Hauteur) << C.Lignes;
  }
}

TEST(ListeSelec, CochesParDefautEtIncompatibles) {
  TContenuNoms C({"a", "b", "c", "d"});
  C.Defauts[2] = 1;
  C.Incompatibles = {{0, 1}};
  TListeSelec L(nullptr, nullptr);
  L.DefinirContenu(&C, olsCoches);
  EXPECT_EQ(L.Options() & (olsMultiSelec | olsModeCoches), olsModeCoches);
  EXPECT_EQ(L.EtatLigne(2), 1);
  L.Basculer(2);
  TLignesSelec S, E;
  L.GetSelection(S, E);
  EXPECT_EQ(E, TLignesSelec{2});
  EXPECT_EQ(L.EtatLigne(2), 0);
  L.Basculer(2);
  L.GetSelection(S, E);
  EXPECT_TRUE(E.empty());
  EXPECT_EQ(L.EtatLigne(2), 1);
  // Ticking b unticks a, which it cannot go with.
  L.Basculer(0);
  L.Basculer(1);
  L.GetSelection(S, E);
  EXPECT_EQ(S, TLignesSelec{1});
  EXPECT_EQ(L.SelectionEffective(), (TLignesSelec{1, 2}));
}

TEST(ListeSelec, DoubleClicValideQuandRienNEtaitChoisi) {
  TContenuNoms C({"a", "b", "c"});
  TConteneur Conteneur;
  TListeSelec L(nullptr, &Conteneur);
  L.DefinirContenu(&C, olsCoches);
  L.show();
  QApplication::processEvents();
  QWidget* V = L.ListeChoix->Liste()->viewport();
  // Row 1 (rows of 19 pixels), in the name column after the tick column.
  const QPoint P(L.ListeChoix->Liste()->ColWidths(0) + 20, 19 + 8);
  for (QEvent::Type T : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                         QEvent::MouseButtonRelease}) {
    QMouseEvent E(T, P, V->mapToGlobal(P), Qt::LeftButton,
                  T == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(V, &E);
  }
  EXPECT_EQ(C.Validations, std::vector<TLignesSelec>{TLignesSelec{1}});
  EXPECT_EQ(Conteneur.Fins, std::vector<Integer>{0});
}

TEST(ListeSelec, RechercheDansLesDeuxModes) {
  struct TCas {
    bool ModeTri;
    const char* Texte;
    Integer Ligne;
  };
  TContenuNoms C({"Dupont", "Durand", "Martin"});
  TListeSelec L(nullptr, nullptr);
  L.DefinirContenu(&C, 0);
  for (const TCas& K : {TCas{true, "du", 0}, TCas{false, "du", 0}, TCas{true, "dur", 1}, TCas{false, "ma", 2},
                        TCas{true, "zz", 0}, TCas{false, "zz", -1}}) {
    L.DefinirRecherche(K.ModeTri, 0, 0);
    EXPECT_EQ(L.Chercher(K.Texte), K.Ligne) << K.ModeTri << " " << K.Texte;
  }
  // Typed into the grid, the text selects its row.
  L.DefinirRecherche(false, 0, 0);
  QKeyEvent E(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
  QApplication::sendEvent(L.ListeChoix->Liste(), &E);
  EXPECT_EQ(L.ListeChoix->Liste()->Selection.GetTableau(), std::vector<Cardinal>{3});
}

// Records 1 .. 3 named by their rank.
struct TContenuLignes : TContenuSelecXi {
  using TContenuSelecXi::TContenuSelecXi;
  void TexteArticle(TXi_* AXi, Cardinal N, QString& T, Integer) override {
    T = N == 0 ? QStringLiteral("Titre") : QString::number(static_cast<TXi<test::TypeLigneListeEssai>*>(AXi)->Lire(N).Rang);
  }
};

TEST(ListeSelec, ContenuXiAvecUneLigneDeTexte) {
  test::TTableListe T(3);
  TContenuLignes C(T.Index, {2});
  C.DefinirTextes({QStringLiteral("Aucune")}, false, {});
  TListeSelec L(nullptr, nullptr);
  L.DefinirContenu(&C, olsCoches);
  EXPECT_EQ(L.NombreLignes(), 4);
  EXPECT_EQ(L.EtatGlobal(), 2);
  TLignesSelec Lignes;
  ASSERT_TRUE(C.SelectionGlobale(L, 2, Lignes));
  EXPECT_EQ(Lignes, (TLignesSelec{1, 2, 3}));
  L.ImposerSelection(Lignes);
  EXPECT_EQ(L.EtatGlobal(), 1);
  // "Aucune" with the records: some, not all.
  L.Basculer(0);
  EXPECT_EQ(L.EtatGlobal(), 2);
  ASSERT_TRUE(C.SelectionGlobale(L, 1, Lignes));
  EXPECT_TRUE(Lignes.empty());
  L.ImposerSelection({});
  EXPECT_EQ(L.EtatGlobal(), 0);
  L.Basculer(2);
  C.Valider(L, L.SelectionEffective(), {});
  EXPECT_EQ(C.GetArticlesChoisis(), std::vector<Cardinal>{T.Index->NumeroDeRang(2)});
  EXPECT_TRUE(C.GetTextesChoisis().empty());
}

// Records what the actions reach: deletions, cell edits and hints.
struct TContenuActions : TContenuNoms {
  std::vector<TLignesSelec> Suppressions;
  std::vector<std::pair<Integer, Integer>> Modifications;  // row, column
  using TContenuNoms::TContenuNoms;
  bool Supprimer(TListeSelec&, const TLignesSelec& R) override {
    Suppressions.push_back(R);
    return false;
  }
  Integer ModifierCellule(TListeSelec&, Integer R, const QRect&, Integer C) override {
    Modifications.push_back({R, C});
    return 0;
  }
  void TexteBulle(TListeSelec&, Integer C, Integer R, QString& T) override {
    T = QStringLiteral("%1/%2").arg(C).arg(R);
  }
};

void Touche(TListeSelec& L, int AKey) {
  QKeyEvent E(QEvent::KeyPress, AKey, Qt::NoModifier);
  QApplication::sendEvent(L.ListeChoix->Liste(), &E);
}

TEST(ListeSelec, ToucheSupprEtF2) {
  struct TCas {
    TOptionsListeSelec Options;
    size_t Suppressions;
  };
  // The Delete key acts with bit 10 alone; with bit 9 the grid deletes by itself.
  for (const TCas& C : {TCas{olsToucheSuppr, 1}, TCas{0, 0}, TCas{olsToucheSuppr | olsSuppressionListe, 0}}) {
    TContenuActions Contenu({"a", "b", "c"});
    TConteneur K;
    TListeSelec L(nullptr, &K);
    L.DefinirColonnesEditables({0});
    ASSERT_TRUE(L.DefinirContenu(&Contenu, C.Options));
    L.SetSelection({1}, {});
    Touche(L, Qt::Key_Delete);
    EXPECT_EQ(Contenu.Suppressions.size(), C.Suppressions) << C.Options;
    if (C.Suppressions) {
      EXPECT_EQ(Contenu.Suppressions[0], TLignesSelec{1});
    }
    Touche(L, Qt::Key_F2);
    EXPECT_EQ(Contenu.Modifications, (std::vector<std::pair<Integer, Integer>>{{1, 0}})) << C.Options;
  }
  // F2 edits only one row.
  TContenuActions Contenu({"a", "b", "c"});
  TListeSelec L(nullptr, nullptr);
  L.DefinirColonnesEditables({0});
  ASSERT_TRUE(L.DefinirContenu(&Contenu, olsMultiSelec));
  L.SetSelection({0, 2}, {});
  Touche(L, Qt::Key_F2);
  EXPECT_TRUE(Contenu.Modifications.empty());
}

TEST(ListeSelec, BullesDuContenu) {
  struct TCas {
    TOptionsListeSelec Options;
    QString Donnee, Titre;  // the hint of the first data cell, of the title cell
  };
  // Grid positions count from 1 and data rows from 1; the tick column comes before the data.
  for (const TCas& C : {TCas{0, {}, {}}, TCas{olsBulles, "0/1", {}}, TCas{olsBullesPartout, "0/1", "0/-1"},
                        TCas{olsBulles | olsCoches, "0/1", {}}}) {
    TContenuActions Contenu({"a", "b", "c"});
    TListeSelec L(nullptr, nullptr);
    L.DefinirHauteursTitres({0});
    ASSERT_TRUE(L.DefinirContenu(&Contenu, C.Options));
    const int Premiere = L.Multi() ? 2 : 1;  // the first data column's position
    QString Nom;
    int Sup = 0;
    EXPECT_EQ(L.ListeChoix->SurAccederHint(L.ListeChoix, Premiere, 2, Nom, Sup), C.Donnee) << C.Options;
    EXPECT_EQ(L.ListeChoix->SurAutoriserHint(L.ListeChoix, 2, Nom), !C.Donnee.isEmpty()) << C.Options;
    EXPECT_EQ(L.ListeChoix->OnKrTHint(L.ListeChoix, Premiere - 1, 0), C.Titre) << C.Options;
  }
}

TEST(ListeSelec, SkinDuTri) {
  TJeuxCouleurs J;
  ASSERT_TRUE(ChercherJeuCouleurs(u"Azur", J));
  TQVbsSkinData Skin;
  Skin.SetSkinJeuxCouleurs(J);
  const TBitmap32 Image(12, 9, 0xFF336699);
  Skin.ImagesSkin = {{u"Autre", TBitmap32(4, 4, 0xFF000000)}, {u"ChoixFamille", Image}};
  TListeSelec L(nullptr, nullptr);
  L.QVSkinInformations().SetQVSkinData(&Skin);
  EXPECT_EQ(L.imgBtnPopupTri->Bande().size(), QSize(12, 9));
  EXPECT_EQ(L.imgBtnPopupTri->Bande().pixelColor(3, 3), QColor(0x33, 0x66, 0x99));
  EXPECT_EQ(L.PanelTri->Color(), J.CouleurLight);
  EXPECT_EQ(L.popupTri->Proprietes.Color, J.CouleurLight);
  EXPECT_EQ(L.popupTri->Proprietes.BarColor, J.CouleurMoyen1);
  EXPECT_EQ(L.popupTri->Proprietes.SelectedColor, J.CouleurMoyen2);
  L.QVSkinInformations().ResetSkinData(false);
}

TEST(Selec, PlacementPresDeLAncre) {
  const QRect Zone(0, 0, 1024, 768);
  struct TCas {
    QRect Ancre;
    QSize Taille;
    QPoint Attendu;
  };
  for (const TCas& C : {TCas{{100, 100, 20, 20}, {300, 200}, {125, 125}},
                        TCas{{1000, 100, 20, 20}, {300, 200}, {724, 125}},
                        TCas{{100, 740, 20, 20}, {300, 200}, {125, 568}},
                        // Both sides: a wide window goes left of the anchor, a tall one above it.
                        TCas{{1000, 740, 20, 20}, {300, 200}, {695, 568}},
                        TCas{{1000, 740, 20, 20}, {200, 300}, {824, 435}}}) {
    const QPoint P = TQVSelec::PlacementPresAncre(C.Ancre, C.Taille, Zone);
    EXPECT_EQ(P, C.Attendu) << C.Ancre.x() << "," << C.Ancre.y();
    EXPECT_TRUE(Zone.contains(QRect(P, C.Taille))) << C.Ancre.x() << "," << C.Ancre.y();
  }
}

TEST(Selec, AfficheeContreLeCoinDeLEcran) {
  const QRect Zone = QGuiApplication::primaryScreen()->availableGeometry();
  TContenuNoms C({"a", "b"});
  TQVSelec S(nullptr, QRect(Zone.bottomRight() - QPoint(10, 10), QSize(10, 10)), nullptr, QStringLiteral("Choix"));
  EXPECT_EQ(S.Afficher(&C, ofsNonBloquante | ofsResteOuverte, 0), 0);
  EXPECT_TRUE(Zone.contains(S.frameGeometry())) << S.frameGeometry().x() << "," << S.frameGeometry().y();
  S.setAttribute(Qt::WA_DeleteOnClose, false);
}

TEST(Selec, RetailleeParLUtilisateur) {
  TContenuNoms C({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
  TQVSelec S(nullptr, QRect(), nullptr, QStringLiteral("Choix"));
  // 101 + 40 + two lines + the bar of 17: the least width of 160.
  S.Liste()->DefinirLargeursColonnes({101, -40});
  ASSERT_EQ(S.Afficher(&C, ofsNonBloquante | ofsResteOuverte | ofsRetaillable, 0), 0);
  S.setAttribute(Qt::WA_DeleteOnClose, false);
  const int Largeur = S.ClientWidth(), Hauteur = S.ClientHeight();
  // 60 pixels wider and 36 higher: the stretching column takes the width, the fixed one keeps
  // its own, the visible row count grows, and the window follows the list.
  S.resize(S.width() + 60, S.height() + 36);
  EXPECT_EQ(S.Liste()->LargeursColonnes(), (std::vector<int>{161, -40}));
  EXPECT_EQ(S.ClientWidth(), Largeur + 60);
  EXPECT_EQ(S.ClientHeight(), Hauteur + 36);
  EXPECT_EQ(S.ClientWidth(), S.Liste()->width() + 6);
  // The rows the grid now has room for (rows of 18 and a line of 1) are kept as the visible count.
  EXPECT_EQ(S.Liste()->NombreLignesMax(), S.Liste()->ListeChoix->Liste()->height() / 19);
  EXPECT_GT(S.Liste()->NombreLignesMax(), 10);
  // Narrower than the list's least width: the columns fit that width and the window follows.
  S.resize(60, S.height());
  EXPECT_EQ(S.Liste()->LargeursColonnes(), (std::vector<int>{101, -40}));
  EXPECT_EQ(S.Liste()->width(), TListeSelec::LargeurMinimum);
  EXPECT_EQ(S.ClientWidth(), S.Liste()->width() + 6);
}

TEST(Selec, AfficherAttendLeResultat) {
  TContenuNoms C({"a", "b"});
  TQVSelec S(nullptr, QRect(), nullptr, QStringLiteral("Choix"));
  QTimer::singleShot(20, &S, [&] {
    S.Liste()->Basculer(1);
    S.BoutonValider->DeclencherClic();
  });
  EXPECT_EQ(S.Afficher(&C, ofsResteOuverte, olsCoches), 1);
  EXPECT_EQ(C.Validations, std::vector<TLignesSelec>{TLignesSelec{1}});
  QTimer::singleShot(20, &S, [&] { S.BoutonFermer->DeclencherClic(); });
  EXPECT_EQ(S.Afficher(&C, ofsResteOuverte, olsCoches), 2);
}

}  // namespace
}  // namespace qv
