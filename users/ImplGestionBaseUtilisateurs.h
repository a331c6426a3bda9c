// The users-base store: for the whole life of the server it pairs the users base with its
// stored base and its file, opens or creates the file, saves it, replaces it by another file,
// and writes the base into a stream and reads it back (in place or by merge). The start-up
// creates it and publishes it under IGestionBaseUtilisateurs and IGestionNetBaseUtilisateurs.
//
// The file is created readable by its owner only (0600); it is always written whole, into a
// new file beside it that is forced to disk and renamed over it.
#pragma once

#include <functional>

#include <memory>

#include "core/base/ResourceString.h"
#include "core/objets/ObjetInterfacable.h"
#include "store/InstanciateurBase.h"
#include "store/NetBase.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"

namespace qv {

QV_RESOURCESTRING(SFichierProfilsLectureSeule, u"Le fichier %s est en lecture seule.")
QV_RESOURCESTRING(SFichierProfilsEnCoursUtilisation, u"Le fichier %s est en cours d'utilisation.")
QV_RESOURCESTRING(SFichierProfilsDroitsEcriture, u"Vous ne possédez pas les droits permettant d'écrire le fichier %s")
QV_RESOURCESTRING(SLectureBaseUtilisateursImpossible, u"Lecture de la base utilisateurs %s impossible")
QV_RESOURCESTRING(SErreurRelectureFichierProfils, u"Erreur relecture fichier profils suite à remplacement")
QV_RESOURCESTRING(SEchecEnregistrementBaseUtilisateurs, u"Enregistrement de la base utilisateurs %s impossible")

// The file-lock handler of the users base: when every open mode failed, it raises
// EExceptionVerrouillageFichier with the reason, the file named without its folder: read-only,
// in use, or a file that does not exist and cannot be written.
class TGestionnaireResultatVerrouillageFichierUTI : public TObjetInterfacable,
                                                    public virtual IGestionResultatVerrouillageFichier {
  QV_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)
 public:
  TGestionnaireResultatVerrouillageFichierUTI() : TObjetInterfacable(true) {}
  void EchecVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier AModeTente,
                         const std::vector<String>& AFichiersVerrouilles, TypeModeOuvertureFichier AModeSuivant) override;
  void SuccesVerrouillage(TNetBase*, TypeModeOuvertureFichier) override {}
};

class TGestionBaseUtilisateurs : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs, IGestionNetBaseUtilisateurs)
 public:
  // A relative file name is taken in the server's data folder (RepertoireDonneesApplication).
  TGestionBaseUtilisateurs(const TRef<IInstanciateurBase>& AInstanciateur, const String& ANomFichier);
  ~TGestionBaseUtilisateurs() override;

  // IGestionBaseUtilisateurs
  TBaseXiUtilisateurs* GetBaseXi() override { return FBaseXi.get(); }

  // IGestionNetBaseUtilisateurs
  TNetBaseUtilisateurs* GetNetBase() override { return FNetBase.get(); }
  String GetNomFichier() override { return FNomFichier; }
  void SetNomFichier(const String& ANom) override;
  void CreerBases() override;
  void LibererBases() override;
  void CreerBasesTemporaires(std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                             std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) override;
  bool Charger(bool AEnregistrer) override;
  void EcrireDansFlux(TStream* AFlux, bool AReduit) override;
  void LireDepuisFlux(TStream* AFlux, bool AEnPlace) override;
  bool Remplacer(const String& ANomFichier) override;
  bool Enregistrer() override;
  void FusionnerDepuisFormatter(IBinaryFormatter* AFormatter) override;
  TStream* GetFluxFichier() override;

 private:
  // A pair of that mode from the instanciator.
  void NouvellePaire(Integer AMode, std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                     std::unique_ptr<TNetBaseUtilisateurs>& ANetBase);
  // Opens AFichier in AModes (the store's default modes when empty), or, with ACreerSiAbsent,
  // creates it when it does not exist: the message to show on failure, empty on success.
  String Ouvrir(const String& AFichier, const TModeOuvertureFichierDynArray& AModes, bool ACreerSiAbsent);

  TRef<IInstanciateurBase> FInstanciateur;
  String FNomFichier;
  std::unique_ptr<TBaseXiUtilisateurs> FBaseXi;
  std::unique_ptr<TNetBaseUtilisateurs> FNetBase;
};

// A temporary pair of the store, the users base read from AFormatter into it, given to
// ATraitement, then freed (also when the read or the treatment raised).
void LireDansBasesTemporaires(IGestionNetBaseUtilisateurs& AGestion, IBinaryFormatter* AFormatter,
                              const std::function<void(TBaseXiUtilisateurs&)>& ATraitement);

}  // namespace qv
