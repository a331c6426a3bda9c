// The console's base-file port ("urn:VtSvcAdminServeur-PortGestionFichierBase"): the served
// base's files driven through the base-file manager (app/GestionnaireFichier.h) with a remote
// file interface that never asks anyone, every step in the administration journal.
//
// Paths that cross the port are relative to a folder of the folder manager: "|CODE|\rest". The
// rest is taken only when it stays inside that folder once resolved (CheminContenuDansRacine:
// no "..", not absolute, no link leading out); a new name (Renommer's NouveauNom, NouvelleBase's
// NomFichierChoisi) is one file name. GererRepertoire declares only an existing absolute folder
// inside the allowed roots (those the settings store lists, by default the data folder), never
// "/" nor a folder of the system or of the program.
//
// RemplacerBaseCourante replaces the served base step by step (from a base file, a backup, an
// archive or a hosting file ".hvlt", whose base is extracted into the served folder and its other
// contents into their roots), each undoable step pushed on an undo stack (admin/PileActions.h);
// a failure undoes them in reverse, each undo journalled ("RlBC"). The served folder's remaining
// files are moved into the dated backup folder, never deleted; the undo removes only the files
// the replacement placed (a file a hosting file replaced back from its ".bak") and moves them
// back.
// GererErreurBaseCourante copies the served folder into "GestionErreurs" of the data folder and
// empties it only once the copy is whole.
#pragma once

#include "admin/PileActions.h"
#include "core/objets/ObjetInterfacable.h"
#include "http/InvocateurSoap.h"
#include "store/I_IHMGestionFichier.h"

namespace qv {

// The remote file interface: every name asked is FNomFichierImpose; a replacement is allowed
// only with FEcrasementAutorise (else REFichierDejaExistant); errors are raised, so that they
// reach the console.
class TIHMGestionFichierADistance : public TObjetInterfacable, public virtual IIHMGestionFichier {
  QV_INTERFACES(TObjetInterfacable, IIHMGestionFichier)
 public:
  TIHMGestionFichierADistance(String ANomFichierImpose, bool AEcrasementAutorise)
      : TObjetInterfacable(true), FNomFichierImpose(std::move(ANomFichierImpose)), FEcrasementAutorise(AEcrasementAutorise) {}
  TRef<IProgression> CreerProgression(const String&, Byte) override { return {}; }
  bool TraiterException(Exception&) override { return false; }
  void AfficherErreur(const String& AMessage, const String& ATitre) override;
  bool DemanderNomNouvelleBase(String& AFichier, const String&, const String&) override;
  bool ConfirmerRemplacement() override;
  std::unique_ptr<TInfosFichierEnregistrerSous> GetInfosEnregistrerSous(const String&) override;
  TypeReponseQuestionFichier PoserQuestion(const String&, const String&, bool AAvecAnnuler) override {
    return AAvecAnnuler ? RQF_Annuler : RQF_Non;
  }

 private:
  String FNomFichierImpose;
  bool FEcrasementAutorise;
};

// Name of a backup taken as a new base: "Nom_1.sauv" gives "Nom.sauv" (the two characters before
// a ".sauv" extension removed); other names kept.
String NomBaseDepuisSauvegarde(const String& ANom);
// A backup or an archive renamed with ".vlt" (the new name answered); a ".hvlt" name gives the
// ".vlt" name without renaming; other names unchanged.
String RendreBaseUtilisable(const String& ANom);

// The port's table; each call works on the published folder manager, journal and server.
TPortSoap PortGestionFichierBase();

}  // namespace qv
