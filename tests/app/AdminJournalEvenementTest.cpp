// The administration journal: its file at the first start, its rotation into archives, and its
// reading by category and by journal number.
#include "app/AdminJournalEvenement.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/ordres/Initialisation.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::vector<String> Enfants(const TNoeudXml& ANoeud, StringView AEnfant) {
  std::vector<String> R;
  for (const TNoeudXml& E : ANoeud.Enfants())
    if (E.EstElement()) R.push_back(EnfantNomme(E, AEnfant).EstNul() ? E.Texte() : EnfantNomme(E, AEnfant).Texte());
  return R;
}

class JournalAdmin : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    FAncienneHorloge = DefinirHorloge([] { return EncodeDateTime(2012, 9, 3, 8, 5, 0, 0); });
    FAncienDossier = DefinirRepertoireDonneesApplication(FDossier.Texte());
  }
  void TearDown() override {
    DefinirHorloge(FAncienneHorloge);
    DefinirRepertoireDonneesApplication(FAncienDossier);
  }
  TDocumentXml Fichier(const char* ANom) const {
    return TDocumentXml::ChargerFichier(FDossier.Texte(std::string("JournauxAdmin/") + ANom));
  }
  TRef<TAdminServeurJournalEvenement> Journal() { return Creer<TAdminServeurJournalEvenement>(true); }

  test::DossierTemporaire FDossier;
  THorloge FAncienneHorloge;
  String FAncienDossier;
};

TEST_F(JournalAdmin, PremierDemarrage) {
  const auto J = Journal();
  EXPECT_EQ(J->Fichier(), FDossier.Texte("JournauxAdmin/JournalAdmin.xml"));
  EXPECT_EQ(FDossier.Lire("JournauxAdmin/JournalAdmin.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><NBEVENTS>1</NBEVENTS><JOURNAUXPRECEDENTS/><EVENTS>"
            "<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>Redémarrage du serveur</MESSAGE>"
            "<DATE>2012-09-03T08:05:00</DATE></EVENT></EVENTS></ROOT>\n");
  EXPECT_EQ(J->MarquerTexte(u"Base.vlt"), u"<*Base.vlt*>");
  // A restart reads the file and adds its own event.
  Journal();
  EXPECT_EQ(Fichier("JournalAdmin.xml").Racine().SelectionnerElement(u"NBEVENTS").Texte(), u"2");
}

TEST_F(JournalAdmin, RotationDesArchives) {
  const auto J = Journal();  // event 1
  for (int I = 2; I <= 999; ++I) J->AjouterEvenement(u"TRACE", 0, u"e" + IntToStr(I));
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "JournauxAdmin/JournalAdmin_1.xml"));
  J->AjouterEvenement(u"TRACE", 2, u"e1000");

  const TDocumentXml Archive = Fichier("JournalAdmin_1.xml");
  const std::vector<String> Archives = Enfants(Archive.Racine().SelectionnerElement(u"EVENTS"), u"MESSAGE");
  ASSERT_EQ(Archives.size(), 501u);
  EXPECT_EQ(Archives.front(), u"Redémarrage du serveur");
  EXPECT_EQ(Archives.back(), u"e501");
  EXPECT_EQ(Enfants(Archive.Racine(), u"-"), (std::vector<String>{u""}));  // EVENTS alone

  TDocumentXml Live = Fichier("JournalAdmin.xml");
  EXPECT_EQ(Live.Racine().SelectionnerElement(u"NBEVENTS").Texte(), u"499");
  std::vector<String> Restants = Enfants(Live.Racine().SelectionnerElement(u"EVENTS"), u"MESSAGE");
  ASSERT_EQ(Restants.size(), 499u);
  EXPECT_EQ(Restants.front(), u"e502");
  EXPECT_EQ(Restants.back(), u"e1000");
  EXPECT_EQ(Enfants(Live.Racine().SelectionnerElement(u"JOURNAUXPRECEDENTS"), u"-"),
            std::vector<String>{u"JournalAdmin_1.xml"});

  // 501 more events: the next archive, listed first.
  for (int I = 1; I <= 501; ++I) J->AjouterEvenement(u"TRACE", 0, u"f" + IntToStr(I));
  Live = Fichier("JournalAdmin.xml");
  EXPECT_EQ(Live.Racine().SelectionnerElement(u"NBEVENTS").Texte(), u"499");
  EXPECT_EQ(Enfants(Live.Racine().SelectionnerElement(u"JOURNAUXPRECEDENTS"), u"-"),
            (std::vector<String>{u"JournalAdmin_2.xml", u"JournalAdmin_1.xml"}));
  EXPECT_EQ(Enfants(Fichier("JournalAdmin_2.xml").Racine().SelectionnerElement(u"EVENTS"), u"MESSAGE").front(), u"e502");
}

TEST_F(JournalAdmin, LectureParCategorie) {
  const auto J = Journal();
  J->AjouterEvenement(u"TRACE", 1, u"trace");
  J->AjouterEvenement(u"HIST", 2, u"échec");
  EXPECT_EQ(J->GetJournal({u"HIST"}, 0),
            u"<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT><JOURNALSUIVANT>false</JOURNALSUIVANT><EVENTS>"
            u"<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>Redémarrage du serveur</MESSAGE>"
            u"<DATE>2012-09-03T08:05:00</DATE></EVENT>"
            u"<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>2</STATUT><MESSAGE>échec</MESSAGE>"
            u"<DATE>2012-09-03T08:05:00</DATE></EVENT></EVENTS></ROOT>");
  // Quotes, full stops and slashes are taken out of a category; several are joined by "or".
  const auto Nombre = [&](std::vector<String> ACategories, Cardinal AJournal = 0) {
    const String Texte = J->GetJournal(ACategories, AJournal);
    if (Texte.empty()) return -1;
    return static_cast<int>(Enfants(TDocumentXml::Analyser(StringVersUtf8(Texte)).Racine().SelectionnerElement(u"EVENTS"),
                                    u"MESSAGE")
                                .size());
  };
  EXPECT_EQ(Nombre({u"\"TR.A/CE\""}), 1);
  EXPECT_EQ(Nombre({u"TRACE", u"HIST"}), 3);
  EXPECT_EQ(Nombre({u"\"] | //EVENT | x[\""}), 0);
  EXPECT_EQ(Nombre({}), -1);
  EXPECT_EQ(Nombre({u"HIST"}, 1), -1);  // no archive
}

TEST_F(JournalAdmin, LectureDesArchives) {
  const auto J = Journal();
  for (int I = 2; I <= 2002; ++I) J->AjouterEvenement(u"TRACE", 0, u"e" + IntToStr(I));
  // Archives 1 (newest, JournalAdmin_3) to 3 (oldest, JournalAdmin_1).
  const auto Drapeaux = [&](Cardinal AJournal) {
    const String Texte = J->GetJournal({u"TRACE"}, AJournal);
    if (Texte.empty()) return std::string("vide");
    const TDocumentXml D = TDocumentXml::Analyser(StringVersUtf8(Texte));
    return StringVersUtf8(D.Racine().SelectionnerElement(u"JOURNALPRECEDENT").Texte() + u"/" +
                          D.Racine().SelectionnerElement(u"JOURNALSUIVANT").Texte());
  };
  EXPECT_EQ(Drapeaux(0), "false/true");
  EXPECT_EQ(Drapeaux(1), "true/true");
  EXPECT_EQ(Drapeaux(3), "true/false");
  EXPECT_EQ(Drapeaux(4), "vide");
  fs::remove(FDossier.Chemin() / "JournauxAdmin/JournalAdmin_2.xml");
  EXPECT_EQ(Drapeaux(2), "vide");
  EXPECT_EQ(Drapeaux(1), "true/false");
}

TEST_F(JournalAdmin, FichierIllisibleRemplace) {
  FDossier.Ecrire("JournauxAdmin/JournalAdmin.xml", "<ROOT><EVENTS>");
  Journal();
  EXPECT_EQ(Fichier("JournalAdmin.xml").Racine().SelectionnerElement(u"NBEVENTS").Texte(), u"1");
}

}  // namespace
}  // namespace qv
