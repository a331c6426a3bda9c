// The stream managers of the bases beside the served one, all in production but the
// previous-year upload:
//   TGestionFluxBaseArchivee: a backup or archive file of the served base, whole, only from the
//     served base's backup and archive folders (a ".sauv" or ".arch" file there); its product
//     gives the file's date "dd/mm/yyyy hh:mm".
//   TGestionFluxBaseAnneePrecedente: a previous-year base of the published store
//     (app/I_GestionBasesAnneesPrecedentes.h), at the current version, or nothing (AJour 1) when
//     the client's copy has the record's fingerprint and version; an archive a logged-in
//     administrator sends (a ".bap": its table of contents naming one "Base" entry, within the
//     limits) is added to the store. Without
//     the store, or for an identifier that is no braced GUID or that the store does not know:
//     "Erreur lors de la récupération de la base".
//   TGestionFluxBasePreparationAnneeSuivante: the next-year preparation file of a year, whole
//     ("Absence extension !!" without the preparation manager).
#pragma once

#include "admin/ImplGestionFlux.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SEchecAccesFichier, u"Echec lors l'accès au fichier (%s)")
QV_RESOURCESTRING(SErreurRecuperationBase, u"Erreur lors de la récupération de la base")
QV_RESOURCESTRING(SAbsenceExtension, u"Absence extension !!")
QV_RESOURCESTRING(SArchiveAnneePrecedenteRefusee, u"Archive de base d'année précédente refusée")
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
  void ApresProduction(Integer AIdentClient, const TInfosFlux* AInfos) override;
  // A logged-in administrator's, while the store is published.
  void VerifierExpediteur(Integer AIdentClient, const TInfosFlux* AInfos) override;
  void Exploiter(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) override;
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
