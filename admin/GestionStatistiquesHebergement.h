// The hosting statistics: once a day, at a set time, yesterday's logs of the server's log
// providers are copied into a destination folder, and the connected client programs are told to
// do the same with theirs.
//
// The settings live in the settings store's section
//
//   <GESTIONSTATISTIQUESHEBERGEMENT VERSION="1">
//     <ACTIF>true|false</ACTIF>          "true" in any case activates
//     <HEURE>minutes</HEURE>             after midnight, truncated; missing or unreadable: 0
//     <DESTINATION>folder</DESTINATION>
//
// The destination is this machine's folder that the copies go to and that the clients are
// sent: it must be empty (nothing is copied) or an existing absolute folder inside one of the
// allowed roots, links followed; any other is refused before the task or the clients see it.
#pragma once

#include <memory>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/config/FournisseurLogStatistiques.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/config/TachePlanifiee.h"
#include "core/ordres/CommandeReseau.h"
#include "http/I_GestionStatistiquesHebergement.h"

namespace qv {

QV_RESOURCESTRING(SDestinationStatistiquesRefusee,
                  u"Le répertoire de destination des statistiques \"%s\" doit être un répertoire existant, désigné par "
                  u"un chemin absolu, dans les répertoires autorisés du serveur.")

inline constexpr char16_t CSectionStatistiquesHebergement[] = u"GESTIONSTATISTIQUESHEBERGEMENT";
// The client programs' kind among the interlocutors.
inline constexpr Integer CGenreClientProgrammes = 1;

// Whether ADestination may receive the copies: empty, or an existing absolute folder inside
// one of ARacines once links are resolved (the root itself allowed).
bool DestinationStatistiquesAutorisee(const String& ADestination, const std::vector<String>& ARacines);

// The folders inside which the console may lay out the server's folders and send the statistics:
// the absolute paths of the "REPERTOIRE" children of the settings store's section
// "REPERTOIRESAUTORISES", in order (others skipped); the data folder when there is no store, no
// section or no absolute path in it.
inline constexpr char16_t CSectionRepertoiresAutorises[] = u"REPERTOIRESAUTORISES";
std::vector<String> RepertoiresAutorisesServeur(IPersistanceParametresApplicatif* APersistance);

class TTacheExportLogJournaliers : public TCustomTachePlanifiee {
 public:
  explicit TTacheExportLogJournaliers(TRef<IListeFournisseurLogStatistiques> AListeFournisseurs);

  // One-day period; start today at AHeure, or tomorrow when that time is past; then active or not.
  void ProgrammerExport(bool AActif, const String& ADestination, TDateTime AHeure);
  // The providers' copies, then the order to the client programs; nothing with no destination.
  void Executer(TRef<IErreur>& AErreur) override;
  const String& Destination() const { return FDestination; }

 private:
  TRef<IListeFournisseurLogStatistiques> FListeFournisseurs;
  String FDestination;
};

class TGestionStatistiquesHebergement : public TObjetInterfacable, public virtual IGestionStatistiquesHebergement {
  QV_CLASSE(TGestionStatistiquesHebergement)
  QV_INTERFACES(TObjetInterfacable, IGestionStatistiquesHebergement)
 public:
  // Loads the stored settings; a stored destination that is refused leaves the task inactive.
  TGestionStatistiquesHebergement(TRef<IPersistanceParametresApplicatif> APersistance,
                                  TRef<IListeFournisseurLogStatistiques> AListeFournisseurs,
                                  std::vector<String> ARacinesAutorisees);

  void ModifierParametres(bool AActif, const String& ADestination, bool ASansEnregistrer, TDateTime AHeure) override;

  bool Actif() const { return FActif; }
  const String& Destination() const { return FDestination; }
  TDateTime Heure() const { return FHeure; }
  TTacheExportLogJournaliers& Tache() { return *FTacheExport; }

 private:
  void ChargerParametres();
  void EnregistrerParametres();

  TRef<IPersistanceParametresApplicatif> FPersistance;
  std::vector<String> FRacinesAutorisees;
  bool FActif = false;
  String FDestination;
  TDateTime FHeure = 0;
  std::unique_ptr<TTacheExportLogJournaliers> FTacheExport;
};

// Sent to the client programs: copy your logs of yesterday into FDestination. Request: the
// order's own part, then the destination as a string. Received, it runs the program's own
// providers (the published IListeFournisseurLogStatistiques) when the destination passes
// DestinationStatistiquesAutorisee with the data folder as root; the result is nil.
#define QV_PROPRIETES_TCommandeTransfererLogHier(P)
class TCommandeTransfererLogHier : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeTransfererLogHier, TCommandeReseau)
 public:
  explicit TCommandeTransfererLogHier(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  // Bound to the client programs' interlocutor (none when it is not registered).
  explicit TCommandeTransfererLogHier(const String& ADestination);

  const String& GetDestination() const { return FDestination; }
  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  String FDestination;
};

}  // namespace qv
