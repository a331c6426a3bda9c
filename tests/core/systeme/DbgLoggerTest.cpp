/*
 * Runs a logger through short scenarios and compares its memory copy, character for character,
 * with the expected text. Block lines depend on the lifetime of the object that push returns, so
 * the tests release it before they read the memory. Capturing doubles take the place of the debug
 * output and the memo, which shows what reached each output beside what the memory kept.
 */
#include "core/systeme/DbgLogger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/base/Flux.h"
#include "core/systeme/LoggerComposant.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

// The installed function captures this, so an instance must stay where it was built: a copy would
// leave the output writing to the first object. The destructor puts the former output back, so
// captures have to be destroyed in reverse order of creation.
struct TCaptureDebogage {
  std::vector<String> FTextes;
  TSortieDebogage FPrecedente;
  TCaptureDebogage() {
    FPrecedente = DefinirSortieDebogage([this](StringView T) { FTextes.emplace_back(T); });
  }
  ~TCaptureDebogage() { DefinirSortieDebogage(std::move(FPrecedente)); }
};

struct TMemoTest : TMemoCible {
  std::vector<String> FLignes;
  void AjouterLigne(StringView L) override { FLignes.emplace_back(L); }
  void DefilerEnBas() override {}
};

// What the logger's memory copy holds.
class TLoggerTest : public TDbgTagLogger {
 public:
  String Memoire() {
    // The stream holds UTF-8 bytes, so they are decoded before being compared with String
    // literals.
    const TMemoryStream& M = FDbgStorage->MemStream();
    return Utf8VersString(std::string_view(reinterpret_cast<const char*>(M.Memory()), M.Octets().size()));
  }
};

std::filesystem::path DossierDbgLogger(const char* ANom) {
  const char* Env = std::getenv("QV_TEST_TMP");
  // The folder is not removed afterwards, so a file from an earlier run may still be there.
  auto D = std::filesystem::path(Env ? Env : testing::TempDir()) / ANom;
  std::filesystem::create_directories(D);
  return D;
}

TEST(DbgLogger, StylesDeBloc) {
  struct TCas {
    void (TDbgIndenter::*FStyle)();
    String FAttendu;
  };
  const TCas Cas[] = {
      {&TDbgIndenter::IndentArrow, u"--> f\r\n  *** v\r\n<-- f\r\n"},
      {&TDbgIndenter::IndentXML, u"<node name=\"f\">\r\n  <log val=\"v\"/>\r\n</node> <!-- f -->\r\n"},
      {&TDbgIndenter::IndentYAML, u"f\r\n  log : v\r\n"},
  };
  for (const auto& C : Cas) {
    TLoggerTest L;
    (L.*C.FStyle)();
    {
      // The inner scope destroys Bloc before Memoire is read; otherwise the closing "<-- f" or
      // "</node>" would be missing.
      TRef<IIndentInterface> Bloc = L.push(u"f");
      L.logln(u"v");
    }
    EXPECT_EQ(L.Memoire(), C.FAttendu);
  }
}

TEST(DbgLogger, BlocsImbriques) {
  TLoggerTest L;
  TRef<IIndentInterface> A = L.push(u"a");
  TRef<IIndentInterface> B = L.push(u"b");
  L.log_(u"x").ad(Integer(1)).adln();
  // Releasing the outer block's object closes the innermost block.
  A.Vider();
  L.logln(u"y");
  // A's release has already closed b, so this one closes a, and "z" comes out without indentation.
  B.Vider();
  L.logln(u"z");
  L.FermerBloc();  // no block open: nothing
  EXPECT_EQ(L.Memoire(), u"--> a\r\n  --> b\r\n    *** x 1\r\n  <-- b\r\n  *** y\r\n<-- a\r\n*** z\r\n");
}

TEST(DbgLogger, JournalisationReserveeAuxObjetsMarques) {
  TLoggerTest L;
  int Objet = 0, Autre = 0;
  EXPECT_EQ(&L.logln(&Objet, u"non"), &TNilLogger::Instance());
  L.log(&Objet, u"non").ad(u"rien").adln();
  L.log_(&Objet, u"non");
  EXPECT_FALSE(L.push(&Objet, u"non"));
  EXPECT_TRUE(L.isNotTagged(&Objet));
  EXPECT_EQ(L.Memoire(), u"");

  L.Tag(&Objet);
  // Tagging twice does not count twice: the single Untag below is enough to silence the object
  // again.
  L.Tag(&Objet);
  EXPECT_TRUE(L.isTagged(&Objet));
  EXPECT_EQ(&L.logln(&Objet, u"oui"), &L);
  {
    TRef<IIndentInterface> Bloc = L.push(&Objet, u"bloc");
    EXPECT_TRUE(Bloc);
    // An open block of a tagged object does not let other objects through; the tag is checked on
    // each call.
    L.logln(&Autre, u"non");
  }
  L.Untag(&Objet);
  L.logln(&Objet, u"non");
  L.Tag(&Autre);
  L.ClearTags();
  L.logln(&Autre, u"non");
  EXPECT_EQ(L.Memoire(), u"*** oui\r\n--> bloc\r\n<-- bloc\r\n");
}

TEST(DbgLogger, SortiesEtCopieEnMemoire) {
  TCaptureDebogage Capture;
  TMemoTest Memo;
  TLoggerTest L;
  L.ad(u"memoire seule").adln();
  L.ToDebugString();
  L.ad(u"debogage").adln().ad(u"ligne inachevee");
  L.ToMemo(Memo);  // the previous output flushes the unfinished line as it goes
  // The text of the unfinished line went to the debug output, so this adln gives the memo an empty
  // first line, while the memory keeps "ligne inachevee" whole.
  L.adln().ad(u"memo").adln();
  L.Silent();
  L.ad(u"silence").adln();
  EXPECT_EQ(Capture.FTextes, (std::vector<String>{u"debogage", u"ligne inachevee"}));
  EXPECT_EQ(Memo.FLignes, (std::vector<String>{u"", u"memo"}));
  EXPECT_EQ(L.Memoire(), u"memoire seule\r\ndebogage\r\nligne inachevee\r\nmemo\r\nsilence\r\n");

  std::vector<std::pair<String, String>> Boites;
  auto Precedent =
      DefinirAfficheurInformation([&](StringView T, StringView Titre) { Boites.emplace_back(T, Titre); });
  L.ToDialog();
  L.ad(u"boite").adln();
  // The logger leaves the dialog output before the former display function returns, and the lambda
  // that refers to Boites is gone before Boites is destroyed.
  L.Silent();
  DefinirAfficheurInformation(std::move(Precedent));
  EXPECT_EQ(Boites, (std::vector<std::pair<String, String>>{{u"boite", u"Debug log"}}));
}

TEST(DbgLogger, SauvegardeDansUnFichier) {
  const auto Dossier = DossierDbgLogger("DbgLoggerDump");
  const String Nom = Utf8VersString((Dossier / "dump.txt").string());
  TLoggerTest L;
  L.ad(u"effacé").adln();
  L.Clear();
  L.IndentXML();
  L.logln(u"é");
  L.Dump(Nom);
  TMemoryStream Relu;
  Relu.LoadFromFile(Nom);
  const std::string Attendu = "<log val=\"\xC3\xA9\"/>\r\n";  // UTF-8, no byte-order mark
  EXPECT_EQ(Relu.Octets(), TBytes(Attendu.begin(), Attendu.end()));

  TCaptureDebogage Capture;
  // The "absent" folder is never created, so the save fails; the failure shows as a debug message
  // and no exception leaves Dump.
  L.Dump(Utf8VersString((Dossier / "absent" / "dump.txt").string()));
  EXPECT_EQ(Capture.FTextes, (std::vector<String>{u"Debug Logger : save to file failed"}));
}

TEST(DbgLogger, LoggerDuProcessus) {
  TDebugLogger& D = DbgLog();
  EXPECT_EQ(&D, &DbgLog());
  // The shared logger starts in YAML style, whereas a logger built directly writes arrows, as
  // BlocsImbriques shows.
  EXPECT_EQ(D.IndentStyle(), indYAML);
}

}  // namespace
}  // namespace qv
