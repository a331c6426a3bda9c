#include "core/systeme/TraceSimple.h"

#include <gtest/gtest.h>

#include "tests/core/systeme/EssaiTraces.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include "core/base/Flux.h"
#include "core/systeme/Trace.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using test::GHeureFixe;

class TraceSimple : public test::TEssaiTraces {
 protected:
  TraceSimple() : TEssaiTraces("TraceSimple") {}
  std::unique_ptr<TTraceSimple> Nouvelle(const String& ANom, const std::string& AFichier, bool ADatee = false,
                                         bool AControle = false) {
    return std::make_unique<TTraceSimple>(ANom, Chemin(AFichier), ADatee, 9, AControle);
  }

};

TEST_F(TraceSimple, NiveauxEtConditions) {
  auto T = Nouvelle(u"Essai", "essai.log");
  EXPECT_EQ(T->NiveauActivation(), 0);
  EXPECT_EQ(T->NbNiveaux(), 9);
  T->Tracer(u"filtré", 1);
  EXPECT_FALSE(fs::exists(FDossier / "essai.log"));  // nothing written, not even created
  T->Tracer(u"niveau zéro", 0);
  T->TracerSi(u"non", false, 0);
  T->TracerSi(u"oui", true, 0);
  T->Activer(2);
  T->FormatterEtTracer(u"%s n°%d", {u"ligne", 3}, 2);
  T->FormatterEtTracer(u"%s n°%d", {u"trop", 4}, 3);
  T->Indenter();
  T->Tracer(u"décalée", 1);
  T->Desindenter();
  T->Desindenter();  // at 0, stays 0
  EXPECT_EQ(T->NiveauIndentation(), 0);
  T->Tracer(u"fin", 2);
  // UTF-8 without a byte-order mark; no control trace of the change of level.
  EXPECT_EQ(Lire("essai.log"),
            "niveau z\xC3\xA9ro\r\noui\r\nligne n\xC2\xB0" "3\r\n  d\xC3\xA9" "cal\xC3\xA9" "e\r\nfin\r\n");
}

TEST_F(TraceSimple, LignesDatees) {
  auto T = Nouvelle(u"Datee", "datee.log", true);
  T->Indenter();
  T->Tracer(u"texte", 0);
  GHeureFixe = THorodatage{2025, 12, 31, 23, 59, 58, 7};
  T->Desindenter();
  T->Tracer(u"suite", 0);
  EXPECT_EQ(Lire("datee.log"), "05/03/2024 07:08:09:045 :   texte\r\n31/12/2025 23:59:58:007 : suite\r\n");
}

TEST_F(TraceSimple, TracesDeControle) {
  auto T = Nouvelle(u"Controle", "controle.log", false, true);
  T->Activer(3);
  T->Activer(3);  // no change, nothing written
  EXPECT_EQ(T->NiveauActivation(), 3);
  T->Desactiver();
  EXPECT_EQ(T->NiveauActivation(), 0);
  T->Desactiver();  // already 0
  T->Activer(-1);
  T->Desactiver();  // level -1: the control line is below its level 1
  EXPECT_EQ(T->NiveauActivation(), 0);
  T->Activer(1);
  T.reset();  // destruction deactivates
  EXPECT_EQ(Lire("controle.log"),
            "Trace activ\xC3\xA9" "e (3).\r\nTrace d\xC3\xA9" "sactiv\xC3\xA9" "e.\r\nTrace d\xC3\xA9" "sactiv\xC3\xA9" "e.\r\n"
            "Trace activ\xC3\xA9" "e (1).\r\nTrace d\xC3\xA9" "sactiv\xC3\xA9" "e.\r\n");
}

TEST_F(TraceSimple, OperationsParNom) {
  auto Premiere = Nouvelle(u"Reseau", "premiere.log");
  auto Seconde = Nouvelle(u"Reseau", "seconde.log");
  auto Autre = Nouvelle(u"reseau", "autre.log");

  TTraceSimple::Tracer(u"Inconnue", u"rien", 0);
  TTraceSimple::Activer(u"Reseau", 2);
  EXPECT_EQ(Premiere->NiveauActivation(), 2);
  EXPECT_EQ(Seconde->NiveauActivation(), 0);
  EXPECT_EQ(Autre->NiveauActivation(), 0);
  // Whether a line would be written: the first trace of the name answers, at its level.
  EXPECT_TRUE(TTraceSimple::Actif(u"Reseau", 2));
  EXPECT_FALSE(TTraceSimple::Actif(u"Reseau", 3));
  EXPECT_FALSE(TTraceSimple::Actif(u"reseau", 1));
  EXPECT_FALSE(TTraceSimple::Actif(u"Inconnue", 0));
  TTraceSimple::Indenter(u"Reseau");
  TTraceSimple::Tracer(u"Reseau", u"un", 1);
  TTraceSimple::Desindenter(u"Reseau");
  TTraceSimple::FormatterEtTracer(u"Reseau", u"deux %d", {2}, 2);
  TTraceSimple::TracerSi(u"Reseau", u"trois", true, 3);
  TTraceSimple::TracerSi(u"Reseau", u"quatre", true, 1);
  TTraceSimple::Desactiver(u"Reseau");
  EXPECT_EQ(Premiere->NiveauActivation(), 0);
  EXPECT_FALSE(TTraceSimple::Actif(u"Reseau", 1));
  EXPECT_EQ(Lire("premiere.log"), "  un\r\ndeux 2\r\nquatre\r\n");
  EXPECT_FALSE(fs::exists(FDossier / "seconde.log"));
  EXPECT_FALSE(fs::exists(FDossier / "autre.log"));

  TTraceSimple::Effacer(u"Reseau");
  EXPECT_FALSE(fs::exists(FDossier / "premiere.log"));
  TTraceSimple::Effacer(u"Reseau");  // no file: ignored

  // Once the first is gone, the name finds the next one.
  Premiere.reset();
  TTraceSimple::Tracer(u"Reseau", u"cinq", 0);
  EXPECT_EQ(Lire("seconde.log"), "cinq\r\n");
  Seconde.reset();
  TTraceSimple::Tracer(u"Reseau", u"six", 0);
  EXPECT_EQ(Lire("seconde.log"), "cinq\r\n");
}

TEST_F(TraceSimple, DossierManquantCreeEtFichierVerrouille) {
  auto T = Nouvelle(u"Profonde", "a/b/c/profonde.log");
  T->Tracer(u"créée", 0);
  EXPECT_EQ(Lire("a/b/c/profonde.log"), "cr\xC3\xA9\xC3\xA9" "e\r\n");

  // A file held by another writer loses the line, silently; the next one is written.
  {
    TFileStream Autre(Chemin("a/b/c/profonde.log"), fmOpenReadWrite | fmShareDenyWrite);
    EXPECT_NO_THROW(T->Tracer(u"perdue", 0));
  }
  T->Tracer(u"écrite", 0);
  EXPECT_EQ(Lire("a/b/c/profonde.log"), "cr\xC3\xA9\xC3\xA9" "e\r\n\xC3\xA9" "crite\r\n");

  // A folder that cannot be created loses the line too.
  std::ofstream(FDossier / "fichier") << "x";
  auto Impossible = Nouvelle(u"Impossible", "fichier/sous/trace.log");
  EXPECT_NO_THROW(Impossible->Tracer(u"rien", 0));
  EXPECT_NO_THROW(Impossible->Effacer());
}

TEST_F(TraceSimple, PlusieursEcrivainsNeMelangentPasLeursLignes) {
  constexpr int KFils = 4, KLignes = 200;
  std::vector<std::unique_ptr<TTraceSimple>> Traces;
  for (int I = 0; I < KFils; ++I) Traces.push_back(Nouvelle(u"Fil", "commun.log"));
  std::vector<std::thread> Fils;
  for (int I = 0; I < KFils; ++I)
    Fils.emplace_back([&, I] {
      for (int L = 0; L < KLignes; ++L) Traces[static_cast<size_t>(I)]->Tracer(S("fil " + std::to_string(I) + " ligne " + std::to_string(L)), 0);
    });
  for (auto& F : Fils) F.join();

  std::istringstream Contenu(Lire("commun.log"));
  const std::regex Forme("fil [0-3] ligne [0-9]+\r");
  int Lignes = 0;
  for (std::string Ligne; std::getline(Contenu, Ligne); ++Lignes) ASSERT_TRUE(std::regex_match(Ligne, Forme)) << Ligne;
  EXPECT_GT(Lignes, 0);
  EXPECT_LE(Lignes, KFils * KLignes);
}

}  // namespace
}  // namespace qv
