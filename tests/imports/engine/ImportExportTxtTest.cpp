/*
 * Feeds bytes, a clipboard text and an empty stream to the text import source and compares the
 * tuples, errors and warnings that come out. LireOctets puts the bytes in a memory stream and
 * builds a source over it; LireTexte then prepares a correspondence, runs a five-column import and
 * returns the tuples which that import noted while validating. A reading fault comes back as text
 * in the same result, so tables of cases can compare it like any other value. The empty-stream and
 * progression tests also drive the reader or the source by hand, because there the order of the
 * calls is what is tested.
 */
#include "imports/engine/ImportExportTxt.h"

#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "imports/engine/ImportExportChampsStd.h"
#include "tests/support/core/objets/ProgressionEssai.h"

namespace qv {
namespace {

using test::TProgressionEssai;

// Five string columns, untrimmed, each tuple noted as its values joined by "|".
class TImportCinqColonnes : public TImport {
 public:
  void DeclarerChamps() override {
    for (Integer K = 1; K <= 5; ++K) {
      auto* C = new TChampImportString(u"C" + IntToStr(K), false);
      // The quoted separator case expects " b " with its spaces, which a trimmed field would lose.
      C->FTrim = false;
      AjouterChamp(C);
    }
  }
  void InitialiserImport(TCorrespondanceImport& ACorresp) override {
    // Source columns are named from "1" while GetChamp counts from 0, hence K - 1. Columns past
    // those of the source stay without a field: for "a,b" only C1 and C2 are fed, and the tuple
    // reads "a|b|||".
    for (Integer K = 1; K <= 5; ++K)
      if (ACorresp.GetAssocie(IntToStr(K)) == nullptr && ACorresp.NbChampsSources() >= K)
        ACorresp.Associer(IntToStr(K), static_cast<TChampImport*>(GetChamp(K - 1)));
  }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  // Five values give four bars, whatever is empty, so a missing column shows in the comparison:
  // "Martin,Paul" is noted as "Martin|Paul|||".
  Boolean ValiderTuple(Integer, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    String T;
    for (Integer K = 0; K < 5; ++K) T += (K ? u"|" : u"") + static_cast<TChampImport*>(GetChamp(K))->StrValeur();
    FTuples.push_back(T);
    return true;
  }
  std::vector<String> FTuples;
};

// After a reading fault only Erreur is filled: tuples noted before the fault are not returned.
struct TResultatLecture {
  std::vector<String> Tuples;
  String Erreur;
  String Avertissement;
};

TResultatLecture LireTexte(TSourceImportTxt& ASource) {
  TResultatLecture R;
  auto Import = TImportExport::Creer<TImportCinqColonnes>();
  std::unique_ptr<TCorrespondanceImport> C;
  ASource.InitialiserCorrespondance(C);
  // The source can leave C null when it has no data line to take columns from; LancerImport takes
  // a reference, so an empty correspondence stands in.
  if (!C) C = std::make_unique<TCorrespondanceImport>(true);
  Import->LancerImport(ASource, *C, nullptr);
  R.Tuples = Import->FTuples;
  R.Avertissement = ASource.Reader().Avertissement();
  return R;
}

// ALimite is the number of the last tuple to read, counted from 0, and -1 reads them all. A null
// AEncodage leaves the choice to the source, which takes Windows-1252 when the bytes carry no
// mark.
TResultatLecture LireOctets(const std::string& AOctets, WideChar ASeparateur, Integer AEntete, const TEncoding* AEncodage,
                            Integer ALimite = -1, TBornesLectureTexte ABornes = {}) {
  TMemoryStream Flux;
  Flux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
  TOptionsFormatImportExport Options;
  try {
    // Built inside the try because the constructor can already throw, as it does for a stream that
    // is too large. The stream is not moved back after Write: the source has to start from its
    // beginning by itself.
    TSourceImportTxt Source(Flux, ASeparateur, AEntete, &Options, AEncodage, u"eleves.csv", ABornes);
    Source.FNombreTuple = ALimite;
    return LireTexte(Source);
  } catch (const EExceptionLectureTexte& E) {
    return {{}, E.Message(), {}};
  }
}

// The bytes of each UTF-16 unit, without a mark; the cases add it themselves. "é" (00E9) gives E9
// 00, or 00 E9 when AGrosBoutiste is true. The braces build the string from two characters, so a
// zero byte is kept.
std::string Utf16(StringView ATexte, Boolean AGrosBoutiste) {
  std::string O;
  for (WideChar C : ATexte) {
    const char Fort = static_cast<char>(C >> 8), Faible = static_cast<char>(C & 0xFF);
    O += AGrosBoutiste ? std::string{Fort, Faible} : std::string{Faible, Fort};
  }
  return O;
}

TEST(SourceTexte, TableDesLectures) {
  struct TCas {
    const char* Nom;
    std::string Octets;
    Integer Entete = 0;
    const TEncoding* Encodage = nullptr;
    Integer Limite = -1;
    std::vector<String> Tuples;
  };
  // Fifteen lines for a limit of 10: tuples 0 to 10 make eleven, and four lines are left over to
  // show that the limit stopped the reading, not the end of the text.
  std::string OnzeEtPlus;
  for (Integer I = 1; I <= 15; ++I) OnzeEtPlus += "l" + std::to_string(I) + "\n";
  std::vector<String> Onze;
  for (Integer I = 1; I <= 11; ++I) Onze.push_back(u"l" + IntToStr(I) + u"||||");
  // A mark wins over the encoding asked for. A hexadecimal escape swallows every hexadecimal digit
  // after it, so "l" or "v" may follow one directly, but not "a" to "f" or a digit. The NUL case
  // passes its length, 11, because a plain literal would stop at the NUL and never test what
  // follows it.
  const std::vector<TCas> Cas = {
      {"one line under one header line", "Martin,Paul", 1, nullptr, -1, {u"Martin|Paul|||"}},
      {"header skipped", "Nom,Prenom\r\nMartin,Paul\r\n", 1, nullptr, -1, {u"Martin|Paul|||"}},
      {"UTF-8 mark under a Windows-1252 default", "\xEF\xBB\xBF\xC3\xA9l\xC3\xA8ve,b", 0, &TEncoding::ANSI(), -1, {u"élève|b|||"}},
      {"UTF-8 mark under a UTF-16 default", "\xEF\xBB\xBF\xC3\xA9,b", 0, &TEncoding::Unicode(), -1, {u"é|b|||"}},
      {"UTF-16 LE mark", "\xFF\xFE" + Utf16(u"é,b\r\nc", false), 0, &TEncoding::UTF8(), -1, {u"é|b|||", u"c||||"}},
      {"UTF-16 BE mark", "\xFE\xFF" + Utf16(u"é,b", true), 0, nullptr, -1, {u"é|b|||"}},
      {"no mark: Windows-1252 by default", "\xE9l\xE8ve", 0, nullptr, -1, {u"élève||||"}},
      {"no mark: UTF-8 on request", "\xC3\xA9l\xC3\xA8ve", 0, &TEncoding::UTF8(), -1, {u"élève||||"}},
      {"three columns then six under five", "a,b,c,d,e\nx,y,z\n1,2,3,4,5,6", 0, nullptr, -1,
       {u"a|b|c|d|e", u"x|y|z||", u"1|2|3|4|5"}},
      {"quoted separator and doubled quotes", "\"Dupont, Jean\",\"dit \"\"Jo\"\"\", b ", 0, nullptr, -1,
       {u"Dupont, Jean|dit \"Jo\"| b ||"}},
      {"text after a closing quote is one more column", "\"ab\"cd,e", 0, nullptr, -1, {u"ab|cd|e||"}},
      {"a quote left open takes the rest", "a,\"b,c", 0, nullptr, -1, {u"a|b,c|||"}},
      {"trailing separator (the third column is read below)", "a,b,\nc,d,e", 0, nullptr, -1, {u"a|b|||", u"c|d|e||"}},
      {"empty line in the middle, CR alone", "a,b\r\rc,d", 0, nullptr, -1, {u"a|b|||", u"||||", u"c|d|||"}},
      {"limit 10 gives 11 tuples", OnzeEtPlus, 0, nullptr, 10, Onze},
      {"a NUL ends the text", std::string("a,b\nc\0d\ne,f", 11), 0, nullptr, -1, {u"a|b|||", u"c||||"}},
  };
  for (const auto& C : Cas) {
    const TResultatLecture R = LireOctets(C.Octets, u',', C.Entete, C.Encodage, C.Limite);
    EXPECT_EQ(R.Erreur, u"") << C.Nom;
    EXPECT_EQ(R.Tuples, C.Tuples) << C.Nom;
  }
}

// A stream that tells its size and must never be read.
class TFluxEnorme : public TStream {
 public:
  Int64 Read(void*, Int64) override {
    ++FLectures;
    return 0;
  }
  Int64 Write(const void*, Int64) override { return 0; }
  Int64 Seek(Int64, TSeekOrigin) override { return 0; }
  // 67108865 bytes, one more than the 67108864 allowed.
  Int64 GetSize() override { return 64LL * 1024 * 1024 + 1; }
  void SetSize(Int64) override {}
  Integer FLectures = 0;
};

TEST(SourceTexte, BornesEtEncodagesRefuses) {
  std::string DeuxMilleColonnes = "a,b\n" + std::string(1999, ',') + "\n";
  struct TCas {
    const char* Nom;
    std::string Octets;
    const TEncoding* Encodage;
    String Erreur;
  };
  // C3 announces a second byte that "(" cannot be, and FF never occurs in UTF-8. In the marked
  // case Windows-1252 is asked for, but the mark imposes UTF-8 and so the refusal.
  const std::vector<TCas> Cas = {
      {"2,000 columns", DeuxMilleColonnes, nullptr, u"Le fichier \"eleves.csv\", ligne 2 : plus de 1024 colonnes."},
      {"invalid UTF-8", "a\nb\n\xC3(x\n", &TEncoding::UTF8(),
       u"Le fichier \"eleves.csv\", ligne 3 : le texte n'est pas en UTF-8 valide."},
      {"invalid UTF-8 after a mark", "\xEF\xBB\xBF\xFFz", &TEncoding::ANSI(),
       u"Le fichier \"eleves.csv\", ligne 1 : le texte n'est pas en UTF-8 valide."},
      {"too many lines", "a\nb\nc\nd\n", nullptr, u"Le fichier \"eleves.csv\" compte plus de 3 lignes."},
  };
  for (const auto& C : Cas) {
    TBornesLectureTexte Bornes;
    // The bound is tied to the name of the case: rename one without the other and the four lines
    // are read under the default bounds, with no error.
    if (std::string(C.Nom) == "too many lines") Bornes.FNbLignesMax = 3;
    EXPECT_EQ(LireOctets(C.Octets, u',', 0, C.Encodage, -1, Bornes).Erreur, C.Erreur) << C.Nom;
  }
  // A U+FFFD that the file itself writes is text, not a fault.
  EXPECT_EQ(LireOctets("\xEF\xBF\xBD", u',', 0, &TEncoding::UTF8()).Tuples, std::vector<String>{u"\uFFFD||||"});
  // The NUL's line is told.
  EXPECT_EQ(LireOctets(std::string("a\nb\0c", 5), u',', 0, nullptr).Avertissement,
            u"Le fichier \"eleves.csv\" contient un caractère nul ligne 2 : la suite du fichier est ignorée.");

  TFluxEnorme Enorme;
  TOptionsFormatImportExport Options;
  try {
    // The constructor alone must refuse, since nothing else is called before FAIL.
    TSourceImportTxt Source(Enorme, u',', 0, &Options, nullptr, u"enorme.csv");
    FAIL();
  } catch (const EExceptionLectureTexte& E) {
    EXPECT_EQ(E.Message(), u"Le fichier \"enorme.csv\" (67108865 octets) dépasse la taille permise de 67108864 octets.");
  }
  EXPECT_EQ(Enorme.FLectures, 0) << "refused before anything is read";
}

TEST(SourceTexte, LecteurSurUnFluxVide) {
  TMemoryStream Vide;
  TTextStreamReader Lecteur(Vide, nullptr);
  Lecteur.Rembobiner();
  EXPECT_FALSE(Lecteur.Eof()) << "nothing is loaded yet";
  // Counting the lines is what loads the text, so Eof turns true only after this call; swapping
  // these checks would change their results.
  EXPECT_EQ(Lecteur.GetNbLignes(), 0);
  EXPECT_TRUE(Lecteur.Eof());
  EXPECT_EQ(Lecteur.ReadLine(), u"");
  // And a source over it yields no tuple.
  TOptionsFormatImportExport Options;
  TSourceImportTxt Source(Vide, u',', 1, &Options, nullptr);
  EXPECT_TRUE(LireTexte(Source).Tuples.empty());
  TCorrespondanceImport C(true);
  try {
    // Asking for a tuple past the end throws instead of returning an empty one.
    Source.ImporterTuple(C);
    FAIL();
  } catch (const EExceptionImportExport& E) {
    EXPECT_EQ(E.Message(), u"Import demandé après fin des données");
  }
}

TEST(SourceTexte, PressePapiersSansSautFinal) {
  TOptionsFormatImportExport Options;
  // The last line has no line break and must still give its tuple.
  TSourceImportClipboard Source(u"Nom\tPrénom\r\nMartin\tPaul\r\nDurand\tÉlise", u'\t', 1, &Options);
  EXPECT_EQ(LireTexte(Source).Tuples, (std::vector<String>{u"Martin|Paul|||", u"Durand|Élise|||"}));
  TypeListeString Entete;
  // The skipped header lines stay available after the import.
  Source.CopierLignesIgnorees(Entete);
  EXPECT_EQ(Entete.GetTableau(), std::vector<String>{u"Nom\tPrénom"});
  TSourceImportClipboard Vide(u"", u'\t', 1, &Options);
  // No line at all, even though one header line was announced: the count does not go below 0.
  EXPECT_EQ(Vide.GetNbLignes(), 0);
}

TEST(SourceTexte, CorrespondanceDeLaPremiereLigneEtProgression) {
  TMemoryStream Flux;
  const std::string Texte = "Nom;Prenom;Classe\nMartin;Paul;6A\nDurand;Elise\n";
  Flux.Write(Texte.data(), static_cast<Int64>(Texte.size()));
  TOptionsFormatImportExport Options;
  // Set to a point so that the comma found after InitialiserSource proves that the source rewrote
  // the caller's options.
  Options.FConventions.FSeparateurDecimal = u'.';
  TSourceImportTxt Source(Flux, u';', 1, &Options, nullptr);
  std::unique_ptr<TCorrespondanceImport> C;
  Source.InitialiserCorrespondance(C);
  ASSERT_TRUE(C);
  EXPECT_TRUE(C->FAutoCorrection);
  EXPECT_EQ(C->NbChampsSources(), 3) << "the first data line fixes the columns, named by number";
  EXPECT_EQ(Source.GetNbChampsSources(), 3);
  EXPECT_EQ(Source.GetChampSource(2), u"3");
  EXPECT_EQ(Source.GetChampSource(3), u"");
  TRef<TProgressionEssai> Progression(Construire<TProgressionEssai>());
  // Given before InitialiserSource, which sets the maximum: 3, the header line included.
  Source.FProgression = Progression.get();
  Source.InitialiserSource();
  EXPECT_EQ(Options.FConventions.FSeparateurDecimal, u',') << "the user's default conventions";
  EXPECT_EQ(Progression->FMaximum, 3);
  // The first data line is already current before any tuple is imported.
  EXPECT_EQ(Source.GetEntreeCourante(), (TStringDynArray{u"Martin", u"Paul", u"6A"}));
  Source.ImporterTuple(*C);
  Source.ImporterTuple(*C);
  EXPECT_EQ(Progression->FPosition, 3);
  EXPECT_EQ(Source.GetNumeroEntreeCourante(), 3);
  EXPECT_FALSE(Source.ProchainTupleImport());
}

}  // namespace
}  // namespace qv
