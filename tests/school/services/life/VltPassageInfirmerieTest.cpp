// The infirmary visits of the current base: the wrappers through the visits' service, and the
// correction that brings each visit within a school day of 08:00 to 18:00, deleting (journalled,
// after one copy of the file as read) the visits wholly outside it.
#include <filesystem>
#include <fstream>

#include "core/base/DateHeure.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/life/VltPassageInfirmerie.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"

namespace qv {
namespace test {
namespace {

constexpr TDateTime cJour = 46300, cHeure = 1.0 / 24;

class VltPassageInfirmerie : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TypeValeursGrille G;
    TParametresGrille::ValeursParDefautGrille(G);
    FBase->Parametres<TParametresGrille>()->Initialiser(G);
    const Cardinal Dernier = Cardinal(FBase->Parametres<TParametresGrille>()->PlacesParJour() - 1);
    TParametresLibelle* L = FBase->Parametres<TParametresLibelle>();
    L->RemplirLibellesHorairesParDefaut();
    L->SetHeureLibelleHoraire(H_Debut, 0, 8 * cHeure);
    L->SetHeureLibelleHoraire(H_Fin, Dernier, 18 * cHeure);
    FichierLu(FDossier);
    FEleve = Eleve(u"Martin");
  }
  // A visit of the student on the day AJour after cJour.
  Cardinal Passage(Integer AJour, double ADepart, double ARetour) {
    TypePassageInfirmerie P{};
    P.NumeroEleve = FEleve;
    P.HeureDepart = cJour + AJour + ADepart * cHeure;
    P.HeureRetour = cJour + AJour + ARetour * cHeure;
    EXPECT_TRUE(CreerPassageInfirmerie(P));
    return Passages().Courant().NumeroArticleCourant();
  }
  TXiPassageInfirmerie& Passages() { return *FBase->Table<TXiPassageInfirmerie>(); }

  DossierTemporaire FDossier;
  Cardinal FEleve = 0;
};

TEST_F(VltPassageInfirmerie, LesPassagesRamenesDansLaJournee) {
  TJournauxEssaiPublies Journaux;
  struct TCas {
    double Depart, Retour;
    bool Garde;
    double DepartAttendu, RetourAttendu;
  };
  const TCas Cas[] = {
      {7, 7.5, false, 0, 0},   // wholly before the day
      {7, 9, true, 8, 9},      // starts with the day
      {17, 19, true, 17, 18},  // comes back at the day's end
      {18.5, 19, false, 0, 0}, // wholly after the day
      {10, 11, true, 10, 11},  // within the day: unchanged
  };
  std::vector<Cardinal> Numeros;
  for (const TCas& C : Cas) Numeros.push_back(Passage(Integer(Numeros.size()), C.Depart, C.Retour));
  CorrigerHeuresPassagesInfirmerie();
  for (size_t I = 0; I < std::size(Cas); ++I) {
    SCOPED_TRACE(I);
    ASSERT_EQ(Passages().ArticleExiste(Numeros[I]), Cas[I].Garde);
    if (!Cas[I].Garde) continue;
    const TypePassageInfirmerie P = Passages().Lire(Numeros[I]);
    EXPECT_NEAR(P.HeureDepart, cJour + I + Cas[I].DepartAttendu * cHeure, 1e-9);
    EXPECT_NEAR(P.HeureRetour, cJour + I + Cas[I].RetourAttendu * cHeure, 1e-9);
  }
  // Two deletions journalled, one copy of the file as read.
  size_t Suppressions = 0;
  for (const auto& E : Journaux->FEntrees) Suppressions += E.find(u"PASSAGEINFIRMERIE") != String::npos && E.find(u"copie") == String::npos;
  EXPECT_EQ(Suppressions, 2u);
  size_t Copies = 0;
  for (const auto& F : std::filesystem::directory_iterator(FDossier.Chemin())) Copies += F.path().filename() != "Base.vlt";
  EXPECT_EQ(Copies, 1u);
  EXPECT_THROW(CorrigerHeuresPassage(9999), EExceptionArticleInexistant);
}

TEST_F(VltPassageInfirmerie, LesEnveloppesRepondentFauxSurUnRefus) {
  ASSERT_TRUE(CreerPassageInfirmerieDeEleve(FEleve, cJour + 10 * cHeure));
  const Cardinal N = Passages().Courant().NumeroArticleCourant();
  EXPECT_TRUE(ModifierCommentairePassage(N, u"Fièvre"));
  EXPECT_TRUE(ModifierHeureRetourPassageCourant(cJour + 11 * cHeure));
  EXPECT_EQ(Passages().Lire(N).Commentaire, u"Fièvre");
  // The same student at the same departure, a missing companion, a missing visit: refused.
  EXPECT_FALSE(CreerPassageInfirmerieDeEleve(FEleve, cJour + 10 * cHeure));
  EXPECT_FALSE(ModifierAccompagnateurPassage(N, 9999));
  EXPECT_FALSE(ModifierHeureDepartPassage(9999, cJour));
  // The walk stops at the first non-zero answer and puts the cursor back.
  ASSERT_TRUE(CreerPassageInfirmerieDeEleve(FEleve, cJour + 14 * cHeure));
  const Cardinal Second = Passages().Courant().NumeroArticleCourant();
  Integer Vus = 0;
  EXPECT_EQ(ParcourirPassagesInfirmerie([&](void*) { return ++Vus == 1 ? 0 : 7; }, nullptr), 7);
  EXPECT_EQ(Vus, 2);
  EXPECT_EQ(Passages().Courant().NumeroArticleCourant(), Second);
  EXPECT_TRUE(SupprimerPassageInfirmerieCourant());
  EXPECT_FALSE(Passages().ArticleExiste(Second));
}

}  // namespace
}  // namespace test
}  // namespace qv
