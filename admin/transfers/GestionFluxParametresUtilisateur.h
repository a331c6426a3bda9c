// The stream manager of users' settings files of a base, both directions. The file of a user of
// the served base is, beside the base file Lycee.vlt of a folder Bases,
// Bases/Lycee/UTILISATEURS/<kind as 2 hex digits>_<identifier as 8 hex digits>.util (upper case).
// A download is the file's size (4 bytes) then its content, or four zero bytes when there is none
// or it cannot be read; an upload replaces the file (written beside it, renamed over it) with the
// bytes received (a failure journalled). A client reads and writes only its own settings (its login's kind and
// identifier) unless it is a logged-in administrator; any other kind of base than the served one
// is ignored (a previous-year base's settings wait for the previous-year store).
#pragma once

#include "admin/ImplGestionFlux.h"
#include "admin/InfosFluxParametresUtilisateur.h"

namespace qv {

QV_RESOURCESTRING(SParametresUtilisateurRefuses, u"Paramètres d'un autre utilisateur refusés")
QV_RESOURCESTRING(SParametresUtilisateurNonEnregistres, u"Paramètres utilisateur non enregistrés")

class TGestionFluxParametresUtilisateur : public TGestionFlux {
  QV_CLASSE(TGestionFluxParametresUtilisateur)
 public:
  using TGestionFlux::TGestionFlux;
  bool EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  void Produire(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux,
                std::unique_ptr<TInfosFlux>& AInfosProduit) override;
  void ApresProduction(Integer AIdentClient, const TInfosFlux* AInfos) override;
  void VerifierExpediteur(Integer AIdentClient, const TInfosFlux* AInfos) override;
  void Exploiter(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) override;

  // The settings file of the description; empty for a kind of base without one.
  static String CheminFichierUtilisateur(const TInfosFluxParametresUtilisateur& AInfos);
};

}  // namespace qv
