/*
 * Drives the logger and its storages and compares what comes out with exact text or bytes. The
 * logger tests write through TLoggerMemoire, whose string storage stays readable, while the
 * storage tests call the storages directly. Debugger text and message boxes leave through
 * replaceable handlers, so TCaptureSorties puts its own in place and records what they receive.
 * Storages that hold back an unfinished line send it when they are destroyed, so a capture or memo
 * has to be declared before the storages that write to it and outlive them.
 */
#include "core/systeme/Logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/base/Flux.h"
#include "core/systeme/LoggerComposant.h"
#include "core/systeme/Storage.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

// Catches what goes to the debugger output and to the information message boxes.
struct TCaptureSorties {
  std::vector<String> FDebogage;
  std::vector<std::pair<String, String>> FBoites;  // text, title
  // The handlers found at installation. The destructor gives them back, so later tests in the same
  // process do not call into a dead object.
  TSortieDebogage FSortiePrecedente;
  TAfficheurInformation FAfficheurPrecedent;

  // Both lambdas hold this, so the object must stay where it was built while installed; a copy
  // would not receive anything. The views are copied into String because their text need not
  // outlive the call.
  TCaptureSorties() {
    FSortiePrecedente = DefinirSortieDebogage([this](StringView T) { FDebogage.emplace_back(T); });
    FAfficheurPrecedent =
        DefinirAfficheurInformation([this](StringView T, StringView Titre) { FBoites.emplace_back(T, Titre); });
  }
  ~TCaptureSorties() {
    DefinirSortieDebogage(std::move(FSortiePrecedente));
    DefinirAfficheurInformation(std::move(FAfficheurPrecedent));
  }
};

// Keeps the lines and counts the scrolls separately, so a test can check that each added line
// brings one scroll.
struct TMemoLoggerTest : TMemoCible {
  std::vector<String> FLignes;
  int FDefilements = 0;
  void AjouterLigne(StringView L) override { FLignes.emplace_back(L); }
  void DefilerEnBas() override { ++FDefilements; }
};

// The length is passed explicitly, so the text does not depend on a closing zero and may hold one.
String ContenuUtf8(const TMemoryStream& AFlux) {
  return Utf8VersString(std::string_view(reinterpret_cast<const char*>(AFlux.Memory()), AFlux.Octets().size()));
}

// A logger over a string storage that the test can read.
struct TLoggerMemoire {
  // FLogger owns the storage; this bare pointer is just for reading. The order of the two fields
  // matters: FLogger is initialised from FStorage, which must already have its value.
  TStringStorage* FStorage = new TStringStorage;
  TLogger FLogger{std::unique_ptr<TTextStorage>(FStorage)};
  const String& Texte() const { return FStorage->GetAsString(); }
};

// Prefixes are written when a line receives its first output, from the stack as it stands then. In
// the second case "A" is already out when "C" is pushed, so the line ends as "Axy" and the next
// one opens with "AC".
TEST(Logger, Prefixes) {
  struct TCas {
    const char* FNom;
    std::function<void(TLogger&)> FActions;
    String FAttendu;
  };
  // The fourth case pops twice after one push: popping an empty stack must do nothing. In the
  // fifth, the prefix "> ", the blank and "t" give two spaces in ">  t".
  const TCas Cas[] = {
      {"deux prefixes sur chaque ligne",
       [](TLogger& L) { L.PushPrefixe(u"A").PushPrefixe(u"B").ad(u"x").adln().ad(u"y").adln(); },
       u"ABx\r\nABy\r\n"},
      {"prefixe pousse en cours de ligne: ligne suivante",
       [](TLogger& L) { L.PushPrefixe(u"A").ad(u"x").PushPrefixe(u"C").ad(u"y").adln().ad(u"z").adln(); },
       u"Axy\r\nACz\r\n"},
      {"prefixe retire en debut de ligne: ligne courante",
       [](TLogger& L) { L.PushPrefixe(u"A").PushPrefixe(u"B").PopPrefixe().ad(u"x").adln(); }, u"Ax\r\n"},
      {"prefixe retire en cours de ligne: ligne suivante",
       [](TLogger& L) { L.PushPrefixe(u"A").ad(u"x").PopPrefixe().PopPrefixe().adln().ad(u"y").ad_().adln(); },
       u"Ax\r\ny \r\n"},
      {"ligne vide et blanc recoivent les prefixes",
       [](TLogger& L) { L.PushPrefixe(u"> ").adln().ad_().ad(u"t").adln(); }, u"> \r\n>  t\r\n"},
      {"Clear recommence la ligne et garde les prefixes",
       [](TLogger& L) { L.PushPrefixe(u"A").ad(u"x").Clear(); L.ad(u"y"); }, u"Ay"},
  };
  for (const auto& C : Cas) {
    // A new logger for each case, since several leave prefixes pushed.
    TLoggerMemoire M;
    C.FActions(M.FLogger);
    EXPECT_EQ(M.Texte(), C.FAttendu) << C.FNom;
  }
}

// With an argument, ad_ writes the value and then a blank: 65535, then -12 with its blank, then
// 4294967295 gives "65535-12 4294967295". The casts choose the overloads; the last number would
// not fit a signed 32-bit integer. Decimals take a comma.
TEST(Logger, ValeursEtFormats) {
  TLoggerMemoire M;
  M.FLogger.ad(true).ad_().ad(false).adln();
  M.FLogger.ad(Word(65535)).ad_(Integer(-12)).adln(Cardinal(4294967295u));
  M.FLogger.ad_(1.5).ad_(0.1).ad(1e20).adln();
  M.FLogger.adfln(u"%s=%d", {u"n", 4});
  M.FLogger.adln(String(u"fin")).ad(u"é");
  EXPECT_EQ(M.Texte(), u"true false\r\n65535-12 4294967295\r\n1,5 0,1 1E20\r\nn=4\r\nfin\r\né");
}

// Calls return the logger they were made on, so a chain on the nil logger stays on the one shared
// instance.
TEST(Logger, NilLoggerUniqueEtMuet) {
  TNilLogger& N = TNilLogger::Instance();
  EXPECT_EQ(&N, &TNilLogger::Instance());
  EXPECT_EQ(&N.ad(u"x").adln(), &N);
}

TEST(Storage, TamponsDeLigne) {
  TCaptureSorties Capture;
  TMemoLoggerTest Memo;
  {
    // The inner scope destroys the three storages while Capture and Memo are still alive, which
    // makes the final flush visible below.
    TDebugStorage Debogage;
    TDialogStorage Dialogue;
    TMemoStorage MemoStorage(Memo);
    // The element type is spelled out because the three addresses have different types and none
    // could be deduced.
    for (TStringBuffer* S : std::initializer_list<TStringBuffer*>{&Debogage, &Dialogue, &MemoStorage}) {
      S->ad(u"un");
      S->ad_();
      S->ad(u"deux");
      S->adln();
      // clear drops the pending "perdu" but not the lines already sent, so the next adln sends an
      // empty one.
      S->ad(u"perdu");
      S->clear();
      S->adln();  // an empty line is still a line
      S->ad(u"inachevee");
      EXPECT_EQ(S->GetAsString(), u"inachevee");
    }
    EXPECT_EQ(Capture.FDebogage, (std::vector<String>{u"un deux", u""}));
    EXPECT_EQ(Capture.FBoites.size(), 2u);
    EXPECT_EQ(Memo.FLignes, (std::vector<String>{u"un deux", u""}));
  }
  // The unfinished lines are flushed when the storages are destroyed.
  EXPECT_EQ(Capture.FDebogage, (std::vector<String>{u"un deux", u"", u"inachevee"}));
  const std::vector<std::pair<String, String>> Boites{
      {u"un deux", u"Debug log"}, {u"", u"Debug log"}, {u"inachevee", u"Debug log"}};
  EXPECT_EQ(Capture.FBoites, Boites);
  EXPECT_EQ(Memo.FLignes, (std::vector<String>{u"un deux", u"", u"inachevee"}));
  // Two ended lines and one flushed at destruction: 2 + 1 = 3 scrolls.
  EXPECT_EQ(Memo.FDefilements, 3);
}

// "é" takes two bytes in UTF-8 and the empty string none. After clear, "z" must be the first byte,
// not the sixth.
TEST(Storage, FluxUtf8) {
  TMemoryStream Flux;
  TMemStreamStorage S(Flux);
  S.ad(u"é");
  S.ad(u"");
  S.ad_();
  S.adln();
  EXPECT_EQ(Flux.Octets(), (TBytes{0xC3, 0xA9, ' ', '\r', '\n'}));
  S.clear();
  S.ad(u"z");
  EXPECT_EQ(Flux.Octets(), (TBytes{'z'}));
}

TEST(Storage, FluxFichierVideRepartDuDebut) {
  const char* Env = std::getenv("QV_TEST_TMP");
  const std::filesystem::path Dossier = std::filesystem::path(Env ? Env : testing::TempDir()) / "StorageFlux";
  std::filesystem::create_directories(Dossier);
  const String Nom = Utf8VersString((Dossier / "journal.txt").string());
  {
    TFileStream Fichier(Nom, fmCreate);
    TUTF8StreamStorage S(Fichier);
    S.ad(u"abcdef");
    // clear has to move the position back as well as cut the file. With the position left at 6,
    // "xy" would land after a gap of six bytes.
    S.clear();
    S.ad(u"xy");
  }
  TMemoryStream Relu;
  Relu.LoadFromFile(Nom);
  EXPECT_EQ(ContenuUtf8(Relu), u"xy");
}

TEST(Storage, DoubleEtFinDeLigneEnAttente) {
  auto* S1 = new TStringStorage;
  auto* S2 = new TStringStorage;
  // The double storage owns both halves; S1 and S2 are kept to read each one and see that writes
  // and clear reach both.
  TDualStorage Double{std::unique_ptr<TTextStorage>(S1), std::unique_ptr<TTextStorage>(S2)};
  Double.ad(u"a");
  Double.ad_();
  Double.adln();
  EXPECT_EQ(S1->GetAsString(), u"a \r\n");
  EXPECT_EQ(S2->GetAsString(), u"a \r\n");
  Double.clear();
  EXPECT_EQ(S1->GetAsString(), u"");
  EXPECT_EQ(S2->GetAsString(), u"");

  TCaptureSorties Capture;
  TDbgStorage Dbg;
  Dbg.SetStorage2(std::make_unique<TDebugStorage>());
  Dbg.ad(u"<a");
  // The pending end goes just before the next line break, so "<a" becomes "<a/>". The second
  // storage gets the same line without its break.
  Dbg.SetLineEnd(u"/>");
  Dbg.adln();
  Dbg.ad(u"b");
  Dbg.adln();  // the pending end was used once
  EXPECT_EQ(ContenuUtf8(Dbg.MemStream()), u"<a/>\r\nb\r\n");
  EXPECT_EQ(Capture.FDebogage, (std::vector<String>{u"<a/>", u"b"}));
}

}  // namespace
}  // namespace qv
