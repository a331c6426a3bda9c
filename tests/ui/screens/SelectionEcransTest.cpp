// The selection screen and the homework-book correspondence screen, offscreen and driven by
// QTest: the course list's three boxes and their states kept to the next opening, Enter on a
// selected line and a double click validate, losing the focus cancels; the correspondence's
// rows, folding, course choice and the questions of its buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "imports/timetable/Selection.h"
#include "imports/timetable/VltCorrespondanceCahierTexte.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/EcnCorrespondanceCahierTexte.h"
#include "ui/screens/EcnSelection.h"
#include "ui/screens/VltAffSelection.h"

namespace qv {
namespace {

// The pilot of the test while it lives.
class PiloteSelection {
 public:
  explicit PiloteSelection(TFicheModale::TPilote P) : FAncien(TFicheModale::DefinirPilote(std::move(P))) {}
  ~PiloteSelection() { TFicheModale::DefinirPilote(FAncien); }

 private:
  TFicheModale::TPilote FAncien;
};

// The message boxes answered by the test, each message kept.
class MessagesEssai {
 public:
  explicit MessagesEssai(Integer AReponse) : FAncien(AfficheurMessage()) {
    AfficheurMessage() = [this, AReponse](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool,
                                          bool) {
      Messages.push_back(AMessage);
      return AReponse;
    };
  }
  ~MessagesEssai() { AfficheurMessage() = FAncien; }
  std::vector<String> Messages;

 private:
  TAfficheurMessage FAncien;
};

// Three course lines and "Aucun".
void RemplirCoursEssai(TypeGenreSelection) {
  for (const Cardinal P : {0u, 11u, 12u, 13u}) {
    TypeSelection S;
    S.NumeroPointeur = P;
    S.EstExtrait = true;
    S.EstDispo = true;
    S.EstLibre = P == 0;
    S.ValeurTriSelection = Integer(P);
    Selection().Table()->Creer(S);
  }
}

// The middle of a grid row's first cell (rows of 17 pixels from the first row shown).
QPoint PointDeLigne(TFicheSelection& S, int ALigneGrille) {
  QApplication::processEvents();
  return QPoint(20, (ALigneGrille - S.ListeSelection->Liste()->TopLeft().Y) * 17 + 8);
}

class EcranSelection : public testing::Test {
 protected:
  void SetUp() override {
    ReinitialiserOptionsSelection();
    FAncien = Selection().RemplirListeSelection;
    EnregistrerListesSelection();
    Selection().RemplirListeSelection = &RemplirCoursEssai;
  }
  void TearDown() override {
    Selection().RemplirListeSelection = FAncien;
    LibererFicheSelection();
    LibererCorrespondanceCahierTexte();
  }
  // The course list prepared and run, the pilot doing AEtapes on the shown screen.
  static Integer Executer(TFicheSelection& F, const std::function<void(TFicheSelection&)>& AEtapes) {
    F.PreparerSelection(SelectionCorrespondanceCahierTexte, false, false, true);
    F.ViderColonnes();
    F.AjouterColonne({u"1", 130, u"Classe"});
    F.AjouterColonne({u"2", 130, u"Matière"});
    PiloteSelection P([&](TFicheModale& AFiche) {
      QApplication::processEvents();
      AEtapes(static_cast<TFicheSelection&>(AFiche));
    });
    return F.ExecuterSelection(Selection().NombreLignesExtraites(), false, false);
  }
  TRemplissageListeSelection FAncien = nullptr;
};

TEST_F(EcranSelection, ListeDesCoursBoitesEtValidation) {
  TFicheSelection* F = FicheSelection();
  ASSERT_NE(F, nullptr);
  EXPECT_EQ(FicheSelection(), F);  // one screen
  // The three boxes show with the course list's texts; checked ones stay checked next time.
  Integer R = Executer(*F, [](TFicheSelection& S) {
    EXPECT_TRUE(S.CheckBoxExtrait->isVisibleTo(&S));
    EXPECT_TRUE(S.CheckBoxToutesLesMatieres->isVisibleTo(&S));
    EXPECT_TRUE(S.CheckBoxTousLesProfs->isVisibleTo(&S));
    EXPECT_FALSE(S.CheckBoxClassesSansPP->isVisibleTo(&S));
    EXPECT_FALSE(S.BtnNouveau->isVisibleTo(&S));
    EXPECT_FALSE(S.BoutonValider->isEnabled());
    EXPECT_EQ(S.ListeSelection->RowCount(), 4);
    EXPECT_EQ(S.TexteCellule(1, 0), QStringLiteral("Aucun"));
    QTest::mouseClick(S.CheckBoxExtrait, Qt::LeftButton);
    QTest::mouseClick(S.CheckBoxTousLesProfs, Qt::LeftButton);
    // Enter with a selected line validates.
    S.SelectionnerRang(3);
    EXPECT_TRUE(S.BoutonValider->isEnabled());
    QTest::keyClick(S.ListeSelection->Liste(), Qt::Key_Return);
  });
  EXPECT_EQ(R, cResultatSelectionOK);
  EXPECT_EQ(Selection().Table()->Lire(Selection().Table()->Courant().NumeroArticleCourant()).NumeroPointeur, 12u);
  EXPECT_TRUE(OptionsSelection(SelectionCorrespondanceCahierTexte).FiltreExtrait);
  EXPECT_TRUE(OptionsSelection(SelectionCorrespondanceCahierTexte).FiltreTousProfs);
  EXPECT_FALSE(OptionsSelection(SelectionCorrespondanceCahierTexte).FiltreToutesMatieres);

  R = Executer(*F, [](TFicheSelection& S) {
    EXPECT_TRUE(S.CheckBoxExtrait->Checked());
    EXPECT_TRUE(S.CheckBoxTousLesProfs->Checked());
    EXPECT_FALSE(S.CheckBoxToutesLesMatieres->Checked());
    EXPECT_EQ(S.CheckBoxExtrait->Caption(), u"Toutes les classes");
    // Enter without a selected line does nothing; a double click on a line validates it.
    QTest::keyClick(S.ListeSelection->Liste(), Qt::Key_Return);
    EXPECT_EQ(S.ModalResult(), mrNone);
    const QPoint Ligne = PointDeLigne(S, 1);
    QTest::mouseClick(S.ListeSelection->Liste()->viewport(), Qt::LeftButton, {}, Ligne);
    QTest::mouseDClick(S.ListeSelection->Liste()->viewport(), Qt::LeftButton, {}, Ligne);
    EXPECT_EQ(S.ModalResult(), mrOk);
  });
  EXPECT_EQ(R, cResultatSelectionOK);
  EXPECT_EQ(Selection().Table()->Lire(Selection().Table()->Courant().NumeroArticleCourant()).NumeroPointeur, 11u);

  // Losing the focus cancels.
  R = Executer(*F, [](TFicheSelection& S) {
    S.SelectionnerRang(2);
    QApplication::setActiveWindow(&S);
    QApplication::processEvents();
    QWidget Autre;
    Autre.show();
    QApplication::setActiveWindow(&Autre);
    QApplication::processEvents();
    EXPECT_EQ(S.ModalResult(), mrCancel);
  });
  EXPECT_EQ(R, cResultatSelectionAnnuler);
}

TEST_F(EcranSelection, RessourceDeLaBase) {
  // The teachers' entry: the preselected item's line selected; in modification mode a click on a
  // line validates it.
  Cardinal Choisi = 0;
  bool Preselectionne = false;
  PiloteSelection P([&](TFicheModale& AFiche) {
    auto& S = static_cast<TFicheSelection&>(AFiche);
    QApplication::processEvents();
    EXPECT_FALSE(S.CheckBoxExtrait->isVisibleTo(&S));
    EXPECT_EQ(S.ListeSelection->RowCount(), 4);
    Preselectionne = S.ListeSelection->Liste()->LigneEstSelectionnee(3) && S.BoutonValider->isEnabled();
    const QPoint Ligne = PointDeLigne(S, 1);
    QTest::mouseClick(S.ListeSelection->Liste()->viewport(), Qt::LeftButton, {}, Ligne);
  });
  EXPECT_TRUE(SelectionnerRessourceDeLaBase(nullptr, 1, [](bool) { return Cardinal(12); }, Choisi));
  EXPECT_TRUE(Preselectionne);
  EXPECT_EQ(Choisi, 11u);
  EXPECT_FALSE(Selection().GarderValider);
}

TEST_F(EcranSelection, ListeVide) {
  // A resource kind that finds nothing: the information, no screen, 0.
  MessagesEssai Messages(mrOk);
  Cardinal Choisi = 77;
  Selection().RemplirListeSelection = [](TypeGenreSelection) {};
  PiloteSelection P([](TFicheModale&) { ADD_FAILURE() << "montrée"; });
  EXPECT_FALSE(SelectionnerRessourceDeLaBase(nullptr, 1, nullptr, Choisi));
  EXPECT_EQ(Choisi, 77u);
  EXPECT_EQ(Messages.Messages, (std::vector<String>{cMessageSelectionVide}));
}

TEST_F(EcranSelection, CorrespondanceDesCahiers) {
  ConstruireCorrespondanceCahierTexte({});
  TXiCorrespondanceCahierTexte& T = *TableCorrespondanceCahierTexte();
  const auto Ligne = [&](bool AEntete, bool ACours, Cardinal ACahier, bool AVisible) {
    TypeCorrespondanceCahierTexte L;
    L.NomsProfesseur = u"DURAND";
    L.NumeroMatiere = 50;
    L.LigneDeCumul = AEntete;
    L.LigneCoursCumul = ACours;
    L.NumeroAncienCours = AEntete ? 0 : 7;
    L.NumeroCahierTexte = ACahier;
    L.Visible = AVisible;
    T.Creer(L);
  };
  Ligne(true, false, 0, true);
  Ligne(false, true, 21, true);
  Ligne(false, false, 21, false);
  Ligne(false, false, 22, false);
  TFicheCorrespondanceCahierTexte F;
  EXPECT_EQ(F.ListeCorrespondanceCDT->RowCount(), 2 + 2);
  EXPECT_EQ(F.TexteCellule(1, 0), QStringLiteral("DURAND - "));
  EXPECT_EQ(F.TexteCellule(2, 0), QStringLiteral("2 cahiers de textes liés à"));
  EXPECT_EQ(F.TexteCellule(2, 9), QStringLiteral("Associer un cours"));
  F.CliquerCellule(2, 0);
  EXPECT_EQ(F.ListeCorrespondanceCDT->RowCount(), 2 + 4);
  F.CliquerCellule(3, 0);  // an entry row: nothing
  EXPECT_EQ(F.ListeCorrespondanceCDT->RowCount(), 2 + 4);
  // The course list answers "Aucun": every row of the emptied course takes it, no question.
  int Demandes = 0;
  F.ChoisirCoursDuProfesseur = [&](Cardinal& ACours) {
    ++Demandes;
    ACours = 0;
    return true;
  };
  {
    MessagesEssai Messages(mrYes);
    F.CliquerCellule(2, 10);
    EXPECT_EQ(Demandes, 1);
    EXPECT_TRUE(Messages.Messages.empty());
  }
  // Valider: the deletion question; No keeps the screen open, Yes closes it with OK.
  {
    MessagesEssai Non(mrNo);
    PiloteSelection P([&](TFicheModale& AFiche) { static_cast<TFicheCorrespondanceCahierTexte&>(AFiche).Valider(); });
    EXPECT_EQ(F.ShowModal(), mrCancel);
    EXPECT_EQ(Non.Messages, (std::vector<String>{cQuestionSuppressionCahiers}));
  }
  {
    MessagesEssai Oui(mrYes);
    PiloteSelection P([&](TFicheModale&) { F.BtnValider->DeclencherClic(); });
    EXPECT_EQ(F.ShowModal(), mrOk);
  }
  // Cancelling tells "L'import est annulé !".
  {
    MessagesEssai Info(mrOk);
    PiloteSelection P([&](TFicheModale&) { F.BtnAnnuler->DeclencherClic(); });
    EXPECT_EQ(F.ShowModal(), mrCancel);
    EXPECT_EQ(Info.Messages, (std::vector<String>{cMessageImportAnnule}));
  }
  // Opened for the carry-over: closed without OK, the information once, false.
  {
    MessagesEssai Info(mrOk);
    PiloteSelection P([&](TFicheModale& AFiche) { AFiche.close(); });
    EXPECT_FALSE(OuvrirFicheCorrespondanceCahierTexte());
    EXPECT_EQ(Info.Messages, (std::vector<String>{cMessageImportAnnule}));
  }
}

}  // namespace
}  // namespace qv
