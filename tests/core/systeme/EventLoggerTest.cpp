/*
 * Checks the event logger against a recording output that stands in for the system's and counts
 * registrations, deregistrations and events. A logger registers its source at its first message,
 * tries again at the next one after a refusal, and deregisters in its destructor. The static
 * conversions of the syslog output, level and line, are checked on their own without sending
 * anything.
 */
#include "core/systeme/EventLogger.h"

#include <gtest/gtest.h>
#include <syslog.h>

#include "tests/support/core/systeme/SortieJournalTest.h"

namespace qv {
namespace {

TEST(EventLogger, SourceEnregistreeAuPremierUsageEtReessayeeApresUnRefus) {
  test::SortieInstallee Sortie;
  Sortie->FRefusEnregistrements = 1;
  {
    TEventLogger Logger(u"Serveur");
    EXPECT_FALSE(Logger.EcrireMessageErreur(u"perdu", 3, 0));  // registration refused: lost
    EXPECT_TRUE(Logger.EcrireMessageAvertissement(u"a", 4, 0));
    EXPECT_TRUE(Logger.EcrireMessageEchecSecurite(u"b", 5, 7));
    // The refused attempt counts too: one at the first message and one at the second make 2, and
    // the third message adds none.
    EXPECT_EQ(Sortie->FEnregistrements, 2);  // retried once, then kept
    EXPECT_EQ(Sortie->FDesenregistrements, 0);
  }
  EXPECT_EQ(Sortie->FDesenregistrements, 1);
  // The refused message is not replayed later, so index 0 is the warning.
  ASSERT_EQ(Sortie->FEvenements.size(), 2u);
  EXPECT_EQ(Sortie->FEvenements[0].FSource, u"Serveur");
  EXPECT_EQ(Sortie->FEvenements[0].FType, EVENTLOG_WARNING_TYPE);
  EXPECT_EQ(Sortie->FEvenements[0].FIdentifiant, 4u);
  EXPECT_EQ(Sortie->FEvenements[1].FType, EVENTLOG_AUDIT_FAILURE);
  EXPECT_EQ(Sortie->FEvenements[1].FCategorie, 7);

  // A logger never registered deregisters nothing.
  { TEventLogger Inutilise(u"X"); }
  EXPECT_EQ(Sortie->FDesenregistrements, 1);
}

TEST(EventLogger, NiveauxEtLigneSyslog) {
  EXPECT_EQ(TSortieSyslog::NiveauSyslog(EVENTLOG_ERROR_TYPE), LOG_ERR);
  EXPECT_EQ(TSortieSyslog::NiveauSyslog(EVENTLOG_WARNING_TYPE), LOG_WARNING);
  EXPECT_EQ(TSortieSyslog::NiveauSyslog(EVENTLOG_AUDIT_FAILURE), LOG_WARNING);
  EXPECT_EQ(TSortieSyslog::NiveauSyslog(EVENTLOG_AUDIT_SUCCESS), LOG_NOTICE);
  EXPECT_EQ(TSortieSyslog::NiveauSyslog(EVENTLOG_INFORMATION_TYPE), LOG_INFO);
  // A type outside the five above takes the error level.
  EXPECT_EQ(TSortieSyslog::NiveauSyslog(0x40), LOG_ERR);

  // Breaks between lines become " | " and those at the end are dropped, so an event stays on one
  // syslog line.
  EXPECT_EQ(TSortieSyslog::LigneSyslog(4, u"Sauvegarde\r\nSauvegarde effectuée\r\n\r\n"),
            u"[4] Sauvegarde | Sauvegarde effectuée");
  EXPECT_EQ(TSortieSyslog::LigneSyslog(0, u"A\r\nB\nC\rD\r\n"), u"[0] A | B | C | D");
  EXPECT_EQ(TSortieSyslog::LigneSyslog(0, u""), u"[0] ");
}

TEST(EventLogger, SourceParDefautEstLeNomDuProgramme) {
  test::SortieInstallee Sortie;
  TEventLogger Logger;
  EXPECT_EQ(Logger.GetNomSource(), u"core_systeme_tests");
}

}  // namespace
}  // namespace qv
