// The photos screen under the offscreen platform: its texts in both modes and for teachers, the
// syntax group's title following the combo and the delimiter, a forbidden delimiter answered by
// its message with "." put back, an archive source disabling the syntax, the export's folder.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/core/base/DossierTemporaire.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/EcnAttributionPhoto.h"
#include "ui/screens/Frame_ChoixBasesAnneesPrecedentes.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {
namespace {

// The boxes shown, answered as closing them would.
struct Boites {
  // The replacement lambda captures this, so it must not outlive the object. The former displayer
  // is kept in Ancien and the destructor puts it back at the end of the scope, even when an ASSERT
  // leaves the test early.
  Boites() {
    Ancien = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      Messages.push_back(AMessage);
      return mrOk;
    };
  }
  ~Boites() { AfficheurMessage() = Ancien; }
  std::vector<String> Messages;
  TAfficheurMessage Ancien;
};

// Gives the label's text as UTF-16, so that it can be compared with, or searched for, the u""
// literals of the tests.
std::u16string TexteDe(const QLabel* L) { return L->text().toStdU16String(); }

// One form is used from start to end, and each step starts from the state the one before it left:
// the order of names chosen here still shows in the title once the delimiter has changed.
TEST(FicheAttributionPhoto, TextesEtSyntaxeDesEleves) {
  TFicheAffichageAttributionPhoto F(0, TypeModeFichePhoto::Attribution);
  EXPECT_EQ(F.Caption(), u"Attribution automatique des photos des élèves");
  EXPECT_EQ(F.ButtonLancerAttribution->Caption(), u"Lancer l'attribution");
  EXPECT_NE(TexteDe(F.LabelParag1).find(u"le numéro national de l'élève"), std::u16string::npos);
  EXPECT_NE(TexteDe(F.LabelParag2).find(u"*.JPEG (ou *.JPG), *.GIF et *.BMP"), std::u16string::npos);
  EXPECT_TRUE(F.GroupeChoixRepExport->isHidden());
  // The form is never shown, so isVisible would be false for every widget. isHidden reads the
  // widget's own state, while isVisibleTo(&F) also counts a hidden parent between it and the form.
  EXPECT_FALSE(F.GroupBoxChoixDonnees->isVisibleTo(&F));
  EXPECT_TRUE(F.RBtnTous->Checked());
  EXPECT_TRUE(F.CBReduireTaillePhoto->Checked());
  EXPECT_TRUE(F.RBSyntaxeNomPrenom->Checked());
  EXPECT_EQ(TexteDe(F.PanelNomenclature2), u"Prénoms");
  EXPECT_EQ(F.GroupeSyntaxe->Caption().toStdU16String(), u"Syntaxe utilisée pour les noms des photos : Nom.Prénoms");
  // No valid source yet: nothing to launch.
  EXPECT_FALSE(F.ButtonLancerAttribution->isEnabled());

  F.ComboBoxNomenclature->setCurrentIndex(1);
  // The handler is called directly, so the checks below do not rest on a signal reaching it.
  F.ComboBoxNomenclatureChange();
  EXPECT_EQ(TexteDe(F.PanelNomenclature2), u"Nom");
  EXPECT_EQ(F.GroupeSyntaxe->Caption().toStdU16String(), u"Syntaxe utilisée pour les noms des photos : Prénoms.Nom");
  EXPECT_EQ(F.Regles().Nomenclature(), Ph_PrenomsNom);
  {
    Boites B;
    F.PanelEditDelimiteur->setText(QStringLiteral("/"));
    F.PanelEditDelimiteurChange();
    ASSERT_EQ(B.Messages.size(), 1u);
    EXPECT_EQ(B.Messages[0], u"Un nom de fichier ne peut contenir aucun des caractères suivants :\r\n\\ / : * ? \" < > |");
    EXPECT_EQ(F.PanelEditDelimiteur->text(), QStringLiteral("."));
    F.PanelEditDelimiteur->setText(QStringLiteral("_"));
    F.PanelEditDelimiteurChange();
    // The count is still 1, the message of the "/" above: "_" is accepted without a second one.
    EXPECT_EQ(B.Messages.size(), 1u);
  }
  // Both settings are combined here: index 1 of the combo gives Prénoms before Nom, and "_" has
  // replaced the "." between them.
  EXPECT_EQ(F.GroupeSyntaxe->Caption().toStdU16String(), u"Syntaxe utilisée pour les noms des photos : Prénoms_Nom");
  // No handler is called by hand this time: SetChecked alone has to update the title, the combo
  // and the rules.
  F.RBSyntaxeNumeroNational->SetChecked(true);
  EXPECT_EQ(F.GroupeSyntaxe->Caption().toStdU16String(), u"Syntaxe utilisée pour les noms des photos :  Numéro national");
  EXPECT_FALSE(F.ComboBoxNomenclature->isEnabled());
  EXPECT_EQ(F.Regles().Nomenclature(), Ph_NumeroNational);

  // A folder that exists makes a valid source; a preparation zip carries its own rule.
  test::DossierTemporaire D;
  // Writing the path of an existing folder is enough to enable the launch, which was refused at
  // the start for want of a source.
  F.FrameChoixSource->EditFichierOuRepertoire->setText(QString::fromStdString(D.Chemin().string()));
  EXPECT_TRUE(F.ButtonLancerAttribution->isEnabled());
  EXPECT_TRUE(F.GroupeSyntaxe->isEnabled());
  F.FrameChoixSource->Cliquer(F.FrameChoixSource->RBChoixFichierZIP);
  EXPECT_FALSE(F.GroupeSyntaxe->isEnabled());
  EXPECT_FALSE(F.CBReduireTaillePhoto->isEnabled());
}

// The first constructor argument selects the people: 0 gives the pupils' texts, 1 the teachers'.
TEST(FicheAttributionPhoto, ProfesseursEtExport) {
  TFicheAffichageAttributionPhoto P(1, TypeModeFichePhoto::Attribution);
  EXPECT_EQ(P.Caption(), u"Attribution automatique des photos des professeurs");
  EXPECT_FALSE(P.RBSyntaxeNumeroNational->isEnabled());
  EXPECT_FALSE(P.RBSyntaxeNumeroNational->Checked());
  EXPECT_TRUE(P.CBPremierPrenom->isHidden());

  TFicheAffichageAttributionPhoto E(0, TypeModeFichePhoto::Export);
  EXPECT_EQ(E.Caption(), u"Exporter les photos des élèves");
  EXPECT_EQ(E.ButtonLancerAttribution->Caption(), u"Lancer l'export");
  // The first 66 UTF-16 units are the 65 of the sentence plus the "\r" of the line break after it,
  // so the check also proves that the sentence ends its line.
  EXPECT_EQ(TexteDe(E.LabelParag1).substr(0, 66), u"Vous devez indiquer le répertoire où seront exportées les photos.\r");
  // The casts give the braced list a single element type, without which the loop would not
  // compile.
  for (QWidget* W : {static_cast<QWidget*>(E.LabelParag2), static_cast<QWidget*>(E.CBReduireTaillePhoto),
                     static_cast<QWidget*>(E.CBPremierPrenom), static_cast<QWidget*>(E.PanelChoixSource)})
    EXPECT_TRUE(W->isHidden());
  EXPECT_FALSE(E.GroupeChoixRepExport->isHidden());
  EXPECT_EQ(E.GroupBoxChoixDonnees->Caption().toStdU16String(), u"Données à exporter :");
  // The test has picked no folder yet, and the export can already be launched, whereas the
  // attribution stays disabled until its source is valid.
  EXPECT_TRUE(E.ButtonLancerAttribution->isEnabled());
  // The chosen folder becomes the export's.
  E.ChoisirDossier = [](QString& ADossier) {
    // This replaces the folder dialog: the path goes out through the reference, and true stands
    // for a folder accepted.
    ADossier = QStringLiteral("/srv/photos");
    return true;
  };
  E.ButtonSelectRepClick();
  EXPECT_EQ(E.Regles().RepertoireExport, u"/srv/photos");
  EXPECT_EQ(E.LabelChemin->text(), QStringLiteral("/srv/photos"));
}

}  // namespace
}  // namespace qv
