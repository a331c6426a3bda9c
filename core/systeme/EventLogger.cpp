/*
 * Sends typed messages to a system journal through a replaceable output, which is syslog unless
 * another is installed. A logger takes the output in force when it is built and keeps it. It
 * registers its source name with the first message, and the destructor unregisters it only if that
 * succeeded. The syslog output turns the event type into a priority and folds the message into a
 * single line that starts with its identifier.
 */
#include "core/systeme/EventLogger.h"

#include <syslog.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "core/base/Chaines.h"
#include "core/systeme/QVPath.h"
#include "core/base/Unicode.h"
#include "core/base/Verification.h"

namespace qv {

namespace {

// Returned by reference so that DefinirSortieJournalSysteme can exchange the pointer in place. It
// stays null until an output is installed.
std::shared_ptr<TSortieJournalSysteme>& SortieInstallee() {
  static std::shared_ptr<TSortieJournalSysteme> LSortie;
  return LSortie;
}

// openlog keeps the ident's address: each name is kept for the life of the process (a program
// has one or two of them).
const char* IdentPermanent(const std::string& ANom) {
  // A set never moves its elements, so the pointer stays valid as other names are added; a name
  // given twice yields the same address.
  static std::set<std::string> LIdents;
  return LIdents.insert(ANom).first->c_str();
}

}  // namespace

bool TSortieSyslog::EnregistrerSource(const String& ANomSource) {
  openlog(IdentPermanent(StringVersUtf8(ANomSource)), LOG_PID, LOG_USER);
  return true;
}

void TSortieSyslog::DesenregistrerSource() { closelog(); }

bool TSortieSyslog::Ecrire(Cardinal AType, Cardinal AIdentifiant, Word /*ACategorie*/, const String& AMessage) {
  const std::string Ligne = StringVersUtf8(LigneSyslog(AIdentifiant, AMessage));
  // The message goes through "%s" and not as the format itself, since a "%" in it would be read as
  // a conversion.
  syslog(LOG_USER | NiveauSyslog(AType), "%s", Ligne.c_str());
  return true;
}

int TSortieSyslog::NiveauSyslog(Cardinal AType) {
  switch (AType) {
    case EVENTLOG_WARNING_TYPE: return LOG_WARNING;
    case EVENTLOG_AUDIT_FAILURE: return LOG_WARNING;
    case EVENTLOG_AUDIT_SUCCESS: return LOG_NOTICE;
    case EVENTLOG_INFORMATION_TYPE: return LOG_INFO;
    // EVENTLOG_ERROR_TYPE comes here, and so does any unlisted type: an unknown kind is logged as
    // an error.
    default: return LOG_ERR;
  }
}

// Identifier 7 with "a\r\nb\n" gives the lines "a", "b" and an empty one; the trailing empty line
// is dropped and the result is "[7] a | b". Empty lines in the middle are kept, and an empty
// message gives just "[7] ".
String TSortieSyslog::LigneSyslog(Cardinal AIdentifiant, StringView AMessage) {
  TStringDynArray Lignes(1);
  for (size_t I = 0; I < AMessage.size(); ++I) {
    const char16_t C = AMessage[I];
    if (C == u'\r' || C == u'\n') {
      // CR LF is one line break: without skipping the LF, an empty line would appear between the
      // two texts.
      if (C == u'\r' && I + 1 < AMessage.size() && AMessage[I + 1] == u'\n') ++I;
      Lignes.emplace_back();
    } else {
      Lignes.back() += C;
    }
  }
  while (Lignes.size() > 1 && Lignes.back().empty()) Lignes.pop_back();
  String R = u"[" + IntToStr(AIdentifiant) + u"] ";
  for (size_t I = 0; I < Lignes.size(); ++I) {
    if (I) R += u" | ";
    R += Lignes[I];
  }
  return R;
}

// Returns the previous output, so that a caller can put it back later; passing null goes back to
// syslog. Loggers already built are not affected.
std::shared_ptr<TSortieJournalSysteme> DefinirSortieJournalSysteme(std::shared_ptr<TSortieJournalSysteme> ASortie) {
  return std::exchange(SortieInstallee(), std::move(ASortie));
}

std::shared_ptr<TSortieJournalSysteme> SortieJournalSysteme() {
  if (const auto& Installee = SortieInstallee()) return Installee;
  static const std::shared_ptr<TSortieJournalSysteme> LSyslog = std::make_shared<TSortieSyslog>();
  return LSyslog;
}

String NomSourceProgramme() {
  const String Programme = CheminExecutable();
  if (Programme.empty()) return u"Quorvale";
  return ChangeFileExt(ExtractFileName(Programme), u"");
}

// ---------------------------------------------------------------------------------------------

TEventLogger::TEventLogger() : TEventLogger(NomSourceProgramme()) {}

// Sharing ownership keeps the output alive until the destructor has unregistered the source, even
// if another output has been installed meanwhile.
TEventLogger::TEventLogger(const String& ANomSource) : FSortie(SortieJournalSysteme()), FNomSource(ANomSource) {}

TEventLogger::~TEventLogger() {
  if (FSourceEnregistree) {
    try {
      FSortie->DesenregistrerSource();
    } catch (...) {
      // A destructor does not raise; the source goes with the process anyway.
      SignalerExceptionIgnoree("TEventLogger");
    }
  }
}

bool TEventLogger::LogMessage(const String& AMessage, Cardinal AEventType, Cardinal AMessageID, Word ACategorie) {
  // A failed registration is not remembered: this message is refused with False, and the next one
  // tries again.
  if (!FSourceEnregistree) FSourceEnregistree = FSortie->EnregistrerSource(FNomSource);
  return FSourceEnregistree && FSortie->Ecrire(AEventType, AMessageID, ACategorie, AMessage);
}

bool TEventLogger::EcrireMessageErreur(const String& AMessage, Cardinal AMessageID, Word ACategorie) {
  return LogMessage(AMessage, EVENTLOG_ERROR_TYPE, AMessageID, ACategorie);
}
bool TEventLogger::EcrireMessageAvertissement(const String& AMessage, Cardinal AMessageID, Word ACategorie) {
  return LogMessage(AMessage, EVENTLOG_WARNING_TYPE, AMessageID, ACategorie);
}
bool TEventLogger::EcrireMessageInformation(const String& AMessage, Cardinal AMessageID, Word ACategorie) {
  return LogMessage(AMessage, EVENTLOG_INFORMATION_TYPE, AMessageID, ACategorie);
}
bool TEventLogger::EcrireMessageSuccesSecurite(const String& AMessage, Cardinal AMessageID, Word ACategorie) {
  return LogMessage(AMessage, EVENTLOG_AUDIT_SUCCESS, AMessageID, ACategorie);
}
bool TEventLogger::EcrireMessageEchecSecurite(const String& AMessage, Cardinal AMessageID, Word ACategorie) {
  return LogMessage(AMessage, EVENTLOG_AUDIT_FAILURE, AMessageID, ACategorie);
}

}  // namespace qv
