#include "core/systeme/Trace.h"

#include <gtest/gtest.h>

#include "tests/core/systeme/EssaiTraces.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

const std::string KBom = "\xEF\xBB\xBF";

using test::GHeureFixe;

class Trace : public test::TEssaiTraces {
 protected:
  Trace() : TEssaiTraces("Trace") {}
  static std::string Memoire(TCustomTraceur& ATraceur) {
    auto* M = dynamic_cast<TMemoryStream*>(ATraceur.Stream());
    if (!M) return "<pas en mémoire>";
    return std::string(M->Octets().begin(), M->Octets().end());
  }
};

TEST_F(Trace, FichierAvecNumerosEtHorodatage) {
  {
    TCustomTraceur T(Chemin("trace.txt"));
    ASSERT_NE(dynamic_cast<TFileStream*>(T.Stream()), nullptr);
    T.SetAvecNumerosDeLigne(true);
    T.SetAvecDateEtHeure(true);
    T.SetIndentation(1);
    EXPECT_EQ(T.TracerChaine(u"A"), u"[     1 ] 05/03/24 07:08:09 |   A\r\n");
    GHeureFixe.Seconde = 10;
    T.TracerChaine(u"B");
  }
  EXPECT_EQ(Lire("trace.txt"), KBom + "[     1 ] 05/03/24 07:08:09 |   A\r\n[     2 ] 05/03/24 07:08:10 |   B\r\n");

  // A new tracer appends, without a second byte-order mark, and counts its own lines.
  {
    TCustomTraceur T(Chemin("trace.txt"));
    T.SetAvecNumerosDeLigne(true);
    T.TracerChaine(u"été");
  }
  EXPECT_EQ(Lire("trace.txt"), KBom + "[     1 ] 05/03/24 07:08:09 |   A\r\n[     2 ] 05/03/24 07:08:10 |   B\r\n" +
                                   "[     1 ] \xC3\xA9t\xC3\xA9\r\n");

  // The platform's separators stand for "/" and ":".
  TFormatSettings Avant = FormatSettings();
  FormatSettings().DateSeparator = u'-';
  FormatSettings().TimeSeparator = u'.';
  TCustomTraceur M;
  M.SetAvecDateEtHeure(true);
  GHeureFixe.Annee = 2009;
  EXPECT_EQ(M.TracerChaine(u"x"), u"05-03-09 07.08.10 | x\r\n");
  FormatSettings() = Avant;
}

TEST_F(Trace, IndentationRepeteeApresLesSautsDeLigne) {
  TCustomTraceur T;
  T.SetIndentation(2);
  EXPECT_EQ(T.TracerChaine(u"x\r\ny"), u"    x\r\n    y\r\n");
  T.SetTailleIndent(3);
  T.SetIndentation(1);
  T.SetAvecNumerosDeLigne(true);
  // Numbers and stamps are not repeated after an embedded line break; a lone LF is kept as is.
  EXPECT_EQ(T.TracerChaine(u"a\r\n\r\nb\nc"), u"[     2 ]    a\r\n   \r\n   b\nc\r\n");
  T.SetIndentation(0);
  EXPECT_EQ(T.TracerChaine(u"p\r\nq"), u"[     3 ] p\r\nq\r\n");
  EXPECT_EQ(Memoire(T), KBom + "    x\r\n    y\r\n[     2 ]    a\r\n   \r\n   b\nc\r\n[     3 ] p\r\nq\r\n");
}

TEST_F(Trace, RienPourUnTexteVideOuUnTraceurInactif) {
  TCustomTraceur T;
  T.SetAvecNumerosDeLigne(true);
  EXPECT_EQ(T.TracerChaine(u""), u"");
  T.SetActif(false);
  EXPECT_EQ(T.TracerChaine(u"caché"), u"");
  EXPECT_EQ(T.TracerAttribut(u"Taille", u"12"), u"");
  EXPECT_EQ(Memoire(T), "");
  T.SetActif(true);
  EXPECT_EQ(T.TracerChaine(u"vu"), u"[     1 ] vu\r\n");
}

TEST_F(Trace, ProprietesBornees) {
  TCustomTraceur T;
  EXPECT_TRUE(T.Actif());
  EXPECT_EQ(T.Indentation(), 0);
  EXPECT_EQ(T.TailleIndent(), 2);
  EXPECT_FALSE(T.AvecNumerosDeLigne());
  EXPECT_FALSE(T.AvecDateEtHeure());
  T.SetIndentation(-3);
  EXPECT_EQ(T.Indentation(), 0);
  T.SetTailleIndent(0);
  EXPECT_EQ(T.TailleIndent(), 1);
  T.SetTailleIndent(12);
  EXPECT_EQ(T.TailleIndent(), 8);
}

TEST_F(Trace, AttributsFormatEffacerEtEvenement) {
  TCustomTraceur T;
  std::vector<String> Recus;
  T.SetOnTraceChangeEvent([&](TCustomTraceur* ASender, const String& AChaine) {
    EXPECT_EQ(ASender, &T);
    Recus.push_back(AChaine);
  });
  EXPECT_EQ(T.TracerAttribut(u"Taille", u"12"), u"Taille = 12\r\n");
  EXPECT_EQ(T.TracerChaine(u"%s = %d", {u"Nombre", 7}), u"Nombre = 7\r\n");
  EXPECT_EQ(T.TracerDebutParagraphe(u"classe", u"TObjet"), u"TObjet\r\n");
  EXPECT_EQ(T.Indentation(), 0);  // the base class does not nest
  EXPECT_EQ(T.TracerFinParagraphe(u"classe"), u"");
  EXPECT_EQ(Recus, (std::vector<String>{u"Taille = 12\r\n", u"Nombre = 7\r\n", u"TObjet\r\n"}));

  T.Effacer();
  T.TracerChaine(u"z");
  EXPECT_EQ(Memoire(T), KBom + "z\r\n");

  // A file is truncated and starts again with the mark.
  {
    TCustomTraceur F(Chemin("efface.txt"));
    F.TracerChaine(u"avant");
    F.Effacer();
    F.TracerChaine(u"après");
  }
  EXPECT_EQ(Lire("efface.txt"), KBom + "apr\xC3\xA8s\r\n");

  // Another stream: the former one is handed back.
  auto Ancien = T.SetStream(std::make_unique<TMemoryStream>());
  ASSERT_NE(dynamic_cast<TMemoryStream*>(Ancien.get()), nullptr);
  T.TracerChaine(u"neuf");
  EXPECT_EQ(Memoire(T), KBom + "neuf\r\n");
  T.SetStream(nullptr);
  EXPECT_EQ(T.TracerChaine(u"perdu"), u"perdu\r\n");
}

TEST_F(Trace, FichierIndisponibleDonneUnTraceurEnMemoire) {
  {
    std::ofstream(FDossier / "pris.txt") << "contenu";
    TFileStream Autre(Chemin("pris.txt"), fmOpenWrite | fmShareDenyWrite);
    TCustomTraceur T(Chemin("pris.txt"));
    ASSERT_NE(dynamic_cast<TMemoryStream*>(T.Stream()), nullptr);
    T.TracerChaine(u"ligne");
    EXPECT_EQ(Memoire(T), KBom + "ligne\r\n");
  }
  EXPECT_EQ(Lire("pris.txt"), "contenu");

  TCustomTraceur SansDossier(Chemin("absent/trace.txt"));
  EXPECT_NE(dynamic_cast<TMemoryStream*>(SansDossier.Stream()), nullptr);
  EXPECT_FALSE(fs::exists(FDossier / "absent"));

  // A second tracer on a file already held falls back to memory too.
  TCustomTraceur Premier(Chemin("partage.txt"));
  TCustomTraceur Second(Chemin("partage.txt"));
  EXPECT_NE(dynamic_cast<TFileStream*>(Premier.Stream()), nullptr);
  EXPECT_NE(dynamic_cast<TMemoryStream*>(Second.Stream()), nullptr);
}

class TTracableTest : public TCustomTracable {
  QV_CLASSE(TTracableTest)

 public:
  String TracerEnTete(TCustomTraceur* ATraceur) override { return ATraceur->TracerAttribut(u"Nom", u"essai"); }
  String TracerContenu(Boolean AComplet, TCustomTraceur* ATraceur) override {
    return AComplet ? ATraceur->TracerAttribut(u"Détail", u"complet") : String();
  }
  String VersChaine() override { return u"essai"; }
};
QV_DEFINIR_CLASSE(TTracableTest, TCustomTracable)

TEST_F(Trace, ObjetTracableEnParagraphe) {
  auto Objet = CreerPossede<TTracableTest>();
  TRef<ITracable> Tracable = Supports<ITracable>(Objet.get());
  ASSERT_TRUE(Tracable);
  EXPECT_TRUE(Tracable->GetAvecTrace());

  // Header and content two levels below the class line.
  TTraceurTexte T;
  const String Attendu = u"TTracableTest\r\n    Nom = essai\r\n    Détail = complet\r\n";
  EXPECT_EQ(Tracable->Tracer(true, &T), Attendu);
  EXPECT_EQ(T.Indentation(), 0);
  EXPECT_EQ(Tracable->Tracer(false, &T), u"TTracableTest\r\n    Nom = essai\r\n");
  EXPECT_EQ(Memoire(T), KBom + StringVersUtf8(Attendu) + "TTracableTest\r\n    Nom = essai\r\n");

  // The plain tracer does not nest paragraphs: only the object's own level shows.
  TCustomTraceur Plat;
  EXPECT_EQ(Tracable->Tracer(false, &Plat), u"TTracableTest\r\n  Nom = essai\r\n");

  Tracable->SetAvecTrace(false);
  EXPECT_EQ(Tracable->Tracer(true, &T), u"");
  Tracable->SetAvecTrace(true);

  // Without a tracer, the default one (in memory, the same every time).
  TCustomTraceur* Defaut = TraceurParDefaut();
  ASSERT_EQ(Defaut, TraceurParDefaut());
  ASSERT_NE(dynamic_cast<TMemoryStream*>(Defaut->Stream()), nullptr);
  const Int64 Taille = Defaut->Stream()->GetSize();
  EXPECT_EQ(Tracable->Tracer(false, nullptr), u"TTracableTest\r\n  Nom = essai\r\n");
  EXPECT_GT(Defaut->Stream()->GetSize(), Taille);

  // The base class traces its class name alone; it is not freed by its last reference.
  auto Base = CreerPossede<TCustomTracable>();
  {
    TRef<ITracable> Reference(Base.get());
    EXPECT_EQ(Reference->Tracer(true, &Plat), u"TCustomTracable\r\n");
    EXPECT_EQ(Reference->VersChaine(), u"");
  }
  EXPECT_EQ(Base->CompteReferences(), 0);
}

}  // namespace
}  // namespace qv
