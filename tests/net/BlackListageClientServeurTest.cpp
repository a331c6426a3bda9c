/*
 * Checks the black list of client addresses and the limiter of presence requests by feeding them
 * events under a clock that the tests advance themselves. Each event adds or removes points on an
 * entry, and an entry that reaches its threshold is refused until its delay has passed. The tests
 * send events, move the clock, ask for an authorization, then read the tables or the security
 * journal. Asking is not neutral: it can take an entry off the list or end a pause, so the order
 * of the calls matters.
 */
#include "net/BlackListageClientServeur.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"

#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

using essai::T;

// A fixed clock at 2012-03-05 12:00:05 that the tests move, and a published test journal.
class Protection : public testing::Test {
 protected:
  void SetUp() override {
    // The function reads FMaintenant at each call, so changing the field is enough to move the
    // time. The clock it replaces is kept for TearDown.
    FAncienne = DefinirHorloge([this] { return FMaintenant; });
  }
  // The installed function points to this fixture: left in place, it would read a destroyed object
  // after the test.
  void TearDown() override { DefinirHorloge(FAncienne); }
  // The security journal's events, as "title|detail".
  std::vector<std::string> EvenementsSecurite() const {
    std::vector<std::string> R;
    for (const String& E : FJournaux->FEntrees) {
      const std::string L = T(E);
      const std::string Debut = "Sécurité|Informations|", Fin = "|1";
      // An entry with another category or ending fails the test here, before its two ends are cut
      // off. "Sécurité|Informations|Blacklistage|Trop de connexions|1" gives "Blacklistage|Trop de
      // connexions".
      EXPECT_TRUE(L.starts_with(Debut) && L.ends_with(Fin)) << L;
      R.push_back(L.substr(Debut.size(), L.size() - Debut.size() - Fin.size()));
    }
    return R;
  }
  // A TDateTime counts in days, hence the division: 60000 ms add 1/1440 of a day.
  void Avancer(Integer AMillisecondes) { FMaintenant += static_cast<double>(AMillisecondes) / MSecsPerDay; }

  TDateTime FMaintenant = EncodeDateTime(2012, 3, 5, 12, 0, 5, 0);
  THorloge FAncienne;
  test::TJournauxEssaiPublies FJournaux;
};

class BlackListage : public Protection {
 protected:
  // Drops the remaining delay; tests that check it call AutoriserEvenement directly. The call can
  // also take an entry whose delay has passed off the list.
  bool Autorise(StringView AIp, StringView AMachine = u"") {
    TypeDuree LDelai;
    return FListe.AutoriserEvenement(AIp, AMachine, LDelai);
  }
  // Reports the event as failed, which adds its malus; Succes below reports it as successful,
  // which removes its bonus.
  void Echec(StringView AEvenement, StringView AIp, StringView AMachine = u"") {
    FListe.EnregistrerResultatEvenement(AEvenement, AIp, AMachine, true, u"Trop de connexions");
  }
  void Succes(StringView AEvenement, StringView AIp, StringView AMachine = u"") {
    FListe.EnregistrerResultatEvenement(AEvenement, AIp, AMachine, false, u"");
  }
  // The entry of an address (and a machine); a default record when there is none.
  TypeBlackListageCSIP Entree(StringView AIp, StringView AMachine = u"") {
    TypeBlackListageCSIP R;
    // Reads the table directly, without AutoriserEvenement, so looking at an entry does not take
    // it off the list. The cast allows the lookups on a table handed out as const.
    auto& LTable = const_cast<TXiBlackListageCSIP&>(FListe.TableBlackListageCSIP());
    LTable.LireSiExiste(LTable.Chercher(LireAdresseIP(AIp), AMachine), R);
    return R;
  }

  TClassBlackListageClientServeur FListe;
};

TEST(AdresseIP, TexteInvalideCompteCommeZero) {
  EXPECT_EQ(LireAdresseIP(u"10.0.1.255"), (TypeOctetsIP{10, 0, 1, 255}));
  for (const char16_t* Invalide : {u"", u"10.0.1", u"10.0.1.256", u"a.b.c.d", u" 10.0.0.1", u"10.0.0.1.2",
                                   u"1234567890123456789", u"::1"})
    EXPECT_EQ(LireAdresseIP(Invalide), (TypeOctetsIP{0, 0, 0, 0})) << T(Invalide);
  EXPECT_EQ(T(AdresseIPEnTexte({192, 168, 0, 12})), "192.168.0.12");
}

TEST_F(BlackListage, QuinziemeConnexionNonAuthentifieeBlackListeeJusquALaFinDuDelai) {
  // The last two arguments are the points added by a failure and those removed by a success. At 20
  // points a failure, 14 failures make 280, and the 15th reaches the threshold of 300.
  FListe.DeclarerEvenement(EVENEMENT_CONNEXION, false, true, 20, 0);
  for (int I = 1; I <= 14; ++I) {
    ASSERT_TRUE(Autorise(u"192.168.1.7")) << I;
    Echec(EVENEMENT_CONNEXION, u"192.168.1.7");
    Avancer(1000);
  }
  // Fourteen seconds have passed since the first failure and the total is still 14 x 20: points do
  // not fade between close events.
  EXPECT_EQ(Entree(u"192.168.1.7").PointBlackList, 280u);
  EXPECT_FALSE(Entree(u"192.168.1.7").EnBlacklist);
  EXPECT_TRUE(EvenementsSecurite().empty());

  Echec(EVENEMENT_CONNEXION, u"192.168.1.7");  // the 15th
  const TDateTime LBlacklistage = FMaintenant;
  TypeDuree LDelai;
  EXPECT_FALSE(FListe.AutoriserEvenement(u"192.168.1.7", u"", LDelai));
  // The remaining delay, expressed in milliseconds: the full two minutes, since no time has passed
  // since the 15th failure.
  EXPECT_EQ(LDelai.EnNombreUnites(MSecsPerDay), 120000);
  EXPECT_TRUE(Autorise(u"192.168.1.8"));
  TypeBlackListageCSIP E = Entree(u"192.168.1.7");
  EXPECT_TRUE(E.EnBlacklist);
  EXPECT_EQ(E.PointBlackList, 300u);
  EXPECT_EQ(E.NombreEntreeEnBlackList, 1u);
  // The two spaces after "poste" surround the machine name, empty for an entry by address.
  EXPECT_EQ(EvenementsSecurite(), std::vector<std::string>{
                                      "Blacklistage|Trop de connexions (ceci concerne le poste  d'adresse IP 192.168.1.7"});

  // Black-listed, it ignores further events: its points and its last event stay.
  Avancer(60000);
  Echec(EVENEMENT_CONNEXION, u"192.168.1.7");
  E = Entree(u"192.168.1.7");
  EXPECT_EQ(E.PointBlackList, 300u);
  // If an ignored event moved this date, a client that kept trying would push its own exit back
  // each time.
  EXPECT_EQ(E.DateDeDernierEvenement, LBlacklistage);
  // 60000 + 59999 = 119999 ms since the 15th failure, one millisecond short of the delay.
  Avancer(59999);
  EXPECT_FALSE(Autorise(u"192.168.1.7"));

  // Two minutes after its last counted event it leaves the list with the exit points, and a
  // few more failures put it back.
  Avancer(1);
  EXPECT_TRUE(Autorise(u"192.168.1.7"));
  E = Entree(u"192.168.1.7");
  EXPECT_FALSE(E.EnBlacklist);
  // Leaving with 200 points instead of 0 makes a relapse quicker: five failures of 20 points reach
  // 300 again, against fifteen the first time.
  EXPECT_EQ(E.PointBlackList, 200u);
  EXPECT_EQ(E.DateDeDernierEvenement, FMaintenant);
  for (int I = 0; I < 5; ++I) Echec(EVENEMENT_CONNEXION, u"192.168.1.7");
  EXPECT_FALSE(Autorise(u"192.168.1.7"));
  EXPECT_EQ(Entree(u"192.168.1.7").NombreEntreeEnBlackList, 2u);
}

TEST_F(BlackListage, SeuilsParDefautNeBlacklistentPasUnClientOrdinaire) {
  // Before any security level is applied: the initial events and the default thresholds.
  FListe.DeclarerEvenementsInitiaux();
  // The ordinary course, a connection followed by a successful authentication, must come back to
  // 0: the bonus of the second at least cancels the points of the first.
  Echec(EVENEMENT_CONNEXION, u"10.1.1.1");
  Succes(EVENEMENT_AUTHENTIFICATION, u"10.1.1.1");
  EXPECT_TRUE(Autorise(u"10.1.1.1"));
  EXPECT_EQ(Entree(u"10.1.1.1").PointBlackList, 0u);
  // Twelve connections that never authenticate reach 300 points.
  for (int I = 1; I <= 11; ++I) Echec(EVENEMENT_CONNEXION, u"10.1.1.2");
  EXPECT_TRUE(Autorise(u"10.1.1.2"));
  Echec(EVENEMENT_CONNEXION, u"10.1.1.2");
  EXPECT_FALSE(Autorise(u"10.1.1.2"));
}

TEST_F(BlackListage, BonusRetirePlancherZeroEtEvenementsInconnusIgnores) {
  FListe.DeclarerEvenement(EVENEMENT_CONNEXION, false, true, 30, 0);
  FListe.DeclarerEvenement(EVENEMENT_AUTHENTIFICATION, false, true, 100, 7);
  FListe.DeclarerEvenement(u"authentification", false, true, 100, 20);  // replaces, case ignored
  // The third declaration has replaced the second, with its bonus of 20 instead of 7, so two
  // events remain.
  EXPECT_EQ(FListe.TableBlackListageCSEvenement().NombreArticles(), 2u);
  Echec(u"CONNEXION", u"10.0.0.9");
  EXPECT_EQ(Entree(u"10.0.0.9").PointBlackList, 30u);
  Succes(EVENEMENT_AUTHENTIFICATION, u"10.0.0.9");
  // 30 - 20 = 10; a bonus of 7 would have left 23. The next success would give -10, and the total
  // stops at 0.
  EXPECT_EQ(Entree(u"10.0.0.9").PointBlackList, 10u);
  Succes(EVENEMENT_AUTHENTIFICATION, u"10.0.0.9");
  EXPECT_EQ(Entree(u"10.0.0.9").PointBlackList, 0u);

  Echec(u"Inconnu", u"10.0.0.10");
  EXPECT_EQ(FListe.TableBlackListageCSIP().NombreArticles(), 1u);
}

TEST_F(BlackListage, AdressePrivilegieeToujoursServieAZeroPoint) {
  FListe.DeclarerEvenement(EVENEMENT_ECHANGE_DONNEES, false, true, 500, 0);
  FListe.AutorisationPlageIP(u"172.16.0.1", u"172.16.0.1", ParametreSecuriteClientServeur_AdressePrivilegiee);
  // Five failures of 500 points would make 2500, while a single one is enough to black-list the
  // neighbour below.
  for (int I = 0; I < 5; ++I) Echec(EVENEMENT_ECHANGE_DONNEES, u"172.16.0.1");
  EXPECT_TRUE(Autorise(u"172.16.0.1"));
  EXPECT_EQ(Entree(u"172.16.0.1").PointBlackList, 0u);
  EXPECT_FALSE(Entree(u"172.16.0.1").EnBlacklist);
  // Its neighbour is not privileged.
  Echec(EVENEMENT_ECHANGE_DONNEES, u"172.16.0.2");
  EXPECT_FALSE(Autorise(u"172.16.0.2"));

  // With the black list disabled, entries stay at 0 points too.
  FListe.FDesactiverLaBlackListe = true;
  Echec(EVENEMENT_ECHANGE_DONNEES, u"172.16.0.3");
  EXPECT_TRUE(Autorise(u"172.16.0.3"));
  // This address was black-listed a few lines above: disabling the list also serves the entries
  // already on it.
  EXPECT_TRUE(Autorise(u"172.16.0.2"));
  EXPECT_EQ(Entree(u"172.16.0.3").PointBlackList, 0u);
}

TEST_F(BlackListage, PlagesBornesComprisesDansLOrdreDesOctets) {
  // Given last bound first; the range crosses a third-octet boundary.
  FListe.AutorisationPlageIP(u"10.0.1.5", u"10.0.0.250", ParametreSecuriteClientServeur_AdresseInderdite);
  FListe.AutorisationPlageIP(u"", u"0.0.0.3", ParametreSecuriteClientServeur_AdresseInderdite);
  struct Cas {
    const char16_t* Ip;
    bool Servie;
  };
  const Cas LesCas[] = {
      {u"10.0.0.250", false}, {u"10.0.0.255", false}, {u"10.0.1.0", false}, {u"10.0.1.5", false},
      {u"10.0.0.249", true},  {u"10.0.1.6", true},
      {u"10.0.1.200", true},  // passes the octet pre-filter, outside the range
      {u"10.0.2.0", true},    {u"11.0.0.255", true},
      {u"pas une adresse", false},  // 0.0.0.0
      {u"0.0.0.4", true},
  };
  for (const Cas& C : LesCas) EXPECT_EQ(Autorise(C.Ip), C.Servie) << T(C.Ip);

  // Bounds are kept as two linked records.
  EXPECT_EQ(FListe.TableBlackListageCSPrivilegeIP().NombreArticles(), 4u);
  FListe.EffacerIP();
  EXPECT_EQ(FListe.TableBlackListageCSPrivilegeIP().NombreArticles(), 0u);
  EXPECT_TRUE(Autorise(u"10.0.1.0"));
}

TEST_F(BlackListage, PolitiqueParControle) {
  FListe.FGererParInterdiction = false;
  // With this policy an address must be declared to be served, so with no range at all everything
  // tested is refused.
  EXPECT_FALSE(Autorise(u"192.168.0.1"));
  EXPECT_FALSE(Autorise(u"10.0.0.1"));
  FListe.AutorisationPlageIP(u"192.168.0.0", u"192.168.0.255", ParametreSecuriteClientServeur_AdresseControlee);
  FListe.AutorisationPlageIP(u"10.0.0.1", u"10.0.0.1", ParametreSecuriteClientServeur_AdressePrivilegiee);
  EXPECT_TRUE(Autorise(u"192.168.0.1"));
  EXPECT_TRUE(Autorise(u"10.0.0.1"));
  EXPECT_FALSE(Autorise(u"192.168.1.1"));
  // A controlled address is still black-listed.
  FListe.DeclarerEvenement(EVENEMENT_ECHANGE_DONNEES, false, true, 500, 0);
  Echec(EVENEMENT_ECHANGE_DONNEES, u"192.168.0.1");
  EXPECT_FALSE(Autorise(u"192.168.0.1"));
}

TEST_F(BlackListage, GenresDApplicationsFiltresParAdresse) {
  FListe.AutorisationPlageIP(u"10.0.0.10", u"10.0.0.20", ParametreSecuriteClientServeur_AdresseServeurHttp);
  FListe.AutorisationPlageIP(u"192.168.0.0", u"192.168.0.255", ParametreSecuriteClientServeur_AdresseControlee);
  // Forbids client applications on controlled addresses. The first argument is the kind of address
  // concerned, the second the kind of application.
  FListe.InterdictionApplication(ParametreSecuriteClientServeur_AdresseControlee,
                                 ParametreSecuriteClientServeur_AdresseClient);
  // Not filtered: every kind everywhere.
  EXPECT_TRUE(FListe.EstUneIPServeurHttpAutorise(u"10.0.0.30"));
  EXPECT_TRUE(FListe.EstUneIPClientAutorise(u"10.0.0.30"));

  FListe.FFiltrageDesApplications = true;
  // Once a kind has a declared range, it is limited to that range.
  EXPECT_TRUE(FListe.EstUneIPServeurHttpAutorise(u"10.0.0.15"));
  EXPECT_FALSE(FListe.EstUneIPServeurHttpAutorise(u"10.0.0.30"));
  // Kinds without a range do not all behave alike: the relay is refused, while the server and the
  // web service below are accepted from an undeclared address.
  EXPECT_FALSE(FListe.EstUneIPRelaisAutorise(u"10.0.0.15"));
  EXPECT_TRUE(FListe.EstUneIPServeurAutorise(u"1.2.3.4"));
  EXPECT_TRUE(FListe.EstUneIPServiceWebAutorise(u"1.2.3.4"));
  // By interdiction every address is controlled: clients are forbidden everywhere.
  EXPECT_FALSE(FListe.EstUneIPClientAutorise(u"10.0.0.30"));
  // By control only the declared controlled addresses are.
  FListe.FGererParInterdiction = false;
  EXPECT_FALSE(FListe.EstUneIPClientAutorise(u"192.168.0.4"));
  EXPECT_TRUE(FListe.EstUneIPClientAutorise(u"10.0.0.30"));
}

TEST_F(BlackListage, EntreesMachineEtSortieDeLaListe) {
  // The first threshold is for addresses and the second for machines, so here the machine is
  // black-listed long before its address.
  FListe.FLimiteBlackListage = {3000, 300};
  FListe.DeclarerEvenement(EVENEMENT_IDENTIFICATION, true, true, 100, 0);
  // An event that names a machine counts on two entries, the machine's and the address's. Three
  // failures bring both to 300, which reaches the machine's threshold but stays far from the
  // address's 3000.
  for (int I = 0; I < 3; ++I) Echec(EVENEMENT_IDENTIFICATION, u"10.2.0.1", u"PC1");
  EXPECT_TRUE(Entree(u"10.2.0.1", u"PC1").EnBlacklist);
  EXPECT_EQ(Entree(u"10.2.0.1").PointBlackList, 300u);
  TypeDuree LDelai;
  EXPECT_FALSE(FListe.AutoriserEvenement(u"10.2.0.1", u"PC1", LDelai));
  // A machine waits one minute, against two for an address in the first test.
  EXPECT_EQ(LDelai.EnNombreUnites(MSecsPerDay), 60000);
  // "pc1" is another machine than "PC1" and has no entry of its own, so it is served.
  EXPECT_TRUE(Autorise(u"10.2.0.1", u"pc1"));  // identifiers keep their case
  EXPECT_TRUE(Autorise(u"10.2.0.1"));

  // After the machine's exit delay it leaves with the exit points; the address entry loses
  // what the machine gave up.
  Avancer(60000);
  // Clears the black-listing event so that only the exit is compared below.
  FJournaux->FEntrees.clear();
  EXPECT_TRUE(Autorise(u"10.2.0.1", u"PC1"));
  EXPECT_EQ(Entree(u"10.2.0.1", u"PC1").PointBlackList, 200u);
  // The machine went from 300 to 200, and the 100 points it gave up are taken from the address as
  // well: 300 - 100 = 200.
  EXPECT_EQ(Entree(u"10.2.0.1").PointBlackList, 200u);
  EXPECT_EQ(EvenementsSecurite(),
            std::vector<std::string>{
                "Déblacklistage|Délai de blacklistage dépassé (ceci concerne le poste PC1 d'adresse IP 10.2.0.1"});

  // By address only, machine identifiers are ignored: the points go to the address entry.
  FListe.EffacerBlacklist();
  FListe.FBLackListageUniquementParIP = true;
  Echec(EVENEMENT_IDENTIFICATION, u"10.2.0.1", u"PC1");
  EXPECT_EQ(FListe.TableBlackListageCSIP().NombreArticles(), 1u);
  EXPECT_EQ(Entree(u"10.2.0.1").PointBlackList, 100u);
}

TEST_F(BlackListage, PurgesOubliEtTableBornee) {
  FListe.DeclarerEvenement(EVENEMENT_CONNEXION, true, true, 100, 0);
  // Set explicitly, because the first part needs an entry by machine whatever the default is.
  FListe.FBLackListageUniquementParIP = false;
  FListe.FLimiteBlackListage = {300, 300};
  // A machine entry forgotten after the permanence delay gives its points back.
  Echec(EVENEMENT_CONNEXION, u"10.3.0.1", u"PC1");
  Avancer(60000);
  Echec(EVENEMENT_CONNEXION, u"10.3.0.1");
  EXPECT_EQ(Entree(u"10.3.0.1").PointBlackList, 200u);
  // PC1's last event is now 600001 ms old and the address's 540001 ms, so the purge forgets the
  // machine alone. Its 100 points go with it and the address falls from 200 to 100.
  Avancer(9 * 60000 + 1);
  FListe.PurgerBlackList();
  EXPECT_EQ(FListe.TableBlackListageCSIP().NombreArticles(), 1u);
  EXPECT_EQ(Entree(u"10.3.0.1").PointBlackList, 100u);

  // A full table drops its oldest entry.
  FListe.FLimiteNombreEnregistrementBlackList = 3;
  for (const char16_t* Ip : {u"10.3.0.2", u"10.3.0.3", u"10.3.0.4"}) {
    Avancer(1000);
    Echec(EVENEMENT_CONNEXION, Ip);
  }
  EXPECT_EQ(FListe.TableBlackListageCSIP().NombreArticles(), 3u);
  // Entree returns a default record when nothing is found, hence 0 points; the entry held 100
  // before.
  EXPECT_EQ(Entree(u"10.3.0.1").PointBlackList, 0u);  // gone
  EXPECT_EQ(Entree(u"10.3.0.2").PointBlackList, 100u);
}

TEST_F(BlackListage, Rapports) {
  FListe.DeclarerEvenement(EVENEMENT_ECHANGE_DONNEES, true, true, 500, 0);
  // One failure of 500 points exceeds the machine's threshold but not the address's, so the report
  // shows one entry in the list and one outside it for the same address.
  FListe.FLimiteBlackListage = {3000, 300};
  Echec(EVENEMENT_ECHANGE_DONNEES, u"10.4.0.1", u"<b>PC</b>");
  Avancer(2000);
  FListe.DeclarerEvenement(EVENEMENT_CONNEXION, false, true, 20, 0);
  Echec(EVENEMENT_CONNEXION, u"10.4.0.2");
  // Each entry gives its state, address, machine, time of last event, number of entries into the
  // list and points. The text keeps the machine's name as received; the HTML below must escape it,
  // since the name comes from the client.
  EXPECT_EQ(T(FListe.ProduireChainePourAffichageBlackListIP()),
            "En Black-Liste;10.4.0.1;<b>PC</b>;12:00:05;1;500;"
            "No Black-Liste;10.4.0.1;;12:00:05;0;500;"
            "No Black-Liste;10.4.0.2;;12:00:07;0;20;");
  const std::string LHtml = T(FListe.ProduireChainePourAffichageHTMLBlackListIP());
  EXPECT_EQ(LHtml.rfind("<TABLE cellspacing=\"0\" cellpadding=\"0\"><TR align=center><TD class=titre width=74px>Heure</TD>", 0),
            0u);
  EXPECT_NE(LHtml.find("<TR><TD class=contenubordgauche>12:00:05</TD><TD class=contenu>10.4.0.1 - &lt;b&gt;PC&lt;/b&gt;</TD>"
                       "<TD class=contenu align=center bgcolor=#FF0000>S</TD><TD class=contenu align=center>1</TD>"
                       "<TD class=contenuborddroit align=center>500</TD></TR>"),
            std::string::npos);
  EXPECT_EQ(LHtml.find("<b>"), std::string::npos);
  EXPECT_TRUE(LHtml.ends_with("<TD class=contenu>&nbsp;</TD><TD class=contenu align=center>0</TD>"
                              "<TD class=contenuborddroit align=center>20</TD></TR></TABLE>"));

  // The purge before the report takes the machine out of the list after its exit delay; its
  // address entry loses the points it gave up.
  Avancer(60000);
  // The machine falls from 500 to 200 and its address loses the same 300 points. The times shown
  // stay those of the last events, unlike the exit in the first test, which set the date to the
  // current time.
  EXPECT_EQ(T(FListe.ProduireChainePourAffichageBlackListIP()),
            "No Black-Liste;10.4.0.1;<b>PC</b>;12:00:05;1;200;"
            "No Black-Liste;10.4.0.1;;12:00:05;0;200;"
            "No Black-Liste;10.4.0.2;;12:00:07;0;20;");
  ASSERT_FALSE(EvenementsSecurite().empty());
  // The reason tells the two exits apart: here the purge, and in the machine test the delay found
  // expired during an authorization.
  EXPECT_EQ(EvenementsSecurite().back(),
            "Déblacklistage|Purge de la blacklist (ceci concerne le poste <b>PC</b> d'adresse IP 10.4.0.1");
}

class LimitationPresence : public Protection {
 protected:
  TClassLimitationDemandeDePresence FLimiteur;
};

TEST_F(LimitationPresence, RafalePuisPause) {
  // The maximum is 5 requests beyond the first in one second, the pause 10 seconds.
  for (int I = 1; I <= 7; ++I) {
    // The first request opens the count at 0 and the next five bring it to 5. The seventh goes
    // beyond the maximum and starts the pause, yet is still served: refusals begin with the
    // following one.
    EXPECT_TRUE(FLimiteur.AutoriserSignalerPresence()) << I;
    Avancer(10);
  }
  EXPECT_TRUE(FLimiteur.FSignalerPresenceEnLimitation);
  // The loop advanced the clock by 10 ms after the seventh request, so the saturation happened 10
  // ms before the current time.
  const TDateTime LSaturation = FMaintenant - 10.0 / MSecsPerDay;
  EXPECT_FALSE(FLimiteur.AutoriserSignalerPresence());
  Avancer(10980);  // 10.99 s after the pause started: 10 whole seconds
  EXPECT_FALSE(FLimiteur.AutoriserSignalerPresence());
  // 11000 ms since the saturation: the pause ends when the whole seconds elapsed exceed 10, not
  // when they equal it.
  Avancer(10);
  EXPECT_TRUE(FLimiteur.AutoriserSignalerPresence());
  EXPECT_FALSE(FLimiteur.FSignalerPresenceEnLimitation);
  EXPECT_EQ(FLimiteur.FNombreSignalerPresenceDansSecondeCourante, 0u);
  EXPECT_TRUE(FLimiteur.AutoriserSignalerPresence());

  ASSERT_EQ(FLimiteur.TableEvenementLimitationDemandeDePresence().NombreArticles(), 1u);
  // Records are numbered from 1, and the requests refused during the pause have added none.
  EXPECT_EQ(FLimiteur.TableEvenementLimitationDemandeDePresence().Lire(1).HeureEvenement, LSaturation);
  EXPECT_EQ(T(FLimiteur.ProduireChainePourAffichageEvenementLimitationDemandeDePresence()), "05/03/2012 12:00:05;");
  EXPECT_EQ(T(FLimiteur.ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence()),
            "<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px>"
            "<TR><TD COLSPAN=2 class=titreborddroit>Saturation du serveur sur le réseau local</TD></TR>"
            "<TR><TD class=contenubordgauche >05/03/2012</TD><TD class=contenuborddroit>12:00:05</TD></TR>"
            "</TABLE><BR>");
}

TEST_F(LimitationPresence, MinutesEntieresMemeSecondeDeComptage) {
  FLimiteur.FNombreSignalerPresenceParSecondeMaximum = 2;
  // Without any saturation the HTML report is empty, with no table heading.
  EXPECT_EQ(T(FLimiteur.ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence()), "");
  // 12:00:05, 12:01:05, 12:02:05 and 12:03:05 all count in second 5.
  for (int I = 0; I < 3; ++I) {
    EXPECT_TRUE(FLimiteur.AutoriserSignalerPresence());
    Avancer(60000);
  }
  EXPECT_FALSE(FLimiteur.FSignalerPresenceEnLimitation);
  // The fourth request in second 5 brings the count to 3, above the maximum of 2, although a
  // minute separates each from the previous one.
  EXPECT_TRUE(FLimiteur.AutoriserSignalerPresence());
  EXPECT_TRUE(FLimiteur.FSignalerPresenceEnLimitation);

  // A request in another second between them starts the count again.
  Avancer(60000);
  EXPECT_TRUE(FLimiteur.AutoriserSignalerPresence());  // ends the pause
  for (int I = 0; I < 6; ++I) {
    // Steps of 60 s and 1 s alternate: 12:05:05, 12:05:06, 12:06:06, 12:06:07, and so on. The same
    // second comes up at most twice in a row, so the count never goes beyond the maximum.
    Avancer(I % 2 == 0 ? 60000 : 1000);
    EXPECT_TRUE(FLimiteur.AutoriserSignalerPresence());
  }
  EXPECT_FALSE(FLimiteur.FSignalerPresenceEnLimitation);
}

TEST_F(LimitationPresence, GardeLesVingtSaturationsLesPlusRecentes) {
  // With a maximum and a pause both at 0, a second request in the same second saturates, and the
  // pause ends after one whole second.
  FLimiteur.FNombreSignalerPresenceParSecondeMaximum = 0;
  FLimiteur.FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 0;
  std::vector<TDateTime> LSaturations;
  for (int I = 0; I < 25; ++I) {
    Avancer(2000);
    EXPECT_TRUE(FLimiteur.AutoriserSignalerPresence());  // ends the previous pause
    // The bound of 4 keeps the test from looping forever if the limiter never saturates; the
    // assertion below then reports it.
    for (int N = 0; N < 4 && !FLimiteur.FSignalerPresenceEnLimitation; ++N) FLimiteur.AutoriserSignalerPresence();
    ASSERT_TRUE(FLimiteur.FSignalerPresenceEnLimitation) << I;
    LSaturations.push_back(FMaintenant);
    // Calling again during the pause must not record another saturation, or the comparison of
    // dates at the end would fail.
    FLimiteur.AutoriserSignalerPresence();  // refused: no whole second has passed
    ASSERT_TRUE(FLimiteur.FSignalerPresenceEnLimitation);
  }
  const auto& LTable = FLimiteur.TableEvenementLimitationDemandeDePresence();
  ASSERT_EQ(LTable.NombreArticles(), 20u);
  const TCardinalDynArray LOrdre = LTable.FIndexHeure->ListeNumeros();
  // The index lists the most recent first: position 0 is saturation 24 and position 19 is
  // saturation 5. The five oldest, 0 to 4, have been dropped.
  for (size_t I = 0; I < 20; ++I) EXPECT_EQ(LTable.Lire(LOrdre[I]).HeureEvenement, LSaturations[24 - I]) << I;
}

}  // namespace
}  // namespace qv
