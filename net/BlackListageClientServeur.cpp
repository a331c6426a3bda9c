/*
 * Decides whether an IP address may talk to the server, from the address ranges declared for each
 * privilege and from points that events add or take back. The declarations fill the range and
 * event tables first: an event that was not declared counts for nothing.
 * EnregistrerResultatEvenement then turns each result into points, and ModifierPoints black-lists
 * an entry that reaches its limit. AutoriserEvenement reads this state through AutoriserIP, but
 * the check also writes: it drops an outdated entry and releases one whose delay is over. One
 * table holds both address entries (empty identifier, index 0) and machine entries (index 1),
 * whose withdrawn points are also taken off the address. A second, independent class pauses the
 * answers to presence requests after a burst.
 */
#include "net/BlackListageClientServeur.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cmath>

#include "core/base/Collation.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/config/JournalEvenements.h"
#include "core/serial/MethodesDateTime.h"
#include "core/base/ResourceString.h"
#include "core/base/RoutinesTexte.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SJournalBlacklistage, u"Blacklistage")
QV_RESOURCESTRING(SJournalDeblacklistage, u"Déblacklistage")
QV_RESOURCESTRING(SDetailBlacklistage, u"%s (ceci concerne le poste %s d'adresse IP %d.%d.%d.%d")
QV_RESOURCESTRING(SRaisonDelaiBlacklistageDepasse, u"Délai de blacklistage dépassé")
QV_RESOURCESTRING(SRaisonPurgeBlacklist, u"Purge de la blacklist")
QV_RESOURCESTRING(SEnBlackListe, u"En Black-Liste")
QV_RESOURCESTRING(SNoBlackListe, u"No Black-Liste")
QV_RESOURCESTRING(STitreHeure, u"Heure")
QV_RESOURCESTRING(STitreIP, u"IP")
QV_RESOURCESTRING(STitreEtat, u"Etat")
QV_RESOURCESTRING(STitreNombreSuspensions, u"Nb. sus.")
QV_RESOURCESTRING(STitrePoints, u"Points")
QV_RESOURCESTRING(STitreSaturation, u"Saturation du serveur sur le réseau local")

// ---------------------------------------------------------------------------------------------
// Addresses and times

TypeOctetsIP LireAdresseIP(StringView AIp) {
  // Text that is empty, too long or not a dotted IPv4 address leaves the result at 0.0.0.0. No
  // error is raised, so callers go on with that address as with another one.
  TypeOctetsIP R{};
  if (AIp.empty() || AIp.size() > 15) return R;  // "255.255.255.255" is the longest
  in_addr LAdresse{};
  if (inet_pton(AF_INET, StringVersUtf8(String(AIp)).c_str(), &LAdresse) != 1) return R;
  const auto* Octets = reinterpret_cast<const unsigned char*>(&LAdresse.s_addr);
  for (size_t I = 0; I < 4; ++I) R[I] = Octets[I];
  return R;
}

String AdresseIPEnTexte(const TypeOctetsIP& AOctets) {
  return Format(u"%u.%u.%u.%u", {AOctets[0], AOctets[1], AOctets[2], AOctets[3]});
}

Integer ComparerAdressesIP(const TypeOctetsIP& A, const TypeOctetsIP& B) {
  for (size_t I = 0; I < 4; ++I)
    if (A[I] != B[I]) return A[I] < B[I] ? -1 : 1;
  return 0;
}

namespace {

// A template because the range bounds and the black-list entries are unrelated records that both
// carry the fields IP_1 to IP_4.
template <class T>
TypeOctetsIP OctetsDe(const T& AEnregistrement) {
  return {AEnregistrement.IP_1, AEnregistrement.IP_2, AEnregistrement.IP_3, AEnregistrement.IP_4};
}

template <class T>
void DefinirOctets(T& AEnregistrement, const TypeOctetsIP& AOctets) {
  AEnregistrement.IP_1 = AOctets[0];
  AEnregistrement.IP_2 = AOctets[1];
  AEnregistrement.IP_3 = AOctets[2];
  AEnregistrement.IP_4 = AOctets[3];
}

// Whole milliseconds, so that a delay compares exactly with the time passed.
Int64 EnMillisecondes(TypeDuree ADuree) { return std::llround(ADuree.Valeur() * MSecsPerDay); }

// A date later than the present, after the clock was set back for instance, gives a negative
// number; DansLeDelai then answers true for a delay of zero or more. When exactly the delay has
// passed, neither DansLeDelai nor PlusAncienQue is true.
Int64 MillisecondesDepuis(TDateTime ADepuis) {
  return (DateTimeVersTempsLocal(Now()) - DateTimeVersTempsLocal(ADepuis)).count();
}

// Less than ADelai has passed since ADepuis.
bool DansLeDelai(TDateTime ADepuis, TypeDuree ADelai) { return MillisecondesDepuis(ADepuis) < EnMillisecondes(ADelai); }
// More than ADelai has passed since ADepuis.
bool PlusAncienQue(TDateTime ADepuis, TypeDuree ADelai) { return MillisecondesDepuis(ADepuis) > EnMillisecondes(ADelai); }

// The result is the subscript of the limits, exit values and exit delays: 0 for an address entry,
// 1 for a machine entry.
Integer IndexEntree(const TypeBlackListageCSIP& AEntree) { return AEntree.IdentifiantMachine.empty() ? 0 : 1; }

// Adds but stops at the maximum. The test subtracts so that it cannot overflow itself: with A =
// 4294967290 and B = 10, the room left is 5, so the result is 4294967295. A plain sum would wrap
// to 4 and bring a heavily charged entry back under its limit.
Cardinal SansDepassement(Cardinal A, Cardinal B) { return B > UINT32_MAX - A ? UINT32_MAX : A + B; }

// The time of day, "hh:nn:ss".
String HeureEnTexte(TDateTime ADate) {
  Word Heure, Minute, Seconde, Milliseconde;
  DecodeTime(ADate, Heure, Minute, Seconde, Milliseconde);
  const char16_t S = FormatSettings().TimeSeparator;
  return Format(u"%.2d%s%.2d%s%.2d", {Integer(Heure), S, Integer(Minute), S, Integer(Seconde)});
}

template <class T>
Integer Trois(T A, T B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tables

TXiBlackListageCSPrivilegeIP::TXiBlackListageCSPrivilegeIP() {
  // The order of the fields matters: EstDansPrivilege fixes the first three and receives the
  // matching start bounds sorted by address.
  FIndexDebut = CreerIndex(false, {u"Privilege", u"Interdiction", u"Debut", u"IP_1", u"IP_2", u"IP_3", u"IP_4"});
  FIndexFin = CreerIndex(false, {u"Privilege", u"Interdiction", u"Fin", u"IP_1", u"IP_2", u"IP_3", u"IP_4"});
  FIndexPrivilege = CreerIndex(false, {u"Privilege"});
  // Debut and Fin lead so that ApplicationAutorisee can fix these two fields alone and reach the
  // interdictions, which are neither kind of bound.
  FIndexBornes = CreerIndex(false, {u"Debut", u"Fin", u"IP_1", u"IP_2", u"IP_3", u"IP_4"});
}

TXiBlackListageCSIP::TXiBlackListageCSIP() {
  // The machine identifier in the French collation with case, ties broken by code units: two
  // different identifiers are never one entry.
  FIndexAdresse = CreerIndexAvecComparaison(true, [](const TypeBlackListageCSIP& A, const TypeBlackListageCSIP& B,
                                                     Integer ANiveau) {
    const TypeOctetsIP OA = OctetsDe(A), OB = OctetsDe(B);
    const Integer N = ANiveau <= 0 || ANiveau > 5 ? 5 : ANiveau;
    for (Integer I = 0; I < std::min(N, 4); ++I)
      if (const Integer C = Trois(OA[static_cast<size_t>(I)], OB[static_cast<size_t>(I)]); C != 0) return C;
    return N < 5 ? 0 : ComparerTextesPourTri(A.IdentifiantMachine, B.IdentifiantMachine, STX_Complete);
  });
  FIndexDate = CreerIndex(false, {u"DateDeDernierEvenement"});
}

// An empty identifier looks for the entry of the address itself. Callers take 0 to mean that there
// is no such entry.
Cardinal TXiBlackListageCSIP::Chercher(const TypeOctetsIP& AOctets, StringView AIdentifiantMachine) {
  TypeBlackListageCSIP LCle;
  DefinirOctets(LCle, AOctets);
  LCle.IdentifiantMachine = String(AIdentifiantMachine);
  return FIndexAdresse->NumeroDeCle(LCle);
}

TXiBlackListageCSEvenement::TXiBlackListageCSEvenement() {
  // Strings compare in the French collation ignoring case.
  FIndexNom = CreerIndex(true, {u"NomEvenement"});
}

// ---------------------------------------------------------------------------------------------
// Declarations

TClassBlackListageClientServeur::TClassBlackListageClientServeur() = default;

// These five events charge the address and not the machine. Authentication is the one whose
// success gives points back: 330 for a failure against 25 for a success, so 14 successes (350) are
// needed to make up for one failure, 13 giving only 325.
void TClassBlackListageClientServeur::DeclarerEvenementsInitiaux() {
  DeclarerEvenement(EVENEMENT_CONNEXION, false, true, 25, 0);
  DeclarerEvenement(EVENEMENT_IDENTIFICATION_MACHINE, false, true, 25, 0);
  DeclarerEvenement(EVENEMENT_IDENTIFICATION, false, true, 100, 0);
  DeclarerEvenement(EVENEMENT_AUTHENTIFICATION, false, true, 330, 25);
  DeclarerEvenement(EVENEMENT_ECHANGE_DONNEES, false, true, 500, 0);
}

void TClassBlackListageClientServeur::DeclarerEvenement(StringView ANomEvenement, Boolean AMachine, Boolean AIp,
                                                        Cardinal AMalus, Cardinal ABonus) {
  TypeBlackListageCSEvenement LEvenement{String(ANomEvenement), AMachine, AIp, AMalus, ABonus};
  const Cardinal LNumero = FTableBlackListageCSEvenement.FIndexNom->NumeroDeCle(LEvenement);
  if (LNumero == 0) {
    FTableBlackListageCSEvenement.Creer(LEvenement);
  } else {
    // Declaring an event again replaces its settings in place. Names match without regard to case,
    // and the spelling of the first declaration is kept.
    LEvenement.NomEvenement = FTableBlackListageCSEvenement.Lire(LNumero).NomEvenement;
    FTableBlackListageCSEvenement.Modifier(LNumero, LEvenement);
  }
}

void TClassBlackListageClientServeur::AutorisationPlageIP(StringView AIPDebut, StringView AIPFin,
                                                          TypeParametreSecuriteClientServeur APrivilege) {
  // The privilege is a subscript of FTableHashCodingIP below, so a value at or beyond the number
  // of privileges is ignored before anything is written.
  if (static_cast<Integer>(APrivilege) >= NombreParametresSecuriteClientServeur) return;
  TypeOctetsIP LDebut = LireAdresseIP(AIPDebut), LFin = LireAdresseIP(AIPFin);
  // The bounds may be given in either order. What follows needs the lower one first: otherwise the
  // loop over the first differing octet would mark no value, and the pre-filter would refuse the
  // whole range.
  if (ComparerAdressesIP(LDebut, LFin) > 0) std::swap(LDebut, LFin);

  // The end bound is created before the start bound, because the start bound stores its number in
  // NumeroFinIntervalle; that link is the only thing that pairs the two rows.
  TypeBlackListageCSPrivilegeIP LBorne;
  DefinirOctets(LBorne, LFin);
  LBorne.Debut = false;
  LBorne.Fin = true;
  LBorne.Privilege = APrivilege;
  LBorne.NumeroFinIntervalle = 0;
  LBorne.Interdiction = ParametreSecuriteClientServeur_Erreur;
  const Cardinal LNumeroFin = FTableBlackListageCSPrivilegeIP.Creer(LBorne);

  DefinirOctets(LBorne, LDebut);
  LBorne.Debut = true;
  LBorne.Fin = false;
  // Start bounds carry Aucune and end bounds carry Erreur. EstDansPrivilege searches with Aucune
  // and Debut set, so it meets start bounds only.
  LBorne.Interdiction = ParametreSecuriteClientServeur_Aucune;
  LBorne.NumeroFinIntervalle = LNumeroFin;
  FTableBlackListageCSPrivilegeIP.Creer(LBorne);

  // Every address of the range passes the pre-filter: up to the first octet where the bounds
  // differ, the values between theirs; after it, every value.
  bool LDifferent = false;
  for (size_t K = 0; K < 4; ++K) {
    const Cardinal LMin = LDifferent ? 0 : LDebut[K];
    const Cardinal LMax = LDifferent ? 255 : LFin[K];
    for (Cardinal V = LMin; V <= LMax; ++V) FTableHashCodingIP[K][V][APrivilege] = true;
    if (LDebut[K] != LFin[K]) LDifferent = true;
  }
}

void TClassBlackListageClientServeur::InterdictionApplication(TypeParametreSecuriteClientServeur APrivilege,
                                                              TypeParametreSecuriteClientServeur AInterdiction) {
  // Refuses the application AInterdiction to the addresses that APrivilege covers. Debut and Fin
  // keep the record's defaults, as they do in the key of ApplicationAutorisee, which is how these
  // rows are told from the bounds in the same table.
  TypeBlackListageCSPrivilegeIP LInterdiction;
  LInterdiction.Privilege = APrivilege;
  LInterdiction.Interdiction = AInterdiction;
  FTableBlackListageCSPrivilegeIP.Creer(LInterdiction);
}

void TClassBlackListageClientServeur::EffacerIP() {
  // The marks and the rows are cleared together, since the marks are derived from the rows. The
  // interdictions live in the same table and go too; the black-list and the declared events stay.
  FTableHashCodingIP = {};
  FTableBlackListageCSPrivilegeIP.Vider();
}

void TClassBlackListageClientServeur::EffacerBlacklist() { FTableBlackListageCSIP.Vider(); }

// ---------------------------------------------------------------------------------------------
// Ranges and privileges

Boolean TClassBlackListageClientServeur::EstDansPrivilege(const TypeOctetsIP& AOctets, Cardinal APrivilege) {
  TypeBlackListageCSPrivilegeIP LCle;
  LCle.Privilege = APrivilege;
  LCle.Interdiction = ParametreSecuriteClientServeur_Aucune;
  LCle.Debut = true;
  // The first bounds of the privilege, in address order.
  for (Cardinal LNumero : FTableBlackListageCSPrivilegeIP.FIndexDebut->ListeNumerosDeCle(LCle, 3)) {
    const TypeBlackListageCSPrivilegeIP LDebut = FTableBlackListageCSPrivilegeIP.Lire(LNumero);
    const Integer C = ComparerAdressesIP(OctetsDe(LDebut), AOctets);
    if (C == 0) return true;
    if (C > 0) break;
    TypeBlackListageCSPrivilegeIP LFin;
    if (FTableBlackListageCSPrivilegeIP.LireSiExiste(LDebut.NumeroFinIntervalle, LFin) &&
        ComparerAdressesIP(OctetsDe(LFin), AOctets) >= 0)
      return true;
  }
  return false;
}

Boolean TClassBlackListageClientServeur::EstCouvertPar(const TypeOctetsIP& AOctets, Cardinal APrivilege) {
  if (APrivilege >= NombreParametresSecuriteClientServeur) return false;
  // The marks of the four octets are tested first, which spares the index search for an address
  // that cannot be in a range. The test against 255 has to come before the subscript it guards.
  const auto Declaree = [&] {
    for (size_t K = 0; K < 4; ++K)
      if (AOctets[K] > 255 || !FTableHashCodingIP[K][AOctets[K]][APrivilege]) return false;
    return EstDansPrivilege(AOctets, APrivilege);
  };
  // The mode decides what holds without a declaration. With FGererParInterdiction, every address
  // counts as controlled and only the declared ones as forbidden; without it, every address counts
  // as forbidden and only the declared ones as controlled.
  if (APrivilege == ParametreSecuriteClientServeur_AdresseControlee) return FGererParInterdiction || Declaree();
  if (APrivilege == ParametreSecuriteClientServeur_AdresseInderdite) return !FGererParInterdiction || Declaree();
  return Declaree();
}

Boolean TClassBlackListageClientServeur::AutoriserIP(const TypeOctetsIP& AOctets, StringView AIdentifiantMachine) {
  const bool LAvecMachine = !FBLackListageUniquementParIP && !AIdentifiantMachine.empty();
  // A lambda, so that the black-list is consulted, and possibly changed by EstBlacklistee, only
  // once the range tests have passed. The address entry is tested first: when it is listed, every
  // machine behind that address is refused.
  const auto NonBlacklistee = [&] {
    if (EstBlacklistee(AOctets, u"", 0)) return false;
    return !(LAvecMachine && EstBlacklistee(AOctets, AIdentifiantMachine, 1));
  };
  // This answer comes before any look at the black-list, so points cannot shut out such an
  // address.
  if (EstPrivilegiee(AOctets)) return true;
  if (FGererParInterdiction) return !EstInterdite(AOctets) && NonBlacklistee();
  return EstControlee(AOctets) && NonBlacklistee();
}

Boolean TClassBlackListageClientServeur::ApplicationAutorisee(StringView AIp, TypeParametreSecuriteClientServeur AGenre) {
  if (!FFiltrageDesApplications) return true;
  const TypeOctetsIP LOctets = LireAdresseIP(AIp);
  switch (AGenre) {
    case ParametreSecuriteClientServeur_AdresseServeurHttp:
    case ParametreSecuriteClientServeur_AdresseRelais:
      return EstCouvertPar(LOctets, AGenre);
    case ParametreSecuriteClientServeur_AdresseClient: {
      TypeBlackListageCSPrivilegeIP LCle;  // neither bound: the interdictions
      for (Cardinal LNumero : FTableBlackListageCSPrivilegeIP.FIndexBornes->ListeNumerosDeCle(LCle, 2)) {
        const TypeBlackListageCSPrivilegeIP LInterdiction = FTableBlackListageCSPrivilegeIP.Lire(LNumero);
        // One matching interdiction is enough to refuse. EstCouvertPar applies the mode as well:
        // an interdiction on AdresseControlee covers every address when FGererParInterdiction is
        // set.
        if (LInterdiction.Interdiction == AGenre && EstCouvertPar(LOctets, LInterdiction.Privilege)) return false;
      }
      return true;
    }
    default:
      return true;
  }
}

Boolean TClassBlackListageClientServeur::EstUneIPServeurAutorise(StringView AIp) {
  return ApplicationAutorisee(AIp, ParametreSecuriteClientServeur_AdresseServeur);
}
Boolean TClassBlackListageClientServeur::EstUneIPServeurHttpAutorise(StringView AIp) {
  return ApplicationAutorisee(AIp, ParametreSecuriteClientServeur_AdresseServeurHttp);
}
Boolean TClassBlackListageClientServeur::EstUneIPRelaisAutorise(StringView AIp) {
  return ApplicationAutorisee(AIp, ParametreSecuriteClientServeur_AdresseRelais);
}
Boolean TClassBlackListageClientServeur::EstUneIPServiceWebAutorise(StringView AIp) {
  return ApplicationAutorisee(AIp, ParametreSecuriteClientServeur_AdresseServiceWeb);
}
Boolean TClassBlackListageClientServeur::EstUneIPClientAutorise(StringView AIp) {
  return ApplicationAutorisee(AIp, ParametreSecuriteClientServeur_AdresseClient);
}

// ---------------------------------------------------------------------------------------------
// Points and black-listing

Boolean TClassBlackListageClientServeur::AutoriserEvenement(StringView AIp, StringView AIdentifiantMachine,
                                                            TypeDuree& ADelaiSortie) {
  // Filled in whatever the answer is, so a caller must look at the returned value to know whether
  // the peer is refused.
  ADelaiSortie = FDelaiSortieBlackList[AIdentifiantMachine.empty() ? 0 : 1];
  return AutoriserIP(LireAdresseIP(AIp), AIdentifiantMachine);
}

void TClassBlackListageClientServeur::EnregistrerResultatEvenement(StringView ANomEvenement, StringView AIp,
                                                                   StringView AIdentifiantMachine, Boolean AEchec,
                                                                   StringView ARaison) {
  TypeBlackListageCSEvenement LCle;
  LCle.NomEvenement = String(ANomEvenement);
  const Cardinal LNumero = FTableBlackListageCSEvenement.FIndexNom->NumeroDeCle(LCle);
  if (LNumero == 0) return;
  const TypeBlackListageCSEvenement LEvenement = FTableBlackListageCSEvenement.Lire(LNumero);
  const TypeOctetsIP LOctets = LireAdresseIP(AIp);
  // AEchec picks the number of points and is also passed on as AAjouter, so a failure adds and a
  // success subtracts. With 330 and 25, an entry at 100 goes to 430 after a failure, then to 405
  // after a success. A success worth 0 points still goes through ModifierPoints, which dates the
  // entry or creates it.
  const Cardinal LPoints = AEchec ? LEvenement.Malus : LEvenement.Bonus;
  // Without an identifier there is no machine entry: the empty identifier is the address's.
  if (LEvenement.Machine && !FBLackListageUniquementParIP && !AIdentifiantMachine.empty())
    ModifierPoints(LOctets, ARaison, true, 1, AEchec, LPoints, AIdentifiantMachine);
  if (LEvenement.Ip) ModifierPoints(LOctets, ARaison, true, 0, AEchec, LPoints, u"");
}

Boolean TClassBlackListageClientServeur::EstBlacklistee(const TypeOctetsIP& AOctets, StringView AIdentifiantMachine,
                                                        Integer AIndex) {
  if (FDesactiverLaBlackListe) return false;
  // Removes at most one outdated entry per check, so the table shrinks in normal use without a
  // full scan. It has to come before the search, since it may delete the very entry being looked
  // for.
  PurgerPlusAncien(false);
  const Cardinal LNumero = FTableBlackListageCSIP.Chercher(AOctets, AIdentifiantMachine);
  if (LNumero == 0) return false;
  TypeBlackListageCSIP LEntree = FTableBlackListageCSIP.Lire(LNumero);
  if (!LEntree.EnBlacklist) return false;
  const size_t I = static_cast<size_t>(AIndex);
  if (DansLeDelai(LEntree.DateDeDernierEvenement, FDelaiSortieBlackList[I])) return true;

  // Kept before the exit value replaces it, because the difference is what the machine gives back
  // to its address. If a machine leaves at 1000 points with an exit value of 400, 600 are taken
  // off the address entry. If the exit value is the higher one, nothing is taken, where an
  // unsigned subtraction would wrap.
  const Cardinal LAnciensPoints = LEntree.PointBlackList;
  LEntree.EnBlacklist = false;
  LEntree.PointBlackList = FValeurSortieBlacklistage[I];
  LEntree.DateDeDernierEvenement = Now();
  FTableBlackListageCSIP.Modifier(LNumero, LEntree);
  if (AIndex == 1) {
    RetirerPointsAdresse(LEntree, LAnciensPoints > LEntree.PointBlackList ? LAnciensPoints - LEntree.PointBlackList : 0,
                         true);
    Journaliser(Texte(SJournalDeblacklistage), Texte(SRaisonDelaiBlacklistageDepasse), LEntree);
  }
  return false;
}

void TClassBlackListageClientServeur::ModifierPoints(const TypeOctetsIP& AOctets, StringView ARaison,
                                                     Boolean ADateMaintenant, Integer AIndex, Boolean AAjouter,
                                                     Cardinal ANombre, StringView AIdentifiantMachine) {
  // The index and the identifier are reset together: the entry found and the limit applied to it
  // must be of the same kind.
  if (FBLackListageUniquementParIP) {
    AIndex = 0;
    AIdentifiantMachine = {};
  }
  const size_t I = static_cast<size_t>(AIndex);
  const Cardinal LNumero = FTableBlackListageCSIP.Chercher(AOctets, AIdentifiantMachine);
  bool LCree = false;
  TypeBlackListageCSIP LEntree;
  if (LNumero != 0) LEntree = FTableBlackListageCSIP.Lire(LNumero);

  // This branch also clears an entry that was listed earlier, at its next event.
  // NombreEntreeEnBlackList is left alone, so the reports still show the past suspensions.
  if (EstPrivilegiee(AOctets) || FDesactiverLaBlackListe) {
    // Counted for the reports, never black-listed.
    LEntree.PointBlackList = 0;
    LEntree.EnBlacklist = false;
    if (ADateMaintenant) LEntree.DateDeDernierEvenement = Now();
    if (LNumero != 0) {
      FTableBlackListageCSIP.Modifier(LNumero, LEntree);
    } else {
      DefinirOctets(LEntree, AOctets);
      LEntree.IdentifiantMachine = String(AIdentifiantMachine);
      LCree = FTableBlackListageCSIP.Creer(LEntree) != 0;
    }
  } else if (LNumero != 0) {
    if (LEntree.EnBlacklist) return;  // untouched until it leaves the list, its last event included
    // The amount subtracted is capped at what the entry holds: 10 points less a bonus of 25 gives
    // 0. Without the cap, the unsigned result would wrap to a huge number and a success would
    // black-list the peer.
    LEntree.PointBlackList = AAjouter ? SansDepassement(LEntree.PointBlackList, ANombre)
                                      : LEntree.PointBlackList - std::min(LEntree.PointBlackList, ANombre);
    // Reaching the limit is enough. With a limit of 1000 and a malus of 330, the third failure
    // gives 990 and the fourth 1320, which lists the entry. Listed entries have already returned
    // above, so each stay is counted and journalled once.
    if (LEntree.PointBlackList >= FLimiteBlackListage[I]) {
      LEntree.EnBlacklist = true;
      ++LEntree.NombreEntreeEnBlackList;
      Journaliser(Texte(SJournalBlacklistage), ARaison, LEntree);
    }
    if (ADateMaintenant) LEntree.DateDeDernierEvenement = Now();
    FTableBlackListageCSIP.Modifier(LNumero, LEntree);
  } else {
    DefinirOctets(LEntree, AOctets);
    LEntree.IdentifiantMachine = String(AIdentifiantMachine);
    LEntree.PointBlackList = AAjouter ? ANombre : 0;
    // A first event may reach the limit by itself when its malus is large enough, so a new entry
    // needs the same test as an existing one.
    if (LEntree.PointBlackList >= FLimiteBlackListage[I]) {
      LEntree.EnBlacklist = true;
      LEntree.NombreEntreeEnBlackList = 1;
      Journaliser(Texte(SJournalBlacklistage), ARaison, LEntree);
    }
    if (ADateMaintenant) LEntree.DateDeDernierEvenement = Now();
    LCree = FTableBlackListageCSIP.Creer(LEntree) != 0;
  }
  // Only a creation makes the table grow, so removing one entry after each keeps a table that was
  // within the limit from exceeding it.
  if (LCree && static_cast<Int64>(FTableBlackListageCSIP.NombreArticles()) > FLimiteNombreEnregistrementBlackList)
    PurgerPlusAncien(true);
}

void TClassBlackListageClientServeur::RetirerPointsAdresse(const TypeBlackListageCSIP& AEntreeMachine, Cardinal APoints,
                                                           Boolean ADateMaintenant) {
  const Cardinal LNumero = FTableBlackListageCSIP.Chercher(OctetsDe(AEntreeMachine), u"");
  if (LNumero == 0) return;
  TypeBlackListageCSIP LAdresse = FTableBlackListageCSIP.Lire(LNumero);
  // The address may hold fewer points than the machine gives back, after bonuses or its own exit
  // from the list, hence the cap at what is left. Its EnBlacklist flag is not touched here.
  LAdresse.PointBlackList -= std::min(LAdresse.PointBlackList, APoints);
  // The purges pass false: dating the address at the moment one of its machines is purged would
  // make it look active and keep it in the table longer.
  if (ADateMaintenant) LAdresse.DateDeDernierEvenement = Now();
  FTableBlackListageCSIP.Modifier(LNumero, LAdresse);
}

void TClassBlackListageClientServeur::PurgerPlusAncien(Boolean AForcer) {
  const Cardinal LNumero = FTableBlackListageCSIP.FIndexDate->NumeroDeRang(1);
  if (LNumero == 0) return;
  const TypeBlackListageCSIP LEntree = FTableBlackListageCSIP.Lire(LNumero);
  // Only the entry at rank 1 of the date index is examined: if it is recent enough, so are those
  // after it. AForcer skips this test, to make room whatever the age.
  if (!AForcer && !PlusAncienQue(LEntree.DateDeDernierEvenement, FDelaiDePermanenceDansLaBlackListe)) return;
  // The points of a machine are taken off its address before the entry goes, as nothing else
  // records them. Removing an address entry leaves its machines in place.
  if (IndexEntree(LEntree) == 1) RetirerPointsAdresse(LEntree, LEntree.PointBlackList, false);
  FTableBlackListageCSIP.Supprimer(LNumero);
}

void TClassBlackListageClientServeur::PurgerBlackList() {
  // Each entry is read when its turn comes, not beforehand, because handling a machine may already
  // have lowered the points of an address met later in the walk. A number that no longer exists is
  // skipped.
  for (Cardinal LNumero : FTableBlackListageCSIP.FIndexDate->ListeNumeros()) {
    TypeBlackListageCSIP LEntree;
    if (!FTableBlackListageCSIP.LireSiExiste(LNumero, LEntree)) continue;
    const Integer LIndex = IndexEntree(LEntree);
    if (PlusAncienQue(LEntree.DateDeDernierEvenement, FDelaiDePermanenceDansLaBlackListe)) {
      if (LIndex == 1) RetirerPointsAdresse(LEntree, LEntree.PointBlackList, false);
      FTableBlackListageCSIP.Supprimer(LNumero);
    } else if (LEntree.EnBlacklist &&
               PlusAncienQue(LEntree.DateDeDernierEvenement, FDelaiSortieBlackList[static_cast<size_t>(LIndex)])) {
      // The same release as in EstBlacklistee, except that the date of the last event stays as it
      // was. The reports, which purge first, thus show the real event time, and the permanence
      // delay keeps running from it.
      const Cardinal LAnciensPoints = LEntree.PointBlackList;
      LEntree.EnBlacklist = false;
      LEntree.PointBlackList = FValeurSortieBlacklistage[static_cast<size_t>(LIndex)];
      FTableBlackListageCSIP.Modifier(LNumero, LEntree);
      if (LIndex == 1) {
        RetirerPointsAdresse(LEntree,
                             LAnciensPoints > LEntree.PointBlackList ? LAnciensPoints - LEntree.PointBlackList : 0, false);
        Journaliser(Texte(SJournalDeblacklistage), Texte(SRaisonPurgeBlacklist), LEntree);
      }
    }
  }
}

void TClassBlackListageClientServeur::Journaliser(StringView ATitre, StringView ARaison,
                                                  const TypeBlackListageCSIP& AEntree) const {
  // Leaves before the text is built when there is no event journal.
  if (!GetJournauxEvenements()) return;
  // The values fill the resource text by position: reason, machine, then the four octets. The
  // machine is empty for an address entry.
  const String LDetail = Texte(SDetailBlacklistage, {ARaison, AEntree.IdentifiantMachine, Integer(AEntree.IP_1),
                                                     Integer(AEntree.IP_2), Integer(AEntree.IP_3), Integer(AEntree.IP_4)});
  AjouterEvenementSiPublie(String(CATEGORIE_SECURITE), Texte(SPrioriteInformations), String(ATitre), LDetail, 1);
}

// ---------------------------------------------------------------------------------------------
// Reports

String TClassBlackListageClientServeur::ProduireChainePourAffichageBlackListIP() {
  // Purging first keeps expired suspensions from being shown as current.
  PurgerBlackList();
  const String& S = FSeparateurPourAffichage;
  String R;
  // Each entry gives six fields, each followed by the separator, the last one included, and
  // nothing else marks the end of an entry. An address entry keeps its empty machine field, so a
  // reader can count by six.
  for (Cardinal LNumero : FTableBlackListageCSIP.FIndexDate->ListeNumeros()) {
    const TypeBlackListageCSIP E = FTableBlackListageCSIP.Lire(LNumero);
    R += (E.EnBlacklist ? Texte(SEnBlackListe) : Texte(SNoBlackListe)) + S;
    R += AdresseIPEnTexte(OctetsDe(E)) + S + E.IdentifiantMachine + S + HeureEnTexte(E.DateDeDernierEvenement) + S;
    R += Format(u"%u", {E.NombreEntreeEnBlackList}) + S + Format(u"%u", {E.PointBlackList}) + S;
  }
  return R;
}

String TClassBlackListageClientServeur::ProduireChainePourAffichageHTMLBlackListIP() {
  PurgerBlackList();
  String R = u"<TABLE cellspacing=\"0\" cellpadding=\"0\">";
  R += u"<TR align=center>";
  R += u"<TD class=titre width=74px>" + Texte(STitreHeure) + u"</TD>";
  R += u"<TD class=titre width=240px>" + Texte(STitreIP) + u"</TD>";
  R += u"<TD class=titre width=34px>" + Texte(STitreEtat) + u"</TD>";
  R += u"<TD class=titre width=48px>" + Texte(STitreNombreSuspensions) + u"</TD>";
  R += u"<TD class=titreborddroit width=48px>" + Texte(STitrePoints) + u"</TD>";
  R += u"</TR>";
  for (Cardinal LNumero : FTableBlackListageCSIP.FIndexDate->ListeNumeros()) {
    const TypeBlackListageCSIP E = FTableBlackListageCSIP.Lire(LNumero);
    R += u"<TR>";
    R += u"<TD class=contenubordgauche>" + HeureEnTexte(E.DateDeDernierEvenement) + u"</TD>";
    R += u"<TD class=contenu>" + AdresseIPEnTexte(OctetsDe(E));
    // The identifier comes from the peer: escaped, it cannot add markup to the page.
    if (!E.IdentifiantMachine.empty()) R += u" - " + EchapperXML(E.IdentifiantMachine, true);
    R += u"</TD>";
    R += E.EnBlacklist ? u"<TD class=contenu align=center bgcolor=#FF0000>S</TD>" : u"<TD class=contenu>&nbsp;</TD>";
    R += u"<TD class=contenu align=center>" + Format(u"%u", {E.NombreEntreeEnBlackList}) + u"</TD>";
    R += u"<TD class=contenuborddroit align=center>" + Format(u"%u", {E.PointBlackList}) + u"</TD>";
    R += u"</TR>";
  }
  R += u"</TABLE>";
  return R;
}

// ---------------------------------------------------------------------------------------------
// Presence requests

TXiEvenementLimitationDemandeDePresence::TXiEvenementLimitationDemandeDePresence() {
  // AutoriserSignalerPresence trims the table from the last rank, so this order decides which
  // saturations are kept; both reports list them in it too.
  FIndexHeure = CreerIndex(true, {u"!HeureEvenement"});
}

TClassLimitationDemandeDePresence::TClassLimitationDemandeDePresence() : FDateSortieLimitationSignalerPresence(Now()) {}

Boolean TClassLimitationDemandeDePresence::AutoriserSignalerPresence() {
  const TDateTime LMaintenant = Now();
  if (FSignalerPresenceEnLimitation) {
    // During a pause, this date holds the moment the pause began. Whole seconds are compared, and
    // equality still refuses: with a delay of 10, a request after 10.9 seconds counts as 10 and is
    // refused, and one after 11 seconds ends the pause.
    const Int64 LSecondes = MillisecondesDepuis(FDateSortieLimitationSignalerPresence) / 1000;
    if (LSecondes <= static_cast<Int64>(FDelaiLimitationPourLesDemandesDePresenceEnSecondes)) return false;
    FSignalerPresenceEnLimitation = false;
    FNombreSignalerPresenceDansSecondeCourante = 0;
    FSecondeCourantePourSignalerPresence = 0;
    return true;
  }
  Word LHeure, LMinute, LSeconde, LMilliseconde;
  DecodeTime(LMaintenant, LHeure, LMinute, LSeconde, LMilliseconde);
  if (LSeconde != FSecondeCourantePourSignalerPresence) {
    FSecondeCourantePourSignalerPresence = LSeconde;
    // The first request of a new second is answered without being counted. With a maximum of 5,
    // the next five bring the counter to 5, and the seventh brings it to 6, which starts the
    // pause.
    FNombreSignalerPresenceDansSecondeCourante = 0;
    return true;
  }
  // The counter stops at its maximum instead of wrapping to 0, which would hide the burst.
  if (FNombreSignalerPresenceDansSecondeCourante < UINT32_MAX) ++FNombreSignalerPresenceDansSecondeCourante;
  if (FNombreSignalerPresenceDansSecondeCourante <= FNombreSignalerPresenceParSecondeMaximum) return true;

  // A burst: pause from now on, remember when, and still answer this one.
  FSignalerPresenceEnLimitation = true;
  FDateSortieLimitationSignalerPresence = LMaintenant;
  auto& LTable = FTableEvenementLimitationDemandeDePresence;
  LTable.Creer(TypeEvenementLimitationDemandeDePresence{LMaintenant});
  while (LTable.NombreArticles() > NombreSaturationsGardees)
    LTable.Supprimer(LTable.FIndexHeure->NumeroDeRang(static_cast<Integer>(LTable.NombreArticles())));
  return true;
}

String TClassLimitationDemandeDePresence::ProduireChainePourAffichageEvenementLimitationDemandeDePresence() const {
  const auto& LTable = FTableEvenementLimitationDemandeDePresence;
  String R;
  for (Cardinal LNumero : LTable.FIndexHeure->ListeNumeros())
    R += TMethodesDateTime::DateHeureEnTexte(LTable.Lire(LNumero).HeureEvenement) + u";";
  return R;
}

String TClassLimitationDemandeDePresence::ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence() const {
  const auto& LTable = FTableEvenementLimitationDemandeDePresence;
  // With no saturation recorded, the result is empty rather than a table with a title and no rows.
  if (LTable.NombreArticles() == 0) return {};
  String R = u"<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px>";
  R += u"<TR><TD COLSPAN=2 class=titreborddroit>" + Texte(STitreSaturation) + u"</TD></TR>";
  for (Cardinal LNumero : LTable.FIndexHeure->ListeNumeros()) {
    const TDateTime LHeure = LTable.Lire(LNumero).HeureEvenement;
    R += u"<TR><TD class=contenubordgauche >" + TMethodesDateTime::DateHeureEnTexte(DateOf(LHeure)) +
         u"</TD><TD class=contenuborddroit>" + HeureEnTexte(LHeure) + u"</TD></TR>";
  }
  R += u"</TABLE><BR>";
  return R;
}

}  // namespace qv
