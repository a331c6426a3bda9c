// The console's HTTP journals: the request log (an HTML page of one script line per response,
// which a browser shows as a sortable, filterable table), the trace of requests and responses,
// the trace of the socket layer; and the list of the journals that the console administers.
//
// What the journals keep out: the trace masks the values of the Authorization,
// Proxy-Authorization and Cookie headers; the request log puts each value of a line in its own
// quotes with every character that could end them (quote, backslash, line break) replaced.
#pragma once

#include <map>

#include "core/base/DateHeure.h"
#include "core/config/FournisseurLogStatistiques.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/config/Journal.h"
#include "http/EvenementHttp.h"

namespace qv {

// A daily journal whose files are named by its prefix and the date; each line is written before
// the footer, which stays at the end of the file.
class TJournalHttpCommun : public TCustomJournal {
 public:
  TJournalHttpCommun(String ANom, String APrefixeFichier, Boolean AAdministrable, Integer ATailleMaxMo,
                     String AModeleChemin);
  ~TJournalHttpCommun() override { Vidanger(); }

  // The line, and the footer after it in place of the footer written before (appended when the
  // file is shorter than the footer); never raises.
  void Journaliser(const String& ATexte) override;
  String GetTypeMime() override { return u"text/plain"; }
  // Today's file (the path kept for the day: asked at each line).
  String GetFichierCourant() override;
  String GetCheminFichierDuJour(TDateTime ADate);
  virtual String GetPied() { return {}; }

 protected:
  String PrefixeFichier() override { return FPrefixeFichier; }
  bool EstPrefixeDuJournal(StringView APrefixe) override;
  // The lines before the footer: the first as Journaliser says, the others after it in the same
  // write (the footer's first two characters being a line end, as each line ends).
  void EcrireLot(TEcritureJournal* ADebut, TEcritureJournal* AFin) override;

 private:
  String FPrefixeFichier;
  double FJourFichierCourant = -1e300;
  String FFichierCourant;
};

class TJournalHttpHtml : public TJournalHttpCommun {
 public:
  TJournalHttpHtml(String ANom, String APrefixeFichier, Boolean AAdministrable, Integer ATailleMaxMo, String APied,
                   String AEntete, String AModeleChemin);
  // A request log: the request-log page and "<SCRIPT>" as header, the end of the script and of
  // the page as footer.
  TJournalHttpHtml(String ANom, Boolean AAdministrable, Integer ATailleMaxMo, String AModeleChemin);
  ~TJournalHttpHtml() override { Vidanger(); }

  String GetEntete() override { return FEntete + u"\r\n"; }
  String GetPied() override { return u"\r\n" + FPied; }
  String GetTypeMime() override { return u"text/html"; }

 private:
  String FEntete;
  String FPied;
};

// One line per response: AjouterEvenement ("time", "address (#n)", "method", "path", "status",
// "session", "system", "browser", "message", "forwarded-for");
class TLogHttpCommun : public TJournalHttpHtml, public virtual IJournalHttp {
  QV_INTERFACES(TJournalHttpHtml, IJournalHttp)
 public:
  using TJournalHttpHtml::TJournalHttpHtml;
  Boolean GetActif() override { return TJournalHttpHtml::GetActif(); }
  void SetActif(Boolean AActif) override { TJournalHttpHtml::SetActif(AActif); }
  Boolean EstConcernePar(const TEvenementHttp& AEvenement) override { return AEvenement.Genre() == GEH_Reponse; }
  void Enregistrer(const TEvenementHttp& AEvenement) override;

  // The line for a response (its connection's tracking values included).
  static String LigneRequete(const TQvConnexionHttp& AConnexion, const TReponseHttp& AReponse);
};

// The request log whose file of yesterday is copied daily to the statistics.
class TLogHttpCommunStats : public TLogHttpCommun, public virtual IFournisseurLogStatistiques {
  QV_INTERFACES(TLogHttpCommun, IFournisseurLogStatistiques)
 public:
  using TLogHttpCommun::TLogHttpCommun;
  String GetFichierLogVeille() override { return GetCheminFichierDuJour(Now() - 1); }
  String GetNomLog() override { return FNomStatistiques; }
  void SetNomStatistiques(const String& ANom) { FNomStatistiques = ANom; }

 private:
  String FNomStatistiques;
};

// The request headers and body, and the response headers and body, as text.
class TTraceHttpCommun : public TJournalHttpCommun, public virtual IJournalHttp {
  QV_INTERFACES(TJournalHttpCommun, IJournalHttp)
 public:
  using TJournalHttpCommun::TJournalHttpCommun;
  Boolean GetActif() override { return TJournalHttpCommun::GetActif(); }
  void SetActif(Boolean AActif) override { TJournalHttpCommun::SetActif(AActif); }
  Boolean EstConcernePar(const TEvenementHttp& AEvenement) override;
  void Enregistrer(const TEvenementHttp& AEvenement) override;
};

// The socket layer's messages, one line each.
class TTraceHttpICS : public TJournalHttpCommun, public virtual IJournalHttp {
  QV_INTERFACES(TJournalHttpCommun, IJournalHttp)
 public:
  using TJournalHttpCommun::TJournalHttpCommun;
  Boolean GetActif() override { return TJournalHttpCommun::GetActif(); }
  void SetActif(Boolean AActif) override { TJournalHttpCommun::SetActif(AActif); }
  Boolean EstConcernePar(const TEvenementHttp& AEvenement) override { return AEvenement.Genre() == GEH_LogICS; }
  void Enregistrer(const TEvenementHttp& AEvenement) override;
};

// The request-log page: the header of every request-log file (the embedded resource
// "PageJournalRequetes.html", U+FEFF first).
const String& PageJournalRequetes();

// The journals the console administers, by name; those with a settings node keep their active
// flag there (a section holding "ACTIF" 1 when active).
class TListeJournauxHttp {
 public:
  struct TInfoJournal {
    TRef<IAdministrationJournal> Journal;
    String NomNoeudSauvegarde;
  };
  explicit TListeJournauxHttp(IPersistanceParametresApplicatif* APersistance) : FPersistance(APersistance) {}

  // Nothing when a journal of that name is listed already; a node name: its saved flag is read.
  void AjouterJournal(const TRef<IAdministrationJournal>& AJournal, const String& ANomNoeud);
  void Lire(const String& ANom);
  void Ecrire(const String& ANom);
  static void Ecrire(IPersistanceParametresApplicatif* APersistance, const String& ANomNoeud, Boolean AActif);
  TRef<IAdministrationJournal> GetJournal(const String& ANom) const;
  // In the order of the names.
  std::vector<TRef<IAdministrationJournal>> GetListeJournaux() const;

 private:
  TRef<IPersistanceParametresApplicatif> FPersistance;
  std::map<String, TInfoJournal> FListeJournaux;
};

// The console's three journals under the data folder's "Journaux/Serveur/Console/", created
// inactive (the socket-layer trace then takes its saved flag when the list has a store).
struct TJournauxConsole {
  std::unique_ptr<TLogHttpCommunStats> Evenements;  // "Console_Evenements", statistics "EvenementsConsole"
  std::unique_ptr<TTraceHttpCommun> Traces;          // "Console_Traces"
  std::unique_ptr<TTraceHttpICS> TracesICS;          // "Console_TracesICS", saved under "TRACES_ICS"
};
TJournauxConsole CreerJournauxConsole(const String& ARepertoireDonnees);

}  // namespace qv
