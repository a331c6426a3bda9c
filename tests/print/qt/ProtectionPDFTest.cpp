// The PDF files' last pass, read back by poppler and qpdf: producer and author, AES-256 with an
// empty user password, printing allowed only when asked and nothing else, a file left as it was
// (and nothing beside it) when the pass fails, and the owner passwords drawn.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

#include "core/base/Unicode.h"
#include "print/qt/ProtectionPDF.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

// What the command writes on its standard output (its errors left out).
std::string Sortie(const std::string& ACommande) {
  std::string R;
  FILE* F = ::popen((ACommande + " 2>/dev/null").c_str(), "r");
  if (!F) return R;
  char Tampon[4096];
  for (size_t N; (N = std::fread(Tampon, 1, sizeof Tampon, F)) > 0;) R.append(Tampon, N);
  ::pclose(F);
  return R;
}

// A three-page A4 document written by Qt.
void EcrirePdf(const fs::path& AChemin) {
  QPdfWriter Ecrivain(QString::fromStdString(AChemin.string()));
  Ecrivain.setPageSize(QPageSize(QPageSize::A4));
  Ecrivain.setCreator(QStringLiteral("essai"));
  QPainter Peintre(&Ecrivain);
  for (int Page = 1; Page <= 3; ++Page) {
    if (Page > 1) Ecrivain.newPage();
    Peintre.drawText(200, 400, QStringLiteral("Page %1/3").arg(Page));
  }
  Peintre.end();
}

// Whether a folder holds anything but the names given.
std::set<std::string> Noms(const fs::path& ADossier) {
  std::set<std::string> R;
  for (const auto& E : fs::directory_iterator(ADossier)) R.insert(E.path().filename().string());
  return R;
}

TEST(ProtectionPDF, ChiffrementEtPermissionsSelonLaDemande) {
  struct TCas {
    bool Imprimable, Modifiable;
    const char* Chiffrement;  // what pdfinfo says of it
  };
  for (const TCas& C : {TCas{true, false, "yes (print:yes copy:no change:no addNotes:no algorithm:AES-256)"},
                        TCas{false, false, "yes (print:no copy:no change:no addNotes:no algorithm:AES-256)"},
                        TCas{true, true, "no"}}) {
    SCOPED_TRACE(testing::Message() << C.Imprimable << C.Modifiable);
    DossierTemporaire D;
    const fs::path Pdf = D.Chemin() / "Liste 6A.pdf";
    EcrirePdf(Pdf);
    fs::permissions(Pdf, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_NE(Sortie("pdfinfo '" + Pdf.string() + "'").find("Pages:"), std::string::npos) << "no pdfinfo";
    ProtegerFichierPDF(Utf8VersString(Pdf.string()), C.Imprimable, C.Modifiable);
    // Opened without any password.
    const std::string Infos = Sortie("pdfinfo '" + Pdf.string() + "'");
    EXPECT_NE(Infos.find("Producer:        Quorvale\n"), std::string::npos) << Infos;
    EXPECT_NE(Infos.find("Author:          Quorvale\n"), std::string::npos) << Infos;
    EXPECT_NE(Infos.find("Pages:           3\n"), std::string::npos) << Infos;
    EXPECT_NE(Infos.find("(A4)"), std::string::npos) << Infos;
    EXPECT_NE(Infos.find(std::string("Encrypted:       ") + C.Chiffrement + "\n"), std::string::npos) << Infos;
    const std::string Chiffrement = Sortie("qpdf --show-encryption '" + Pdf.string() + "'");
    if (C.Modifiable) {
      EXPECT_NE(Chiffrement.find("File is not encrypted"), std::string::npos) << Chiffrement;
    } else {
      for (const std::string& Ligne : std::vector<std::string>{"R = 6\n", "User password = \n", std::string("print high resolution: ") + (C.Imprimable ? "allowed" : "not allowed") + "\n",
            "extract for any purpose: not allowed\n",
            "modify document assembly: not allowed\n", "modify forms: not allowed\n", "modify annotations: not allowed\n",
            "modify other: not allowed\n", "file encryption method: AESv3\n"})
        EXPECT_NE(Chiffrement.find(Ligne), std::string::npos) << Ligne << Chiffrement;
    }
    // The text is still there, the former mode kept, nothing left beside.
    EXPECT_NE(Sortie("pdftotext -f 3 -l 3 '" + Pdf.string() + "' -").find("Page 3/3"), std::string::npos);
    EXPECT_EQ(fs::status(Pdf).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Noms(D.Chemin()), std::set<std::string>{"Liste 6A.pdf"});
  }
}

// A file the pass cannot read as a PDF, or a link at its name, is left as it was.
TEST(ProtectionPDF, EchecLaisseLAncienFichier) {
  DossierTemporaire D;
  D.Ecrire("abime.pdf", "%PDF-1.4 pas vraiment");
  EXPECT_THROW(ProtegerFichierPDF(D.Texte("abime.pdf"), true), EExceptionProtectionPDF);
  EXPECT_EQ(D.Lire("abime.pdf"), "%PDF-1.4 pas vraiment");
  EcrirePdf(D.Chemin() / "vrai.pdf");
  const std::string Vrai = D.Lire("vrai.pdf");
  fs::create_symlink(D.Chemin() / "vrai.pdf", D.Chemin() / "lien.pdf");
  try {
    ProtegerFichierPDF(D.Texte("lien.pdf"), true);
    ADD_FAILURE() << "a link was followed";
  } catch (const EExceptionProtectionPDF& E) {
    EXPECT_NE(StringVersUtf8(E.Message()).find("lien.pdf ne peut être finalisé"), std::string::npos);
  }
  EXPECT_TRUE(fs::is_symlink(D.Chemin() / "lien.pdf"));
  EXPECT_EQ(D.Lire("vrai.pdf"), Vrai);
  EXPECT_THROW(ProtegerFichierPDF(D.Texte("absent.pdf"), true), EExceptionProtectionPDF);
  EXPECT_EQ(Noms(D.Chemin()), (std::set<std::string>{"abime.pdf", "lien.pdf", "vrai.pdf"}));
}

TEST(ProtectionPDF, MotsDePasseTires) {
  std::set<std::string> Tires;
  std::set<char> Caracteres;
  for (int I = 0; I < 200; ++I) {
    const std::string M = TirerMotDePasseProprietairePDF();
    ASSERT_EQ(M.size(), 10u);
    for (char C : M) {
      ASSERT_TRUE((C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z')) << M;
      Caracteres.insert(C);
    }
    Tires.insert(M);
  }
  EXPECT_EQ(Tires.size(), 200u);
  // 2000 draws among 36 characters miss one with a chance below 1e-22.
  EXPECT_EQ(Caracteres.size(), 36u);
}

}  // namespace
}  // namespace qv
