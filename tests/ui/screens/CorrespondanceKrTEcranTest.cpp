// The correspondence screen of the timetable import, offscreen: its texts and columns for the list
// kind, a double click choosing a base teacher through the selection list (a stand-in here) or
// none, a chooser left without validating changing nothing, and its two buttons answering the
// validation (the pairing stored) or the cancellation (nothing stored).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/ServiceProfesseur.interface.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "ui/screens/EcnCorrespondanceKrT.h"
#include "ui/screens/VltAffSelectionGroupe.h"
#include "ui/widgets/QVListeSelec.h"
#include "ui/widgets/ConversionsQt.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

class EcranCorrespondanceKrT : public BaseCourante {
 protected:
  // The order matters: the base comes first, then the import tables, then the context built on
  // those tables. TearDown goes the other way.
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerProfesseurs(*FBase);
    TXiAutorisationProfesseur& Profils = *FBase->Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur Profil;
    Profils.InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    Profils.Creer(Profil);
    CreerTablesKrT(FTables);
    FContexte = std::make_unique<TContexteImportKrT>(FTables);
    FContexte->Donnees = {I_KRT_Professeur};
    // FMartin receives the teacher's number in the table, not its ident, hence the IdentDeNumero
    // conversion when the stored pairing is checked.
    GetServiceProfesseur(Liste())->Creer(u"MARTIN", u"Paul", FMartin);
    // VIDAL is created before ARNAUD, so that the display order differs from the order of
    // creation.
    ProduitKrT(1, u"VIDAL", u"Marc");
    ProduitKrT(2, u"ARNAUD", u"Ida");
    FAncien = TFicheCorrespondanceKrT::DefinirSelectionneur(
        [this](QWidget*, int AGenre, const std::function<Cardinal(bool)>& APointeur, Cardinal& AChoisi) {
          FGenres.push_back(AGenre);
          // The callback is run for its own sake and its result ignored; the choice comes from
          // FChoix.
          APointeur(false);
          AChoisi = FChoix;
          return FValide;
        });
  }
  void TearDown() override {
    TFicheCorrespondanceKrT::DefinirSelectionneur(FAncien);
    // The context was built on FTables, so it is released before the tables are.
    FContexte.reset();
    LibererTablesKrT(FTables);
    BaseCourante::TearDown();
  }
  void ProduitKrT(Cardinal AIdent, const String& ANom, const String& APrenom) {
    TypeProfesseurKrT P;
    InitialiserProfesseurKrT(P);
    P.Ident = AIdent;
    P.NomKrT = ANom;
    P.PrenomKrT = APrenom;
    P.NombreDOccurences = 1;
    FTables.XiProfesseurKrT->Creer(P);
  }
  // ALigne counts the title row as 0, whereas TexteCellule counts data rows only: row 2 here is
  // row 1 there, VIDAL.
  void DoubleClic(TFicheCorrespondanceKrT& AFiche, int ALigne) {
    TKrTStringList* L = AFiche.ListeKrT->Liste();
    QTest::mouseDClick(L->viewport(), Qt::LeftButton, {}, L->RectangleCellule(0, ALigne).center());
  }

  TTablesKrT FTables;
  std::unique_ptr<TContexteImportKrT> FContexte;
  TFicheCorrespondanceKrT::TSelectionneur FAncien;
  Cardinal FMartin = 0, FChoix = 0;
  bool FValide = true;
  std::vector<int> FGenres;
};

TEST_F(EcranCorrespondanceKrT, DoubleClicChoisitPuisValide) {
  TCorrespondanceKrT Ecran(*FContexte, cListeKrTProfesseurs, cOrigineKrTProduit);
  Ecran.Remplir();
  TFicheCorrespondanceKrT F(Ecran);
  EXPECT_EQ(F.Caption(), u"Mise en correspondance avec les professeurs de VELTRAC");
  EXPECT_EQ(F.LabelTitre->text(), QStringLiteral("Professeurs KRT sans correspondant"));
  EXPECT_EQ(F.ListeKrT->ColCount(), 3);
  // The title row plus the two product teachers.
  EXPECT_EQ(F.ListeKrT->RowCount(), 3);
  EXPECT_TRUE(F.BoutonAnnuler->isHidden());  // no course import
  // Display order: ARNAUD before VIDAL.
  EXPECT_EQ(F.TexteCellule(0, 0), QStringLiteral("ARNAUD"));
  EXPECT_EQ(F.TexteCellule(1, 2), QStringLiteral("Ajouter ce professeur  "));

  F.show();
  // The double clicks aim at the centre of a cell, so the window has to be exposed and laid out
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
  FChoix = FMartin;
  DoubleClic(F, 2);
  // Comparing the whole vector also proves that one double click opened the selection list once.
  ASSERT_EQ(FGenres, std::vector<int>{1});  // the teachers' genre of the stored correspondences
  EXPECT_EQ(F.TexteCellule(1, 2), QStringLiteral("MARTIN  Paul"));
  // Left without validating: nothing changes.
  FValide = false;
  DoubleClic(F, 2);
  EXPECT_EQ(F.TexteCellule(1, 2), QStringLiteral("MARTIN  Paul"));
  // The first line, none: the pairing removed.
  FValide = true;
  FChoix = 0;
  DoubleClic(F, 2);
  EXPECT_EQ(F.TexteCellule(1, 2), QStringLiteral("Ajouter ce professeur  "));
  // VIDAL is paired again, so that the validation below has a pairing to store.
  FChoix = FMartin;
  DoubleClic(F, 2);
  F.hide();

  // The choice window now runs on the same Ecran, which holds the pairing made through F. The
  // pilot ends it with the validation button.
  const TFicheModale::TPilote Ancien = TFicheModale::DefinirPilote([](TFicheModale& AFiche) {
    auto& Fiche = dynamic_cast<TFicheCorrespondanceKrT&>(AFiche);
    ASSERT_TRUE(Fiche.BoutonAnnuler->isHidden());
    Fiche.BtnValider->DeclencherClic();
  });
  TChoixCorrespondanceKrTFenetre Fenetre;
  EXPECT_EQ(Fenetre.Choisir(Ecran), cCorrespondanceValidee);
  // Choisir gives the answer, and the test then calls Valider itself before reading the stored
  // pairing back.
  Ecran.Valider();
  TFicheModale::DefinirPilote(Ancien);
  EXPECT_EQ(TCorrespondance::GetIdentVLT(ProfKrT, u"VIDAL", u"Marc"), FBase->Table<TXiProfesseur>()->IdentDeNumero(FMartin));
}

TEST_F(EcranCorrespondanceKrT, AnnulerLImportationNEnregistreRien) {
  // With the courses among the data to import, the cancel button is offered; with the teachers
  // alone, as in the test above, it is hidden.
  FContexte->Donnees = {I_KRT_Professeur, I_KRT_Cours};
  const TFicheModale::TPilote Ancien = TFicheModale::DefinirPilote([this](TFicheModale& AFiche) {
    auto& Fiche = dynamic_cast<TFicheCorrespondanceKrT&>(AFiche);
    ASSERT_FALSE(Fiche.BoutonAnnuler->isHidden());
    FChoix = FMartin;
    // A pairing is made just before cancelling, so that there is something that must not be
    // stored.
    Fiche.ModifierLigne(1);
    Fiche.BoutonAnnuler->DeclencherClic();
  });
  TChoixCorrespondanceKrTFenetre Fenetre;
  const Cardinal Avant = FBase->Table<TXiProfesseur>()->NombreArticles();
  EXPECT_EQ(AfficherCorrespondanceKrT(*FContexte, cListeKrTProfesseurs, cOrigineKrTProduit, Fenetre), cCorrespondanceAnnulee);
  TFicheModale::DefinirPilote(Ancien);
  EXPECT_EQ(TCorrespondance::GetIdentVLT(ProfKrT, u"VIDAL", u"Marc"), 0u);
  // The count is unchanged as well: neither VIDAL nor ARNAUD was added as a new teacher.
  EXPECT_EQ(FBase->Table<TXiProfesseur>()->NombreArticles(), Avant);
}

// The group chooser shown: ARang selected (or the window closed when negative), once it is up.
void ChoisirGroupePlusTard(Integer ARang, Integer* ANombreLignes) {
  // This is called before the chooser opens, because Afficher returns only once the window is
  // closed; the timer fires in the event loop running meanwhile. ANombreLignes is captured as a
  // pointer, so its target must still exist then.
  QTimer::singleShot(20, [=] {
    for (QWidget* W : QApplication::topLevelWidgets())
      if (auto* S = dynamic_cast<TQVSelec*>(W); S && S->isVisible() && S->objectName() == QStringLiteral("SelectionGroupe")) {
        *ANombreLignes = S->Liste()->NombreLignes();
        // Each return ends the search after the click, as the list of top-level widgets may no
        // longer hold once the window has closed.
        if (ARang < 0) return S->BoutonFermer->DeclencherClic();
        S->Liste()->SetSelection({ARang}, {});
        return S->BoutonValider->DeclencherClic();
      }
  });
}

TEST_F(EcranCorrespondanceKrT, ChoixDUnGroupe) {
  Cardinal Groupe = 0;
  EXPECT_FALSE(TUtilitaireAffichageSelectionGroupe::Afficher(FBase, true, Groupe));  // none in the base

  TXiGroupe& Groupes = *FBase->Table<TXiGroupe>();
  Cardinal Ident = 9000;
  auto Creer = [&](const String& ANom, bool AExtrait, bool AMAJAuto) {
    return ArticleEssai<TXiGroupe>(*FBase, Ident, [&](TypeGroupe& G) {
      G.NomVELTRAC = ANom;
      G.NomKRT = ANom;
      G.EstExtrait = AExtrait;
      G.MAJAutoDepuisKRT = AMAJAuto;
    });
  };
  const Cardinal Vide = Creer(u"", false, false);
  // The nameless group is declared as the empty one, and it appears in neither list of lines
  // below.
  Groupes.SetNumeroGroupeVide(Vide);
  const Cardinal TD1 = Creer(u"TD1", true, false);
  const Cardinal TD2 = Creer(u"TD2", false, true);
  const Cardinal Latin = Creer(u"Latin", false, false);
  // The leading 0 is the "no group" line. The others follow by name, Latin before TD1 and TD2,
  // although Latin was created last.
  EXPECT_EQ(LignesSelectionGroupe(&Groupes, true, false, false), (TCardinalDynArray{0, Latin, TD1, TD2}));
  // TD1 is the only group created with EstExtrait set, and no 0 line precedes it here.
  EXPECT_EQ(LignesSelectionGroupe(&Groupes, false, false, true), TCardinalDynArray{TD1});

  // Without the groups the product updates: "Aucune", Latin, TD1.
  Integer Lignes = 0;
  // Ranks start at 0 with "Aucune", so rank 2 is TD1. TD2, created with MAJAutoDepuisKRT set, is
  // left out, which makes three lines.
  ChoisirGroupePlusTard(2, &Lignes);
  ASSERT_TRUE(TUtilitaireAffichageSelectionGroupe::AfficherNonGAEV(FBase, true, Groupe));
  EXPECT_EQ(Lignes, 3);
  EXPECT_EQ(Groupe, TD1);
  // "Aucune" validated: no group.
  ChoisirGroupePlusTard(0, &Lignes);
  ASSERT_TRUE(TUtilitaireAffichageSelectionGroupe::Afficher(FBase, true, Groupe));
  // Afficher keeps TD2, hence one line more than AfficherNonGAEV.
  EXPECT_EQ(Lignes, 4);
  EXPECT_EQ(Groupe, 0u);
  // Left without validating: unchanged.
  Groupe = Latin;
  // A negative rank clicks the close button: the answer is false and Groupe keeps the value it had
  // on entry.
  ChoisirGroupePlusTard(-1, &Lignes);
  EXPECT_FALSE(TUtilitaireAffichageSelectionGroupe::Afficher(FBase, true, Groupe));
  EXPECT_EQ(Groupe, Latin);
}

}  // namespace
}  // namespace test
}  // namespace qv
