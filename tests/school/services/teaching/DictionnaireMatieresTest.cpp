/*
 * Checks how a subject's label is turned into the default label of its meta-subject, from built-in
 * rules and from an optional dBase file, Matieres.dbf. Each test uses its own temporary folder, so
 * no file leaks from one to another. The tests cover a missing file, a readable one whose rows add
 * to the built-in labels, and unreadable ones that must leave the built-in labels working. Where
 * journals are published, their entries show whether the read failed.
 */
#include "school/services/teaching/DictionnaireMatieres.h"

#include <gtest/gtest.h>

#include "core/base/Flux.h"
#include "core/base/Unicode.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/core/systeme/FichiersDBaseEssai.h"

namespace qv {
namespace {

using test::Enregistrement;
using test::OctetsDBase;
using test::TChampTest;

TEST(DictionnaireMatieres, LibellesSansFichier) {
  test::DossierTemporaire D;
  TDictionnaireMatieres Dictionnaire(D.Texte("Matieres.dbf"));
  // An empty Attendu means that no meta-subject is found. Close pairs pin down the effect of case
  // and blanks: "technologie" gives TECHNOLOGIE but "Technologie" gives nothing, and "Français 6e"
  // gives FRANCAIS but the same word after a blank does not.
  const struct {
    const char16_t* Libelle;
    const char16_t* Attendu;
  } LCas[] = {
      {u"Français 6e", u"FRANCAIS"},
      {u" Français", u""},  // a blank first: the trimmed label itself is the key
      {u"FRANCAIS", u"FRANCAIS"},
      {u"Maths", u"MATHEMATIQUES"},
      {u"Mathématiques", u"MATHEMATIQUES"},
      {u"MATHS", u"MATHEMATIQUES"},
      {u"Anglais LV2", u"LV2"},
      {u"LV3 espagnol", u""},  // LV3 is no built-in meta-subject
      {u"Physique-chimie LV2", u"PHYSIQUE-CHIMIE"},
      {u"Physique-Chimie", u""},  // mixed forms match no rule
      {u"Technologie", u""},
      {u"technologie", u"TECHNOLOGIE"},
      {u"TECHNO 4e", u"TECHNOLOGIE"},
      {u"Histoire-géo", u""},
      {u"  EPS\t", u"EPS"},
      {u"", u""},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(StringVersUtf8(C.Libelle));
    EXPECT_EQ(Dictionnaire.LibelleMetaMatiereParDefaut(C.Libelle), C.Attendu);
  }
}

// MAT holds the label looked up and COURT the answer. AUTRE is an extra numeric column that the
// rows below leave without a value.
const std::vector<TChampTest> KChamps = {{"MAT", 'C', 12}, {"COURT", 'C', 12}, {"AUTRE", 'N', 4}};

TEST(DictionnaireMatieres, FichierDeReference) {
  test::DossierTemporaire D;
  test::TJournauxEssaiPublies Journaux;
  // The order of the two ALLEMAND rows matters, as the expected answer is that of the first. The
  // '*' on ITALIEN is dBase's mark of a deleted record, and the EPS row tries in vain to replace a
  // built-in label.
  D.Ecrire("Matieres.dbf", OctetsDBase(KChamps, {
                                                    Enregistrement(KChamps, {"ANGLAIS", "LV1"}),
                                                    Enregistrement(KChamps, {"ESPAGNOL", ""}),
                                                    Enregistrement(KChamps, {"ALLEMAND", "LV2"}),
                                                    Enregistrement(KChamps, {"ALLEMAND", "LV1"}),
                                                    Enregistrement(KChamps, {"ITALIEN", "LV2"}, '*'),
                                                    Enregistrement(KChamps, {"EPS", "LV1"}),
                                                    Enregistrement(KChamps, {"", "VIDE"}),
                                                }));
  TDictionnaireMatieres Dictionnaire(D.Texte("Matieres.dbf"));
  EXPECT_EQ(Dictionnaire.LibelleMetaMatiereParDefaut(u"ANGLAIS"), u"LV1");
  EXPECT_EQ(Dictionnaire.LibelleMetaMatiereParDefaut(u"ESPAGNOL"), u"");   // blank value: nothing added
  EXPECT_EQ(Dictionnaire.LibelleMetaMatiereParDefaut(u"ALLEMAND"), u"LV2");  // first row of a key wins
  EXPECT_EQ(Dictionnaire.LibelleMetaMatiereParDefaut(u"ITALIEN"), u"");    // deleted record
  EXPECT_EQ(Dictionnaire.LibelleMetaMatiereParDefaut(u"EPS"), u"EPS");     // built-in labels keep themselves
  EXPECT_EQ(Dictionnaire.LibelleMetaMatiereParDefaut(u"  "), u"VIDE");     // the empty key, once
  // Blank values, repeated keys and deleted records are ordinary data: none of them is journalled
  // as an error.
  EXPECT_TRUE(Journaux->FEntrees.empty());
  // The file is read once per dictionary: a later change is not seen.
  D.Ecrire("Matieres.dbf", OctetsDBase(KChamps, {Enregistrement(KChamps, {"ANGLAIS", "LV2"})}));
  EXPECT_EQ(Dictionnaire.LibelleMetaMatiereParDefaut(u"ANGLAIS"), u"LV1");
}

TEST(DictionnaireMatieres, FichierIllisibleLaisseLesLibellesIntegres) {
  // Any failure of the file leaves the 29 built-in labels alone, its message journalled, and
  // the lookup answers.
  const std::vector<TChampTest> MatNumerique = {{"MAT", 'N', 8}, {"COURT", 'C', 12}};
  std::string Ment = OctetsDBase(KChamps, {Enregistrement(KChamps, {"ANGLAIS", "LV1"})});
  // A dBase header takes 32 bytes and each field's descriptor stores its width at offset 16, so
  // byte 48 is MAT's width. A record here has 1 + 12 + 12 + 4 = 29 bytes, less than the 40 now
  // announced.
  Ment[32 + 16] = 40;  // the first field's width runs past the record
  // The locked case has valid bytes, so only the lock can make it fail. Message is searched for
  // inside the journal entry, which may hold more text around it.
  const struct {
    const char* Nom;
    std::string Octets;
    bool Verrouille;
    const char16_t* Message;
  } LCas[] = {
      {"MAT numerique",
       OctetsDBase(MatNumerique, {Enregistrement(MatNumerique, {"12", "LV1"})}),
       false, u"Conversion en chaîne impossible."},
      {"en-tete coupe", OctetsDBase(KChamps, {}).substr(0, 20), false, u"Impossible d'ouvrir le fichier"},
      {"en-tete menteur", Ment, false, u"Impossible d'ouvrir le fichier"},
      {"fichier pris par une autre application", OctetsDBase(KChamps, {Enregistrement(KChamps, {"ANGLAIS", "LV1"})}),
       true, u"Impossible d'ouvrir le fichier"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    test::DossierTemporaire D;
    test::TJournauxEssaiPublies Journaux;
    D.Ecrire("Matieres.dbf", C.Octets);
    std::unique_ptr<TFileStream> Verrou;
    // Taken before the dictionary is built and held to the end of the pass, so the lock covers the
    // read whenever it happens. Being declared after the folder, it is also released before the
    // folder is destroyed.
    if (C.Verrouille) Verrou = std::make_unique<TFileStream>(D.Texte("Matieres.dbf"), fmOpenRead | fmShareExclusive);
    TDictionnaireMatieres Dictionnaire(D.Texte("Matieres.dbf"));
    EXPECT_EQ(Dictionnaire.LibelleMetaMatiereParDefaut(u"ANGLAIS"), u"");
    EXPECT_EQ(Dictionnaire.LibelleMetaMatiereParDefaut(u"Maths"), u"MATHEMATIQUES");
    // Two lookups have been made but one entry is expected: a failed read is journalled once, not
    // at each lookup. The assertion also guards the index on the next line.
    ASSERT_EQ(Journaux->FEntrees.size(), 1u);
    EXPECT_NE(Journaux->FEntrees[0].find(C.Message), String::npos) << StringVersUtf8(Journaux->FEntrees[0]);
  }
}

}  // namespace
}  // namespace qv
