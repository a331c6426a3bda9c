// The class councils as web events: the day and times from the council's place in minutes, an
// event of the same session and classes updated in place (its title kept), another set of classes
// giving a new event while the old one goes, classes the base does not know giving none, a run
// without sessions deleting every council event, two product classes of one base class counted
// once, and which runs import councils.
#include <gtest/gtest.h>

#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "tests/imports/timetable/AideImportKrT.h"

namespace qv {
namespace test {
namespace {

class ConseilsDeClasseKRT : public ImportKrTEssai {
 protected:
  void SetUp() override {
    ImportKrTEssai::SetUp();
    F3A = ClasseBase(u"3A");
    F3B = ClasseBase(u"3B");
    FDupont = ProfesseurBase(u"DUPONT", u"Anne");
  }
  TXiInternetEvenement& Evenements() { return *FBase->Table<TXiInternetEvenement>(); }
  TXiInternetRelationEvenementPublic& Relations() { return *FBase->Table<TXiInternetRelationEvenementPublic>(); }

  // An importer holding session 5 (from 15 January 2024) with one council course 50 at the place,
  // of the product classes given (10 is "3A", 11 is "3B", 12 is "3a", 13 unknown) and teacher 20.
  std::unique_ptr<TImportConseilsDeClasseKRT> Importeur(Integer APlaceMn, Integer ADureeMn,
                                                        std::initializer_list<Cardinal> AClasses) {
    auto I = std::make_unique<TImportConseilsDeClasseKRT>();
    I->AddClasse(10, 0, u"3A");
    I->AddClasse(11, 0, u"3B");
    I->AddClasse(12, 0, u"3a");
    I->AddClasse(13, 0, u"4Z");
    I->AddProfesseur(20, 0, u"Dupont", u"ANNE");
    I->AddSessionConseil(5, u"Trimestre 1", EncodeDate(2024, 1, 15), EncodeDate(2024, 1, 19), 0);
    I->AddCoursConseil(50, APlaceMn, ADureeMn);
    I->AddCoursALaSessionConseil(5, 50);
    for (const Cardinal C : AClasses) I->AddClasseAuCoursConseil(50, C);
    I->AddProfesseurAuCoursConseil(50, 20);
    return I;
  }
  TCardinalDynArray Conseils() { return Evenements().GetListeNumerosConseilsDeClasse(); }
  TCardinalDynArray PublicsDe(Cardinal AEvenement, TypeGenreInternetPublic AGenre) {
    TCardinalDynArray Publics;
    for (const Cardinal R : Relations().GetListeNumerosParEvenementEtGenre(AEvenement, AGenre))
      Publics.push_back(Relations().GetNumeroPublic(R));
    return Publics;
  }

  Cardinal F3A = 0, F3B = 0, FDupont = 0;
};

TEST_F(ConseilsDeClasseKRT, JourEtHeuresDepuisLaPlace) {
  struct TCas {
    Integer FPlace, FDuree;
    TDateTime FJour;
    double FDebut, FFin;  // hours
  };
  const TCas Cas[] = {
      {600, 90, EncodeDate(2024, 1, 15), 10.0, 11.5},
      {2040, 60, EncodeDate(2024, 1, 16), 10.0, 11.0},
      {1440, 30, EncodeDate(2024, 1, 16), 0.0, 0.5},
      // Past midnight: the end is not capped.
      {1410, 60, EncodeDate(2024, 1, 15), 23.5, 24.5},
  };
  for (const TCas& C : Cas) {
    Importeur(C.FPlace, C.FDuree, {10})->Importer();
    const TCardinalDynArray E = Conseils();
    ASSERT_EQ(E.size(), 1u) << C.FPlace;
    const TypeInternetEvenement V = Evenements().Lire(E[0]);
    EXPECT_EQ(V.DateDeDebut, C.FJour) << C.FPlace;
    EXPECT_EQ(V.DateDeFin, C.FJour) << C.FPlace;
    EXPECT_NEAR(V.HeureDeDebut * 24, C.FDebut, 1e-6) << C.FPlace;
    EXPECT_NEAR(V.HeureDeFin * 24, C.FFin, 1e-6) << C.FPlace;
    EXPECT_EQ(V.Titre, u"Conseil de classe 3A");
    EXPECT_TRUE(V.Publie);
    EXPECT_FALSE(V.SansHoraire);
    EXPECT_EQ(V.IdentKRTSession, 5u);
    EXPECT_EQ(V.Couleur, 0x00ACA0FF);
    EXPECT_EQ(V.ListePublics, (TypeListeInternetPublics{InternetPublic_Professeur, InternetPublic_Parent, InternetPublic_Eleve}));
    EXPECT_EQ(PublicsDe(E[0], InternetPublic_Classe), TCardinalDynArray{F3A});
    // The teacher found by his names ignoring case.
    EXPECT_EQ(PublicsDe(E[0], InternetPublic_Professeur), TCardinalDynArray{FDupont});
  }
}

TEST_F(ConseilsDeClasseKRT, MemeSessionMemesClassesMiseAJourSurPlace) {
  Importeur(600, 90, {10, 11})->Importer();
  ASSERT_EQ(Conseils().size(), 1u);
  const Cardinal E = Conseils()[0];
  TypeInternetEvenement V = Evenements().Lire(E);
  EXPECT_EQ(V.Titre, u"Conseil de classe 3A, 3B");
  V.Titre = u"Conseil du premier trimestre";
  V.Publie = false;
  ASSERT_TRUE(Evenements().Modifier(E, V));

  auto Second = Importeur(2040, 30, {11, 10});
  Second->ModifierProfesseur(20, 0);
  Second->Importer();
  ASSERT_EQ(Conseils(), TCardinalDynArray{E});
  V = Evenements().Lire(E);
  EXPECT_EQ(V.Titre, u"Conseil du premier trimestre");
  EXPECT_TRUE(V.Publie);
  EXPECT_EQ(V.DateDeDebut, EncodeDate(2024, 1, 16));
  EXPECT_NEAR(V.HeureDeFin * 24, 10.5, 1e-6);
  EXPECT_EQ(PublicsDe(E, InternetPublic_Classe), (TCardinalDynArray{F3A, F3B}));
  EXPECT_EQ(PublicsDe(E, InternetPublic_Professeur), TCardinalDynArray{FDupont});
}

TEST_F(ConseilsDeClasseKRT, AutresClassesNouvelEvenementLAncienSupprime) {
  Importeur(600, 90, {10})->Importer();
  const Cardinal Ancien = Conseils()[0];
  Importeur(600, 90, {10, 11})->Importer();
  const TCardinalDynArray E = Conseils();
  ASSERT_EQ(E.size(), 1u);
  EXPECT_NE(E[0], Ancien);
  EXPECT_FALSE(Evenements().ArticleExiste(Ancien));
  EXPECT_EQ(Relations().GetListeNumerosParEvenement(Ancien).size(), 0u);
}

TEST_F(ConseilsDeClasseKRT, ClassesInconnuesEtSessionsAbsentes) {
  Importeur(600, 90, {10})->Importer();
  ASSERT_EQ(Conseils().size(), 1u);
  // A council of classes the base does not know: no event, the old one deleted.
  Importeur(600, 90, {13})->Importer();
  EXPECT_TRUE(Conseils().empty());

  // Without any session every council event goes; the other events stay.
  Importeur(600, 90, {10})->Importer();
  TypeInternetEvenement Autre;
  Evenements().InitialiserContenu(Autre);
  Autre.Ident = 9000;
  Autre.Titre = u"Portes ouvertes";
  Autre.Genre = GIE_Autres;
  const Cardinal NumeroAutre = Evenements().CreerArticleSansControle(Autre);
  TImportConseilsDeClasseKRT().Importer();
  EXPECT_TRUE(Conseils().empty());
  EXPECT_TRUE(Evenements().ArticleExiste(NumeroAutre));
}

TEST_F(ConseilsDeClasseKRT, DeuxClassesProduitUneClasseBase) {
  Importeur(600, 90, {10, 12})->Importer();
  const TCardinalDynArray E = Conseils();
  ASSERT_EQ(E.size(), 1u);
  EXPECT_EQ(Evenements().Lire(E[0]).Titre, u"Conseil de classe 3A");
  EXPECT_EQ(PublicsDe(E[0], InternetPublic_Classe), TCardinalDynArray{F3A});
}

TEST_F(ConseilsDeClasseKRT, IdentsAppris) {
  // A class known by its base ident, whatever its product name; a session without courses passes.
  auto I = Importeur(600, 90, {13});
  I->ModifierClasse(13, Classes().IdentDeNumero(F3B));
  I->AddSessionConseil(6, u"Vide", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 2), 0);
  I->AddCoursALaSessionConseil(6, 0);
  EXPECT_TRUE(I->EstUnCoursConseil(50));
  EXPECT_FALSE(I->EstUnCoursConseil(51));
  I->Importer();
  const TCardinalDynArray E = Conseils();
  ASSERT_EQ(E.size(), 1u);
  EXPECT_EQ(PublicsDe(E[0], InternetPublic_Classe), TCardinalDynArray{F3B});
}

TEST(ConseilsDeClasseKRTAutorise, SelonLeGenreEtLesDonnees) {
  const TypeSetDonneeImportKRT Rien, Conseils{I_KRT_ConseilDeClasse};
  struct TCas {
    Byte FGenre;
    TypeSetDonneeImportKRT FDonnees;
    bool FAttendu;
  };
  const TCas Cas[] = {
      {cGenreImportConstructionKRT, Rien, true},  {cGenreImportRecuperationKRT, Conseils, true},
      {cGenreImportRecuperationKRT, Rien, false}, {cGenreImportConstructionZQ, Conseils, false},
      {cGenreImportRecuperationZQ, Conseils, false}, {cGenreImportMAJAutoCoursKRT, Conseils, false},
      {cGenreImportMAJAutoCoursZQ, Conseils, false},
  };
  for (const TCas& C : Cas) {
    EXPECT_EQ(TImportConseilsDeClasseKRT::EstAutorise(false, C.FGenre, C.FDonnees), C.FAttendu) << int(C.FGenre);
    EXPECT_TRUE(TImportConseilsDeClasseKRT::EstAutorise(true, C.FGenre, C.FDonnees));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
