// The orientations' reference file bound to its interfaces: the walk of a small file in document
// order, the cycles, a file without levels, the files refused (a DTD, an entity, another root, too
// large), the file looked up beside the executable only, and the binding's writing operations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "school/stored/assessment/VltLiaisonOrientations.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Every call writes the same name in the test's folder, so a test has one such file at a time, and
// the path given to the loader is the one just written.
TRef<IXMLORIENTATIONS> Charger(const DossierTemporaire& ADossier, const std::string& ATexte) {
  ADossier.Ecrire("Orientations.xml", ATexte);
  return ChargerOrientations(ADossier.Fichier("Orientations.xml"));
}

// The walk of the orientation tables' initial articles: every label in document order.
std::vector<std::string> Parcours(const TRef<IXMLORIENTATIONS>& AOrientations) {
  // Each entry carries a prefix for its depth, so one flat list shows both order and nesting: N
  // for a level, O for an orientation, S for a speciality, P for an option.
  std::vector<std::string> R;
  for (Integer N = 0; N < AOrientations->Count(); ++N) {
    const auto Niveau = AOrientations->Get_NIVEAU(N);
    R.push_back("N:" + StringVersUtf8(Niveau->Get_Libelle()));
    for (Integer O = 0; O < Niveau->Count(); ++O) {
      const auto Orientation = Niveau->Get_ORIENTATION(O);
      // The cycle is printed as the number of its converted value, not as the text read: Cycle="L"
      // ends in "/2" and Cycle="c" in "/1".
      R.push_back("O:" + StringVersUtf8(Orientation->Get_Libelle()) + "/" +
                  std::to_string(int(ChaineVersCycle(Orientation->Get_Cycle()))));
      for (Integer S = 0; S < Orientation->Count(); ++S) {
        const auto Specialite = Orientation->Get_SPECIALITE(S);
        R.push_back("S:" + StringVersUtf8(Specialite->Get_Libelle()));
        for (Integer P = 0; P < Specialite->Count(); ++P) {
          const auto Option = Specialite->Get_OPTION(P);
          // The bars keep the place of an empty label: an option with only its first label gives
          // "P:Grec||", one with only its third gives "P:||trois".
          R.push_back("P:" + StringVersUtf8(Option->Get_Libelle() + u"|" + Option->Get_Libelle2() + u"|" +
                                            Option->Get_Libelle3()));
        }
      }
      // Pushed after the inner loops, so this entry also marks where an orientation ends. One
      // without specialities goes straight from "O:CAP/1" to "nature:Pro".
      R.push_back("nature:" + StringVersUtf8(Orientation->Get_Nature()));
    }
  }
  return R;
}

TEST(LiaisonOrientations, PetitFichierParcouruDansLOrdreDuDocument) {
  DossierTemporaire D;
  // A comment, blank text and an element of another tag are no items; an absent attribute reads
  // empty.
  const auto Orientations = Charger(D, R"(<?xml version="1.0" encoding="UTF-8"?>
<ORIENTATIONS VERSION="3">
  <!-- troisième -->
  <NIVEAU Libelle="3ème">
    <ORIENTATION Libelle="2nde GT" Cycle="L" Nature="Générale">
      <SPECIALITE Libelle="Sciences">
        <OPTION Libelle="Latin" Libelle2="LCA" Libelle3="Langues anciennes"/>
        <OPTION Libelle="Grec"/>
      </SPECIALITE>
      <AUTRE Libelle="ignorée"/>
    </ORIENTATION>
    <ORIENTATION Libelle="CAP" Cycle="c" Nature="Pro"/>
  </NIVEAU>
  <NIVEAU Libelle="2nde"/>
</ORIENTATIONS>)");
  EXPECT_EQ(Orientations->Get_VERSION(), u"3");
  EXPECT_EQ(Orientations->NodeName(), u"ORIENTATIONS");
  EXPECT_EQ(Parcours(Orientations), (std::vector<std::string>{
                                        "N:3ème", "O:2nde GT/2", "S:Sciences", "P:Latin|LCA|Langues anciennes",
                                        "P:Grec||", "nature:Générale", "O:CAP/1", "nature:Pro", "N:2nde"}));
  // The file holds two levels, at 0 and 1. The first index past the end and a negative one both
  // throw instead of giving an empty reference.
  EXPECT_THROW(Orientations->Get_NIVEAU(2), EExceptionXML);
  EXPECT_THROW(Orientations->Get_NIVEAU(-1), EExceptionXML);
  // A level held alone keeps its document.
  const auto Niveau = Orientations->Get_NIVEAU(0);
  const auto Seul = Niveau->Get_ORIENTATION(1);
  EXPECT_EQ(Seul->Get_Libelle(), u"CAP");
}

TEST(LiaisonOrientations, ChaineVersCycle) {
  // The match is on the whole text, one letter in either case: " C" is not trimmed, "CL" is not
  // cut to its first letter, and "Ç" is not taken for "C".
  const struct {
    const char16_t* Texte;
    TypeCycle Cycle;
  } Cas[] = {{u"C", CycleCourt},       {u"c", CycleCourt},       {u"L", CycleLong},   {u"l", CycleLong},
             {u"LONG", CycleIndetermine}, {u"", CycleIndetermine}, {u" C", CycleIndetermine},
             {u"Ç", CycleIndetermine},  {u"CL", CycleIndetermine}};
  for (const auto& C : Cas) EXPECT_EQ(ChaineVersCycle(C.Texte), C.Cycle) << StringVersUtf8(C.Texte);
}

TEST(LiaisonOrientations, SansNiveauUneCollectionVide) {
  DossierTemporaire D;
  EXPECT_EQ(Charger(D, R"(<ORIENTATIONS VERSION="1"/>)")->Count(), 0);
  // Element names are case-sensitive, so "niveau" is no level. The missing VERSION does not
  // prevent loading either.
  EXPECT_EQ(Charger(D, R"(<ORIENTATIONS><niveau Libelle="x"/><AUTRE/></ORIENTATIONS>)")->Count(), 0);
}

TEST(LiaisonOrientations, FichiersRefuses) {
  DossierTemporaire D;
  // The external entity below points at a file that does exist, so its text could be read if the
  // entity were expanded.
  D.Ecrire("secret.txt", "CONTENU-SECRET");
  const std::string Secret = (D.Chemin() / "secret.txt").string();
  // A document type is refused for itself, whatever it declares, even where the document is
  // otherwise well formed. The undeclared entity comes without one and so falls under the other
  // reason.
  const String Doctype = u"DOCTYPE", MalForme = u"mal formé";
  const struct {
    const char* Nom;
    std::string Texte;
    String Raison;
  } Cas[] = {
      {"DTD externe", R"(<?xml version="1.0"?><!DOCTYPE ORIENTATIONS SYSTEM "orientations.dtd"><ORIENTATIONS/>)", Doctype},
      {"DTD interne", R"(<!DOCTYPE ORIENTATIONS [<!ELEMENT ORIENTATIONS ANY>]><ORIENTATIONS/>)", Doctype},
      {"entité interne", R"(<!DOCTYPE ORIENTATIONS [<!ENTITY e "xxxxxxxx">]><ORIENTATIONS VERSION="&e;&e;"/>)", Doctype},
      {"entité externe",
       "<!DOCTYPE ORIENTATIONS [<!ENTITY e SYSTEM \"file://" + Secret +
           "\">]><ORIENTATIONS><NIVEAU Libelle=\"&e;\"/></ORIENTATIONS>",
       Doctype},
      {"entité non déclarée", R"(<ORIENTATIONS><NIVEAU Libelle="&e;"/></ORIENTATIONS>)", MalForme},
      {"mal formé", R"(<ORIENTATIONS><NIVEAU></ORIENTATIONS>)", MalForme},
      {"vide", "", MalForme},
      {"autre racine", R"(<PROGRAMMES><NIVEAU Libelle="3ème"/></PROGRAMMES>)", u"pas un fichier d'orientations"},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    D.Ecrire("Orientations.xml", C.Texte);
    // Caught by hand rather than with EXPECT_THROW, because the message is examined too. A file
    // accepted by mistake is recorded as a failure and the loop goes on to the next case.
    try {
      ChargerOrientations(D.Fichier("Orientations.xml"));
      ADD_FAILURE() << "accepted";
    } catch (const EExceptionXML& E) {
      EXPECT_NE(E.Message().find(C.Raison), String::npos) << StringVersUtf8(E.Message());
      // The search is for the capitals of the file's content. The file's name is in small letters,
      // so a message that quotes the path does not match.
      EXPECT_EQ(E.Message().find(u"SECRET"), String::npos);
    }
  }
  EXPECT_THROW(ChargerOrientations(D.Fichier("absent.xml")), EExceptionXML);
  EXPECT_THROW(ChargerOrientations(D.Texte()), EExceptionXML);
  EXPECT_THROW(ChargerOrientations(u""), EExceptionXML);
  // One byte over the bound: refused before it is read.
  D.Ecrire("Orientations.xml", "<ORIENTATIONS/>");
  // Growing the small file fills it with zero bytes up to exactly one past the bound, without
  // building a large text in memory.
  fs::resize_file(D.Chemin() / "Orientations.xml", CTailleMaxOrientations + 1);
  EXPECT_THROW(ChargerOrientations(D.Fichier("Orientations.xml")), EExceptionXML);
}

// The file is taken beside the executable, never from the current folder.
TEST(LiaisonOrientations, CherchePresDeLExecutableSeulement) {
  // On Linux this link names the running binary, which gives the expected folder without relying
  // on the current one.
  const fs::path Executable = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(CheminFichierOrientations(), Utf8VersString((Executable.parent_path() / "Orientations.xml").string()));
  DossierTemporaire D;
  D.Ecrire("Orientations.xml", R"(<ORIENTATIONS><NIVEAU Libelle="ici"/></ORIENTATIONS>)");
  const fs::path Avant = fs::current_path();
  // The current folder belongs to the whole process, so it is changed for this one call and put
  // back before the result is checked. The file just written there is the one a lookup in the
  // current folder would find.
  fs::current_path(D.Chemin());
  const String Chemin = CheminFichierOrientations();
  fs::current_path(Avant);
  EXPECT_EQ(Chemin, Utf8VersString((Executable.parent_path() / "Orientations.xml").string()));
}

TEST(LiaisonOrientations, EcritureDeLaLiaison) {
  DossierTemporaire D;
  const auto Orientations = Charger(D, R"(<ORIENTATIONS><NIVEAU Libelle="B"/></ORIENTATIONS>)");
  Orientations->Set_VERSION(u"4");
  Orientations->Ajouter()->Set_Libelle(u"C");
  Orientations->Inserer(0)->Set_Libelle(u"A");
  // An index equal to the count is accepted and appends: the levels are A, B, C at this point, so
  // 3 puts D last. With four levels, 5 is beyond the end and throws.
  Orientations->Inserer(3)->Set_Libelle(u"D");
  EXPECT_THROW(Orientations->Inserer(5), EExceptionXML);
  const auto Orientation = Orientations->Get_NIVEAU(0)->Ajouter();
  Orientation->Set_Cycle(u"L");
  // These characters have a meaning in XML markup. They must read back as they were set, not in
  // escaped form.
  Orientation->Set_Nature(u"<&\">");
  // The chain goes down one depth at each call: the orientation adds a speciality, which adds an
  // option.
  Orientation->Ajouter()->Ajouter()->Set_Libelle3(u"trois");
  EXPECT_EQ(Orientations->Get_VERSION(), u"4");
  EXPECT_EQ(Parcours(Orientations),
            (std::vector<std::string>{"N:A", "O:/2", "S:", "P:||trois", "nature:<&\">", "N:B", "N:C", "N:D"}));
  // A space cannot stand in an XML name, and U+0001 is not a character XML 1.0 allows. Both are
  // refused when set.
  EXPECT_THROW(Orientation->SetAttribute(u"a b", u"x"), EExceptionXML);
  EXPECT_THROW(Orientation->Set_Libelle(u"\u0001"), EExceptionXML);

  // A level taken out stays readable through a binding still held on it.
  const auto B = Orientations->Get_NIVEAU(1);
  // Remove returns the index the node had, here 1 between A and C, and -1 once the node is no
  // longer a child.
  EXPECT_EQ(Orientations->Remove(TRef<IXMLNode>(B)), 1);
  EXPECT_EQ(Orientations->Remove(TRef<IXMLNode>(B)), -1);
  const auto A = Orientations->Get_NIVEAU(0);
  Orientations->Delete(0);
  EXPECT_EQ(A->Get_Libelle(), u"A");
  // What lies under the level stays reachable too, not just its own attributes.
  EXPECT_EQ(A->Get_ORIENTATION(0)->Get_Cycle(), u"L");
  EXPECT_EQ(B->Get_Libelle(), u"B");
  // Only C and D are left, so 2 is the first index out of range.
  EXPECT_THROW(Orientations->Delete(2), EExceptionXML);
  EXPECT_EQ(Parcours(Orientations), (std::vector<std::string>{"N:C", "N:D"}));
  Orientations->Clear();
  EXPECT_EQ(Orientations->Count(), 0);
}

}  // namespace
}  // namespace qv
