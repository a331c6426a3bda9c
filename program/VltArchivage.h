// The served base's dated archives: the daily task and the worker that writes
// "<day>/<name>.arch" with the chosen zips (photos, letter templates, attached documents) and
// deletes the day folders beyond the number kept. The copy, the zips and the deletion run on
// the worker thread shared with the backups (program/VltSauvegarde.h), one at a time; the
// folders are made and the results journalled on the loop.
#pragma once

#include "program/VltSauvegarde.h"

namespace qv {

class TTacheArchivageVeltrac : public TTacheSauvegarde, public virtual IControleEtatApplication {
  QV_INTERFACES(TTacheSauvegarde, IControleEtatApplication)
 public:
  // Timer mode, inactive; ABase is the served base (not owned).
  TTacheArchivageVeltrac(TMulticastEventsManager* AGestionnaireEvenements, TNetBase* ABase);

  // A period of a day, the next run today at the archive hour, tomorrow when it is past; the
  // active state kept.
  void Replanifier();
  TNetBase* Base() const { return FBase; }
  bool Erreur() const { return FErreur; }
  void SetErreur(bool AValeur) { FErreur = AValeur; }

  // The archive folder (made when missing) must be really writable: TErrArchivageLectureSeule; nothing when an
  // error was already found or archives are off.
  void ControlerEtat(TRef<IResultat>& AResultat) override;

 protected:
  bool PeutSauvegarder() override;

 private:
  TNetBase* FBase;
  bool FErreur = false;
};

class TArchivageBase : public TObjetInterfacable, public virtual ISauvegardable {
  QV_INTERFACES(TObjetInterfacable, ISauvegardable)
 public:
  TArchivageBase(TTacheArchivageVeltrac* ATache, TTravauxSauvegardeArchivage* ATravaux);
  ~TArchivageBase() override;
  void Detacher();

  // Publishes ECA_EchecArchivage with the message.
  void SignalerEchec(const String& AMessage) override;
  // When archives are on: the archive when it is due, then the next date written back.
  void Sauvegarder(TRef<IErreur>& AErreur) override;
  // One archive now, whatever the date: false when a folder could not be made (journalled,
  // flagged, published) or another backup or archive runs; the copy's end is told on the loop.
  bool ArchiverLaBaseCourante();
  // The deletion of the day folders beyond the number kept, now (also after each archive).
  void DetruireAnciennesArchivesSiBesoin();
  const String& NomFichierEnCours() const { return FNomFichier; }

 private:
  void EchecDossier(const String& AMessage);
  TTacheArchivageVeltrac* FTache;
  TTravauxSauvegardeArchivage* FTravaux;
  String FNomFichier;
};

}  // namespace qv
