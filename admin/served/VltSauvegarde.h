// The served base's rotating backups: the scheduled task that decides when, and the worker
// that writes "<name>NN.sauv" (admin/VltSauvegardeArchivage.h), with the copy run off the
// event loop.
//
// A backup never holds the loop: on the loop the base's files are flushed and each file's
// committed length noted, with a descriptor of its own (a compaction that renames a new file
// over the base leaves the copy its open file); the worker thread copies those bytes into
// temporary files beside the targets, forces them, renames them over the targets and forces
// the folder; the result comes back to the loop, which journals it, publishes a failure as an
// application-state event and writes the slot and date back into the base's parameters.
// Backups and archives run one at a time (TTravauxSauvegardeArchivage); later commands of the
// clients go on meanwhile and stay out of the copy.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "admin/VltSauvegardeArchivage.h"
#include "app/I_ControleurEtatApplication.h"
#include "core/base/Progression.h"
#include "core/base/TravailArrierePlan.h"
#include "core/config/TachePlanifiee.h"

namespace qv {

class TNetBase;
class TParametresTachesAuto;

// What a copy on the worker tells of its progress: the step it starts (by its rank in the
// titles given at its launch), then how far it is in that step.
class TSuiviCopie {
 public:
  explicit TSuiviCopie(const TAvancementTravail& AAvancement) : FAvancement(AAvancement) {}
  bool Arrete() const { return FAvancement.Arrete(); }
  void Etape(Integer ARang) const;
  // AFaits of ATotal (bytes); told when the thousandth changes.
  void Avancer(Int64 AFaits, Int64 ATotal) const;

 private:
  const TAvancementTravail& FAvancement;
  mutable Integer FMillieme = -1;
};

// One backup or archive of the served base at a time, its copy on a thread of its own.
class TTravauxSauvegardeArchivage {
 public:
  TTravauxSauvegardeArchivage();
  // Asks a running copy to stop and waits for it: its end is not told.
  ~TTravauxSauvegardeArchivage();
  bool EnCours() const { return FEnCours; }
  // The progress the copies are shown in (nil: none, the server's default): each step's
  // title with a maximum of 1000, advanced as its bytes are copied, ended with the copy.
  void SetProgression(TRef<IProgressionEtapes> AProgression) { FProgression = std::move(AProgression); }
  // ATravail on the worker thread, its steps named by ATitres; then ASurFin on the loop with an
  // empty text, or the message of what ATravail raised. False, nothing launched, while another
  // runs.
  bool Lancer(std::vector<String> ATitres, std::function<void(const TSuiviCopie&)> ATravail,
              std::function<void(const String& AEchec)> ASurFin);

 private:
  bool FEnCours = false;
  TRef<IProgressionEtapes> FProgression;
  std::unique_ptr<TTravailArrierePlan> FTravaux;
};

// The committed image of a base's files, taken on the loop outside a pass: the files flushed,
// for each a descriptor of its own (closed with the last copy of this value), its length then
// and its extension; the main file first, then the base's other files, then the older
// layout's files a base converted at its opening still stands on until it is written.
struct TImageFichierBase {
  struct TFichier {
    std::shared_ptr<const int> Descripteur;
    Int64 Longueur = 0;
    String Extension;
  };
  std::vector<TFichier> Fichiers;

  // The copies of the files for ACible, the main file's copy: each other file under ACible's
  // name with its own extension ("College03.sauv", "College03.TLG"), as a copy of the base
  // names them.
  std::vector<TFichierACopier> Copies(const String& ACible) const;
  Int64 LongueurTotale() const;
};
// The extensions of the base's files after its main one, the older layout's files it still
// stands on included (none for a single file).
std::vector<String> ExtensionsAutresFichiers(const TNetBase* ABase);
// Raises Exception when the base has no open main file or a file of it is not open.
TImageFichierBase NoterImageFichierBase(TNetBase* ABase);

// Publishes the application-state event of that kind (its name after "ETATAPPLICATION") with
// the text as argument on the base's publisher; nothing without a base.
void PublierEvenementEtatApplication(TNetBase* ABase, StringView AGenre, const String& AArgument);
// One line of the trace "ArchiSauv" (the file ArchiEtSauv.TRC of the data folder).
void TracerArchiSauv(const String& ALigne);
// The base file's name without folder and extension ("College" for /srv/College.vlt).
String NomBaseSansExtension(TNetBase* ABase);
// One trace line for each temporary of a killed copy that was removed.
void TracerTemporairesSupprimes(const std::vector<String>& ANoms);
// The served base's automatic-task parameters; nil without a loaded base.
TParametresTachesAuto* ParametresTachesAutoBase(TNetBase* ABase);

// What the backup and archive tasks share: the served base (not owned), the flag of a failed
// run, a run only while the base is loaded, and the check of their folder before service.
class TTacheBaseServie : public TTacheSauvegarde, public virtual IControleEtatApplication {
  QV_INTERFACES(TTacheSauvegarde, IControleEtatApplication)
 public:
  // Timer mode, inactive.
  TTacheBaseServie(TMulticastEventsManager* AGestionnaireEvenements, TNetBase* ABase);
  TNetBase* Base() const { return FBase; }
  bool Erreur() const { return FErreur; }
  void SetErreur(bool AValeur) { FErreur = AValeur; }
  // The task's folder (made when missing) must be really writable, else ErreurDossier; nothing
  // when an error was already found or the task's work is off.
  void ControlerEtat(TRef<IResultat>& AResultat) override;

 protected:
  bool PeutSauvegarder() override;
  // False when the work is off; else its folder.
  virtual bool DossierAControler(String& ADossier) = 0;
  virtual TRef<IResultat> ErreurDossier() = 0;

 private:
  TNetBase* FBase;
  bool FErreur = false;
};

class TTacheSauvegardeVeltrac : public TTacheBaseServie {
 public:
  using TTacheBaseServie::TTacheBaseServie;

  // The period (a day by the number of backups a day, by 4 when 0; in minutes with the
  // developer option), the counter from the last slot, the next run after the last backup;
  // the active state kept.
  void Replanifier();
  TDateTime PointInitial() const { return FPointInitial; }
  void SetPointInitial(TDateTime AValeur) { FPointInitial = AValeur; }
  // Whether periods are minutes rather than hours (the developer option "enminutes").
  static bool EnMinutes();

 protected:
  // The backup folder while backups are on; TErrSauvegardeLectureSeule.
  bool DossierAControler(String& ADossier) override;
  TRef<IResultat> ErreurDossier() override;

 private:
  TDateTime FPointInitial = 0;
};

// What the backup and archive workers share: their task (not counted), registered with it at
// creation; the copies' pool shared by both (not owned); the file being written.
class TTravailleurBaseServie : public TObjetInterfacable, public virtual ISauvegardable {
  QV_INTERFACES(TObjetInterfacable, ISauvegardable)
 public:
  TTravailleurBaseServie(TTacheBaseServie* ATache, TTravauxSauvegardeArchivage* ATravaux);
  // Unregisters from the task (before the task goes).
  void Detacher();
  // The full name of the file being written (empty when none).
  const String& NomFichierEnCours() const { return FNomFichier; }

 protected:
  // The handlers of a copy run on the loop while the worker lives: the pool is freed first.
  TTacheBaseServie* FTache;
  TTravauxSauvegardeArchivage* FTravaux;
  String FNomFichier;
};

class TSauvegardeBase : public TTravailleurBaseServie {
 public:
  using TTravailleurBaseServie::TTravailleurBaseServie;
  // Publishes ECA_EchecSauvegarde with the message.
  void SignalerEchec(const String& AMessage) override;
  // One backup now into the slot of the task's counter (see the top of the file). A folder
  // that cannot be made, or a backup already running, gives the error; the copy's own end is
  // told on the loop (journal, event, parameters). AErreur nil: the copy was launched.
  void Sauvegarder(TRef<IErreur>& AErreur) override;

 private:
  void Echouer(const String& AMessage, TRef<IErreur>& AErreur);
};

}  // namespace qv
