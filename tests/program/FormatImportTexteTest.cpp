// The command's saved formats read in this process: what a format gives, what it refuses, and how
// the command line's columns replace its own.
#include "program/FormatImportTexte.h"

#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

// Writes the columns in their order, as in "1=NOM;2=PRENOM;", so one comparison checks numbers,
// fields and order. An empty list gives an empty string.
std::string Colonnes(const std::vector<std::pair<Integer, String>>& AColonnes) {
  std::string R;
  for (const auto& [N, Champ] : AColonnes) R += std::to_string(N) + "=" + StringVersUtf8(Champ) + ";";
  return R;
}

TEST(FormatImportTexteCommande, CeQuUnFormatDonneEtCeQuIlRefuse) {
  DossierTemporaire D;
  const auto Format = [](const std::string& AGeneral, const std::string& ATable) {
    return "<IMPORT><Proprietes nom=\"GENERAL\">" + AGeneral + "</Proprietes><Proprietes nom=\"etudiants\">" + ATable +
           "</Proprietes></IMPORT>";
  };
  // Codes 59 and 124 are the characters ; and |. The columns are given as 2 then 1 and must come
  // out sorted. The entries with a name that is not a number, an empty value or an Integer element
  // give no column.
  D.Ecrire("bon.xml", Format("<Boolean nom=\"AVECENTETE\" val=\"-1\"/><Integer nom=\"LIGNESENTETE\" val=\"2\"/>"
                             "<Integer nom=\"SEPARATEUR\" val=\"59\"/><Integer nom=\"ENCODAGE\" val=\"1\"/>"
                             "<Integer nom=\"SEPARATEURLISTE\" val=\"124\"/>",
                             "<String nom=\"2\">PRENOM</String><String nom=\"1\">NOM</String><String nom=\"DernierFichier\">a.csv</String>"
                             "<String nom=\"3\"></String><String nom=\"x\">NOM</String><Integer nom=\"4\" val=\"1\"/>"));
  TOptionsImportTexte O;
  // The capital differs from the "etudiants" of the file: the table's block is found whatever the
  // case.
  O.Table = u"Etudiants";
  // A column already present is replaced by those of the format, not merged with them.
  O.Colonnes = {{9, u"INE"}};
  LireFormatImportTexte(D.Texte("bon.xml"), O);
  EXPECT_EQ(O.Separateur, u';');
  EXPECT_EQ(O.Entete, 2);
  EXPECT_EQ(O.Encodage, &TEncoding::Unicode());
  EXPECT_EQ(O.SeparateurListe, u'|');
  EXPECT_EQ(Colonnes(O.Colonnes), "1=NOM;2=PRENOM;");

  // Without header, and the defaults of the keys left out: a tab, Windows-1252.
  D.Ecrire("defauts.xml", Format("<Boolean nom=\"AVECENTETE\" val=\"0\"/>", ""));
  // The same options are read into again, so the values of the first format must give way to the
  // defaults instead of remaining.
  LireFormatImportTexte(D.Texte("defauts.xml"), O);
  EXPECT_EQ(O.Entete, 0);
  EXPECT_EQ(O.Separateur, u'\t');
  EXPECT_EQ(O.Encodage, &TEncoding::ANSI());
  EXPECT_EQ(O.SeparateurListe, u',');
  EXPECT_TRUE(O.Colonnes.empty());

  // Each row gives a file, its content and a part of the expected message. Codes 10 and 13 are
  // line ends, which cannot separate fields or values.
  const struct {
    const char* Nom;
    std::string Contenu;
    const char* Attendu;
  } Refus[] = {
      {"separateur.xml", Format("<Integer nom=\"SEPARATEUR\" val=\"10\"/>", ""), "séparateur de champs invalide (code 10)"},
      {"liste.xml", Format("<Integer nom=\"SEPARATEURLISTE\" val=\"13\"/>", ""), "séparateur de valeurs multiples invalide"},
      {"entete.xml", Format("<Integer nom=\"LIGNESENTETE\" val=\"100000\"/>", ""), "nombre de lignes d'en-tête invalide"},
      {"colonnes.xml", Format("", "<String nom=\"5000\">NOM</String>"), "plus de 1024 colonnes"},
      {"genre.xml", Format("<String nom=\"AVECENTETE\">oui</String>", ""), "n'est pas valide"},
      {"racine.xml", "<EXPORT/>", "racine attendue : IMPORT"},
      {"absent.xml", "", "n'existe pas"},
  };
  for (const auto& R : Refus) {
    SCOPED_TRACE(R.Nom);
    // An empty content means that the file is not written, which is the case of the absent format.
    if (!R.Contenu.empty()) D.Ecrire(R.Nom, R.Contenu);
    TOptionsImportTexte Avant;
    Avant.Table = u"Etudiants";
    Avant.Colonnes = {{1, u"NOM"}};
    // The options are filled beforehand so that the checks after the refusal can show that a
    // failed reading leaves the columns and the separator as they were.
    TOptionsImportTexte P = Avant;
    try {
      LireFormatImportTexte(D.Texte(R.Nom), P);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& E) {
      const std::string M = StringVersUtf8(E.Message());
      // Searching backwards from position 0 succeeds only if the message begins with this text.
      EXPECT_EQ(M.rfind("Le format d'import " + StringVersUtf8(D.Texte(R.Nom)) + " ne peut être lu : ", 0), 0u) << M;
      EXPECT_NE(M.find(R.Attendu), std::string::npos) << M;
    }
    EXPECT_EQ(Colonnes(P.Colonnes), "1=NOM;");
    EXPECT_EQ(P.Separateur, Avant.Separateur);
  }
}

TEST(FormatImportTexteCommande, LesColonnesDeLaCommandeRemplacentCellesDuFormat) {
  std::vector<std::pair<Integer, String>> F = {{1, u"NOM"}, {2, u"PRENOM"}, {3, u"Responsable1~NOM1"}, {4, u"Classe"}};
  // Column 2 takes the command's field. Columns 3 and 4 disappear because their fields are now
  // read from 5 and 6: "nom1" designates "Responsable1~NOM1", and "classe" matches "Classe"
  // despite the case. Column 1, which the command does not touch, stays.
  FusionnerColonnesImportTexte(F, {{2, u"DATEDENAIS"}, {5, u"nom1"}, {6, u"classe"}});
  EXPECT_EQ(Colonnes(F), "1=NOM;2=DATEDENAIS;5=nom1;6=classe;");
}

}  // namespace
}  // namespace qv
