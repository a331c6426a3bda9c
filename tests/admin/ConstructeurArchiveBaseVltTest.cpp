// The product's archives of a base: zip naming, the complete archive's contents and table of
// contents, the hosting archives' marks and the five hosting files produced together.
#include "admin/ConstructeurArchiveBaseVlt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "admin/LecteurZip.h"
#include "core/systeme/QVPath.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The entry names come back sorted, so the result does not depend on the order in which the zip
// stores them.
std::vector<String> Noms(const String& AZip) {
  TArchiveZipLue Lue;
  Lue.Ouvrir(AZip);
  std::vector<String> R;
  for (const TEntreeZipLue& E : Lue.Entrees()) R.push_back(E.Nom);
  std::sort(R.begin(), R.end());
  return R;
}

// Finds the table of contents by its entry name and returns its text. An archive without that
// entry gives an empty string, in which a search for any element ends in npos.
std::string Descriptif(const String& AZip) {
  TArchiveZipLue Lue;
  Lue.Ouvrir(AZip);
  for (const TEntreeZipLue& E : Lue.Entrees())
    if (E.Nom == CNomDescriptifArchive) return Lue.Lire(E);
  return {};
}

// The base has a .bak and a .sauv beside it, which must stay out of the archives, plus one journal
// and one photo. Several tests depend on what this tree lacks as much as on what it holds: there
// are no letters and no attachments.
class ConstructeursVlt : public testing::Test {
 protected:
  void SetUp() override {
    D.Ecrire("bases/College.vlt", "base");
    D.Ecrire("bases/College.bak", "ignored");
    D.Ecrire("bases/College01.sauv", "ignored");
    D.Ecrire("journal/Journal.html", "<p>journal</p>");
    D.Ecrire("racine/PHOTO/5/Eleves/1.jpg", "jpg");
    Dossiers.RacinePhotos = D.Texte("racine");
    Dossiers.DossiersPhotos = {D.Texte("racine/PHOTO/5/Eleves")};
    // These roots share the photos' root, an existing folder whose sole content is the photo tree.
    Dossiers.RacineCourriers = Dossiers.RacineArchives = Dossiers.RacineDocJoints = Dossiers.RacineDocJointEtablissement =
        D.Texte("racine");
    Dossiers.FichierJournal = D.Texte("journal/Journal.html");
  }
  DossierTemporaire D;
  TDossiersArchivageBase Dossiers;
};

TEST_F(ConstructeursVlt, NomsDesZips) {
  // The table fixes how letter case counts: .zip is recognised in any case and kept as written,
  // while .HPhotos needs its exact case, so x.hphotos becomes x.hphotos.zip. An extension outside
  // the known ones, such as .arch, is kept and followed by .zip.
  struct {
    const char16_t* Nom;
    const char16_t* Ecrit;
  } Cas[] = {{u"/a/x", u"/a/x.zip"},           {u"/a/x.ZIP", u"/a/x.ZIP"},
             {u"/a/x.zip", u"/a/x.zip"},       {u"/a/x.Zip", u"/a/x.Zip"},
             {u"/a/x.HPhotos", u"/a/x.HPhotos"}, {u"/a/x.hphotos", u"/a/x.hphotos.zip"},
             {u"/a/x.HVLT", u"/a/x.HVLT"},     {u"/a/x.arch", u"/a/x.arch.zip"}};
  for (const auto& C : Cas) EXPECT_EQ(NomFichierZipVlt(C.Nom), C.Ecrit) << StringVersUtf8(C.Nom);
}

TEST_F(ConstructeursVlt, ArchiveCompleteAvecLeSeulJournal) {
  TOptionsArchivageBase Choix;
  // The journal is the one option switched on. The photo exists on disk and its folder is declared
  // in Dossiers, so the count of zero .jpg entries below shows that the option decides, not the
  // files present.
  Choix.Journal = true;
  TConstructeurArchiveBaseComplete C(D.Texte("bases/College.vlt"), 5, Dossiers, Choix);
  const String Zip = C.LancerConstruction(D.Texte("complete"));
  EXPECT_EQ(Zip, D.Texte("complete.zip"));
  const std::vector<String> Entrees = Noms(Zip);
  EXPECT_NE(std::find(Entrees.begin(), Entrees.end(), u"College.vlt"), Entrees.end());
  EXPECT_NE(std::find(Entrees.begin(), Entrees.end(), u"Journal.html"), Entrees.end());
  for (const String& E : Entrees) EXPECT_TRUE(E.find(u".bak") == String::npos && E.find(u".sauv") == String::npos) << StringVersUtf8(E);
  EXPECT_EQ(std::count_if(Entrees.begin(), Entrees.end(), [](const String& E) { return E.find(u".jpg") != String::npos; }), 0);
  const std::string Xml = Descriptif(Zip);
  // Emplacement holds the entry's name inside the zip, not the path the journal was read from.
  EXPECT_NE(Xml.find("<JournalEvenement Emplacement=\"Journal.html\""), std::string::npos) << Xml;
  // No journal file: no element.
  Dossiers.FichierJournal = D.Texte("journal/absent.html");
  // A second builder is made after the journal path changes, with the same options: the journal is
  // still asked for, but its file does not exist.
  TConstructeurArchiveBaseComplete Sans(D.Texte("bases/College.vlt"), 5, Dossiers, Choix);
  EXPECT_EQ(Descriptif(Sans.LancerConstruction(D.Texte("sans.zip"))).find("JournalEvenement"), std::string::npos);
}

TEST_F(ConstructeursVlt, ArchivesDHebergement) {
  // The expected attributes echo the constructor's arguments below: 77 is passed last and shows up
  // in the HVlt archive, 0 is passed third and matches the mark of the two other kinds.
  struct {
    TypeArchiveHebergement Genre;
    const char* Attribut;
  } Cas[] = {{TypeArchiveHebergement::HVlt, "NumeroHebergement=\"77\""},
             {TypeArchiveHebergement::HPhotos, "IdentificateurBase=\"0\""},
             {TypeArchiveHebergement::HDocJoints, "IdentificateurBase=\"0\""}};
  for (const auto& C : Cas) {
    TConstructeurArchiveHebergement B(C.Genre, D.Texte("bases/College.vlt"), 0, Dossiers, 77);
    // The name given already ends with the kind's own extension, so the next check fails if .zip
    // is added after it.
    const String Zip = B.LancerConstruction(D.Texte("h") + ExtensionArchiveHebergement(C.Genre));
    EXPECT_EQ(ExtractFileExt(Zip), ExtensionArchiveHebergement(C.Genre)) << "the hosting name kept";
    EXPECT_NE(Descriptif(Zip).find(C.Attribut), std::string::npos) << C.Attribut;
  }
  // Produced together: the empty kinds deleted.
  const std::vector<String> Ecrits =
      GenererFichiersHebergement(D.Texte("sortie"), D.Texte("bases/College.vlt"), 5, 77, Dossiers);
  const String Dossier = D.Texte("sortie") + u"/Hébergement de College/";
  EXPECT_EQ(Ecrits, (std::vector<String>{Dossier + u"College.HVLT", Dossier + u"College.HPhotos"}));
  // Counting the folder's entries shows that nothing stays on disk beyond the two files returned,
  // so an empty kind must be removed and not merely left out of the list.
  EXPECT_EQ(std::distance(fs::directory_iterator(detail::CheminSysteme(Dossier)), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace qv
