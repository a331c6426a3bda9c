// quorvale-admin imprimer-liste compteurs as the README writes it: the counters of a base into a
// PDF file, one row per table of the base with its record count, the base only read; wrong
// command lines and destinations refused with nothing written.
#include <cstdio>
#include <map>
#include <sstream>

#include "school/tables/teaching/TableDor_Classe.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

std::string SortieDe(const std::string& ACommande) {
  std::string R;
  FILE* F = ::popen((ACommande + " 2>/dev/null").c_str(), "r");
  if (!F) return R;
  char Tampon[4096];
  for (size_t N; (N = std::fread(Tampon, 1, sizeof Tampon, F)) > 0;) R.append(Tampon, N);
  ::pclose(F);
  return R;
}

class ImpressionCompteursParLaCommande : public Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    if (HasFatalFailure()) return;
    FBase = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
      TBaseXiVlt& Xi = *AServie.GetBaseXiVlt();
      test::AjouterClasseEtEleve(Xi);
      for (Integer I = 0; I < Xi.NombreTables(); ++I)
        if (TXiClientServeur_* T = Xi.GetTableParIndice(I)) FTables.push_back(StringVersUtf8(T->ClasseObjet().NomClasse()));
      FClasses = StringVersUtf8(Xi.Table<TXiClasse>()->ClasseObjet().NomClasse());
    });
  }
  fs::path FBase;
  std::vector<std::string> FTables;
  std::string FClasses;
};

TEST_F(ImpressionCompteursParLaCommande, EcritUnPDFDUneLigneParTableSansToucherLaBase) {
  ASSERT_GT(FTables.size(), 100u);
  const std::string Avant = Lire(FBase);
  const fs::path Pdf = Racine() / "compteurs.pdf";
  ASSERT_EQ(Administrer({"imprimer-liste", "compteurs", FBase.string(), "--pdf", Pdf.string()}, "pdf.txt"), 0)
      << Lire(Racine() / "pdf.txt");
  EXPECT_NE(Lire(Racine() / "pdf.txt").find("Valeur des compteurs écrite dans " + Pdf.string()), std::string::npos);
  EXPECT_EQ(Lire(FBase), Avant);
  ASSERT_EQ(Lire(Pdf).substr(0, 5), "%PDF-");

  const std::string Texte = SortieDe("pdftotext -layout '" + Pdf.string() + "' -");
  EXPECT_NE(Texte.find("Valeur des compteurs"), std::string::npos);
  // One row per table, each naming its class: a row's first word, then three numbers.
  std::map<std::string, std::vector<long>> Lignes;
  std::istringstream Flux(Texte);
  for (std::string L; std::getline(Flux, L);) {
    std::istringstream Mots(L);
    std::string Nom;
    std::vector<long> Nombres;
    Mots >> Nom;
    for (long N; Mots >> N;) Nombres.push_back(N);
    if (Nombres.size() == 3) Lignes[Nom] = Nombres;
  }
  EXPECT_EQ(Lignes.size(), FTables.size()) << Texte.substr(0, 4000);
  for (const std::string& T : FTables) EXPECT_TRUE(Lignes.count(T)) << T;
  // The classes: the built-in empty class and "6A".
  ASSERT_TRUE(Lignes.count(FClasses));
  EXPECT_EQ(Lignes[FClasses][2], 2);
  EXPECT_GE(Lignes[FClasses][0], Lignes[FClasses][1]);
  // The base's file name in the header, the product's name beside it.
  EXPECT_NE(Texte.find("ecole.vlt"), std::string::npos);
}

TEST_F(ImpressionCompteursParLaCommande, RefuseLesLignesEtLesDestinationsFausses) {
  const std::string Base = FBase.string();
  const std::string Pdf = (Racine() / "x.pdf").string();
  const struct {
    std::vector<std::string> Arguments;
    int Code;
    const char* Message;
  } Cas[] = {
      {{"imprimer-liste", "compteurs", Base}, 2, "Usage"},
      {{"imprimer-liste", "compteurs", Base, "--pdf", Pdf, "--imprimante"}, 2, "Usage"},
      {{"imprimer-liste", "eleves", Base, "--pdf", Pdf}, 2, "Liste inconnue : eleves"},
      {{"imprimer-liste", "compteurs", Base, "--pdf", (Racine() / "x.txt").string()}, 1, "l'extension .pdf"},
      {{"imprimer-liste", "compteurs", Base, "--imprimante", "file-inexistante"}, 1, "Imprimante inconnue : file-inexistante"},
      {{"imprimer-liste", "compteurs", (Racine() / "absente.vlt").string(), "--pdf", Pdf}, 1, "n'existe pas"},
      {{"imprimer-liste", "compteurs", Base, "--pdf", (Racine() / "absent" / "x.pdf").string()}, 1,
       "Les compteurs n'ont pas été imprimés."},
  };
  const std::string Avant = Lire(FBase);
  for (const auto& C : Cas) {
    EXPECT_EQ(Administrer(C.Arguments, "refus.txt"), C.Code) << C.Arguments.back();
    EXPECT_NE(Lire(Racine() / "refus.txt").find(C.Message), std::string::npos) << Lire(Racine() / "refus.txt");
    EXPECT_FALSE(fs::exists(Pdf));
  }
  EXPECT_EQ(Lire(FBase), Avant);
  EXPECT_FALSE(fs::exists(Racine() / "absent"));
}

}  // namespace
}  // namespace qv
