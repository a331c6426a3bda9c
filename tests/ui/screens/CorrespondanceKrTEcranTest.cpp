// The correspondence screen of the timetable import, offscreen: its texts and columns for the list
// kind, a double click choosing a base teacher through the selection list (a stand-in here) or
// none, a chooser left without validating changing nothing, and its two buttons answering the
// validation (the pairing stored) or the cancellation (nothing stored).
#include <gtest/gtest.h>

#include <QTest>

#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/ServiceProfesseur.interface.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "ui/screens/EcnCorrespondanceKrT.h"
#include "ui/widgets/ConversionsQt.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

class EcranCorrespondanceKrT : public BaseCourante {
 protected:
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
    GetServiceProfesseur(Liste())->Creer(u"MARTIN", u"Paul", FMartin);
    ProduitKrT(1, u"VIDAL", u"Marc");
    ProduitKrT(2, u"ARNAUD", u"Ida");
    FAncien = TFicheCorrespondanceKrT::DefinirSelectionneur(
        [this](QWidget*, int AGenre, const std::function<Cardinal(bool)>& APointeur, Cardinal& AChoisi) {
          FGenres.push_back(AGenre);
          APointeur(false);
          AChoisi = FChoix;
          return FValide;
        });
  }
  void TearDown() override {
    TFicheCorrespondanceKrT::DefinirSelectionneur(FAncien);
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
  EXPECT_EQ(F.ListeKrT->RowCount(), 3);
  EXPECT_TRUE(F.BoutonAnnuler->isHidden());  // no course import
  // Display order: ARNAUD before VIDAL.
  EXPECT_EQ(F.TexteCellule(0, 0), QStringLiteral("ARNAUD"));
  EXPECT_EQ(F.TexteCellule(1, 2), QStringLiteral("Ajouter ce professeur  "));

  F.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
  FChoix = FMartin;
  DoubleClic(F, 2);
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
  FChoix = FMartin;
  DoubleClic(F, 2);
  F.hide();

  const TFicheModale::TPilote Ancien = TFicheModale::DefinirPilote([](TFicheModale& AFiche) {
    auto& Fiche = dynamic_cast<TFicheCorrespondanceKrT&>(AFiche);
    ASSERT_TRUE(Fiche.BoutonAnnuler->isHidden());
    Fiche.BtnValider->DeclencherClic();
  });
  TChoixCorrespondanceKrTFenetre Fenetre;
  EXPECT_EQ(Fenetre.Choisir(Ecran), cCorrespondanceValidee);
  Ecran.Valider();
  TFicheModale::DefinirPilote(Ancien);
  EXPECT_EQ(TCorrespondance::GetIdentVLT(ProfKrT, u"VIDAL", u"Marc"), FBase->Table<TXiProfesseur>()->IdentDeNumero(FMartin));
}

TEST_F(EcranCorrespondanceKrT, AnnulerLImportationNEnregistreRien) {
  FContexte->Donnees = {I_KRT_Professeur, I_KRT_Cours};
  const TFicheModale::TPilote Ancien = TFicheModale::DefinirPilote([this](TFicheModale& AFiche) {
    auto& Fiche = dynamic_cast<TFicheCorrespondanceKrT&>(AFiche);
    ASSERT_FALSE(Fiche.BoutonAnnuler->isHidden());
    FChoix = FMartin;
    Fiche.ModifierLigne(1);
    Fiche.BoutonAnnuler->DeclencherClic();
  });
  TChoixCorrespondanceKrTFenetre Fenetre;
  const Cardinal Avant = FBase->Table<TXiProfesseur>()->NombreArticles();
  EXPECT_EQ(AfficherCorrespondanceKrT(*FContexte, cListeKrTProfesseurs, cOrigineKrTProduit, Fenetre), cCorrespondanceAnnulee);
  TFicheModale::DefinirPilote(Ancien);
  EXPECT_EQ(TCorrespondance::GetIdentVLT(ProfKrT, u"VIDAL", u"Marc"), 0u);
  EXPECT_EQ(FBase->Table<TXiProfesseur>()->NombreArticles(), Avant);
}

}  // namespace
}  // namespace test
}  // namespace qv
