// The product's import base: its binding to the current school base and its report sentences.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <set>

#include "core/base/Unicode.h"
#include "imports/product/VltImportExportTable.h"

namespace qv {
namespace test {

namespace {

class TImportEssai : public TImportVLT {
 public:
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
};

class ImportVLT : public BaseCourante {};

TEST_F(ImportVLT, DeclarerChampsLieLaBaseCourante) {
  auto Import = TImportExport::Creer<TImportEssai>();
  EXPECT_EQ(Import->FXiBase, FBase);
}

// Main entities first, then the others under their heading; one and several of each, the two
// keys of the internship imports' insurers and head offices among them.
TEST_F(ImportVLT, RapportFinalAvecLesPhrasesDuProduit) {
  auto Import = TImportExport::Creer<TImportEssai>();
  TCorrespondanceImport Corresp(true);
  Import->InitialiserImport(Corresp);
  Import->AjouterCreationEntite(u"Eleve", true, 1);
  Import->AjouterModificationEntite(u"Eleve", true, 3);
  Import->AjouterCreationEntite(u"Ville", false, 2);
  Import->AjouterCreationEntite(C_EntiteCieAssurance, false, 2);
  Import->AjouterCreationEntite(C_EntiteSiegeSocial, false, 1);
  Import->AjouterCreationEntite(u"SousFamille", false, 4);
  EXPECT_EQ(Import->RecupererRapportFinal(),
            u"\r\n- Un élève a été ajouté"
            u"\r\n- 3 modifications ont été réalisées sur les élèves"
            u"\r\n\r\nAutres données créées ou modifiées\r\n"
            u"\r\n- 2 villes ont été ajoutées"
            u"\r\n- 2 compagnies d'assurance ont été ajoutées"
            u"\r\n- Un siège social a été ajouté"
            u"\r\n- 4 rubriques ont été ajoutées");
  // A new run starts from nothing.
  Import->InitialiserImport(Corresp);
  Import->AjouterCreationEntite(C_EntiteCieAssurance, false, 1);
  Import->AjouterCreationEntite(u"GroupeElv", true, 2);
  EXPECT_EQ(Import->RecupererRapportFinal(),
            u"\r\n- 2 relations groupe, élève ont été ajoutées"
            u"\r\n\r\nAutre donnée créée ou modifiée\r\n"
            u"\r\n- Une compagnie d'assurance a été ajoutée");
}

// A key given twice would hide its second sentences; every sentence of several holds its count.
TEST(MessagesRapportImportVLT, ClesUniquesEtNombres) {
  std::set<String> Cles;
  for (const auto& M : MessagesRapportImportVLT()) {
    SCOPED_TRACE(StringVersUtf8(M.Entite));
    EXPECT_TRUE(Cles.insert(M.Entite).second);
    ASSERT_NE(M.Cree, nullptr);
    ASSERT_NE(M.Crees, nullptr);
    EXPECT_NE(Texte(*M.Crees, {7}).find(u"7 "), String::npos);
    EXPECT_EQ(M.Modif == nullptr, M.Modifs == nullptr);
    if (M.Modifs) {
      EXPECT_NE(Texte(*M.Modifs, {7}).find(u"7 "), String::npos);
    }
  }
  EXPECT_TRUE(Cles.contains(String(C_EntiteCieAssurance)));
  EXPECT_TRUE(Cles.contains(String(C_EntiteSiegeSocial)));
}

}  // namespace

}  // namespace test
}  // namespace qv
