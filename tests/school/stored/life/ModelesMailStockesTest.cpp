// The stored layout of the e-mail templates: none before 20.0.0.0 whatever the product, then 29
// bytes; a template of a real base file kept as its byte fixture and read back.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/communication/NetTableDor_MailType.h"
#include "school/tables/communication/TableDor_MailType.h"

namespace qv {
namespace test {
namespace {

using ModelesMailStockes = StoreTest;

TEST_F(ModelesMailStockes, LeLayoutSuitLaVersion) {
  VerifierLayouts({
      {u"MAILTYPE", PQV_DORVAN, {19, 9, 9, 9}, u""},
      {u"MAILTYPE", PQV_VELTRAC, {19, 0, 0, 0}, u""},
      {u"MAILTYPE", PQV_KRT, {19, 0, 0, 0}, u""},
      {u"MAILTYPE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetMailTypeCP", 29},
      {u"MAILTYPE", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetMailTypeCP", 29},
      {u"MAILTYPE", PQV_KRT, {20, 0, 0, 0}, u"TNetMailTypeCP", 29},
  });
}

// Ident 7, the users' origin, category 3 ("Divers"), title, subject and text, this product (8),
// the pupils' and school life's visibility (36).
TEST_F(ModelesMailStockes, UneBaseFichierRelitLeModeleALIdentique) {
  const TBytes Octets = TOctetsBloc()
                            .C(CanariArticle)
                            .C(7)
                            .I(OCMT_Utilisateur)
                            .I(CategorieModeleMailVersEntier(CMM_Divers))
                            .Chaine(u"Réunion")
                            .Chaine(u"Convocation")
                            .Chaine(u"Bonjour «Nom»")
                            .Octet(8)
                            .C(36)
                            .Octets();
  VerifierAllerRetourFichier(
      FDossier.Fichier("mails.vlt"), {{u"MAILTYPE", Octets}}, [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& Relue) {
        const TypeMailTypeCP M = LuParIdent<TXiMailType>(Relue, 7);
        EXPECT_EQ(M._Categorie, 3);
        EXPECT_EQ(M.Libelle, u"Réunion");
        EXPECT_EQ(M.Objet, u"Convocation");
        EXPECT_EQ(M.Texte, u"Bonjour «Nom»");
        EXPECT_EQ(M._OptionsVisibilite, 36u);
        // Found again by its key (the title without regard to case).
        const TXiMailType& T = *Relue.Xi().Table<TXiMailType>();
        EXPECT_EQ(T.NumeroDeCategorieEtLibelle(3, u"réunion"), T.NumeroDeIdent(7));
      });
}

}  // namespace
}  // namespace test
}  // namespace qv
