/*
 * Checks how text is written to and read from memory, file and resource streams. Writing puts the
 * encoding's mark first and replaces the old content; reading starts from the beginning, lets a
 * mark choose the encoding and otherwise uses the default. Both return a number of bytes that
 * includes the mark.
 */
#include "core/systeme/FluxTexte.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

TEST(FluxTexte, EcritureEtRelectureSelonLaMarque) {
  const String Texte = u"Élève : « œuvre » à 10 €";
  for (const TEncoding* E : {&TEncoding::UTF8(), &TEncoding::Unicode(), &TEncoding::BigEndianUnicode()}) {
    TFluxMemoireTexte Flux;
    const Integer Ecrits = Flux.EcrireContenu(Texte, *E);
    EXPECT_EQ(Ecrits, Flux.GetSize());
    EXPECT_EQ(std::vector<Byte>(Flux.Octets().begin(), Flux.Octets().begin() + E->GetPreamble().size()),
              E->GetPreamble());
    String Relu;
    // Set to an encoding that is not expected, so the check below proves that the call changed it.
    const TEncoding* Effectif = &TEncoding::ASCII();
    // The mark wins over the default encoding.
    EXPECT_EQ(Flux.LireContenu(Relu, &TEncoding::ASCII(), Effectif), Ecrits);
    EXPECT_EQ(Relu, Texte);
    EXPECT_EQ(Effectif, E);
  }
  // Without a mark, the default encoding (Windows-1252 when none is given).
  TFluxMemoireTexte Ansi;
  // The text has 24 characters, each a single byte in Windows-1252, and this encoding writes no
  // mark.
  EXPECT_EQ(Ansi.EcrireContenu(Texte, TEncoding::ANSI()), 24);
  String Relu;
  EXPECT_EQ(Ansi.LireContenu(Relu), 24);
  EXPECT_EQ(Relu, Texte);
  // The bytes are all consumed, but the accented letters are not valid UTF-8, so the text differs.
  EXPECT_EQ(Ansi.LireContenu(Relu, &TEncoding::UTF8()), 24);
  EXPECT_NE(Relu, Texte);
}

TEST(FluxTexte, TexteVideEtReecriture) {
  TFluxMemoireTexte Flux;
  Flux.EcrireContenu(u"un texte plus long", TEncoding::UTF8());
  EXPECT_EQ(Flux.EcrireContenu(u"", TEncoding::UTF8()), 0);
  EXPECT_EQ(Flux.GetSize(), 0);  // no mark either
  // Not empty beforehand, to show that reading an empty stream clears the result.
  String Relu = u"x";
  EXPECT_EQ(Flux.LireContenu(Relu), 0);
  EXPECT_EQ(Relu, u"");
  // Writing replaces the whole content, wherever the position was.
  Flux.EcrireContenu(u"long texte", TEncoding::ANSI());
  Flux.EcrireContenu(u"ab", TEncoding::ANSI());
  // Ten bytes, then two: the old tail must be cut off.
  EXPECT_EQ(Flux.GetSize(), 2);
  // A mark alone is an empty text.
  TFluxMemoireTexte Marque;
  Marque.Write("\xEF\xBB\xBF", 3);
  EXPECT_EQ(Marque.LireContenu(Relu), 3);
  EXPECT_EQ(Relu, u"");
}

TEST(FluxTexte, FichierEtRessource) {
  const char* Tmp = std::getenv("QV_TEST_TMP");
  const std::filesystem::path Dossier = std::filesystem::path(Tmp ? Tmp : testing::TempDir()) / "FluxTexte";
  std::filesystem::create_directories(Dossier);
  const String Nom = Utf8VersString((Dossier / "texte.txt").string());
  {
    // The block closes the file before it is opened again for reading.
    TFichierTexte Fichier(Nom, fmCreate);
    Fichier.EcrireContenu(u"première ligne\r\nseconde", TEncoding::UTF8());
  }
  TFichierTexte Fichier(Nom, fmOpenRead | fmShareDenyWrite);
  String Relu;
  // A mark of 3 bytes, then 23 characters of which "è" takes two bytes.
  EXPECT_EQ(Fichier.LireContenu(Relu), 3 + 24);
  EXPECT_EQ(Relu, u"première ligne\r\nseconde");

  static const Byte KRessource[] = {0xFF, 0xFE, 'o', 0, 'k', 0};
  TRessourceTexte Ressource(KRessource, sizeof KRessource);
  EXPECT_EQ(Ressource.LireContenu(Relu), 6);
  EXPECT_EQ(Relu, u"ok");
  EXPECT_EQ(Ressource.LireContenu(Relu), 6);  // read again from the start
  // A resource can be read but not written.
  EXPECT_THROW(Ressource.EcrireContenu(u"x", TEncoding::UTF8()), EStreamError);
}

}  // namespace
}  // namespace qv
