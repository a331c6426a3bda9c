// Helpers of the server-state tests: a users base published for one test, on a file of a
// temporary folder, with its built-in supervisor "SPR" given a password; a state check that
// gives what it is told.
#pragma once

#include <stdexcept>

#include "admin/served/ControleurEtatApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/Initialisation.h"
#include "store/InitialisationStore.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "users/ImplInstanciateurBaseUTIVLTServeur.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv::test {

// Sets up a users base on construction and takes it down on destruction, so a test only has to
// keep the object alive while it needs the base. The manager is published in the extension
// dictionary, then the base is created and loaded, and last the supervisor's record is updated.
// TControleEssai is independent of this and hands back a preset result.
class TBaseUtilisateursEssai {
 public:
  explicit TBaseUtilisateursEssai(StringView AMotDePasseSPR) {
    InitialiserCore();
    InitialiserStore();
    DeclarerOrdresModificationBaseUtilisateurs();
    FGestion = Creer<TGestionBaseUtilisateurs>(TRef<IInstanciateurBase>(Creer<TInstanciateurBaseUTIVLTServeur>().get()),
                                               FDossier.Fichier("Vlt2011.profils"));
    // Both interface ids lead to the same manager; the destructor withdraws the same two.
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
        TRef<IInterface>(static_cast<IGestionNetBaseUtilisateurs*>(FGestion.get())));
    FGestion->CreerBases();
    if (!FGestion->Charger(true)) throw std::runtime_error("users base");
    TXiUtilisateur& U = *GetTableUtilisateurs();
    TypeUtilisateur Spr;
    // The record is read before the change so that Modifier writes back its other fields as they
    // were.
    U.LireArticleExistant(U.NumeroSuperviseur(), Spr);
    Spr.MotDePasse.SetValeur(AMotDePasseSPR);
    U.Modifier(U.NumeroSuperviseur(), Spr);
    FIdentSPR = Spr.Ident;
  }
  ~TBaseUtilisateursEssai() {
    // Runs while the manager and its folder still exist, since members are destroyed only after
    // this body.
    FGestion->LibererBases();
    for (const TGUID& G : {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
  }
  // A copy would release the bases and withdraw the extensions a second time.
  TBaseUtilisateursEssai(const TBaseUtilisateursEssai&) = delete;
  TBaseUtilisateursEssai& operator=(const TBaseUtilisateursEssai&) = delete;

  Cardinal IdentSPR() const { return FIdentSPR; }

 private:
  // Declared before FGestion, hence destroyed after it: the folder outlasts this object's
  // reference to the manager.
  DossierTemporaire FDossier;
  TRef<TGestionBaseUtilisateurs> FGestion;
  Cardinal FIdentSPR = 0;
};

class TControleEssai : public TObjetInterfacable, public virtual IControleEtatApplication {
  QV_INTERFACES(TObjetInterfacable, IControleEtatApplication)
 public:
  explicit TControleEssai(TRef<IResultat> AResultat) : TObjetInterfacable(true), FResultat(std::move(AResultat)) {}
  // Replaces whatever the caller passed in; FResultat is public, so a test can change the answer
  // between calls.
  void ControlerEtat(TRef<IResultat>& AResultat) override { AResultat = FResultat; }
  TRef<IResultat> FResultat;
};

}  // namespace qv::test
