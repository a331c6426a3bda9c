// The connection settings page over a stand-in publication and server: the ports typed as a
// table (blanks, reserved and invalid numbers, service names of the system's database), the
// page while the server is active, the reset, the automatic load's refusal, the addresses' label
// and copy, and the settings stored on leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "core/base/Unicode.h"
#include "tests/support/services/ServeurEssai.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/FicheParametresConnexion.h"
#include "ui/screens/PanelSaisiePage.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {
namespace {

// Runs TFicheParametresConnexion against a publication and a server held in memory. Before each
// test the fixture builds the page, hands it both interfaces and calls Actualiser. Entries made
// through the page end up in the public fields of TPublicationPageEssai, which the tests read back
// directly. In the other direction, a test that writes the ports or Actif itself must call
// Actualiser before looking at the controls. Message boxes go through the global
// AfficheurMessage() handler, replaced for the length of a test by a recorder.
class TPublicationPageEssai : public TObjetInterfacable, public virtual IAdministrationGestionPublication {
  QV_INTERFACES(TObjetInterfacable, IAdministrationGestionPublication)
 public:
  TPublicationPageEssai() : TObjetInterfacable(false) {}
  String PortUdp = u"55000", PortTcp = u"49300";
  bool Recharger = true, EnService = false;
  int Enregistrements = 0;
  void ArreterMiseEnService(TRef<IConfirmationArret>) override {}
  void MettreEnService() override {}
  void EnregistrerParametresPublication() override { ++Enregistrements; }
  // Puts back the same values as the field initialisers, so a test can tell a reset from ports
  // left untouched.
  void InitialiserParametres() override {
    PortUdp = u"55000";
    PortTcp = u"49300";
  }
  void SetConfirmationArret(TRef<IConfirmationArret>) override {}
  void DeconnecterClient(Integer) override {}
  bool GetActiverUdp() override { return true; }
  void SetActiverUdp(bool) override {}
  String GetPortUdpServeur() override { return PortUdp; }
  void SetPortUdpServeur(const String& A) override { PortUdp = A; }
  String GetPortTcpServeur() override { return PortTcp; }
  void SetPortTcpServeur(const String& A) override { PortTcp = A; }
  bool GetRechargerDerniereBase() override { return Recharger; }
  // The refusal comes before the assignment, so Recharger still holds its former value when the
  // exception leaves. Setting true is accepted even with EnService on.
  void SetRechargerDerniereBase(bool A) override {
    if (!A && EnService) throw EExceptionGestionPublication(Texte(SRechargementObligatoireService));
    Recharger = A;
  }
};

class TServeurPageActivable : public TServeurEssai {
 public:
  bool Actif = false;
  bool EstActif() override { return Actif; }
};

// Replaces the global message handler while the object lives and puts the former one back on
// destruction. The handler captures this, so the object must stay at the same address until then.
struct TBoitesConnexion {
  std::vector<std::string> Messages;
  // Initialised before the constructor body runs, so it holds the former handler and not the
  // recording one.
  TAfficheurMessage Ancien = AfficheurMessage();
  TBoitesConnexion() {
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      Messages.push_back(StringVersUtf8(AMessage));
      // The caller gets the answer of a confirmed box, and no modal window stops the test.
      return mrOk;
    };
  }
  ~TBoitesConnexion() { AfficheurMessage() = Ancien; }
};

struct ParametresConnexion : ::testing::Test {
  // Held by value while the page gets a reference made from its address, so it has to outlive the
  // page. Members are destroyed in reverse order: Page, declared last, goes first, and its
  // destruction still calls EnregistrerParametresPublication here.
  TPublicationPageEssai Publication;
  TRef<TServeurPageActivable> Serveur = Creer<TServeurPageActivable>();
  TBoitesConnexion Boites;
  std::unique_ptr<TFicheParametresConnexion> Page;
  void SetUp() override {
    Page = std::make_unique<TFicheParametresConnexion>(nullptr);
    Page->SetServeur(TRef<IServeur>(Serveur));
    Page->SetPublication(TRef<IAdministrationGestionPublication>(&Publication));
    Page->Actualiser();
  }
};

// Expected warning for a reserved port. It quotes the number even when a name was typed: "http" is
// checked against Reserve(80).
std::string Reserve(int APort) {
  return std::to_string(APort) +
         " est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec d'autres "
         "applications.";
}

TEST_F(ParametresConnexion, PortsSaisis) {
  struct TCas {
    int Tag;
    const char* Texte;
    std::vector<std::string> Messages;
    const char* Stocke;  // none: the previous value kept
  };
  const std::string Introuvable =
      "Impossible de trouver le service nimportequoi. Vérifier l'orthographe ou définir le service.";
  // The rows sit on the limits: 1 and 49151 are stored with a warning, 49152 and 65535 without
  // one, 0 and 70000 are refused. A blank inside the number is dropped, while a service name is
  // stored as typed, even when it cannot be resolved.
  for (const TCas& C : {
           TCas{1, "49 300", {}, "49300"},
           TCas{1, "8080", {Reserve(8080)}, "8080"},
           TCas{0, "49151", {Reserve(49151)}, "49151"},
           TCas{0, "49152", {}, "49152"},
           TCas{1, "65535", {}, "65535"},
           TCas{1, "1", {Reserve(1)}, "1"},
           TCas{0, "0", {"0 n'est pas un numéro de port valide."}, nullptr},
           TCas{1, "70000", {"70000 n'est pas un numéro de port valide."}, nullptr},
           // The web protocol's name resolves to 80 in the services database.
           TCas{1, "http", {Reserve(80)}, "http"},
           TCas{1, "nimportequoi", {Introuvable}, "nimportequoi"},
       }) {
    // Each row starts again from known ports, otherwise a refused entry would be compared with
    // what the row before had stored.
    Publication.PortUdp = u"55000";
    Publication.PortTcp = u"49300";
    Page->Actualiser();
    Boites.Messages.clear();
    Page->ValiderPort(C.Tag, QString::fromUtf8(C.Texte));
    // Comparing whole lists also checks the number of boxes: an empty list means that no message
    // was shown.
    EXPECT_EQ(Boites.Messages, C.Messages) << C.Texte;
    const String& Port = C.Tag == 0 ? Publication.PortUdp : Publication.PortTcp;
    // A null Stocke stands for the starting port of the tag: "70000" with tag 1 expects 49300, "0"
    // with tag 0 expects 55000.
    EXPECT_EQ(StringVersUtf8(Port), C.Stocke ? C.Stocke : (C.Tag == 0 ? "55000" : "49300")) << C.Texte;
    const TQVPanelSaisiePage* Panel = C.Tag == 0 ? Page->PanelSaisiePortDEcouteUDP : Page->PanelSaisiePortDEcouteTCP;
    EXPECT_EQ(Panel->Caption().toStdString(), StringVersUtf8(Port));
  }
  // Depends on the order of the table: its last row leaves the unresolved name in the TCP port,
  // and the label shows it unchanged.
  EXPECT_EQ(Page->LabelValeurPortTCP->text(), QStringLiteral("nimportequoi"));
}

TEST_F(ParametresConnexion, ServeurActifEtReinitialisation) {
  Serveur->Actif = true;
  Page->Actualiser();
  EXPECT_FALSE(Page->PanelSaisiePortDEcouteUDP->isEnabled());
  EXPECT_FALSE(Page->PanelSaisiePortDEcouteTCP->isEnabled());
  EXPECT_FALSE(Page->BtnDefaut->isEnabled());
  // The page is not shown in these tests, so isVisible would be false for any of its controls;
  // isHidden tells whether the control itself was hidden.
  EXPECT_FALSE(Page->LabelMessage->isHidden());
  // Called directly, past the disabled panel, to check that ValiderPort refuses by itself.
  Page->ValiderPort(1, QStringLiteral("50000"));
  EXPECT_EQ(Publication.PortTcp, u"49300") << "nothing changes while active";

  Serveur->Actif = false;
  Page->Actualiser();
  EXPECT_TRUE(Page->PanelSaisiePortDEcouteTCP->isEnabled());
  EXPECT_TRUE(Page->BtnDefaut->isEnabled());
  EXPECT_TRUE(Page->LabelMessage->isHidden());
  Publication.PortUdp = u"60000";
  Publication.PortTcp = u"60001";
  Page->Actualiser();
  // No Actualiser follows the click, so the page has to refresh its captions and label itself
  // after the reset.
  Page->BtnDefaut->DeclencherClic();
  EXPECT_EQ(Page->PanelSaisiePortDEcouteUDP->Caption(), QStringLiteral("55000"));
  EXPECT_EQ(Page->PanelSaisiePortDEcouteTCP->Caption(), QStringLiteral("49300"));
  EXPECT_EQ(Page->LabelValeurPortTCP->text(), QStringLiteral("49300"));
}

TEST_F(ParametresConnexion, ChargementAutomatique) {
  EXPECT_TRUE(Page->CBChargerBase->Checked());
  Page->CBChargerBase->SetChecked(false);
  EXPECT_FALSE(Publication.Recharger);
  Page->CBChargerBase->SetChecked(true);
  // Registered as a service, clearing it is refused with its message and the box comes back.
  Publication.EnService = true;
  Page->CBChargerBase->SetChecked(false);
  // The exact comparison also shows that putting the tick back does not raise a second message.
  EXPECT_EQ(Boites.Messages, (std::vector<std::string>{StringVersUtf8(Texte(SRechargementObligatoireService))}));
  EXPECT_TRUE(Publication.Recharger);
  EXPECT_TRUE(Page->CBChargerBase->Checked());
}

TEST_F(ParametresConnexion, AdressesEtPressePapiersPuisEnregistrementEnPartant) {
  Page->RemplirAdresses({QStringLiteral("192.168.1.20")});
  EXPECT_EQ(Page->LabelAdresseIP->text(), QStringLiteral("Adresse IP :"));
  // QRect::right() is the last pixel inside the label, hence the + 1, and 4 is the gap. A label at
  // x = 10 that is 60 wide has right() = 69, so the list starts at 74.
  EXPECT_EQ(Page->ListAdressesIp->x(), Page->LabelAdresseIP->geometry().right() + 1 + 4);
  Page->RemplirAdresses({});
  EXPECT_EQ(Page->LabelAdresseIP->text(), QStringLiteral("Adresse IP :"));
  Page->RemplirAdresses({QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.3")});
  EXPECT_EQ(Page->LabelAdresseIP->text(), QStringLiteral("Adresses IP :"));
  Page->CopierAdresse(1);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("10.0.0.3"));
  // The machine's own list never holds the loopback.
  EXPECT_FALSE(AdressesIPv4Locales().contains(QStringLiteral("127.0.0.1")));

  EXPECT_EQ(Publication.Enregistrements, 0);
  // Destroying the page is what stores the settings: the count is still 0 just before.
  Page.reset();
  EXPECT_EQ(Publication.Enregistrements, 1);
  // Without the publication the page shows nothing.
  TFicheParametresConnexion SansPublication(nullptr);
  SansPublication.SetPublication({});
  SansPublication.Actualiser();
  EXPECT_TRUE(SansPublication.GroupBoxPortTCP->isHidden());
  // Nothing is expected after this call; it has to return without using the empty publication
  // reference.
  SansPublication.ValiderPort(1, QStringLiteral("50000"));
}

}  // namespace
}  // namespace qv
