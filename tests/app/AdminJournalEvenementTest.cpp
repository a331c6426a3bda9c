// The administration journal: its file at the first start, its rotation into archives, and its
// reading by category and by journal number.
#include "app/AdminJournalEvenement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
  // Writes the journal file ANom as the journal writes it: events "<APrefixe>1" to
  // "<APrefixe><ANombre>" (TRACE), the counter ANombre, and the archives APrecedents listed (the
  // live journal; none: an archive, its events alone). The journal writes its whole file at
  // each event, so a test that needs a thousand of them starts from a file.
  void EcrireJournal(const char* ANom, const std::string& APrefixe, int ANombre,
                     std::optional<std::vector<std::string>> APrecedents = std::nullopt) const {
    std::string X = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>";
    if (APrecedents) {
      X += "<NBEVENTS>" + std::to_string(ANombre) + "</NBEVENTS><JOURNAUXPRECEDENTS>";
      for (const std::string& P : *APrecedents) X += "<JOURNAL>" + P + "</JOURNAL>";
      X += "</JOURNAUXPRECEDENTS>";
    }
    X += "<EVENTS>";
    for (int I = 1; I <= ANombre; ++I)
      X += "<EVENT><CATEGORIE>TRACE</CATEGORIE><STATUT>0</STATUT><MESSAGE>" + APrefixe + std::to_string(I) +
           "</MESSAGE><DATE>2012-09-03T08:05:00</DATE></EVENT>";
    FDossier.Ecrire(std::string("JournauxAdmin/") + ANom, X + "</EVENTS></ROOT>\n");
  }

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
  // 997 events counted in the file; the restart's is the 998th.
  EcrireJournal("JournalAdmin.xml", "e", 997, std::vector<std::string>{});
  const auto J = Journal();
  J->AjouterEvenement(u"TRACE", 0, u"e999");
  EXPECT_EQ(Fichier("JournalAdmin.xml").Racine().SelectionnerElement(u"NBEVENTS").Texte(), u"999");
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "JournauxAdmin/JournalAdmin_1.xml"));
  J->AjouterEvenement(u"TRACE", 2, u"e1000");

  // The first 501 events archived, the 499 others kept and counted.
  const TDocumentXml Archive = Fichier("JournalAdmin_1.xml");
  const std::vector<String> Archives = Enfants(Archive.Racine().SelectionnerElement(u"EVENTS"), u"MESSAGE");
  ASSERT_EQ(Archives.size(), 501u);
  EXPECT_EQ(Archives.front(), u"e1");
  EXPECT_EQ(Archives.back(), u"e501");
  EXPECT_EQ(Enfants(Archive.Racine(), u"-"), (std::vector<String>{u""}));  // EVENTS alone

  TDocumentXml Live = Fichier("JournalAdmin.xml");
  EXPECT_EQ(Live.Racine().SelectionnerElement(u"NBEVENTS").Texte(), u"499");
  std::vector<String> Restants = Enfants(Live.Racine().SelectionnerElement(u"EVENTS"), u"MESSAGE");
  ASSERT_EQ(Restants.size(), 499u);
  EXPECT_EQ(Restants.front(), u"e502");
  EXPECT_EQ(Restants[Restants.size() - 3], u"Redémarrage du serveur");
  EXPECT_EQ(Restants.back(), u"e1000");
  EXPECT_EQ(Enfants(Live.Racine().SelectionnerElement(u"JOURNAUXPRECEDENTS"), u"-"),
            std::vector<String>{u"JournalAdmin_1.xml"});

  // The counter run up to the next rotation (998, the restart's 999th, one more): the next
  // archive, listed first.
  EcrireJournal("JournalAdmin.xml", "f", 998, std::vector<std::string>{"JournalAdmin_1.xml"});
  const auto Suivant = Journal();
  Suivant->AjouterEvenement(u"TRACE", 0, u"f1000");
  Live = Fichier("JournalAdmin.xml");
  EXPECT_EQ(Live.Racine().SelectionnerElement(u"NBEVENTS").Texte(), u"499");
  EXPECT_EQ(Enfants(Live.Racine().SelectionnerElement(u"JOURNAUXPRECEDENTS"), u"-"),
            (std::vector<String>{u"JournalAdmin_2.xml", u"JournalAdmin_1.xml"}));
  EXPECT_EQ(Enfants(Fichier("JournalAdmin_2.xml").Racine().SelectionnerElement(u"EVENTS"), u"MESSAGE").front(), u"f1");
  EXPECT_EQ(Enfants(Fichier("JournalAdmin_1.xml").Racine().SelectionnerElement(u"EVENTS"), u"MESSAGE").front(), u"e1");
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
  // Archives 1 (newest, JournalAdmin_3) to 3 (oldest, JournalAdmin_1), as three rotations leave them.
  for (const char* A : {"JournalAdmin_1.xml", "JournalAdmin_2.xml", "JournalAdmin_3.xml"}) EcrireJournal(A, "a", 3);
  EcrireJournal("JournalAdmin.xml", "e", 2, std::vector<std::string>{"JournalAdmin_3.xml", "JournalAdmin_2.xml", "JournalAdmin_1.xml"});
  const auto J = Journal();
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
