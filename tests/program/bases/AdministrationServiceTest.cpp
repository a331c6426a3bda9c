// The checks that make service mode possible, each refusal registering nothing; the removals
// refused to a program running as a service; the supervisor's password long enough to serve.
#include <stdlib.h>

#include <filesystem>

#include "AideBaseServie.h"
#include "program/AdministrationServeur.h"
#include "app/CmdLine.h"
#include "admin/served/ParametresServeur.h"
#include "app/ServiceNTQuorvale.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// Feeds the service administration object with a startup base held in memory, a chosen command
// line, a temporary systemd folder and a simple rule for remote paths, so that its refusals can be
// provoked one at a time. The fixture installs these substitutes over the served base and puts the
// process-wide ones back afterwards. Each test builds its administration object, triggers an
// operation and compares the outcome with the expected message or verdict. The command line must
// be set before the service singleton is created, which LigneDeCommande takes care of.
class TBaseDemarrageEssai : public TObjetInterfacable, public virtual IGestionBaseDemarrageServeur {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseDemarrageServeur)
 public:
  TBaseDemarrageEssai(bool AChargement, String ANom) : TObjetInterfacable(true), FChargement(AChargement), FNom(std::move(ANom)) {}
  bool GetChargementBase() override { return FChargement; }
  void SetChargementBase(bool A) override { FChargement = A; }
  String GetNomBase() override { return FNom; }
  void SetNomBase(const String& A) override { FNom = A; }
  void Charger() override {}
  void Enregistrer() override {}

 private:
  bool FChargement;
  String FNom;
};

// Paths under /reseau are on a network drive.
bool SurReseau(const String& AChemin) { return AChemin.starts_with(u"/reseau"); }

class AdministrationService : public BaseServieTest {
 protected:
  // The base fixture goes first. The environment variable directs the systemd folder into the
  // temporary one, and the previous remote-disk test is kept so that TearDown can restore it.
  void SetUp() override {
    BaseServieTest::SetUp();
    FSystemd = FDossier.Chemin() / "systemd";
    setenv("QV_DOSSIER_SYSTEMD", FSystemd.c_str(), 1);
    FTestAvant = DefinirTestDisqueDistant(&SurReseau);
    LigneDeCommande({});
  }
  // The remote-disk test, the service singleton, the command line and the environment variable
  // outlive a test, so each is reset here before the base fixture is taken down.
  void TearDown() override {
    DefinirTestDisqueDistant(FTestAvant);
    TServiceNTQuorvale::Liberer();
    TCmdLine::DefinirParametres({u"/opt/quorvale/quorvale-serveur"});
    unsetenv("QV_DOSSIER_SYSTEMD");
    BaseServieTest::TearDown();
  }
  // The old singleton is released before the parameters change and a new one is created after, so
  // that it starts from the new command line. The program's path is inserted as the first element:
  // {-SVC} becomes the path followed by -SVC.
  static void LigneDeCommande(std::vector<String> AParametres) {
    TServiceNTQuorvale::Liberer();
    AParametres.insert(AParametres.begin(), u"/opt/quorvale/quorvale-serveur");
    TCmdLine::DefinirParametres(std::move(AParametres));
    TServiceNTQuorvale::Creer();
  }
  static TRef<TAdminServeurGestionServiceNT> Service(bool AChargement, const String& ANom) {
    auto S = Creer<TAdminServeurGestionServiceNT>();
    S->SetGestionBaseDemarrage(TRef<IGestionBaseDemarrageServeur>(Creer<TBaseDemarrageEssai>(AChargement, ANom).get()));
    return S;
  }

  // SetUp only computes this path and does not create the folder, so a test must accept its
  // absence as well as its emptiness.
  fs::path FSystemd;
  TTestDisqueDistant FTestAvant = nullptr;
};

TEST_F(AdministrationService, LesQuatreRefusDuModeServiceNEnregistrentRien) {
  CreerBaseServie();
  TParametresTachesAuto& Taches = *XiServie().Parametres<TParametresTachesAuto>();
  const String Local = FNom;
  struct Cas {
    bool Chargement;
    String Nom;
    TypeParametresSauvegarde Sauvegarde;
    TypeParametresArchivageVeltrac Archivage;
    // Null means that the mode is accepted.
    const TResourceString* Refus;
  };
  const auto Sauv = [](bool AActive, const char16_t* ARep) {
    TypeParametresSauvegarde S;
    S.SauvegardeActive = AActive;
    S.RepertoireSauvegarde = ARep;
    return S;
  };
  const auto Arch = [](bool AActif, const char16_t* ARep) {
    TypeParametresArchivageVeltrac A;
    A.ArchivageActif = AActif;
    A.RepertoireArchivage = ARep;
    return A;
  };
  // Each refused row breaks one condition and keeps the others valid. For example, the fourth has
  // loading on and a local base, so only its active backup folder under /reseau can cause the
  // refusal.
  const Cas Tous[] = {
      {false, Local, {}, {}, &SServiceSansChargementBase},
      {true, u"", {}, {}, &SServiceSansNomBase},
      {true, u"/reseau/ecole.vlt", {}, {}, &SServiceBaseSurLecteurReseau},
      {true, Local, Sauv(true, u"/reseau/sauvegardes"), {}, &SServiceRepertoiresSurLecteurReseau},
      {true, Local, {}, Arch(true, u"/reseau/archives"), &SServiceRepertoiresSurLecteurReseau},
      // Inactive tasks do not count, wherever their folders are.
      {true, Local, Sauv(false, u"/reseau/sauvegardes"), Arch(false, u"/reseau/archives"), nullptr},
  };
  for (const Cas& C : Tous) {
    SCOPED_TRACE(StringVersUtf8(C.Nom) + (C.Refus ? " " + std::string(C.Refus->FCle) : ""));
    // Both settings are written on every pass, defaults included, so that a folder from the
    // previous case does not linger.
    Taches.SetParametresSauvegarde(C.Sauvegarde);
    Taches.SetParametresArchivage(C.Archivage);
    const auto S = Service(C.Chargement, C.Nom);
    // The accepted case only runs the check and never registers, which keeps the systemd folder
    // untouched.
    if (!C.Refus) {
      EXPECT_NO_THROW(S->VerifierModeServicePossible());
      continue;
    }
    try {
      S->EnregistrerServiceNT();
      ADD_FAILURE() << "not refused";
    } catch (const EExceptionGestionServiceNT& E) {
      EXPECT_EQ(E.Message(), Texte(*C.Refus));
    }
    // Checked after each refusal, so a registration begun before the exception would be caught.
    EXPECT_FALSE(fs::exists(FSystemd) && !fs::is_empty(FSystemd));
  }
}

TEST_F(AdministrationService, LesDesenregistrementsSontRefusesAUnProgrammeLanceEnService) {
  LigneDeCommande({u"-SVC"});
  ASSERT_TRUE(TServiceNTQuorvale::Instance()->EstLance());
  const auto S = Service(true, FNom);
  const String Attendu =
      u"Cette commande nécessite que VELTRAC Serveur ne soit pas démarré en tant que service Windows. Lancez VELTRAC "
      u"Serveur à partir du menu Démarrer > Programmes > ... et réactivez la commande.";
  // A recognisable value, to prove that the refusal comes before the output message is written.
  String Message = u"inchangé";
  bool Encore = false;
  try {
    S->DesenregistrerServiceNT(Message, Encore);
    ADD_FAILURE() << "not refused";
  } catch (const EExceptionGestionServiceNT& E) {
    EXPECT_EQ(E.Message(), Attendu);
  }
  EXPECT_EQ(Message, u"inchangé");
  try {
    S->DesenregistrerServicesProduit(Encore);
    ADD_FAILURE() << "not refused";
  } catch (const EExceptionGestionServiceNT& E) {
    EXPECT_EQ(E.Message(), Attendu);
  }
}

TEST_F(AdministrationService, LeMotDePasseDuSuperviseurDoitAvoirHuitCaracteres) {
  TXiUtilisateur& U = *GetTableUtilisateurs();
  const auto Auth = Creer<TAdminServeurAuthentification>();
  // The lengths 7 and 8 frame the limit: the first is refused and the second accepted.
  for (const auto& [MotDePasse, Suffisant] :
       {std::pair<const char16_t*, bool>{u"", false}, {u"1234567", false}, {u"12345678", true}, {u"123456789012", true}}) {
    TypeUtilisateur Spr;
    U.LireArticleExistant(FSpr, Spr);
    Spr.MotDePasse.SetValeur(MotDePasse);
    U.Modifier(FSpr, Spr);
    EXPECT_EQ(Auth->MotDePasseSuperviseurSuffisant(), Suffisant) << StringVersUtf8(MotDePasse);
  }
  // With the users base released and unpublished, the answer must be false rather than an
  // exception. The base fixture's TearDown repeats these steps, so both must tolerate being done
  // twice.
  FGestionBase->LibererBases();
  for (const TGUID& G : {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(G);
  EXPECT_FALSE(Auth->MotDePasseSuperviseurSuffisant());
}

}  // namespace
}  // namespace test
}  // namespace qv
