// The stream managers of the bases beside the served one, all in production but the
// previous-year upload:
//   TGestionFluxBaseArchivee: a backup or archive file of the served base, whole, only from the
//     served base's backup and archive folders (a ".sauv" or ".arch" file there); its product
//     gives the file's date "dd/mm/yyyy hh:mm".
//   TGestionFluxBaseAnneePrecedente, TGestionFluxBasePreparationAnneeSuivante: the previous-year
//     bases and next-year preparation files, which wait for their store: until it is published
//     each production raises "Erreur lors de la récupération de la base" or "Absence extension
//     !!", and a previous-year upload is refused.
#pragma once

#include "admin/ImplGestionFlux.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SEchecAccesFichier, u"Echec lors l'accès au fichier (%s)")
QV_RESOURCESTRING(SErreurRecuperationBase, u"Erreur lors de la récupération de la base")
QV_RESOURCESTRING(SAbsenceExtension, u"Absence extension !!")
QV_RESOURCESTRING(SFichierHorsSauvegardesEtArchives, u"Fichier hors des sauvegardes et archives de la base servie")

class TGestionFluxBaseArchivee : public TGestionFlux {
  QV_CLASSE(TGestionFluxBaseArchivee)
 public:
  using TGestionFlux::TGestionFlux;
  bool EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  void Produire(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux,
                std::unique_ptr<TInfosFlux>& AInfosProduit) override;
  void ApresProduction(Integer AIdentClient, const TInfosFlux* AInfos) override;
  // The file's full name when it is a backup or an archive of the served base; empty otherwise.
  static String FichierAutorise(const String& ANomFichier);
};

class TGestionFluxBaseAnneePrecedente : public TGestionFlux {
  QV_CLASSE(TGestionFluxBaseAnneePrecedente)
 public:
  using TGestionFlux::TGestionFlux;
  bool EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  void Produire(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux,
                std::unique_ptr<TInfosFlux>& AInfosProduit) override;
  void VerifierExpediteur(Integer AIdentClient, const TInfosFlux* AInfos) override;
};

class TGestionFluxBasePreparationAnneeSuivante : public TGestionFlux {
  QV_CLASSE(TGestionFluxBasePreparationAnneeSuivante)
 public:
  using TGestionFlux::TGestionFlux;
  bool EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  void Produire(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux,
                std::unique_ptr<TInfosFlux>& AInfosProduit) override;
};

}  // namespace qv
