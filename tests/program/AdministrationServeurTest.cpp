/*
 * Runs one registration round trip of the server's service against a temporary folder, so the
 * machine's own service files stay out of it. A stub supplies the startup base, and the
 * administration object writes the service file, reports the state and removes the file.
 * Process-wide settings are installed before that object is made and undone in roughly reverse
 * order at the end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "program/AdministrationServeur.h"
#include "program/ApplicationServeur.h"
#include "app/CmdLine.h"
#include "app/ServiceNTQuorvale.h"
#include "app/ServiceQuorvale.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/base/Unicode.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Fixed startup settings: loading is always on, the name comes from the constructor, and setters,
// load and save do nothing, so no stored configuration can change the outcome.
class TBaseDemarrageFixe : public TObjetInterfacable, public virtual IGestionBaseDemarrageServeur {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseDemarrageServeur)
 public:
  explicit TBaseDemarrageFixe(String ANom) : TObjetInterfacable(true), FNom(std::move(ANom)) {}
  bool GetChargementBase() override { return true; }
  void SetChargementBase(bool) override {}
  String GetNomBase() override { return FNom; }
  void SetNomBase(const String&) override {}
  void Charger() override {}
  void Enregistrer() override {}

 private:
  String FNom;
};

// The server program outside service mode: a base to serve that passes the checks is
// registered as the service, and unregistering it tells that it is gone.
TEST(AdministrationServeur, LeServiceEstEnregistrePuisSupprimeHorsModeService) {
  DossierTemporaire Dossier;
  // The final 1 overwrites a value already in the environment; the file checks below look in this
  // same folder.
  setenv("QV_DOSSIER_SYSTEMD", (Dossier.Chemin() / "systemd").c_str(), 1);
  TCmdLine::DefinirParametres({u"/opt/quorvale/quorvale-serveur"});
  TServiceNTQuorvale::Creer();
  CreerEvenementsServices();
  std::vector<String> Messages;
  TAfficheurMessages AfficheurAvant =
      DefinirAfficheurMessages([&](const String&, const String& M, TypeGenreMessage) { Messages.push_back(M); });
  {
    // This scope destroys the service object and the application before the events and the service
    // singleton are released.
    const auto Application = CreerPossede<TApplicationServeur>();
    EnregistrerApplicationCourante(Application.get());
    const auto Service = Creer<TAdminServeurGestionServiceNT>();
    Service->SetGestionBaseDemarrage(TRef<IGestionBaseDemarrageServeur>(
        Creer<TBaseDemarrageFixe>(Utf8VersString((Dossier.Chemin() / "ecole.vlt").string())).get()));

    // The state goes from 0, with nothing registered, to SERVICE_STOPPED once registered, since
    // registering does not start the service.
    EXPECT_EQ(Service->EtatServiceNT(), 0u);
    Service->EnregistrerServiceNT();
    EXPECT_TRUE(fs::exists(Dossier.Chemin() / "systemd" / "ServeurVELTRAC210Service.service"));
    EXPECT_EQ(Service->EtatServiceNT(), SERVICE_STOPPED);

    String Message;
    // Starts true so that the false expected below can only come from the call.
    bool Encore = true;
    Service->DesenregistrerServiceNT(Message, Encore);
    EXPECT_FALSE(fs::exists(Dossier.Chemin() / "systemd" / "ServeurVELTRAC210Service.service"));
    EXPECT_FALSE(Encore);
    EXPECT_EQ(Message,
              u"Le service Serveur VELTRAC 210 a été supprimé, il n'est plus enregistré comme service Windows ...");
    // Clears the global registration while the application still exists, because its owner
    // destroys it at the closing brace.
    OublierApplicationCourante();
  }
  // The installed lambda captures the local Messages by reference, so it must not outlive this
  // test.
  DefinirAfficheurMessages(std::move(AfficheurAvant));
  LibererEvenementsServices();
  TServiceNTQuorvale::Liberer();
  unsetenv("QV_DOSSIER_SYSTEMD");
}

}  // namespace
}  // namespace qv
