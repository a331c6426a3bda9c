// The modal forms' result and pilot, and the update check's window: its two modes, the link
// opened for web addresses only, and the launch alert written as soon as it is unticked.
#include <gtest/gtest.h>

#include <QTest>

#include "core/config/Registre.h"
#include "ui/widgets/FicheSkinneeMAJAuto.h"

namespace qv {
namespace {

TEST(FicheModale, PiloteEtResultats) {
  TFicheModale F;
  // Without a result given the form answers cancelled; Escape closes it the same way.
  const auto Ancien = TFicheModale::DefinirPilote([](TFicheModale& A) { EXPECT_TRUE(A.isVisible()); });
  EXPECT_EQ(F.ShowModal(), mrCancel);
  TFicheModale::DefinirPilote([](TFicheModale& A) { A.FermerAvec(mrOk); });
  EXPECT_EQ(F.ShowModal(), mrOk);
  EXPECT_FALSE(F.isVisible());
  TFicheModale::DefinirPilote([](TFicheModale& A) { QTest::keyClick(&A, Qt::Key_Escape); });
  EXPECT_EQ(F.ShowModal(), mrCancel);
  TFicheModale::DefinirPilote(Ancien);
  // On the main loop: the result given while it waits ends the wait.
  QTimer::singleShot(0, &F, [&] { F.FermerAvec(mrYes); });
  EXPECT_EQ(F.ShowModal(), mrYes);
}

TEST(FicheMAJAuto, AdressesOuvrables) {
  struct TCas {
    const char16_t* Adresse;
    bool Ouvrable;
  };
  for (const TCas& C : {TCas{u"http://exemple.test/a.html", true}, TCas{u"HTTPS://exemple.test/", true},
                        TCas{u"file:///etc/passwd", false}, TCas{u"javascript:alert(1)", false}, TCas{u"", false},
                        TCas{u"exemple.test", false}})
    EXPECT_EQ(AdresseOuvrable(C.Adresse), C.Ouvrable) << StringVersUtf8(C.Adresse);
}

TEST(FicheMAJAuto, VersionDisponibleEtAJour) {
  TFicheSkinMAJAuto Disponible;
  EXPECT_EQ(Disponible.Caption(), u"Mise à jour automatique");
  Disponible.DefinirUrlDetail(u"");
  EXPECT_TRUE(Disponible.LienHypertexte->isHidden());
  Disponible.DefinirUrlDetail(u"https://exemple.test/nouveautes.html");
  EXPECT_FALSE(Disponible.LienHypertexte->isHidden());
  EXPECT_FALSE(Disponible.LabelIndicationMenuAssistance->isHidden());
  EXPECT_EQ(Disponible.btnAnnuler->Caption(), u"Fermer");

  TFicheSkinMAJAuto AJour;
  const int Hauteur = AJour.ClientHeight();
  AJour.DefinirMode(3);
  AJour.DefinirUrlDetail(u"https://exemple.test/nouveautes.html");
  EXPECT_EQ(AJour.ClientHeight(), Hauteur - 70);
  EXPECT_TRUE(AJour.LabelDateMaj->isHidden());
  EXPECT_TRUE(AJour.LienHypertexte->isHidden());
  EXPECT_TRUE(AJour.LabelIndicationMenuAssistance->isHidden());
}

TEST(FicheMAJAuto, DecocherEcritZeroAussitot) {
  InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
  EcrireValeurSession(CValeurAlerteMAJ, u"");
  TFicheSkinMAJAuto F;
  F.CBAlerteMaj->CocherSansNotification(LireAlerteMAJ());
  ASSERT_TRUE(F.AlerteAuLancement());
  F.show();
  F.CBAlerteMaj->Click();
  EXPECT_EQ(LireValeurSession(CValeurAlerteMAJ), u"0");
  F.CBAlerteMaj->Click();
  EXPECT_EQ(LireValeurSession(CValeurAlerteMAJ), u"1");
  EcrireValeurSession(CValeurAlerteMAJ, u"");
}

}  // namespace
}  // namespace qv
