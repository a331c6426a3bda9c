// The pages of the main window (EcnServeurPrincipal.h): the window makes each page through
// CreerPageServeur, by the page's class name, and refreshes it through IPageServeur.
#pragma once

#include <QString>

class QWidget;

namespace qv {

class TQVSkinFrame;

// What the window asks of a page: refresh what it shows.
struct IPageServeur {
  virtual ~IPageServeur() = default;
  virtual void Actualiser() = 0;
};

// The classes of the pages.
inline constexpr const char* CPageUtilisateursConnectes = "TFrameUtilisateursConnectesServeur";
inline constexpr const char* CPageParametresConnexion = "TFicheParametresConnexion";
inline constexpr const char* CPageParametresSecurite = "TFicheParametreSecuriteClientServeur";
inline constexpr const char* CPageArchivageEtSauvegarde = "TFicheArchivageEtSauvegarde";

// The page of that class, owned by AOwner and named after its class; another name gives a plain
// skinned frame.
TQVSkinFrame* CreerPageServeur(const QString& ANomClasse, QWidget* AOwner);

}  // namespace qv
