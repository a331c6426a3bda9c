// The window's import administration over a loaded school base, the folder chooser answered by
// the test and the boxes noted: the absence export writes its twelve files and says so; the COBA
// export writes its files, then asks before replacing them (no cancels and leaves them, yes writes
// them again); without a loaded base each export says so and writes nothing.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/Unicode.h"
#include "imports/bases/viescolaire/VltExportAbsences.h"
#include "imports/bases/viescolaire/VltExportControleAcces.h"
#include "store/NetBase.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/AdminImportExportFenetre.h"

namespace qv {
namespace test {
namespace {

struct TBoiteImportExport {
  String Message, Titre;
  Byte Genre;
};

class AdminImportExportFenetre : public BaseCourante {
 protected:
  // The base class goes first, since it provides the FBase and FNetBase used next. EB_Chargee is
  // the state the exports check before they write.
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    FNetBase->AjouterEtat(EB_Chargee);
    // Saved before it is replaced, because the new displayer captures this and must not stay
    // installed after the test.
    FAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte AGenre, Byte, IControleAffichage*,
                                bool, bool) {
      Boites.push_back({AMessage, ATitre, AGenre});
      // Only confirmations get the test's Reponse; other boxes are simply acknowledged.
      return AGenre == GBM_Confirmation ? Reponse : mrOk;
    };
    // Starts from the window's own environment and replaces just the folder chooser, so the rest
    // of the export runs as it does in the window.
    TEnvironnementAdminImportExport E = EnvironnementAdminImportExportFenetre();
    E.ChoisirRepertoire = [this](String& ADossier, const String&, const String&) {
      ADossier = Utf8VersString(Dossier.Chemin().string() + "/");
      return true;
    };
    // Publishing has to come before the service is fetched on the next line.
    PublierAdminImportExportDonnees(std::move(E));
    Service = AdminImportExportDonnees();
    ASSERT_TRUE(Service);
  }
  void TearDown() override {
    // Drops the test's own reference before the published service is withdrawn. The base class,
    // set up first, is torn down last.
    Service = {};
    RetirerAdminImportExportDonnees();
    AfficheurMessage() = FAfficheur;
    BaseCourante::TearDown();
  }
  bool Present(const String& ANom) const { return std::filesystem::exists(Dossier.Chemin() / StringVersUtf8(ANom)); }
  // Empty when no box was shown, so the searches below fail cleanly instead of calling back() on
  // an empty vector.
  String DernierMessage() const { return Boites.empty() ? String() : Boites.back().Message; }

  DossierTemporaire Dossier;
  std::vector<TBoiteImportExport> Boites;
  // Refuses by default, so a test must set mrYes itself before files may be replaced.
  Integer Reponse = mrNo;
  TRef<IAdminImportExportDonnees> Service;

 private:
  TAfficheurMessage FAfficheur;
};

TEST_F(AdminImportExportFenetre, ExportDesAbsences) {
  Service->ExporterAbsencesVersDBF();
  for (const String& F : FichiersExportAbsences()) EXPECT_TRUE(Present(F)) << StringVersUtf8(F);
  ASSERT_FALSE(Boites.empty());
  EXPECT_NE(DernierMessage().find(u"Export terminé"), String::npos);
}

TEST_F(AdminImportExportFenetre, ExportCOBAPuisQuestionAvantDeRemplacer) {
  Service->ExporterDonneesBaseCOBA();
  for (const String& F : FichiersExportControleAcces()) EXPECT_TRUE(Present(F)) << StringVersUtf8(F);
  EXPECT_NE(DernierMessage().find(u"Les données ont été exportées avec succès"), String::npos);

  const std::filesystem::path Premier = Dossier.Chemin() / StringVersUtf8(FichiersExportControleAcces().front());
  const auto Lire = [&] {
    std::ifstream F(Premier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(F), {});
  };
  // Overwrites one exported file with a known text, so that any later rewriting shows in its
  // contents.
  std::ofstream(Premier, std::ios::binary | std::ios::trunc) << "marque";
  // Forgets the first export's boxes, so that front() is the question and not an older message.
  Boites.clear();
  Service->ExporterDonneesBaseCOBA();
  // An ASSERT, because front() on the next line needs at least one box. The two expected are the
  // question and the cancellation notice.
  ASSERT_GE(Boites.size(), 2u);
  EXPECT_EQ(Boites.front().Message, u"Les fichiers de données existent déjà. Voulez-vous les écrasez ?");
  EXPECT_NE(DernierMessage().find(u"L'export est annulé !"), String::npos);
  EXPECT_EQ(Lire(), "marque");

  Reponse = mrYes;
  Boites.clear();
  Service->ExporterDonneesBaseCOBA();
  EXPECT_NE(DernierMessage().find(u"Les données ont été exportées avec succès"), String::npos);
  // The marker is gone, so the file really was written again and not just reported as exported.
  EXPECT_NE(Lire(), "marque");
}

TEST_F(AdminImportExportFenetre, SansBaseChargeeRienNEstEcrit) {
  // SetUp marked the base as loaded, and this takes that state away again while the service stays
  // published.
  FNetBase->RetirerEtat(EB_Chargee);
  Service->ExporterAbsencesVersDBF();
  Service->ExporterDonneesBaseCOBA();
  // One box for each export, and no question among them: the refusal comes before any
  // confirmation.
  ASSERT_EQ(Boites.size(), 2u);
  for (const TBoiteImportExport& B : Boites) EXPECT_EQ(B.Message, u"Aucune base n'est chargée.");
  EXPECT_TRUE(std::filesystem::is_empty(Dossier.Chemin()));
}

}  // namespace
}  // namespace test
}  // namespace qv
