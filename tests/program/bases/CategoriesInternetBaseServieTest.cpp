// A served school base of this product, created as the server creates it: its four built-in news
// categories, each with its picture, an external file of the web-category pictures on disk named
// as the categories' service names a picture (the category's ident followed by ".jpg").
#include <filesystem>

#include "core/systeme/QVPath.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using CategoriesInternetBaseServie = essai::EcoleServieTest;

TEST_F(CategoriesInternetBaseServie, LesQuatreCategoriesOntLeurImage) {
  const TXiInternetCategorie& Categories = *Xi().Table<TXiInternetCategorie>();
  TXiFichierExterne& Fichiers = *Xi().Table<TXiFichierExterne>();
  ASSERT_EQ(Categories.NombreArticles(), 4);
  for (const Cardinal N : Categories.ListeNumeros()) {
    const TypeInternetCategorie C = Categories.Lire(N);
    EXPECT_NE(C.OrigineCreation, OCIC_Utilisateur);
    ASSERT_NE(C.NumeroFichierExterne, 0u) << N;
    EXPECT_EQ(Fichiers.Lire(C.NumeroFichierExterne).Genre, 6u);
    EXPECT_EQ(Fichiers.Lire(C.NumeroFichierExterne).CheminRelatif, TXiInternetCategorie::NomFichierImage(C.Ident));
    EXPECT_TRUE(std::filesystem::exists(detail::CheminSysteme(Fichiers.GetCheminComplet(C.NumeroFichierExterne)))) << N;
  }
}

}  // namespace
}  // namespace qv
