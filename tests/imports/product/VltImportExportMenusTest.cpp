// The meals import over the current school base: the midday and evening meals of one day, a meal
// renamed keeping its publication, the dishes found or made under their course and each linked
// once, and a preview that changes nothing.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/imports/product/ImportDeTexte.h"

#include <algorithm>
#include <tuple>

#include "core/base/DateHeure.h"
#include "school/services/communication/AppelsGardesContenuInternet.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/communication/ServiceInternetAliment.interface.h"
#include "imports/product/VltImportExportMenus.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"

namespace qv {
namespace test {
namespace {

class ImportMenus : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    // The meals', dishes' and links' services, made by their rows of the local list.
    for (const TRangeeListeServices& R : RangeesListeServicesLocaux())
      for (const StringView Nom : {u"TServiceInternetAliment", u"TServiceInternetRelationRepasAliment", u"TServiceInternetRepas"})
        if (R.Classe && StringView(R.Classe) == Nom && R.Creation && *R.Creation) (*R.Creation)(Liste(), nullptr, FBase);
  }

  TResultatImportTexte Importer(StringView ATexte, std::initializer_list<std::pair<Integer, const char16_t*>> AColonnes,
                                Boolean ASimulation = false) {
    auto Import = TImport::Creer<TImportMenu>();
    return ImporterTexte(*Import, ATexte, AColonnes, ASimulation);
  }

  TXiInternetRepas& Repas() { return *FBase->Table<TXiInternetRepas>(); }
  TXiInternetAliment& Plats() { return *FBase->Table<TXiInternetAliment>(); }
  TXiInternetRelationRepasAliment& Liens() { return *FBase->Table<TXiInternetRelationRepasAliment>(); }

  // The names of the meal's dishes, sorted.
  std::vector<std::string> PlatsDuRepas(Cardinal ARepas) {
    std::vector<std::string> Noms;
    for (Cardinal L : Liens().AlimentsDuRepas(ARepas)) Noms.push_back(StringVersUtf8(Plats().Lire(Liens().Lire(L).NumeroInternetAliment).Nom));
    std::sort(Noms.begin(), Noms.end());
    return Noms;
  }

  const TDateTime F12Mars = EncodeDate(2027, 3, 12);
};

// "Soir" true puts the meal half a day later: the midday and evening meals of one date are two
// meals; a row without "Soir" mapped is the midday meal.
TEST_F(ImportMenus, SoirDonneLeRepasDeMidi) {
  const TResultatImportTexte R = Importer(u"12/03/2027\tOUI\tDîner\r\n12/03/2027\tNON\tDéjeuner\r\n", {{1, u"Date"}, {2, u"Soir"}, {3, u"Titre"}});
  EXPECT_EQ(R.NbAcceptees, 2);
  EXPECT_EQ(StringVersUtf8(R.Rapport), "\r\n- 2 repas ont été ajoutés");
  const Cardinal Soir = Repas().GetNumeroParDate(F12Mars + 0.5);
  const Cardinal Midi = Repas().GetNumeroParDate(F12Mars);
  ASSERT_NE(Soir, 0u);
  ASSERT_NE(Midi, 0u);
  EXPECT_EQ(StringVersUtf8(Repas().Lire(Soir).Nom), "Dîner");
  EXPECT_EQ(StringVersUtf8(Repas().Lire(Midi).Nom), "Déjeuner");
  EXPECT_FALSE(Repas().Lire(Soir).Publie);

  Importer(u"12/03/2027\tRenommé\r\n", {{1, u"Date"}, {2, u"Titre"}});
  EXPECT_EQ(StringVersUtf8(Repas().Lire(Midi).Nom), "Renommé");
  EXPECT_EQ(StringVersUtf8(Repas().Lire(Soir).Nom), "Dîner");
  EXPECT_EQ(Repas().NombreArticles(), 2u);
}

// A row whose title and publication both differ changes the title alone; the next one, with the
// title now equal, changes the publication.
TEST_F(ImportMenus, LeTitreSeulEstChange) {
  ASSERT_TRUE(CreerInternetRepas(F12Mars, u"Ancien", false));
  const Cardinal N = Repas().GetNumeroParDate(F12Mars);
  const std::initializer_list<std::pair<Integer, const char16_t*>> Colonnes = {{1, u"Date"}, {2, u"Titre"}, {3, u"Publie"}};
  TResultatImportTexte R = Importer(u"12/03/2027\tNouveau\tOUI\r\n", Colonnes);
  EXPECT_EQ(StringVersUtf8(R.Rapport), "\r\n- Un repas a été modifié");
  EXPECT_EQ(StringVersUtf8(Repas().Lire(N).Nom), "Nouveau");
  EXPECT_FALSE(Repas().Lire(N).Publie);

  R = Importer(u"12/03/2027\tNouveau\tOUI\r\n", Colonnes);
  EXPECT_EQ(StringVersUtf8(R.Rapport), "\r\n- Un repas a été modifié");
  EXPECT_TRUE(Repas().Lire(N).Publie);
  R = Importer(u"12/03/2027\tNouveau\tOUI\r\n", Colonnes);
  EXPECT_EQ(StringVersUtf8(R.Rapport), "Aucune nouvelle donnée n'a été importée");
}

// A dish named under another course: a creation is asked for that name and course (the name is
// taken, so it is refused) and the dish found by its name is linked; a new name is created under
// the column's course; each link is made once; an empty course makes nothing.
TEST_F(ImportMenus, PlatSousUnAutrePlat) {
  Cardinal Frites = 0;
  ASSERT_TRUE(AppelServiceVlt<IServiceInternetAliment>([&](IServiceInternetAliment& S) { S.Creer(u"Frites", Accompagnement, Frites); }));
  ASSERT_NE(Frites, 0u);
  const std::initializer_list<std::pair<Integer, const char16_t*>> Colonnes = {
      {1, u"Date"}, {2, u"Plat_Plat principal"}, {3, u"Plat_Dessert"}, {4, u"Plat_Entrée"}};
  TResultatImportTexte R = Importer(u"12/03/2027\tFrites, Steak\tTarte\t\r\n", Colonnes);
  EXPECT_EQ(R.NbAcceptees, 1);
  EXPECT_EQ(StringVersUtf8(R.Rapport), "\r\n- Un repas a été ajouté\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n- 2 plats ont été ajoutés");
  const Cardinal N = Repas().GetNumeroParDate(F12Mars);
  EXPECT_EQ(PlatsDuRepas(N), (std::vector<std::string>{"Frites", "Steak", "Tarte"}));
  EXPECT_EQ(Plats().GetNumeroParNom(u"Frites"), Frites);
  EXPECT_EQ(Plats().Lire(Frites).Plat, Accompagnement);
  EXPECT_EQ(Plats().Lire(Plats().GetNumeroParNom(u"Steak")).Plat, PlatPrincipal);
  EXPECT_EQ(Plats().Lire(Plats().GetNumeroParNom(u"Tarte")).Plat, Dessert);
  EXPECT_EQ(Plats().NombreArticles(), 3u);

  R = Importer(u"12/03/2027\tFrites, Steak\tTarte\t\r\n", Colonnes);
  EXPECT_EQ(StringVersUtf8(R.Rapport), "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(Liens().AlimentsDuRepas(N).size(), 3u);
  EXPECT_EQ(Plats().NombreArticles(), 3u);
}

TEST_F(ImportMenus, ApercuNeChangeRien) {
  const TResultatImportTexte R =
      Importer(u"12/03/2027\tOUI\tDîner\tSteak\r\n", {{1, u"Date"}, {2, u"Soir"}, {3, u"Titre"}, {4, u"Plat_Plat principal"}}, true);
  EXPECT_EQ(R.NbAcceptees, 1);
  EXPECT_EQ(Repas().NombreArticles(), 0u);
  EXPECT_EQ(Plats().NombreArticles(), 0u);
}

TEST(VueImportMenus, DixChampsOfferts) {
  const TListeViewImportExportChamps V = TImportMenu::ConstruireListeViewChamps();
  const std::vector<std::tuple<std::string, std::string, Integer>> Attendu = {
      {"Date", "Date", 10},
      {"Soir", "Repas du soir", 6},
      {"Titre", "Titre", 150},
      {"Plat_Entrée", "Entrée", 255},
      {"Plat_Plat principal", "Plat principal", 255},
      {"Plat_Accompagnement", "Accompagnement", 255},
      {"Plat_Boisson", "Boisson", 255},
      {"Plat_Dessert", "Dessert", 255},
      {"Plat_Fromage", "Fromage", 255},
      {"Publie", "Publié", 6},
  };
  ASSERT_EQ(V.size(), Attendu.size());
  for (size_t I = 0; I < V.size(); ++I) {
    EXPECT_EQ(StringVersUtf8(V[I].NomRef), std::get<0>(Attendu[I]));
    EXPECT_EQ(StringVersUtf8(Texte(*V[I].NomAffichage)), std::get<1>(Attendu[I]));
    EXPECT_EQ(V[I].TailleFixe, std::get<2>(Attendu[I]));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
