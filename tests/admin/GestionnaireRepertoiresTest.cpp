/*
 * Drives the folder manager through saving, path translation and the XML listing of database
 * files. Each test starts from its own manager built by one helper, and those that need files on
 * disk work in a temporary folder. The saving test depends on order: the store is attached before
 * folders are added, and a second store loads the file before the second manager reads from it.
 * The path test needs no store, and the listing test reads real files, including zips whose inner
 * entry gives the date and size.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <ctime>

#include "admin/GestionnaireRepertoires.h"
#include "admin/LecteurZip.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/Xml.h"
#include "tests/support/admin/ZipTestOutils.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

using test::DossierTemporaire;

// The XML test depends on these extensions: .vlt and .sauv files are listed with their own size,
// while a .HVLT file is measured by the .vlt entry inside it.
TRef<TGestionnaireRepertoire> Gestionnaire() {
  return Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{u".HVLT"}, TStringDynArray{u".sauv", u".arch", u".vlt"});
}

using test::EcrireZip;

TEST(GestionnaireRepertoires, RegistreEnregistreEtRelu) {
  DossierTemporaire D;
  const auto Store = Creer<TPersistanceParametresApplicatif>(true, D.Fichier("reglages.xcfg"));
  auto G = Gestionnaire();
  // Attached before the first folder is added, so that the additions below reach reglages.xcfg
  // without a separate save.
  G->SetPersistance(TRef<IPersistanceParametresApplicatif>(Store.get()));
  G->AjouterRepertoire(u"SAUVEGARDE", u"CATSAUVEGARDE", false, u"/srv/ancien");
  G->AjouterRepertoire(u"SAUVEGARDE", u"CATSAUVEGARDE2", false, u"/srv/sauvegardes\\");
  G->AjouterRepertoire(u"ARCHIVAGE", u"CATARCHIVAGE", false, u"/srv/archives/");
  ASSERT_EQ(G->Repertoires().size(), 2u) << "one entry per code";
  EXPECT_EQ(G->GetChemin(u"SAUVEGARDE"), u"/srv/sauvegardes") << "replaced, trailing delimiter dropped";
  // A category lookup gives its codes between bars. The second SAUVEGARDE entry took the place of
  // the first together with its category, so the old category now gives an empty text.
  EXPECT_EQ(G->GetCodeCategorie(u"CATSAUVEGARDE2"), u"|SAUVEGARDE|");
  EXPECT_EQ(G->GetCodeCategorie(u"CATSAUVEGARDE"), u"");
  EXPECT_EQ(G->GetChemin(u"INCONNU"), u"");

  // What was saved is what a new manager reads, trailing delimiters dropped there too.
  const auto Relu = Creer<TPersistanceParametresApplicatif>(true, D.Fichier("reglages.xcfg"));
  // The store has to read the file first: the manager's own Charger below takes its folders from
  // this store.
  Relu->Charger();
  auto G2 = Gestionnaire();
  G2->SetPersistance(TRef<IPersistanceParametresApplicatif>(Relu.get()));
  G2->Charger();
  EXPECT_EQ(G2->GetChemin(u"SAUVEGARDE"), u"/srv/sauvegardes");
  EXPECT_EQ(G2->GetChemin(u"ARCHIVAGE"), u"/srv/archives");
  EXPECT_EQ(RepertoireDeCategorie(G2.get(), u"CATARCHIVAGE"), u"/srv/archives");
  EXPECT_EQ(RepertoireDeCategorie(G2.get(), u"AUCUNE"), u"");
  // The folder was given as "/srv/archives/", so this text shows that the path is trimmed before
  // it is written, not only when it is read.
  EXPECT_NE(D.Lire("reglages.xcfg").find("<CHEMIN>/srv/archives</CHEMIN>"), std::string::npos);

  G2->SupprimerRepertoire(u"ARCHIVAGE");
  EXPECT_EQ(G2->GetChemin(u"ARCHIVAGE"), u"");
  EXPECT_EQ(D.Lire("reglages.xcfg").find("/srv/archives"), std::string::npos) << "the removal is saved";
}

TEST(GestionnaireRepertoires, CheminsEncodesEtDecodes) {
  auto G = Gestionnaire();
  G->AjouterRepertoire(u"ARCHIVAGE", u"CATARCHIVAGE", true, u"/srv/archives");
  G->AjouterRepertoire(u"BASECOURANTE", u"CATBASECOURANTE", true, u"/srv/bases");
  struct TCas {
    const char16_t* Texte;
    const char16_t* Attendu;
  };
  // The code matches in any case, and the separator just after it becomes '/' while later ones
  // stay: "|ARCHIVAGE|\2026\a.vlt" gives "/srv/archives/2026\a.vlt". An unknown code or a path
  // without a code comes back unchanged.
  for (const TCas& C : {TCas{u"|ARCHIVAGE|\\2026\\a.vlt", u"/srv/archives/2026\\a.vlt"},
                        TCas{u"|archivage|\\a.vlt", u"/srv/archives/a.vlt"},
                        TCas{u"|BaseCourante|/b.vlt", u"/srv/bases/b.vlt"},
                        TCas{u"|INCONNU|\\a.vlt", u"|INCONNU|\\a.vlt"}, TCas{u"/ailleurs/a.vlt", u"/ailleurs/a.vlt"}})
    EXPECT_EQ(G->DecoderChemin(C.Texte), C.Attendu) << StringVersUtf8(C.Texte);
  // Encoding puts a backslash after the code although the path had '/'; decoding turns it back,
  // which is why the round trip below gives the same path.
  EXPECT_EQ(G->EncoderChemin(u"/srv/bases/b.vlt"), u"|BASECOURANTE|\\b.vlt");
  EXPECT_EQ(G->EncoderChemin(u"/srv/basesX/b.vlt"), u"/srv/basesX/b.vlt") << "a folder's name is matched whole";
  EXPECT_EQ(G->DecoderChemin(G->EncoderChemin(u"/srv/archives/x.sauv")), u"/srv/archives/x.sauv");
  EXPECT_EQ(ExtraireCode(u"|ARCHIVAGE|\\x"), u"ARCHIVAGE");
  // Without its closing bar the text holds no code.
  EXPECT_EQ(ExtraireCode(u"|ARCHIVAGE"), u"");
}

TEST(GestionnaireRepertoires, ContenuXMLDesBasesDesCategories) {
  DossierTemporaire D;
  D.Ecrire("bases/lycee.vlt", "12345");
  D.Ecrire("bases/jour/lycee01.sauv", "123");
  D.Ecrire("bases/notes.txt", "ignored");
  D.Ecrire("bases/.cache/cache.vlt", "skipped");
  // tm_year counts from 1900 and tm_mon from 0, so this is 1 September 2025 at 10:00 local time;
  // tm_isdst at -1 lets mktime decide on summer time.
  std::tm Heure{};
  Heure.tm_year = 2025 - 1900;
  Heure.tm_mon = 8;
  Heure.tm_mday = 1;
  Heure.tm_hour = 10;
  Heure.tm_isdst = -1;
  // The base is the second entry and its extension is in capitals, so the reader must pass over
  // the first one and ignore case.
  EcrireZip((D.Chemin() / "bases/heberge.HVLT").string(), {{"lisezmoi.txt", "x"}, {"base.VLT", std::string(700, 'b')}},
            std::mktime(&Heure));
  D.Ecrire("bases/casse.hvlt", "not a zip");

  auto G = Gestionnaire();
  G->AjouterRepertoire(u"BASECOURANTE", u"CATBASECOURANTE", true, D.Texte("bases"));
  String Xml;
  G->GetContenuXML({u"CATVIDE", u"CATBASECOURANTE"}, Xml);
  const TDocumentXml Doc = TDocumentXml::Analyser(StringVersUtf8(Xml));
  const TNoeudXml Racine = Doc.Racine();
  EXPECT_EQ(Racine.Nom(), u"ROOT");
  ASSERT_EQ(Racine.Enfants().size(), 1u) << "a category without folders writes nothing";
  const TNoeudXml Categorie = Racine.Enfants()[0];
  EXPECT_EQ(Categorie.Nom(), u"CATBASECOURANTE");
  std::map<String, std::pair<String, String>> Bases;  // path -> (modification date, size)
  for (const TNoeudXml& B : Categorie.Enfants()) {
    String Chemin, Date, Taille;
    ASSERT_TRUE(TexteEnfant(B, u"CHEMIN", Chemin));
    // The creation date is only checked to be there: the next read overwrites it, and the map
    // keeps the modification date.
    ASSERT_TRUE(TexteEnfant(B, u"DATECREATION", Date));
    ASSERT_TRUE(TexteEnfant(B, u"DATEMODIFICATION", Date));
    ASSERT_TRUE(TexteEnfant(B, u"TAILLE", Taille));
    Bases[Chemin] = {Date, Taille};
  }
  // The two .vlt, .sauv and .hvlt names outside .cache count; notes.txt and the content of .cache
  // do not.
  ASSERT_EQ(Bases.size(), 4u);
  EXPECT_EQ(Bases[u"|BASECOURANTE|\\lycee.vlt"].second, u"5");
  EXPECT_EQ(Bases[u"|BASECOURANTE|\\jour/lycee01.sauv"].second, u"3");
  EXPECT_EQ(Bases[u"|BASECOURANTE|\\heberge.HVLT"], std::make_pair(String(u"2025-09-01T10:00:00"), String(u"700")))
      << "the first entry of the base extension";
  EXPECT_EQ(Bases[u"|BASECOURANTE|\\casse.hvlt"].second, u"0") << "an unreadable zip";

  // Xml still holds the first document. The call must replace it, since a text appended to it
  // would not parse as a lone ROOT.
  G->GetContenuXML({u"CATVIDE"}, Xml);
  const TDocumentXml Vide = TDocumentXml::Analyser(StringVersUtf8(Xml));
  EXPECT_EQ(Vide.Racine().Nom(), u"ROOT");
  EXPECT_TRUE(Vide.Racine().Enfants().empty()) << "ROOT alone";
}

}  // namespace
}  // namespace qv
