#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/objets/Calendrier.h"
#include "core/systeme/QVFile.h"
#include "imports/bases/ImportEnCours.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/systeme/FichiersDBaseEssai.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::Enregistrement;
using test::OctetsDBase;
using test::TChampTest;
using G = TGestionVersionImportDonneesExternes;

// A constants table of one record: the product's name, its four numbers (the fourth under the
// field AQuatrieme) and, when given, IMPDATE of that width.
std::string Constantes(const std::string& AProduit, const std::vector<std::string>& ANumeros,
                       const std::string& AQuatrieme = "VERSSREA", std::optional<std::string> AImpDate = {}) {
  std::vector<TChampTest> Champs = {{"VERPROD", 'C', 20}, {"VERVERS", 'N', 5}, {"VERSOUS", 'N', 5},
                                    {"VERREAL", 'N', 5}, {AQuatrieme, 'N', 5}};
  std::vector<std::string> Valeurs = {AProduit};
  Valeurs.insert(Valeurs.end(), ANumeros.begin(), ANumeros.end());
  if (AImpDate) {
    Champs.push_back({"IMPDATE", 'D', static_cast<Byte>(AImpDate->size() > 8 ? 17 : 8)});
    Valeurs.push_back(*AImpDate);
  }
  return OctetsDBase(Champs, {Enregistrement(Champs, Valeurs)});
}

TRef<ICollectionFluxImportExport> Collection(const std::string& ANom, const std::string& AOctets) {
  TRef<ICollectionFluxImportExport> C = Creer<TCollectionFluxImportExport>();
  auto* M = new TMemoryStream;
  M->WriteBuffer(AOctets.data(), static_cast<Int64>(AOctets.size()));
  C->Ajouter(Creer<TFluxImportExport>(Utf8VersString(ANom), M, true, 0, String()));
  return C;
}

void Rechercher(const std::string& ATable, bool ADKrt, const String& ARepertoire = {}) {
  std::vector<String> Signales;
  G::RechercheDeLaVersionEtDeLaDateDebutImport(Collection("krt_constante.dbf", ATable).get(), ADKrt, ARepertoire,
                                               [&](const String& M) { Signales.push_back(M); });
  EXPECT_TRUE(Signales.empty()) << StringVersUtf8(Signales.front());
}

TEST(VersionImportKrT, SeuilsParAnneeEtParProduit) {
  enum TQuestion { KRT, ZQ, Codage, CoursKRT, CoursZQ };
  struct TCas {
    const char* Produit;
    std::vector<std::string> Numeros;
    TQuestion Question;
    Cardinal Annee;
    bool Attendu;
  };
  const std::vector<TCas> Cas = {
      {"KRT", {"14", "0", "0", "0"}, KRT, 2008, true},
      {"KRT", {"14", "0", "0", "0"}, KRT, 2009, false},
      {"KRT", {"14", "0", "0", "0"}, KRT, 2005, true},  // no threshold that year
      {"KRT", {"14", "0", "0", "0"}, ZQ, 2005, false},  // not the planning product's data
      {"KRT", {"22", "0", "0", "0"}, KRT, 2012, true},
      {"KRT", {"21", "9", "9", "9"}, Codage, 0, false},
      {"KRT", {"22", "0", "0", "0"}, Codage, 0, true},
      {"ZELMORANTIQUE", {"8", "0", "5", "0"}, ZQ, 2010, false},
      {"ZELMORANTIQUE", {"8", "0", "5", "1"}, ZQ, 2010, true},
      {"ZELMORANTIQUE", {"8", "0", "5", "1"}, ZQ, 2011, false},
      {"ZELMORANTIQUE", {"8", "0", "5", "0"}, Codage, 0, true},
      {"ZELMORANTIQUE", {"8", "0", "5", "1"}, Codage, 0, true},
      {"ZELMORANTIQUE", {"8", "0", "5", "0"}, KRT, 2005, false},
      {"KRT", {"13", "0", "0", "0"}, CoursKRT, 0, true},
      {"KRT", {"12", "9", "9", "9"}, CoursKRT, 0, false},
      {"ZELMORANTIQUE", {"5", "5", "0", "0"}, CoursZQ, 0, true},
      {"ZELMORANTIQUE", {"5", "4", "9", "9"}, CoursZQ, 0, false},
      // The product's code inside a longer text.
      {"xKRTy", {"14", "0", "0", "0"}, KRT, 2008, true},
      {"krt", {"14", "0", "0", "0"}, KRT, 2005, false},  // case counts
  };
  for (const TCas& C : Cas) {
    Rechercher(Constantes(C.Produit, C.Numeros), true);
    bool R = false;
    switch (C.Question) {
      case KRT: R = G::LesDonneesExternesProviennentAuMoinsDeKRTAnnee(C.Annee); break;
      case ZQ: R = G::LesDonneesExternesProviennentAuMoinsDeZQAnnee(C.Annee); break;
      case Codage: R = G::NouveauCodageLoginEtMotDePasse(); break;
      case CoursKRT: R = G::NouvelleGestionKRTDImportDesCours(); break;
      case CoursZQ: R = G::NouvelleGestionZQDImportDesCours(); break;
    }
    EXPECT_EQ(R, C.Attendu) << C.Produit << " " << C.Numeros[0] << "." << C.Numeros[1] << "." << C.Numeros[2] << "."
                            << C.Numeros[3] << " question " << int(C.Question) << " " << C.Annee;
  }
}

TEST(VersionImportKrT, NumerosLus) {
  struct TCas {
    const char* Nom;
    std::string Table;
    std::vector<Byte> Attendu;
  };
  const std::vector<TCas> Cas = {
      {"VERSSRE pour le quatrième", Constantes("KRT", {"14", "1", "2", "7"}, "VERSSRE"), {14, 1, 2, 7}},
      {"300 garde son octet bas", Constantes("KRT", {"300", "2.9", "", "0"}), {44, 2, 0, 0}},
      {"ni VERSSREA ni VERSSRE", Constantes("KRT", {"14", "1", "2", "7"}, "AUTRE"), {14, 1, 2, 0}},
  };
  for (const TCas& C : Cas) {
    Rechercher(C.Table, true);
    EXPECT_EQ(VersionImportKrT.Numeros, C.Attendu) << C.Nom;
    EXPECT_EQ(VersionImportKrT.NomApplication, u"KRT") << C.Nom;
  }
}

TEST(VersionImportKrT, SansTableDesConstantesOuSansVERPROD) {
  const TDateTime Defaut = TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(Date());
  for (bool DKrt : {true, false}) {
    G::SetDateDebutImport(EncodeDate(2001, 1, 1));
    G::RechercheDeLaVersionEtDeLaDateDebutImport(Creer<TCollectionFluxImportExport>().get(), DKrt, {});
    EXPECT_TRUE(VersionImportKrT.Numeros.empty());
    EXPECT_EQ(G::LesDonneesExternesProviennentDKRT(), DKrt);
    EXPECT_EQ(G::LesDonneesExternesProviennentDZELMORANTIQUE(), !DKrt);
    // A year with a threshold fails, one without passes.
    EXPECT_FALSE(G::LesDonneesExternesProviennentAuMoinsDeKRTAnnee(2006));
    EXPECT_FALSE(G::LesDonneesExternesProviennentAuMoinsDeZQAnnee(2010));
    EXPECT_EQ(G::LesDonneesExternesProviennentAuMoinsDeKRTAnnee(2005), DKrt);
    EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), Defaut);
  }
  // No VERPROD: the version as initialised, and IMPDATE is not read.
  const std::vector<TChampTest> Champs = {{"VERVERS", 'N', 5}, {"IMPDATE", 'D', 8}};
  Rechercher(OctetsDBase(Champs, {Enregistrement(Champs, {"14", "20260915"})}), true);
  EXPECT_TRUE(VersionImportKrT.Numeros.empty());
  EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), Defaut);
}

TEST(VersionImportKrT, DateDebutImport) {
  // An afternoon IMPDATE is that day; a date is read only by the newer course import.
  Rechercher(Constantes("KRT", {"14", "0", "0", "0"}, "VERSSREA", "20260915143000000"), true);
  EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), EncodeDate(2026, 9, 15));
  EXPECT_EQ(G::DateDebutImportDesCoursEnChaine(), u"15/09/2026");
  Rechercher(Constantes("ZELMORANTIQUE", {"6", "0", "0", "0"}, "VERSSREA", "20261002"), false);
  EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), EncodeDate(2026, 10, 2));
  Rechercher(Constantes("KRT", {"13", "0", "0", "0"}, "VERSSREA", "20260915"), true);
  EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), EncodeDate(2026, 9, 15));
  Rechercher(Constantes("KRT", {"12", "9", "9", "9"}, "VERSSREA", "20260915"), true);
  EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(Date()));

  G::SetDateDebutImport(EncodeDateTime(2026, 3, 4, 18, 30, 0, 0));
  EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), EncodeDate(2026, 3, 4));
}

// IMPDATE empty: the date of the file of the table's name in the exchange folder; never one
// of the process's current folder.
TEST(VersionImportKrT, DateDeRepliDuDossierDEchange) {
  test::DossierTemporaire Echange, Courant;
  const auto Dater = [](const test::DossierTemporaire& D, time_t ASecondes) {
    D.Ecrire("krt_constante.dbf", "x");
    fs::last_write_time(D.Chemin() / "krt_constante.dbf",
                        fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(ASecondes)));
  };
  Dater(Echange, 1'700'000'000);  // 14 November 2023 in every time zone's afternoon or evening
  Dater(Courant, 1'600'000'000);
  const fs::path Avant = fs::current_path();
  fs::current_path(Courant.Chemin());
  const std::string Table = Constantes("KRT", {"14", "0", "0", "0"}, "VERSSREA", "");
  Rechercher(Table, true, Echange.Texte());
  EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), std::trunc(detail::DateHeureLocale(1'700'000'000, 0)));
  Rechercher(Table, true, {});
  EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), 0);
  fs::remove(Echange.Chemin() / "krt_constante.dbf");
  Rechercher(Table, true, Echange.Texte());
  EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), 0);
  fs::current_path(Avant);
}

TEST(VersionImportKrT, DateDebutRameneeDansLAnnee) {
  const TDateTime Premier = EncodeDate(2026, 9, 1), Dernier = EncodeDate(2027, 7, 4);
  struct TCas {
    TDateTime Date, Attendu;
  };
  for (const TCas& C : std::vector<TCas>{{EncodeDate(2025, 9, 1), Premier},
                                         {EncodeDate(2027, 7, 5), Dernier},
                                         {EncodeDateTime(2026, 11, 3, 12, 0, 0, 0), EncodeDate(2026, 11, 3)},
                                         {Premier, Premier},
                                         {Dernier, Dernier}}) {
    DateDebutImportKrT = C.Date;
    G::ValidationDeLaDateDebutImportDesCours(Premier, Dernier + 0.75);
    EXPECT_DOUBLE_EQ(G::DateDebutImportDesCours(), C.Attendu) << C.Date;
  }
}

TEST(VersionImportKrT, Domaine) {
  TypeDomaine D;
  D.FValeur = 0b1010;
  G::SetDomaineImport(D);
  EXPECT_EQ(G::DomaineImportDesCours().FValeur, 0b1010u);
  G::InitialiserVersionImport(false, true);
  EXPECT_EQ(G::DomaineImportDesCours().FValeur, 0u);
}

}  // namespace
}  // namespace qv
