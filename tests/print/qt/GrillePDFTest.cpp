// The test class week printed as a PDF file through the PDF target, in both orientations of the
// grid: the texts read back with pdftotext -bbox against the courses' cells found by their
// colours on the page drawn by pdftoppm, the first page against a committed picture, and an
// empty grid.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "print/qt/ImpressionCible.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/print/grid/GrilleEssai.h"

namespace qv {
namespace grillepdf {

namespace fs = std::filesystem;

std::string Sortie(const std::string& ACommande) {
  std::string R;
  FILE* F = ::popen((ACommande + " 2>/dev/null").c_str(), "r");
  if (!F) return R;
  char Tampon[4096];
  for (size_t N; (N = std::fread(Tampon, 1, sizeof Tampon, F)) > 0;) R.append(Tampon, N);
  ::pclose(F);
  return R;
}

std::string Guillemets(const fs::path& AChemin) { return "'" + AChemin.string() + "'"; }

// A file beside this source (a unity batch names it from the top of the checkout: it is then
// looked for above the test program, whose build tree lies in the checkout).
fs::path FichierDesSources(const char* ANom) {
  const fs::path Source = fs::path(__FILE__).parent_path() / ANom;
  if (Source.is_absolute()) return Source;
  std::error_code Erreur;
  for (fs::path D = fs::read_symlink("/proc/self/exe", Erreur).parent_path(); !D.empty() && D != D.root_path();
       D = D.parent_path())
    if (fs::exists(D / Source, Erreur)) return D / Source;
  return Source;
}

// The pictures the test draws, kept for the reviewer in the tests' scratch folder.
fs::path DossierImages() {
  const char* Racine = std::getenv("QV_TEST_TMP");
  const fs::path D = fs::path(Racine && *Racine ? Racine : testing::TempDir()) / "grilles-pdf";
  fs::create_directories(D);
  return D;
}

// Pages are drawn at 96 pixels an inch, and words read in points: both in those pixels.
constexpr int Resolution = 96;

struct TMot {
  std::string Texte;
  double X0, Y0, X1, Y1;
  double CentreX() const { return (X0 + X1) / 2; }
  double CentreY() const { return (Y0 + Y1) / 2; }
};

std::vector<TMot> Mots(const fs::path& APdf, int APage) {
  const std::string Boites = Sortie("pdftotext -bbox -f " + std::to_string(APage) + " -l " + std::to_string(APage) + " " +
                                    Guillemets(APdf) + " -");
  static const std::regex Mot(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  const double F = Resolution / 72.0;
  std::vector<TMot> R;
  for (auto I = std::sregex_iterator(Boites.begin(), Boites.end(), Mot); I != std::sregex_iterator(); ++I)
    R.push_back({(*I)[5].str(), std::stod((*I)[1]) * F, std::stod((*I)[2]) * F, std::stod((*I)[3]) * F,
                 std::stod((*I)[4]) * F});
  return R;
}

std::vector<TMot> Occurrences(const std::vector<TMot>& AMots, const std::string& ATexte) {
  std::vector<TMot> R;
  for (const TMot& M : AMots)
    if (M.Texte == ATexte) R.push_back(M);
  return R;
}

struct TBoite {
  int X0 = 1 << 30, Y0 = 1 << 30, X1 = -1, Y1 = -1;
  bool Vide() const { return X1 < 0; }
  // Within the box, a pixel of anti-aliasing given on each side.
  bool Contient(const TMot& M) const { return M.X0 >= X0 - 1 && M.X1 <= X1 + 2 && M.Y0 >= Y0 - 1 && M.Y1 <= Y1 + 2; }
};

// The box of the pixels painted exactly in that colour (a course's background).
TBoite BoiteDeCouleur(const QImage& AImage, TColor ACouleur) {
  const QRgb Cible = qRgb(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
  TBoite B;
  for (int Y = 0; Y < AImage.height(); ++Y)
    for (int X = 0; X < AImage.width(); ++X)
      if ((AImage.pixel(X, Y) & 0xFFFFFF) == (Cible & 0xFFFFFF)) {
        B.X0 = std::min(B.X0, X);
        B.Y0 = std::min(B.Y0, Y);
        B.X1 = std::max(B.X1, X + 1);
        B.Y1 = std::max(B.Y1, Y + 1);
      }
  return B;
}

// A report of grids written by the PDF target into one file.
struct TRapportPDF {
  explicit TRapportPDF(bool AEnLignes) : Cible(R) {
    Cible.IgnorerImprimante();
    R.SetCibleRapport(&Cible, impCiblePDF);
    R.Options().NomDuJob = u"Grilles";
    R.Options().AvecDate = false;  // the same picture on every run
    R.Options().Orientation = AEnLignes ? poPortrait : poLandscape;
    Cible.SortirVersFichier(Utf8VersString(Pdf().string()));
    EnLignes = AEnLignes;
  }
  ~TRapportPDF() { R.SetCibleRapport(nullptr, impCibleAucune); }
  fs::path Pdf() const { return D.Chemin() / "grilles.pdf"; }
  TOptionsImprimableGrille& Grilles(std::vector<essai::TGrilleEssai> AGrilles) {
    auto& P = R.CreerImprimable<essai::TImprimableGrilleEssai>(std::move(AGrilles));
    TOptionsImprimableGrille& O = P.OptionsGrille();
    O.FRenduGrille.FHorairesEnLignes = EnLignes;
    return O;
  }

  test::DossierTemporaire D;
  TRapport R;
  TCibleRapportPDF Cible;
  bool EnLignes = true;
};

// The background of each course of the class week, in the order of its courses.
const TColor Fonds[] = {0xC0C0FF, 0xC0FFC0, 0xFFC0C0, 0xC0FFFF, 0xFFC0FF, 0xFFFFC0, 0xA0E0FF, 0xFFE0A0};

TEST(GrillePDF, TextesDansLeursCellulesEtPremierePage) {
  for (const bool EnLignes : {true, false}) {
    SCOPED_TRACE(EnLignes ? "places in rows" : "turned");
    TRapportPDF Rapport(EnLignes);
    essai::TGrilleEssai G = essai::FabriquerSemaineClasse(u"4e A");
    ASSERT_EQ(G.Cours.size(), std::size(Fonds));
    for (size_t I = 0; I < G.Cours.size(); ++I) G.Cours[I].Fond = Fonds[I];
    TOptionsImprimableGrille& O = Rapport.Grilles({G});
    O.Police = {9, 6};
    O.FRenduGrille.FHeureFin = 7;  // 8h00 to 16h00
    O.GestionRenvois = impRenvoisSousBloc;
    ASSERT_TRUE(Rapport.R.Lancer());
    ASSERT_NE(Sortie("pdfinfo " + Guillemets(Rapport.Pdf())).find("Pages:           1\n"), std::string::npos);

    const std::string Nom = EnLignes ? "grille-lignes-p1" : "grille-colonnes-p1";
    const fs::path Couleurs = DossierImages() / (Nom + "-couleurs");
    Sortie("pdftoppm -f 1 -l 1 -r " + std::to_string(Resolution) + " -png -singlefile " + Guillemets(Rapport.Pdf()) + " " +
           Guillemets(Couleurs));
    const QImage Page(QString::fromStdString(Couleurs.string() + ".png"));
    ASSERT_FALSE(Page.isNull());
    std::vector<TBoite> Cours;
    for (TColor C : Fonds) {
      Cours.push_back(BoiteDeCouleur(Page, C));
      ASSERT_FALSE(Cours.back().Vide()) << "no course of colour " << std::hex << C;
    }
    const std::vector<TMot> Lus = Mots(Rapport.Pdf(), 1);

    // Each course's words once each, inside its own cell; the text too long for its cell gives
    // its footnote's number there.
    struct TTexteCours {
      size_t Cours;  // from 1
      std::vector<std::string> Mots;
    };
    const std::vector<TTexteCours> Textes = {
        {1, {"Maths", "M.", "Dupont"}}, {2, {"Physique"}}, {3, {"Chimie"}},   {4, {"Anglais", "G1"}},
        {5, {"Allemand", "G2"}},        {6, {"Anglais", "G1", "suite"}},      {7, {"(1)"}}, {8, {"EPS"}},
    };
    std::map<std::string, size_t> Attendus;
    for (const TTexteCours& T : Textes)
      for (const std::string& M : T.Mots) {
        ++Attendus[M];
        bool Dedans = false;
        for (const TMot& L : Occurrences(Lus, M)) Dedans = Dedans || Cours[T.Cours - 1].Contient(L);
        EXPECT_TRUE(Dedans) << M << " outside course " << T.Cours;
      }
    // (The footnote's number is counted with its footnote below.)
    Attendus.erase("(1)");
    for (const auto& [M, N] : Attendus) EXPECT_EQ(Occurrences(Lus, M).size(), N) << M;

    // The grid from the courses: Monday's first two places are the Maths course, which fills its
    // day, and Friday's EPS from 9h00 to 12h00 fills its own; days and places share the grid
    // equally (each cell's frame takes a pixel or so of its colour).
    const TBoite &Maths = Cours[0], &Eps = Cours[7];
    const double Jour = (EnLignes ? Eps.X0 - Maths.X0 : Eps.Y0 - Maths.Y0) / 4.0;
    const double Place = EnLignes ? Eps.Y0 - Maths.Y0 : Eps.X0 - Maths.X0;
    EXPECT_GT(Place, 20);
    EXPECT_NEAR(EnLignes ? Maths.X1 - Maths.X0 : Maths.Y1 - Maths.Y0, Jour, 2);
    EXPECT_NEAR(EnLignes ? Maths.Y1 - Maths.Y0 : Maths.X1 - Maths.X0, 2 * Place, 2);
    EXPECT_NEAR(EnLignes ? Eps.Y1 - Eps.Y0 : Eps.X1 - Eps.X0, 3 * Place, 2);

    // The days' names beside their days, outside the grid: above their columns, or left of their
    // lines when turned.
    const char* const Jours[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"};
    for (int J = 0; J < 5; ++J) {
      const std::vector<TMot> Noms = Occurrences(Lus, Jours[J]);
      ASSERT_EQ(Noms.size(), 1u) << Jours[J];
      const TMot& N = Noms[0];
      if (EnLignes) {
        EXPECT_LE(N.Y1, Maths.Y0 + 1) << Jours[J];
        EXPECT_GT(N.CentreX(), Maths.X0 + J * Jour) << Jours[J];
        EXPECT_LT(N.CentreX(), Maths.X0 + (J + 1) * Jour) << Jours[J];
      } else {
        EXPECT_LE(N.X1, Maths.X0 + 1) << Jours[J];
        EXPECT_GT(N.CentreY(), Maths.Y0 + J * Jour) << Jours[J];
        EXPECT_LT(N.CentreY(), Maths.Y0 + (J + 1) * Jour) << Jours[J];
      }
    }
    // Each hour at the boundary of its places, outside the grid: a place's start at its top (or
    // left), its end at its bottom (or right).
    for (int H = 8; H <= 16; ++H) {
      const std::string Heure = std::to_string(H) + "h00";
      const std::vector<TMot> Labels = Occurrences(Lus, Heure);
      ASSERT_FALSE(Labels.empty()) << Heure;
      const double Limite = (EnLignes ? Maths.Y0 : Maths.X0) + (H - 8) * Place;
      for (const TMot& L : Labels) {
        EXPECT_NEAR(EnLignes ? L.CentreY() : L.CentreX(), Limite, Place / 2) << Heure;
        if (EnLignes) EXPECT_LE(L.X1, Maths.X0 + 1) << Heure;
        else EXPECT_LE(L.Y1, Maths.Y0 + 1) << Heure;
      }
    }
    // The long text in its footnote under the grid, once.
    const double BasGrille = EnLignes ? Maths.Y0 + 8 * Place : Maths.Y0 + 5 * Jour;
    for (const char* M : {"(1)", "Mme", "Martin-Delacroix", "polyvalente"}) {
      const std::vector<TMot> Renvoi = Occurrences(Lus, M);
      bool Dessous = false;
      for (const TMot& L : Renvoi) Dessous = Dessous || L.Y0 >= BasGrille - 1;
      EXPECT_TRUE(Dessous) << M;
      EXPECT_EQ(Renvoi.size(), std::string(M) == "(1)" ? 2u : 1u) << M;
    }

    // Page 1 drawn as the committed picture, within a tolerance.
    const fs::path Image = DossierImages() / Nom;
    RecordProperty(Nom, Image.string() + ".png");
    Sortie("pdftoppm -f 1 -l 1 -r 40 -gray -png -singlefile " + Guillemets(Rapport.Pdf()) + " " + Guillemets(Image));
    QImage Produite(QString::fromStdString(Image.string() + ".png"));
    QImage Reference(QString::fromStdString(FichierDesSources((Nom + ".png").c_str()).string()));
    ASSERT_FALSE(Produite.isNull());
    ASSERT_FALSE(Reference.isNull()) << "reference missing";
    ASSERT_EQ(Produite.size(), Reference.size());
    double Ecart = 0;
    for (int Y = 0; Y < Produite.height(); ++Y)
      for (int X = 0; X < Produite.width(); ++X)
        Ecart += std::abs(qGray(Produite.pixel(X, Y)) - qGray(Reference.pixel(X, Y)));
    EXPECT_LT(Ecart / (Produite.width() * Produite.height()), 4.0);
  }
}

TEST(GrillePDF, GrilleVideAucunCours) {
  for (const bool EnLignes : {true, false}) {
    SCOPED_TRACE(EnLignes ? "places in rows" : "turned");
    TRapportPDF Rapport(EnLignes);
    TOptionsImprimableGrille& O = Rapport.Grilles({essai::TGrilleEssai{}});
    O.FRenduGrille.FSeulementHorairesUtiles = O.FRenduGrille.FIgnorerLegendesHorairesSiGrilleVide = true;
    ASSERT_TRUE(Rapport.R.Lancer());
    // In each of the five days, written down the column, or across the line when turned.
    const std::vector<TMot> Lus = Mots(Rapport.Pdf(), 1);
    for (const char* M : {"Aucun", "cours"}) {
      const std::vector<TMot> Mots = Occurrences(Lus, M);
      EXPECT_EQ(Mots.size(), 5u) << M;
      for (const TMot& L : Mots) EXPECT_EQ(L.Y1 - L.Y0 > L.X1 - L.X0, EnLignes) << M;
    }
  }
}

}  // namespace grillepdf
}  // namespace qv
