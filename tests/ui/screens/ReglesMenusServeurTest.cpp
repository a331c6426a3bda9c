// The menu bars' rules as a table: exclusive mode, an active server, no import interface, a
// program on a network file system and a release build, each against the items they change
// and those they must leave alone.
#include <gtest/gtest.h>

#include <vector>

#include "ui/screens/ReglesMenusServeur.h"

namespace qv {
namespace {

// Checks EtatsCommandesMenus as a plain function: a menu bar and a server state go in, a map from
// item name to its visible and enabled flags comes out, and no window is built. EtatDe supplies a
// base state which the cases vary by a few fields. The table lists just the items that matter to a
// case, either with both flags or with visibility alone. A second test covers the items for
// registering services, whose state depends on fields the table leaves at their defaults.
constexpr TypeEtatCommande Cache{false, false};
constexpr TypeEtatCommande Usable{true, true};
// The flags are in the order Visible, Enabled: a greyed item stays in view but cannot be chosen.
constexpr TypeEtatCommande Grise{true, false};

TypeEtatMenusServeur EtatDe(bool X, bool A, bool I = true) {
  TypeEtatMenusServeur E;
  E.ModeExclusif = X;
  E.Actif = A;
  E.ImportExport = I;
  E.GestionServiceNT = true;
  E.AdministrationUtilisateurs = true;
  E.MailAssistance = true;
  return E;
}

struct TCas {
  const char* Nom;
  TypeBarreMenus Barre;
  TypeEtatMenusServeur Etat;
  // Both flags are compared for these items. The list may be empty when a case is about visibility
  // alone.
  std::vector<std::pair<const char*, TypeEtatCommande>> Attendus;
  // Items whose visibility alone is checked.
  std::vector<std::pair<const char*, bool>> Visibles = {};
};

TEST(ReglesMenusServeur, SelonLEtatDuServeur) {
  const TypeEtatMenusServeur Repos = EtatDe(false, false);
  // Each variant is a copy of Repos with one or two fields changed, so a different result comes
  // from those fields.
  TypeEtatMenusServeur Distant = Repos;
  Distant.ProgrammeSurDisqueLocal = false;
  TypeEtatMenusServeur Developpeur = Repos;
  Developpeur.Developpeur = true;
  // Livre sets this flag without Developpeur and its MenuSAVch must stay hidden; with both flags
  // it appears. CmdDebug stays hidden in both cases.
  Developpeur.MenuQuorvaleVisible = true;
  TypeEtatMenusServeur Livre = Repos;
  Livre.MenuQuorvaleVisible = true;
  // Close names can follow different rules. With an active server CmdServeurChargeCreerDepuisKRT
  // is hidden while CmdServeurChargeCreerDepuisZQ is merely greyed, and without the import
  // interface CmdServeurChargeKRT stays usable while CmdServeurChargeCreerDepuisKRT disappears. In
  // the exclusive case CmdDesEnregistrerLeService is greyed because EtatDe does not mark the
  // service as registered, not because of the mode.
  const std::vector<TCas> Cas = {
      {"exclusif: fichiers, imports et mises à jour cachés",
       TypeBarreMenus::AvecBase,
       EtatDe(true, false),
       {{"CmdNouvelleBase", Cache}, {"CmdChargerBase", Cache}, {"RechargerBase", Cache}, {"CmdEnregistrer", Cache},
        {"CmdEnregistrerSous", Cache}, {"CmdArchiverEtCompacter", Cache}, {"CmdRestaurerUneBase", Cache},
        {"CmdCreerCopieBase", Cache}, {"CmdServeurChargeKRT", Cache}, {"CmdImportAutoZQ", Cache},
        {"CmdSconet", Cache}, {"CmdServeurChargeCreerDepuisKRT", Cache}, {"CmdImportExportAscii", Cache},
        {"CmdTelechargerUneMiseAjour", Cache},
        // kept
        {"CmdActiverServeur", Usable}, {"CmdEnregistrerLeService", Usable}, {"CmdDesEnregistrerLeService", Grise},
        {"cmdAdminUtilisateurs", Usable}, {"MenuAssistance", Usable}, {"EnvoyerUneBaseAuSAV", Usable},
        {"CmdJournalEvenement", Usable}},
       {{"Trait4Fichier", false}}},
      {"actif: fichiers grisés sauf la copie",
       TypeBarreMenus::AvecBase,
       EtatDe(false, true),
       {{"CmdNouvelleBase", Grise}, {"CmdChargerBase", Grise}, {"RechargerBase", Grise},
        {"CmdRecupererBaseCompactee", Grise}, {"CmdEnregistrer", Grise}, {"CmdEnregistrerSous", Grise},
        {"CmdArchiverEtCompacter", Grise}, {"CmdRestaurerUneBase", Grise}, {"CmdCreerCopieBase", Usable},
        {"CmdServeurChargeCreerDepuisKRT", Cache}, {"CmdServeurChargeCreerDepuisZQ", Grise},
        {"CmdTelechargerUneMiseAjour", Grise}, {"CmdActivationMiseAJourAuto", Grise},
        {"CmdImportExportAscii", Grise}, {"CmdActiverServeur", Usable}}},
      {"arrêté: tout utilisable",
       TypeBarreMenus::AvecBase,
       Repos,
       {{"CmdNouvelleBase", Usable}, {"CmdRestaurerUneBase", Usable}, {"CmdServeurChargeCreerDepuisKRT", Usable},
        {"CmdServeurChargeCreerDepuisZQ", Usable}, {"CmdImportExportAscii", Usable}, {"Trait4Fichier", Usable}},
       {{"CmdRecupererPhotosCompactees", false}, {"CmdArchiverEtCompacterPhotosEleves", false},
        {"CmdDebugCompteur", false}, {"MenuSAVch", false}}},
      {"sans import: ni sous-menus de construction ni assistant",
       TypeBarreMenus::SansBase,
       EtatDe(false, false, false),
       {{"CmdStsWeb2", Cache}, {"CmdServeurDebutKRT", Cache}, {"CmdServeurDebutZQ", Cache},
        {"CmdServeurDebutVELTRAC", Cache}, {"N2Debut", Cache}, {"AssistantDeConstructionDeBaseDebut", Cache},
        {"NouvelleBaseDebut", Usable}, {"MenuAssistanceBaseNonChargee", Usable},
        {"CmdEnvoyerUneBaseNonChargeeAssistance", Usable}, {"TelechargerUneMiseAJour1", Usable}}},
      {"avec import: les constructions",
       TypeBarreMenus::SansBase,
       Repos,
       {{"CmdStsWeb2", Usable}, {"CmdServeurDebutKRT", Usable}, {"AssistantDeConstructionDeBaseDebut", Usable}}},
      {"sans import, base chargée: imports cachés",
       TypeBarreMenus::AvecBase,
       EtatDe(false, false, false),
       {{"CmdServeurChargeCreerDepuisKRT", Cache}, {"CmdAssistantDeConstructionDeBase", Cache},
        {"CmdImportExportAscii", Cache}, {"CmdServeurChargeKRT", Usable}, {"CmdImportAutoKrT", Usable}}},
      {"réseau: activations cachées, téléchargement montré",
       TypeBarreMenus::AvecBase,
       Distant,
       {{"CmdTelechargerUneMiseAjour", Usable}},
       {{"CmdActivationMiseAJourAuto", false}}},
      {"réseau, sans base", TypeBarreMenus::SansBase, Distant, {{"TelechargerUneMiseAJour1", Usable}},
       {{"ActivationeMiseAJourAuto", false}}},
      {"livré: pas de menu du fabricant", TypeBarreMenus::AvecBase, Livre, {},
       {{"MenuSAVch", false}, {"CmdDebug", false}, {"FItemRecupFichiersH", false},
        {"SauvegarderbasesPourComparaison", false}}},
      {"livré, sans base", TypeBarreMenus::SansBase, Livre, {}, {{"MenuSAV", false}, {"CmdDebugD", false}}},
      {"développeur", TypeBarreMenus::AvecBase, Developpeur, {{"SauvegarderbasesPourComparaison", Usable}},
       {{"MenuSAVch", true}, {"FItemRecupFichiersH", true}, {"CmdDebug", false}}},
  };
  for (const TCas& C : Cas) {
    // Adds the case name to failures, which would otherwise point to the same few lines for the
    // whole table.
    SCOPED_TRACE(C.Nom);
    const TEtatsCommandes Etats = EtatsCommandesMenus(C.Barre, C.Etat);
    for (const auto& [Item, Attendu] : C.Attendus) {
      // Looked up first because at() throws on an unknown name. A failed ASSERT leaves the test,
      // so the cases after it are not run.
      ASSERT_TRUE(Etats.count(Item)) << Item;
      // Compared flag by flag, so a failure tells whether the item was wrongly shown or wrongly
      // enabled.
      EXPECT_EQ(Etats.at(Item).Visible, Attendu.Visible) << Item;
      EXPECT_EQ(Etats.at(Item).Enabled, Attendu.Enabled) << Item;
    }
    // Enabled is deliberately left out here: the rules may give a hidden item either value without
    // failing the test.
    for (const auto& [Item, Visible] : C.Visibles) {
      ASSERT_TRUE(Etats.count(Item)) << Item;
      EXPECT_EQ(Etats.at(Item).Visible, Visible) << Item;
    }
  }
}

// The service items follow the registration; without the service interface neither can be used.
TEST(ReglesMenusServeur, ServicesSelonLEnregistrement) {
  // Neither exclusive nor active, so the service fields set below are what decides.
  TypeEtatMenusServeur E = EtatDe(false, false);
  E.ServiceEnregistre = true;
  E.ServiceProduitExiste = true;
  TEtatsCommandes Etats = EtatsCommandesMenus(TypeBarreMenus::AvecBase, E);
  // The two items are opposites while the interface is present: once registered, the service can
  // be removed but not registered again.
  EXPECT_EQ(Etats.at("CmdEnregistrerLeService"), Grise);
  EXPECT_EQ(Etats.at("CmdDesEnregistrerLeService"), Usable);
  EXPECT_EQ(Etats.at("CmdDesenregistrerLesServicesVeltrac1"), Usable);
  // ServiceEnregistre stays true, yet unregistering becomes greyed as well: the missing interface
  // outweighs the registration.
  E.GestionServiceNT = false;
  E.ServiceProduitExiste = false;
  Etats = EtatsCommandesMenus(TypeBarreMenus::AvecBase, E);
  EXPECT_EQ(Etats.at("CmdEnregistrerLeService"), Grise);
  EXPECT_EQ(Etats.at("CmdDesEnregistrerLeService"), Grise);
  // The bar without a database has its own item name, without the final 1 used by the other bar.
  EXPECT_EQ(EtatsCommandesMenus(TypeBarreMenus::SansBase, E).at("CmdDesenregistrerLesServicesVeltrac"), Grise);
}

}  // namespace
}  // namespace qv
