/*
 * Puts windows onto the server application's start and stop: some steps run the base class's
 * version and add a graphical part, others replace it. FFenetre ties them together:
 * CreerFenetrePrincipale sets it, Finaliser frees it, and the event, inactivity and instance
 * handlers test it before use. Service mode creates no window, so it stays null there and those
 * handlers do nothing.
 */
#include "program/ihm/ApplicationServeurIHM.h"

#include <QObject>

#include "core/base/ApplicationPlateforme.h"
#include "program/ApplicationServeur.h"
#include "program/ihm/ServeurIHM.h"
#include "program/impression/DefinitionImpressionProgramme.h"
#include "server/ModuleServeurDonnees.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {
namespace {

QV_RESOURCESTRING(SPasDeConnexionIHM, u"Pas de connexion")

class TApplicationServeurIHM : public TApplicationServeur {
 public:
  void Finaliser() override {
    // Only the outermost level tears the windows down; a nested call goes straight to the base
    // class. The handlers that capture this and use FFenetre are dropped before the window is
    // freed, so none can reach a dead pointer.
    if (EstNiveauExterne()) {
      GestionnaireInactivite = nullptr;
      FEcoute.reset();
      if (FFenetre) {
        Evenements().Event<TInfosServeurDonneeChangeEvent>().Remove(
            TInfosServeurDonneeChangeEvent(this, &TApplicationServeurIHM::SurChangementDonneesServeur));
        LibererFenetreServeurIHM(FFenetre);
        FFenetre = nullptr;
      }
    }
    TApplicationServeur::Finaliser();
  }

 protected:
  // Step 2: the program's icon with its title.
  void PresenterApplication() override {
    TApplicationServeur::PresenterApplication();
    PresenterApplicationIHM(Application().Title);
  }
  // Step 3: refused the slot, the holder is asked to bring its window forward; holding it, this
  // instance listens for that request.
  void LimiterInstancesServeur() override {
    try {
      TApplicationServeur::LimiterInstancesServeur();
    } catch (const Exception&) {
      if (!EstEnModeService()) DemanderFenetreInstance(NomInstancesServeur());
      // Rethrown so that the start still fails: asking the holder to show its window does not
      // grant the slot.
      throw;
    }
    if (!EstEnModeService())
      FEcoute = EcouterFenetreInstance(NomInstancesServeur(), [this] {
        if (FFenetre) RamenerFenetreServeurIHM(FFenetre);
      });
  }
  // Step 4.
  void MiseAJourAutomatique() override { LancerMiseAJourAutomatiqueIHM(); }
  void PublierServices() override {
    TApplicationServeur::PublierServices();
    PublierAuthentificationIHM();
    PublierDefinitionImpressionIHM();
    PublierAdminImportExportIHM();
  }
  void FermerBases() override {
    RetirerDefinitionImpression();
    RetirerAdminImportExportIHM();
    TApplicationServeur::FermerBases();
  }
  // Step 11: the dialog instead of the terminal.
  void ConnecterSuperviseur() override {
    // Without a users table, or with a supervisor who has no password, the step passes without a
    // dialog. A refused dialog raises, which stops this step.
    const TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
    if (!Utilisateurs || !Utilisateurs->SuperviseurAMotDePasse()) return;
    if (!ConnecterSuperviseurIHM()) throw Exception(Texte(SPasDeConnexionIHM));
  }
  // Step 12, outside service mode.
  void CreerFenetrePrincipale() override {
    if (EstEnModeService()) return;
    FFenetre = CreerFenetreServeurIHM([] { Application().Terminate(); });
    // Finaliser must give Remove this same pair of object and method.
    Evenements().Event<TInfosServeurDonneeChangeEvent>().Add(
        TInfosServeurDonneeChangeEvent(this, &TApplicationServeurIHM::SurChangementDonneesServeur));
  }
  // Step 15, after the start-up base.
  void ChargerBaseDemarrage() override {
    TApplicationServeur::ChargerBaseDemarrage();
    if (FFenetre) GestionnaireInactivite = [this] {
        if (FFenetre) InactiviteFenetreServeurIHM(FFenetre);
      };
  }

 private:
  void SurChangementDonneesServeur(IInfosServeurDonnee* AInfos, Integer AFlag) {
    // Other flags, and a change that comes without its details, leave the displayed base name as
    // it is.
    if (AFlag == 0 && AInfos && FFenetre) NomBaseFenetreServeurIHM(FFenetre, AInfos->GetCheminBase());
  }
  TFormServeurPrincipal* FFenetre = nullptr;
  std::unique_ptr<QObject> FEcoute;
};

}  // namespace

const TFabriqueApplication& FabriqueApplicationServeurIHM() {
  static const TFabriqueApplication Fabrique = [] {
    return std::unique_ptr<TApplicationQuorvale>(CreerPossede<TApplicationServeurIHM>());
  };
  return Fabrique;
}

}  // namespace qv

