// The check of the files of a stored base, and the server's trace of that check around each
// client request.
//
// TVerificateurNetFichiers goes over the base's files: each must be open, of a format the base's
// list of formatter classes knows, and each of its data must pass its formatter's check
// (TNetFormatter::VerifierDonnee, which finds nothing in this program's formats). What it finds
// is written as one paragraph of its tracer:
//
//   <title>
//     TVerificateurNetFichiers.VerifierFichiers : Erreur
//
//     Détail :
//
//     <file>.vlt : fichier non ouvert
//
// The trace is not opened for the person at the machine: the caller prints or keeps it.
//
// TVerificateurSynchroServeur runs that check just before ("PB base non synchronisée AVANT
// Requete") and just after ("... APRES Requete") each client request, while its option is set,
// into "TraceSynchroMemoireFichier.TRC" (emptied at its first check, each report forced to the
// disk). The server makes one at its start and frees it at its stop.
#pragma once

#include <functional>
#include <memory>

#include "core/systeme/Trace.h"
#include "core/serial/Erreur.h"
#include "services/DefinitionProtocole.h"

namespace qv {

class TNetBase;
class TNetFormatter;
class TCustomNetDonnee;
struct INetFichier;

class TVerificateurNetFichiers {
 public:
  // ATraceur nil: the process-wide tracer (in memory). Neither is owned.
  TVerificateurNetFichiers(TNetBase* ANetBase, TCustomTraceur* ATraceur = nullptr);
  virtual ~TVerificateurNetFichiers() = default;
  TVerificateurNetFichiers(const TVerificateurNetFichiers&) = delete;
  TVerificateurNetFichiers& operator=(const TVerificateurNetFichiers&) = delete;

  virtual String NomClasse() const { return u"TVerificateurNetFichiers"; }
  // The check of one file: nil when nothing is found.
  virtual TRef<IErreur> Verifier(INetFichier* AFichier);
  // Every file of the base; the report written under ATitreParagraphe. True when nothing was
  // found (nothing is then written).
  bool VerifierFichiers(const String& ATitreParagraphe);
  TCustomTraceur* Traceur() const { return FTraceur; }

 protected:
  // The formatter's check of one datum (nil ADonnee: the file's control block).
  virtual TRef<IErreur> VerifierDonnee(TNetFormatter& AFormatter, TCustomNetDonnee* ADonnee);

 private:
  void TracerErreur(IResultat* AErreur);

  TNetBase* FNetBase;
  TCustomTraceur* FTraceur;
};

// The name of the synchronisation trace in AJournal's folder (the journal's folder of the data
// folder).
inline constexpr char16_t CFichierTraceSynchro[] = u"TraceSynchroMemoireFichier.TRC";

class TVerificateurSynchroServeur {
 public:
  // AServeur's request events are followed once GestionAbonnements(true); AActive tells whether
  // the option is set, ADossierTrace is the trace's folder. Subscribes and creates nothing.
  TVerificateurSynchroServeur(TRef<IServeur> AServeur, std::function<bool()> AActive, String ADossierTrace);
  ~TVerificateurSynchroServeur();
  TVerificateurSynchroServeur(const TVerificateurSynchroServeur&) = delete;
  TVerificateurSynchroServeur& operator=(const TVerificateurSynchroServeur&) = delete;

  // Subscribes (true) or unsubscribes (false) the two request handlers.
  void GestionAbonnements(bool AAbonner);
  void SurAvantExecutionRequete(TPublisher* ASender, const TStringDynArray& AEvenement, void* AArg);
  void SurApresExecutionRequete(TPublisher* ASender, const TStringDynArray& AEvenement, void* AArg);
  // The trace's file.
  String FichierTrace() const;

 private:
  void Verifier(const String& ATitre);
  TCustomTraceur* GetTraceurSynchro();
  TVerificateurNetFichiers* GetVerificateurNetFichiers();

  TRef<IServeur> FServeur;
  std::function<bool()> FActive;
  String FDossierTrace;
  std::unique_ptr<TTraceurTexte> FTraceurSynchro;
  std::unique_ptr<TVerificateurNetFichiers> FVerificateurNetFichiers;
  bool FAbonne = false;
};

}  // namespace qv
