// Which items of the administration window's two menu bars are shown and usable, as one pure
// function of the bar and of the server's state: X the exclusive mode, A the active server, I the
// import interface, the administration interfaces present, whether the program runs from a local
// disk, the build (maker's menus in a developer build only) and the screens this program has.
// The window applies it at every idle pass; items it does not name keep what the window gave.
//
// Items whose screen or tool the program lacks (users administration, base search and
// information, counters, support mail, messaging settings and profiles without their hooks) stay
// shown and unusable; the maker's items without their tools stay hidden.
#pragma once

#include <map>
#include <string>

namespace qv {

enum class TypeBarreMenus { SansBase, AvecBase };

struct TypeEtatMenusServeur {
  bool ModeExclusif = false;     // X
  bool Actif = false;            // A
  bool ImportExport = false;     // I: IAdminImportExportDonnees published
  bool GestionServiceNT = false;  // IAdministrationGestionServiceNT published
  bool ServiceEnregistre = false;  // the program's unit is installed (its state is not 0)
  bool ServiceProduitExiste = false;  // some unit of the product is installed
  bool ProgrammeSurDisqueLocal = true;
  bool AlerteMiseAJour = false;  // the automatic-update setting is on
  bool Developpeur = false;      // the developer build
  bool Hebergement = true;       // the hosting flag of the build
  bool MenuQuorvaleVisible = false;  // the internal menu's own rule
  // The screens and hooks the program has.
  bool AdministrationUtilisateurs = false;
  bool RechercheBase = false;
  bool InformationBase = false;
  bool Compteurs = false;
  bool MailAssistance = false;
  bool ParametresMessagerie = false;
  bool ProfilsMessagerie = false;
};

struct TypeEtatCommande {
  bool Visible = false;
  bool Enabled = false;
  bool operator==(const TypeEtatCommande&) const = default;
};

using TEtatsCommandes = std::map<std::string, TypeEtatCommande, std::less<>>;

// Every item of the bar, by its name, with its state.
TEtatsCommandes EtatsCommandesMenus(TypeBarreMenus ABarre, const TypeEtatMenusServeur& AEtat);

// The caption of both automatic-update activation items.
const char16_t* LibelleActivationMiseAJour(bool AAlerteMiseAJour);

}  // namespace qv
