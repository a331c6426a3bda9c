// The print preview and its page-range dialog, offscreen over reports of the test printable on
// the PDF target (without a printer): captions, zoom bounds, typed pages and zooms, the range
// dialog's fields, the forbidden output, and the output itself.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <filesystem>

#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/print/qt/ApercuEssai.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/FicheImpApercu.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {
namespace apercu {


// The message boxes shown, answered "OK".
class Boites {
 public:
  // Swaps the process-wide message handler for one that records the text and answers mrOk at once,
  // so a test never waits on a real box.
  Boites() {
    FAncien = AfficheurMessage();
    // The lambda captures this, so the handler must not outlive the object; the destructor sees to
    // that.
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte, Byte, IControleAffichage*,
                                bool, bool) {
      // Title and text are joined so that one comparison checks both, as in "Saisie invalide |
      // grand : Nombre entier attendu !".
      Messages.push_back(ATitre + u" | " + AMessage);
      return mrOk;
    };
  }
  ~Boites() { AfficheurMessage() = FAncien; }
  std::vector<String> Messages;

 private:
  TAfficheurMessage FAncien;
};

// A report of ANbLignes lines (9 a page) laid out for the preview.
class Apercu : public testing::Test {
 protected:
  // Builds the report over the temporary folder and hands it to the form with its target before
  // FormShow, because the captions, page count and zoom checked by the tests are read after that
  // call.
  void Preparer(Integer ANbLignes, Byte AType = CApercuCiblePDF, bool AInterdireSortie = false) {
    Rapport = std::make_unique<essai::TRapportApercuEssai>(ANbLignes, AType, D.Chemin().string(), AInterdireSortie);
    F.AffecterRapport(Rapport->Rapport());
    F.SetTypeCible(AType);
    F.FormShow();
  }
  // Stands for typing and leaving the field: setText alone does not emit editingFinished, so the
  // signal is emitted by hand.
  void Taper(QLineEdit* AChamp, const char* ATexte) {
    AChamp->setText(QString::fromUtf8(ATexte));
    emit AChamp->editingFinished();
  }

  // Members are destroyed in reverse order: the form goes first, then the report it was given, and
  // the folder holding the output last.
  test::DossierTemporaire D;
  std::unique_ptr<essai::TRapportApercuEssai> Rapport;
  TFicheApercuImp F;
};

TEST_F(Apercu, LibellesDeGenerationPdf) {
  Preparer(22);
  // An assertion, not an expectation, because the next line dereferences the report.
  ASSERT_NE(F.Rapport(), nullptr);
  // 22 lines at 9 a page fill two pages and leave 4 lines on a third.
  EXPECT_EQ(F.Rapport()->NombrePages(), 3);
  EXPECT_EQ(F.Caption(), u"Aperçu avant génération");
  EXPECT_EQ(F.BoutonImprimer->Caption(), u"Générer");
  EXPECT_TRUE(F.BoutonImprimer->isEnabled());
  EXPECT_TRUE(F.BoutonOutilImpression->isHidden()) << "only for the printer";
  EXPECT_EQ(F.DernierePageImp(), 3);
  EXPECT_EQ(F.PanelPage->text(), QStringLiteral(" Page 1 sur 3"));
  EXPECT_EQ(F.EditPage->text(), QStringLiteral("Page 1"));
  EXPECT_FALSE(F.BoutonPagePrec->isEnabled());
  EXPECT_TRUE(F.BoutonPageSuiv->isEnabled());
  // The fit-page zoom of an A4 page in a 700-pixel high area is within the bounds.
  EXPECT_GE(F.Zoom(), 20);
  EXPECT_LE(F.Zoom(), 240);
  EXPECT_FALSE(F.Image1->pixmap().isNull());
}

TEST_F(Apercu, BornesDuZoom) {
  Preparer(3);
  // Each row types a zoom, then clicks a button if there is one. The step is 20: 100 gives 80 or
  // 120, while 30 - 20 = 10 is raised to 20 and 230 + 20 = 250 is lowered to 240.
  struct TCas {
    const char* Tape;
    // Null for the rows that test typing alone, where the percent sign and blanks are accepted.
    void (TFicheApercuImp::*Bouton)();
    Integer Attendu;
  } Cas[] = {
      {"30", &TFicheApercuImp::BoutonZoomMoinsClick, 20},  {"230", &TFicheApercuImp::BoutonZoomPlusClick, 240},
      {"100", &TFicheApercuImp::BoutonZoomMoinsClick, 80}, {"100", &TFicheApercuImp::BoutonZoomPlusClick, 120},
      {"300%", nullptr, 240},                               {"5", nullptr, 20},
      {" 150 % ", nullptr, 150},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Tape);
    Taper(F.EditZoom, C.Tape);
    if (C.Bouton) (F.*C.Bouton)();
    EXPECT_EQ(F.Zoom(), C.Attendu);
    // The field is rewritten in its normal form whatever was typed: " 150 % " becomes "150%".
    EXPECT_EQ(F.EditZoom->text(), QString::number(C.Attendu) + QStringLiteral("%"));
    // A button is off at its own bound: at 240 zooming in is disabled, at 20 zooming out is, and
    // at 150 both work.
    EXPECT_EQ(F.BoutonZoomPlus->isEnabled(), C.Attendu < 221);
    EXPECT_EQ(F.BoutonZoomMoins->isEnabled(), C.Attendu > 39);
  }
  F.BoutonZoom100Click();
  EXPECT_EQ(F.Zoom(), 100);
  // Installed after the table, so the list holds just the message caused by the bad text below.
  Boites B;
  // Text that is not a number leaves the zoom at the 100 set just before.
  Taper(F.EditZoom, "grand");
  EXPECT_EQ(F.Zoom(), 100);
  ASSERT_EQ(B.Messages.size(), 1u);
  EXPECT_EQ(B.Messages[0], u"Saisie invalide | grand : Nombre entier attendu !");
}

TEST_F(Apercu, PageTapee) {
  Preparer(22);
  // A page beyond the end is brought back to the last one without a message: 9 becomes 3, and the
  // field is rewritten to match.
  Taper(F.EditPage, "Page 9");
  EXPECT_EQ(F.PageCourante(), 3);
  EXPECT_EQ(F.EditPage->text(), QStringLiteral("Page 3"));
  EXPECT_FALSE(F.BoutonPageSuiv->isEnabled());
  // The word "Page" is optional, a bare number is enough.
  Taper(F.EditPage, "2");
  EXPECT_EQ(F.PageCourante(), 2);
  Boites B;
  // The message quotes the whole text typed, and the field returns to the page still shown.
  Taper(F.EditPage, "Page deux");
  EXPECT_EQ(F.PageCourante(), 2);
  EXPECT_EQ(F.EditPage->text(), QStringLiteral("Page 2"));
  ASSERT_EQ(B.Messages.size(), 1u);
  EXPECT_EQ(B.Messages[0], u"Saisie invalide | Page deux : Nombre entier attendu !");
  F.BoutonPremierePageClick();
  // Already on page 1, so going back has to stay there instead of reaching 0.
  F.BoutonPagePrecClick();
  EXPECT_EQ(F.PageCourante(), 1);
  F.BoutonDernierePageClick();
  EXPECT_EQ(F.PageCourante(), 3);
}

TEST_F(Apercu, SortieInterdite) {
  // The report itself forbids its output, so both the print button and the printer tool button are
  // disabled even though the target is the printer.
  Preparer(3, CApercuCibleImprimante, true);
  EXPECT_EQ(F.Caption(), u"Aperçu avant impression");
  EXPECT_EQ(F.BoutonImprimer->Caption(), u"Imprimer");
  EXPECT_FALSE(F.BoutonImprimer->isEnabled());
  EXPECT_FALSE(F.BoutonOutilImpression->isEnabled());
}

TEST_F(Apercu, SortieFaite) {
  Preparer(22);
  // Validating generates the file in the test's folder and ends the form with mrOk.
  F.BoutonApercuOuImprimerClick();
  EXPECT_EQ(F.ModalResult(), mrOk);
  EXPECT_TRUE(std::filesystem::is_regular_file(D.Chemin() / "Liste.pdf"));
}

TEST(ApercuConfiguration, ChampsDeLaPlage) {
  // Five pages with the range 1 to 5, page 3 current and one copy, as the checks below read them
  // back.
  TDocumentImprime Cinq{5, 1, 5, 3, 1};
  TFicheApercuImpConfiguration Dialogue(nullptr, Cinq);
  EXPECT_EQ(Dialogue.Caption(), u"Pages à imprimer");
  EXPECT_TRUE(Dialogue.RadioBoutonToutesLesPages->isChecked());
  EXPECT_EQ(Dialogue.RadioBoutonPageEnCours->text(), QStringLiteral("Page en cours (n°3)"));
  EXPECT_TRUE(Dialogue.RadioBoutonPagesChoisies->isEnabled());
  // This test does not use the Apercu fixture, so it needs its own version of the typing helper.
  auto Taper = [](QLineEdit* AChamp, const char* ATexte) {
    AChamp->setText(QString::fromUtf8(ATexte));
    emit AChamp->editingFinished();
  };
  Taper(Dialogue.EditDernierePageImp, "2");
  EXPECT_EQ(Dialogue.Document().DernierePage, 2);
  Taper(Dialogue.EditDernierePageImp, "4");
  EXPECT_EQ(Dialogue.Document().DernierePage, 4);
  // Page 6 does not exist in a document of 5, so the last valid entry, 4, stays and is put back in
  // the field.
  Taper(Dialogue.EditDernierePageImp, "6");
  EXPECT_EQ(Dialogue.Document().DernierePage, 4);
  EXPECT_EQ(Dialogue.EditDernierePageImp->text(), QStringLiteral("4"));
  // The last page is 4 at this point, so a first page of 5 would reverse the range and is refused;
  // 3 fits.
  Taper(Dialogue.EditPremierePageImp, "5");
  EXPECT_EQ(Dialogue.Document().PremierePage, 1) << "beyond the last page";
  Taper(Dialogue.EditPremierePageImp, "3");
  EXPECT_EQ(Dialogue.Document().PremierePage, 3);
  // The current page becomes both bounds: the range 3 to 4 shrinks to 3 to 3.
  Dialogue.RadioBoutonPageEnCoursClick();
  EXPECT_EQ(Dialogue.Document().PremierePage, 3);
  EXPECT_EQ(Dialogue.Document().DernierePage, 3);
  // Restores the full range, dropping the pages typed earlier.
  Dialogue.RadioBoutonToutesLesPagesClick();
  EXPECT_EQ(Dialogue.Document().PremierePage, 1);
  EXPECT_EQ(Dialogue.Document().DernierePage, 5);
  // An empty field and zero both fall back to one copy, in the field as well as in the document.
  for (const char* Vide : {"", "0"}) {
    Taper(Dialogue.EditNombreCopies, Vide);
    EXPECT_EQ(Dialogue.EditNombreCopies->text(), QStringLiteral("1"));
    EXPECT_EQ(Dialogue.Document().NombreCopie, 1);
  }
  Taper(Dialogue.EditNombreCopies, "3");
  EXPECT_EQ(Dialogue.Document().NombreCopie, 3);

  // One page: no choice of pages.
  TFicheApercuImpConfiguration Une(nullptr, TDocumentImprime{1, 1, 1, 1, 1});
  // With a single page the current page and a chosen range would mean the same as the whole
  // document, so those choices and their fields are disabled.
  EXPECT_FALSE(Une.RadioBoutonPageEnCours->isEnabled());
  EXPECT_FALSE(Une.RadioBoutonPagesChoisies->isEnabled());
  EXPECT_FALSE(Une.EditPremierePageImp->isEnabled());
  EXPECT_FALSE(Une.EditDernierePageImp->isEnabled());
  EXPECT_FALSE(Une.LabelA->isEnabled());
}

}  // namespace apercu
}  // namespace qv
