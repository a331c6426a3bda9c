/*
 * Runs an import that counts what it creates, modifies, ignores and refuses, and compares its
 * final report with the exact text expected. The first test fills the counts by hand, case by
 * case. The second reads a text source through two full runs, where ValiderTuple feeds the counts
 * from the number on each line.
 */
#include "imports/engine/ImportAvecRapport.h"

#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportTxt.h"
#include "tests/support/core/objets/ProgressionEssai.h"

namespace qv {
namespace {

QV_RESOURCESTRING(SRepasAjoute, u"Un repas a été ajouté")
QV_RESOURCESTRING(SRepasAjoutes, u"%d repas ont été ajoutés")
QV_RESOURCESTRING(SRepasModifie, u"Un repas a été modifié")
QV_RESOURCESTRING(SRepasModifies, u"%d repas ont été modifiés")
QV_RESOURCESTRING(SMenuAjoute, u"Un menu a été ajouté")
QV_RESOURCESTRING(SMenusAjoutes, u"%d menus ont été ajoutés")

class TImportRepas : public TImportAvecRapport {
 public:
  // Each row gives an entity's singular and plural sentences for creation, then for modification.
  // Menu has no modification sentence, so its last two pointers are null.
  TImportRepas() {
    InitialiserTexteRapport({{u"Repas", &SRepasAjoute, &SRepasAjoutes, &SRepasModifie, &SRepasModifies},
                             {u"Menu", &SMenuAjoute, &SMenusAjoutes, nullptr, nullptr}});
  }
  void DeclarerChamps() override {
    FNom = new TChampImportString(u"Nom", true);
    FNumero = new TChampImportInteger(u"Numero", false);
    AjouterChamp(FNom);
    AjouterChamp(FNumero);
  }
  void InitialiserImport(TCorrespondanceImport& ACorresp) override {
    // The override replaces the base version, so that one is called explicitly. The columns are
    // then mapped here, since the run over 2,000 lines maps none itself.
    TImportAvecRapport::InitialiserImport(ACorresp);
    ACorresp.Associer(u"1", FNom);
    ACorresp.Associer(u"2", FNumero);
  }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  Boolean ValiderTuple(Integer, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    const Integer N = FNumero->FVal;
    // Over the numbers 1 to 2000 this refuses 1000 and 2000. The 1000 odd numbers become creations
    // and the 998 even ones left become modifications, so 1998 lines are accepted.
    if (N % 1000 == 0) {
      ++FNbLignesErreurs;
      return false;
    }
    // The two spellings, Repas and repas, reach the same entity: names are matched without regard
    // to case.
    if (N % 2)
      AjouterCreationEntite(u"Repas", true);
    else
      AjouterModificationEntite(u"repas", true);
    return true;
  }
  TChampImportString* FNom;
  TChampImportInteger* FNumero;
};

TEST(ImportAvecRapport, TableDesRapports) {
  struct TCas {
    const char* Nom;
    std::function<void(TImportRepas&)> Remplir;
    String Rapport;
  };
  const std::vector<TCas> Cas = {
      {"nothing", [](TImportRepas&) {}, u"Aucune nouvelle donnée n'a été importée"},
      {"two creations", [](TImportRepas& I) { I.AjouterCreationEntite(u"Repas", true, 2); }, u"\r\n- 2 repas ont été ajoutés"},
      {"one creation, one modification",
       [](TImportRepas& I) {
         I.AjouterCreationEntite(u"Repas", true);
         // Repas is already a main entity from the line above, so the false given here does not
         // move it under the other data.
         I.AjouterModificationEntite(u"REPAS", false);
       },
       u"\r\n- Un repas a été ajouté\r\n- Un repas a été modifié"},
      {"an entity without counts still counts for the heading",
       [](TImportRepas& I) {
         I.AjouterCreationEntite(u"Repas", true);
         I.AjouterCreationEntite(u"Menu", false);
         // A count of zero gives Salle no line of its own, yet it brings the other entities to two
         // and so makes the heading plural.
         I.AjouterCreationEntite(u"Salle", false, 0);
       },
       u"\r\n- Un repas a été ajouté\r\n\r\nAutres données créées ou modifiées\r\n\r\n- Un menu a été ajouté"},
      {"one other entity",
       [](TImportRepas& I) {
         I.AjouterCreationEntite(u"Repas", true);
         // The heading counts entities, not records: a single entity with 3 records keeps it
         // singular.
         I.AjouterCreationEntite(u"Menu", false, 3);
       },
       u"\r\n- Un repas a été ajouté\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n- 3 menus ont été ajoutés"},
      {"other entities alone: no heading",
       [](TImportRepas& I) {
         TypeListeString L;
         L.Ajouter(u"Menu");
         // Each occurrence in the list counts as one creation, so Menu given twice is reported as
         // 2.
         L.Ajouter(u"Menu");
         I.AjouterCreationAutresEntites(L);
       },
       u"\r\n\r\n- 2 menus ont été ajoutés"},
      {"no sentence for the entity or the modification",
       [](TImportRepas& I) {
         // A missing sentence does not drop the line: the null pointer of Menu and the undeclared
         // Cantine each leave a bare dash in the report.
         I.AjouterModificationEntite(u"Menu", true);
         I.AjouterCreationEntite(u"Cantine", true);
       },
       u"\r\n- \r\n- "},
      {"ignored lines and lines in error",
       [](TImportRepas& I) {
         I.FNbLigneIgnoree = 1;
         I.FNbLignesErreurs = 3;
       },
       u"Aucune nouvelle donnée n'a été importée\r\n\r\nUne ligne a été ignorée\r\n\r\n3 lignes n'ont pas étés traitées correctement"},
      {"several ignored, one in error",
       [](TImportRepas& I) {
         I.FNbLigneIgnoree = 2;
         I.FNbLignesErreurs = 1;
       },
       u"Aucune nouvelle donnée n'a été importée\r\n\r\n2 lignes ont été ignorées\r\n\r\nUne ligne n'a pas été traitée correctement"},
  };
  for (const auto& C : Cas) {
    // A new import for each case keeps the counts apart; it is initialised before they are filled,
    // never after.
    auto Import = TImportExport::Creer<TImportRepas>();
    TCorrespondanceImport Corresp(true);
    Import->InitialiserImport(Corresp);
    C.Remplir(*Import);
    EXPECT_EQ(Import->RecupererRapportFinal(), C.Rapport) << C.Nom;
  }
}

// A product import over a file of 2,000 lines runs to its final report, one progress step per
// line; a new run starts its counts again.
TEST(ImportAvecRapport, DeuxMilleLignesJusquAuRapport) {
  std::string Texte;
  for (Integer I = 1; I <= 2000; ++I) Texte += "Repas " + std::to_string(I) + ";" + std::to_string(I) + "\r\n";
  TMemoryStream Flux;
  Flux.Write(Texte.data(), static_cast<Int64>(Texte.size()));
  TOptionsFormatImportExport Options;
  TSourceImportTxt Source(Flux, u';', 0, &Options, nullptr, u"repas.csv");
  TRef<test::TProgressionEssai> Progression(Construire<test::TProgressionEssai>());
  Source.FProgression = Progression.get();
  auto Import = TImportExport::Creer<TImportRepas>();
  std::unique_ptr<TCorrespondanceImport> C;
  Source.InitialiserCorrespondance(C);
  for (Integer Passe = 0; Passe < 2; ++Passe) {
    // No handler is passed, so the two refused lines show only in the returned count and in the
    // report.
    EXPECT_EQ(Import->LancerImport(Source, *C, nullptr), 1998);
    EXPECT_EQ(Progression->FMaximum, 2000);
    // The position counts refused lines too, and it starts again in the second pass instead of
    // reaching 4000.
    EXPECT_EQ(Progression->FPosition, 2000);
    EXPECT_EQ(Import->RecupererRapportFinal(),
              u"\r\n- 1000 repas ont été ajoutés\r\n- 998 repas ont été modifiés\r\n\r\n2 lignes n'ont pas étés traitées correctement");
  }
}

}  // namespace
}  // namespace qv
