/*
 * Exercises the text formatters end to end: lines and values go through an encoding into a stream,
 * and texts are parsed back into typed values. The writing tests share one pattern: a memory
 * stream receives the output, and its raw bytes are compared with the expected ones. The reading
 * tests replace the source of the text instead, so they need no stream. The last test goes through
 * a cache that hands out formatters by file path, and checks the files on disk while the cache is
 * still alive.
 */
#include "core/serial/FormateurTexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/systeme/QVFile.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

// Takes the whole stream whatever its current position, and keeps zero bytes, so UTF-16 output can
// be compared too.
std::string Contenu(const TMemoryStream& AFlux) { return std::string(AFlux.Octets().begin(), AFlux.Octets().end()); }

// A memory stream that takes at most a given number of bytes in all, and says when it is freed.
class TFluxBorne : public TMemoryStream {
 public:
  TFluxBorne(Int64 ACapacite, bool* ALibere) : FCapacite(ACapacite), FLibere(ALibere) {}
  ~TFluxBorne() override {
    if (FLibere) *FLibere = true;
  }
  Int64 Write(const void* ATampon, Int64 ANombre) override {
    // The room left comes from the size already stored. With a capacity of 6 and 5 bytes held, a
    // request for 5 more is granted 1.
    const Int64 N = std::min(ANombre, FCapacite - GetSize());
    return N > 0 ? TMemoryStream::Write(ATampon, N) : 0;
  }

 private:
  Int64 FCapacite;
  bool* FLibere;
};

TEST(FormateurTexte, LignesIndenteesEnteteAuDebutSeulement) {
  TMemoryStream Flux;
  // The last two arguments are tested further down: the first makes a short write raise, the
  // second hands the stream over to the formatter, which then frees it.
  TFormateurTexte F(TEncoding::UTF8(), u"  ", u"<entête>", true, &Flux, false);
  F.EcrireLigne(u"un");
  F.SetNiveauIndentation(2);
  F.EcrireLigne(u"deux é");
  F.SetNiveauIndentation(0);
  F.EcrireLigne(u"");
  // Level 2 repeats the two-space unit twice, hence four spaces. The empty line at level 0 is just
  // its line end.
  EXPECT_EQ(Contenu(Flux), "<entête>un\r\n    deux é\r\n\r\n");
  // Back at position 0 (the stream emptied), the header comes again.
  Flux.SetSize(0);
  F.EcrireLigne(u"trois");
  EXPECT_EQ(Contenu(Flux), "<entête>trois\r\n");
  // Written at the current position, not at the end.
  Flux.SetPosition(9);  // after the header (ê takes two bytes)
  F.EcrireLigne(u"TROIS");
  // The new line has the same 7 bytes as the old one, so it overwrites it exactly, and a position
  // other than 0 brings no header.
  EXPECT_EQ(Contenu(Flux), "<entête>TROIS\r\n");
}

TEST(FormateurTexte, EncodageDuFormateurSansMarque) {
  TMemoryStream Flux;
  TFormateurTexte F(TEncoding::Unicode(), u"\t", u"", true, &Flux, false);
  F.SetNiveauIndentation(1);
  F.EcrireLigne(u"é");
  // The explicit length is needed because the literal contains zeros. Four UTF-16 units make 8
  // bytes, with no byte order mark in front.
  EXPECT_EQ(Contenu(Flux), std::string("\t\0\xE9\0\r\0\n\0", 8));
}

TEST(FormateurTexte, EcritureCourteLeveSelonLeDrapeauEtFluxPossedeLibere) {
  // Declared outside the inner block because the stream's destructor writes to it when the
  // formatter goes away.
  bool Libere = false;
  {
    TFormateurTexte F(TEncoding::UTF8(), u"  ", u"", true, new TFluxBorne(6, &Libere), true);
    F.EcrireLigne(u"abc");
    EXPECT_THROW(F.EcrireLigne(u"def"), EWriteError);
    // The first line used 5 of the 6 bytes, so one byte of the second was stored before the
    // exception and stays there.
    EXPECT_EQ(Contenu(static_cast<TMemoryStream&>(*F.GetFlux())), "abc\r\nd");
  }
  EXPECT_TRUE(Libere);

  bool LibereNonPossede = false;
  TFluxBorne Borne(2, &LibereNonPossede);
  {
    // Without the flag the same shortage is silent: 2 of the 5 bytes are kept.
    TFormateurTexte F(TEncoding::UTF8(), u"  ", u"", false, &Borne, false);
    EXPECT_NO_THROW(F.EcrireLigne(u"abc"));
  }
  EXPECT_FALSE(LibereNonPossede);
  EXPECT_EQ(Contenu(Borne), "ab");
}


// A formatter that reads back a given text, as the subclasses that read do.
class TFormateurLecture : public TCustomFormateurTexte {
 public:
  // No stream is passed: the reading methods obtain their text from LireBrut.
  explicit TFormateurLecture(String ATexte)
      : TCustomFormateurTexte(TEncoding::UTF8(), nullptr, u"", true, nullptr, false), FTexte(std::move(ATexte)) {}
  Integer LireBrut(String& ATexte) override {
    ATexte = FTexte;
    return static_cast<Integer>(FTexte.size());
  }

 private:
  String FTexte;
};

TEST(FormateurTexte, ValeursEcritesEnTexte) {
  TMemoryStream Flux;
  TCustomFormateurTexte F(TEncoding::UTF8(), nullptr, u"H:", true, &Flux, false);
  F.EcrireBooleen(true);
  F.EcrireDouble(0.5);
  F.EcrireInteger(-12);
  // The 750 milliseconds are dropped, not rounded up to the next second.
  F.EcrireDateTime(EncodeDateTime(2012, 3, 4, 14, 5, 9, 750));
  F.EcrireChar(u'x');
  // The result counts encoded bytes, not characters: é takes two in UTF-8.
  EXPECT_EQ(F.EcrireChaine(u"é"), 2);
  EXPECT_EQ(Contenu(Flux), "H:true0.5-122012-03-04T14:05:09xé");
}

TEST(FormateurTexte, LecturesEtLeursErreurs) {
  // Dates: one-digit month fails on its group; the fourteen digits alone read the same date.
  TDateTime D = 0;
  TFormateurLecture(u"2012-03-04T14:05:09").LireDateTime(D);
  EXPECT_EQ(D, EncodeDateTime(2012, 3, 4, 14, 5, 9, 0));
  TDateTime D2 = 0;
  TFormateurLecture(u"20120304140509").LireDateTime(D2);
  EXPECT_EQ(D2, D);
  EXPECT_THROW(TFormateurLecture(u"2012-3-04T14:05:09").LireDateTime(D), EConvertError);
  EXPECT_THROW(TFormateurLecture(u"2012-03-04T14").LireDateTime(D), EConvertError);

  Boolean B = false;
  TFormateurLecture(u"true").LireBooleen(B);
  EXPECT_TRUE(B);
  EXPECT_THROW(TFormateurLecture(u"TRUE").LireBooleen(B), EConvertError);

  Byte O = 0;
  TFormateurLecture(u"255").LireByte(O);
  EXPECT_EQ(O, 255);
  // Caught by hand to check the message as well as the type: 300 is a well-formed number but
  // exceeds the 255 a byte can hold.
  try {
    TFormateurLecture(u"300").LireByte(O);
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"Débordement d'entier");
  }
  Integer I = 0;
  EXPECT_THROW(TFormateurLecture(u"12a").LireInteger(I), EConvertError);

  WideChar C = 0;
  EXPECT_THROW(TFormateurLecture(u"ab").LireChar(C), EConvertError);
  double R = 0;
  TFormateurLecture(u"0.5").LireDouble(R);
  EXPECT_EQ(R, 0.5);
  TGUID G;
  TFormateurLecture(u"{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}").LireGuid(G);
  EXPECT_EQ(G, GUID("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}"));
}

TEST(FormateurTexte, BlocsIndentes) {
  TMemoryStream Flux;
  TFormateurTexte F(TEncoding::UTF8(), u"  ", u"", true, &Flux, false);
  // The title is written at level 2 (four spaces) and the block raises the level to 3 (six
  // spaces). Three closings bring it down to 0 and the fourth leaves it there, so the last value
  // is not indented.
  F.SetNiveauIndentation(2);
  F.DebutEcritureBloc(u"titre");
  F.EcrireInteger(1);
  F.FinEcritureBloc();
  F.FinEcritureBloc();
  F.FinEcritureBloc();
  F.FinEcritureBloc();  // already empty: stays empty
  F.EcrireInteger(2);
  EXPECT_EQ(Contenu(Flux), "    titre\r\n      1\r\n2\r\n");
}

TEST(FormateurTexte, CacheGardeLeFichierEtEnteteSeulementSurFichierVide) {
  DossierTemporaire Dossier;
  const String A = Dossier.Fichier("a.txt"), B = Dossier.Fichier("b.txt"), C = Dossier.Fichier("c.txt");
  // Three starting states are covered: a.txt does not exist, b.txt exists but is empty, c.txt
  // already has a line and so gets no header.
  Dossier.Ecrire("b.txt", "");
  Dossier.Ecrire("c.txt", "x\r\n");
  TCacheFormateurFichierTexte Cache(u"<h>");
  TFormateurTexte& F1 = Cache.GetFormateur(A);
  F1.EcrireLigne(u"1");
  EXPECT_EQ(&Cache.GetFormateur(A), &F1);
  Cache.GetFormateur(A).EcrireLigne(u"2");
  Cache.GetFormateur(B).EcrireLigne(u"3");
  Cache.GetFormateur(C).EcrireLigne(u"4");
  Cache.GetFormateur(A).EcrireLigne(u"5");  // reopened at its end, no second header
  EXPECT_EQ(Dossier.Lire("a.txt"), "<h>1\r\n2\r\n5\r\n");
  EXPECT_EQ(Dossier.Lire("b.txt"), "<h>3\r\n");
  EXPECT_EQ(Dossier.Lire("c.txt"), "x\r\n4\r\n");
  EXPECT_THROW(Cache.GetFormateur(Dossier.Fichier("absent/d.txt")), Exception);
  // A failed opening must leave the cache usable: the next line still lands at the end of a.txt.
  Cache.GetFormateur(A).EcrireLigne(u"6");
  EXPECT_EQ(Dossier.Lire("a.txt"), "<h>1\r\n2\r\n5\r\n6\r\n");
}

}  // namespace
}  // namespace qv
