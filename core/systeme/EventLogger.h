// The system's event journal. The Windows edition wrote to the Windows event log; here events
// go to syslog, through a sink that the program can replace (the tests install one that keeps
// the events, so that nothing depends on syslog being there).
//
// An event has a type (the five types below), an event identifier (the journal's category
// number), a category (always 0 here) and a message. The syslog sink writes one line, under
// the source's name as ident with the process identifier, facility user:
//     [<event identifier>] <message lines joined by " | ">
// (syslog and its readers do not keep CR LF inside a message). Types become syslog levels:
//     error          -> LOG_ERR
//     warning        -> LOG_WARNING
//     audit failure  -> LOG_WARNING   (a refused security operation)
//     audit success  -> LOG_NOTICE    (a security change that went through)
//     information    -> LOG_INFO
// Syslog needs no registration of the source in the registry (the Windows event log wanted
// its message file there), so nothing is written to the registry.
#pragma once

#include <memory>

#include "core/base/Types.h"

namespace qv {

// Event types, with the values of the Windows event log.
constexpr Cardinal EVENTLOG_ERROR_TYPE = 0x0001;
constexpr Cardinal EVENTLOG_WARNING_TYPE = 0x0002;
constexpr Cardinal EVENTLOG_INFORMATION_TYPE = 0x0004;
constexpr Cardinal EVENTLOG_AUDIT_SUCCESS = 0x0008;
constexpr Cardinal EVENTLOG_AUDIT_FAILURE = 0x0010;

// Where the events of the system's journal go.
class TSortieJournalSysteme {
 public:
  TSortieJournalSysteme() = default;
  TSortieJournalSysteme(const TSortieJournalSysteme&) = delete;
  TSortieJournalSysteme& operator=(const TSortieJournalSysteme&) = delete;
  virtual ~TSortieJournalSysteme() = default;

  // Registers the source under which the next events are written; false when it cannot (the
  // logger then tries again at its next event).
  virtual bool EnregistrerSource(const String& ANomSource) = 0;
  virtual void DesenregistrerSource() = 0;
  // Writes one event under the registered source; false (or an exception) when it is lost.
  virtual bool Ecrire(Cardinal AType, Cardinal AIdentifiant, Word ACategorie, const String& AMessage) = 0;
  // Shows the system's journal to the user.
  virtual void Afficher() = 0;
};

class TSortieSyslog : public TSortieJournalSysteme {
 public:
  bool EnregistrerSource(const String& ANomSource) override;
  void DesenregistrerSource() override;
  bool Ecrire(Cardinal AType, Cardinal AIdentifiant, Word ACategorie, const String& AMessage) override;
  // Linux has no standard viewer of syslog (the administrator reads it with journalctl or in
  // /var/log): nothing is opened.
  void Afficher() override {}

  // The syslog level of an event type (an unknown type is an error), and the line written.
  static int NiveauSyslog(Cardinal AType);
  static String LigneSyslog(Cardinal AIdentifiant, StringView AMessage);
};

// The sink of the loggers created from now on (an empty one restores syslog); answers the one
// it replaces. A logger keeps the sink it was created with.
std::shared_ptr<TSortieJournalSysteme> DefinirSortieJournalSysteme(std::shared_ptr<TSortieJournalSysteme> ASortie);
std::shared_ptr<TSortieJournalSysteme> SortieJournalSysteme();

// The program's name as a source of events: the executable's file name, without folder or
// extension.
String NomSourceProgramme();

class TEventLogger {
 public:
  // The source is the program (NomSourceProgramme) unless named.
  TEventLogger();
  explicit TEventLogger(const String& ANomSource);
  // Deregisters the source when it was registered.
  ~TEventLogger();
  TEventLogger(const TEventLogger&) = delete;
  TEventLogger& operator=(const TEventLogger&) = delete;

  // Registers the source at first use (a failed registration is tried again at the next
  // message), then writes the event. True when it was written; raises what the sink raises.
  bool LogMessage(const String& AMessage, Cardinal AEventType, Cardinal AMessageID, Word ACategorie);
  bool EcrireMessageErreur(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  bool EcrireMessageAvertissement(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  bool EcrireMessageInformation(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  bool EcrireMessageSuccesSecurite(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  bool EcrireMessageEchecSecurite(const String& AMessage, Cardinal AMessageID, Word ACategorie);

  const String& GetNomSource() const { return FNomSource; }
  bool SourceEnregistree() const { return FSourceEnregistree; }
  TSortieJournalSysteme& GetSortie() const { return *FSortie; }

 private:
  std::shared_ptr<TSortieJournalSysteme> FSortie;
  bool FSourceEnregistree = false;
  String FNomSource;
};

}  // namespace qv
