// Protection of the server against abusive peers, held in memory only and never stored: the
// black-lister of client addresses and the limiter of presence requests.
//
// TClassBlackListageClientServeur (one per server component) counts points per IPv4 address
// and, unless machine identifiers are ignored, per address and machine identifier: a recorded
// event adds its malus on failure and takes its bonus off on success; an entry whose points
// reach its threshold is black-listed until its exit delay passes without event, then leaves
// the list with the exit points (so a few more failures black-list it again), and is forgotten
// after the permanence delay without event, or as the oldest entry when the table is full. It
// also holds the address ranges the security settings declare privileged, controlled,
// forbidden or reserved to an application kind, and the application kinds forbidden to some
// of them, and decides whether an address (and a machine) may be served.
//
// Addresses arrive as dotted IPv4 texts; a text that is not one counts as 0.0.0.0. Nothing
// here raises for bad input: an unknown event name is ignored, a missing journal skipped.
//
// Index 0 of each pair of numbers concerns address entries, index 1 machine entries.
//
// The thresholds start at those of the default security level (SeuilsBlackListageParDefaut)
// so that a server whose security settings are not applied yet black-lists no ordinary
// client; the security settings set every number afterwards.
//
// TClassLimitationDemandeDePresence (one per UDP presence listener) answers at most
// FNombreSignalerPresenceParSecondeMaximum + 1 presence requests in one second, then pauses
// for FDelaiLimitationPourLesDemandesDePresenceEnSecondes, recording the time of each of the
// last 20 saturations. A "second" is the seconds field of the time of day: requests exactly a
// whole number of minutes apart count in the same second unless another request came between.
//
// Main thread only; no locks.
#pragma once

#include <array>

#include "core/objets/Duree.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

// The privilege of an address, also the application kind forbidden to it.
QV_ENUMERATION(TypeParametreSecuriteClientServeur, ParametreSecuriteClientServeur_Erreur,
               ParametreSecuriteClientServeur_Aucune, ParametreSecuriteClientServeur_AdresseControlee,
               ParametreSecuriteClientServeur_AdressePrivilegiee, ParametreSecuriteClientServeur_AdresseInderdite,
               ParametreSecuriteClientServeur_AdresseServeur, ParametreSecuriteClientServeur_AdresseServeurHttp,
               ParametreSecuriteClientServeur_AdresseRelais, ParametreSecuriteClientServeur_AdresseServiceWeb,
               ParametreSecuriteClientServeur_AdresseClient)
constexpr Integer NombreParametresSecuriteClientServeur = 10;

// The four octets of an IPv4 address, the first one first.
using TypeOctetsIP = std::array<Cardinal, 4>;
// A dotted IPv4 text ("10.0.1.5"); 0.0.0.0 for any text that is not exactly one.
TypeOctetsIP LireAdresseIP(StringView AIp);
String AdresseIPEnTexte(const TypeOctetsIP& AOctets);
// Octet by octet from the first: -1, 0 or 1.
Integer ComparerAdressesIP(const TypeOctetsIP& A, const TypeOctetsIP& B);

// The names of the events that the transport and the server record.
inline constexpr StringView EVENEMENT_CONNEXION = u"Connexion";
inline constexpr StringView EVENEMENT_IDENTIFICATION_MACHINE = u"IdentificationMachine";
inline constexpr StringView EVENEMENT_IDENTIFICATION = u"Identification";
inline constexpr StringView EVENEMENT_AUTHENTIFICATION = u"Authentification";
inline constexpr StringView EVENEMENT_ECHANGE_DONNEES = u"EchangeDonnées";

// One declared bound of a range, or one application interdiction (all octets 0, neither
// bound).
#define QV_CHAMPS_TypeBlackListageCSPrivilegeIP(C)                                                    \
  C(Cardinal, IP_1) C(Cardinal, IP_2) C(Cardinal, IP_3) C(Cardinal, IP_4) C(Boolean, Debut) C(Boolean, Fin) \
  C(Cardinal, NumeroFinIntervalle) C(Cardinal, Privilege) C(Cardinal, Interdiction)
QV_ENREGISTREMENT(TypeBlackListageCSPrivilegeIP)

// One black-listing entry: an address (empty machine identifier) or an address and a machine.
#define QV_CHAMPS_TypeBlackListageCSIP(C)                                                               \
  C(Cardinal, IP_1) C(Cardinal, IP_2) C(Cardinal, IP_3) C(Cardinal, IP_4) C(String, IdentifiantMachine) \
  C(Boolean, EnBlacklist) C(Cardinal, PointBlackList) C(Cardinal, NombreEntreeEnBlackList)               \
  C(TDateTime, DateDeDernierEvenement)
QV_ENREGISTREMENT(TypeBlackListageCSIP)

// One kind of event: counted on the machine entry, on the address entry, its malus on
// failure and its bonus on success.
#define QV_CHAMPS_TypeBlackListageCSEvenement(C) \
  C(String, NomEvenement) C(Boolean, Machine) C(Boolean, Ip) C(Cardinal, Malus) C(Cardinal, Bonus)
QV_ENREGISTREMENT(TypeBlackListageCSEvenement)

// Bounds: first bounds by (privilege, interdiction, address), last bounds likewise, all by
// privilege, and (first, last, address).
class TXiBlackListageCSPrivilegeIP : public TXi<TypeBlackListageCSPrivilegeIP> {
 public:
  TXiBlackListageCSPrivilegeIP();
  TIndexComparaison<TypeBlackListageCSPrivilegeIP>* FIndexDebut;
  TIndexComparaison<TypeBlackListageCSPrivilegeIP>* FIndexFin;
  TIndexComparaison<TypeBlackListageCSPrivilegeIP>* FIndexPrivilege;
  TIndexComparaison<TypeBlackListageCSPrivilegeIP>* FIndexBornes;
};

// Entries: unique by address and machine identifier (case counts), and by last event.
class TXiBlackListageCSIP : public TXi<TypeBlackListageCSIP> {
 public:
  TXiBlackListageCSIP();
  // The entry of an address and a machine identifier (empty: the address entry); 0 when none.
  Cardinal Chercher(const TypeOctetsIP& AOctets, StringView AIdentifiantMachine);
  TIndexComparaison<TypeBlackListageCSIP>* FIndexAdresse;
  TIndexComparaison<TypeBlackListageCSIP>* FIndexDate;
};

// Events, unique by name ignoring case.
class TXiBlackListageCSEvenement : public TXi<TypeBlackListageCSEvenement> {
 public:
  TXiBlackListageCSEvenement();
  TIndexComparaison<TypeBlackListageCSEvenement>* FIndexNom;
};

// The thresholds of the default security level in its default mode (black-listing by address
// only): the points at which an entry is black-listed and the points it gets when it leaves
// the black list.
struct TypeSeuilsBlackListage {
  std::array<Cardinal, 2> FLimiteBlackListage;
  std::array<Cardinal, 2> FValeurSortieBlacklistage;
};
inline constexpr TypeSeuilsBlackListage SeuilsBlackListageParDefaut{{300, 300}, {200, 200}};

class TClassBlackListageClientServeur {
 public:
  TClassBlackListageClientServeur();
  TClassBlackListageClientServeur(const TClassBlackListageClientServeur&) = delete;
  TClassBlackListageClientServeur& operator=(const TClassBlackListageClientServeur&) = delete;

  // The events the server component declares right after creating the black-lister, all
  // counted on the address entry: "Connexion" and "IdentificationMachine" malus 25,
  // "Identification" 100, "Authentification" 330 and bonus 25, "EchangeDonnées" 500.
  void DeclarerEvenementsInitiaux();

  // ---- Declarations (the security settings)
  // Creates the event or replaces the four values of the event of that name (case ignored).
  void DeclarerEvenement(StringView ANomEvenement, Boolean AMachine, Boolean AIp, Cardinal AMalus, Cardinal ABonus);
  // A range, both bounds included, whichever order they come in.
  void AutorisationPlageIP(StringView AIPDebut, StringView AIPFin, TypeParametreSecuriteClientServeur APrivilege);
  // The application kind AInterdiction is forbidden to the addresses of privilege APrivilege.
  void InterdictionApplication(TypeParametreSecuriteClientServeur APrivilege,
                               TypeParametreSecuriteClientServeur AInterdiction);
  // Forgets every declared range and interdiction.
  void EffacerIP();
  // Forgets every point and black-listing.
  void EffacerBlacklist();

  // ---- Checks and events (the transport and the server)
  // Whether the address (and the machine, when an identifier is given and machine identifiers
  // are not ignored) may be served. ADelaiSortie: the exit delay of a machine entry when an
  // identifier is given, of an address entry otherwise (sent to a refused peer).
  Boolean AutoriserEvenement(StringView AIp, StringView AIdentifiantMachine, TypeDuree& ADelaiSortie);
  // Adds the event's malus (AEchec) or takes its bonus off, on the machine entry when the event
  // counts per machine, machine identifiers are not ignored and an identifier is given, then
  // on the address entry when it counts per address. ARaison is journalled if the entry gets
  // black-listed. Nothing for an undeclared event.
  void EnregistrerResultatEvenement(StringView ANomEvenement, StringView AIp, StringView AIdentifiantMachine,
                                    Boolean AEchec, StringView ARaison);
  // Whether a peer of that application kind may use that address.
  Boolean EstUneIPServeurAutorise(StringView AIp);
  Boolean EstUneIPServeurHttpAutorise(StringView AIp);
  Boolean EstUneIPRelaisAutorise(StringView AIp);
  Boolean EstUneIPServiceWebAutorise(StringView AIp);
  Boolean EstUneIPClientAutorise(StringView AIp);

  // ---- Reports (the security control panel and the connection log)
  // Forgets the entries without event for the permanence delay and takes out of the black
  // list those whose exit delay has passed.
  void PurgerBlackList();
  // Per entry, oldest last event first: state, address, machine, time of the last event,
  // times black-listed, points, each followed by FSeparateurPourAffichage.
  String ProduireChainePourAffichageBlackListIP();
  String ProduireChainePourAffichageHTMLBlackListIP();

  const TXiBlackListageCSIP& TableBlackListageCSIP() const { return FTableBlackListageCSIP; }
  const TXiBlackListageCSPrivilegeIP& TableBlackListageCSPrivilegeIP() const { return FTableBlackListageCSPrivilegeIP; }
  const TXiBlackListageCSEvenement& TableBlackListageCSEvenement() const { return FTableBlackListageCSEvenement; }

  // ---- Settings, written by the security settings
  Boolean FBLackListageUniquementParIP = false;
  Boolean FModePasDeBlacklistage = false;
  Boolean FGererParInterdiction = true;
  Boolean FFiltrageDesApplications = false;
  Integer FLimiteNombreEnregistrementBlackList = 500;
  std::array<Cardinal, 2> FLimiteBlackListage = SeuilsBlackListageParDefaut.FLimiteBlackListage;
  std::array<Cardinal, 2> FValeurSortieBlacklistage = SeuilsBlackListageParDefaut.FValeurSortieBlacklistage;
  std::array<TypeDuree, 2> FDelaiSortieBlackList{TypeDuree::CreerDepuisUnites(MinsPerDay, 2),
                                                 TypeDuree::CreerDepuisUnites(MinsPerDay, 1)};
  TypeDuree FDelaiDePermanenceDansLaBlackListe = TypeDuree::CreerDepuisUnites(MinsPerDay, 10);
  Boolean FDesactiverLaBlackListe = false;
  String FSeparateurPourAffichage = u";";
  Cardinal FNombreColonnePourAffichageBlackListIP = 5;
  Cardinal FNombreColonnePourAffichageBlackListMachine = 5;

 private:
  using TFlagsPrivileges = std::array<Boolean, NombreParametresSecuriteClientServeur>;

  Boolean EstDansPrivilege(const TypeOctetsIP& AOctets, Cardinal APrivilege);
  Boolean EstCouvertPar(const TypeOctetsIP& AOctets, Cardinal APrivilege);
  Boolean EstControlee(const TypeOctetsIP& AOctets) { return EstCouvertPar(AOctets, ParametreSecuriteClientServeur_AdresseControlee); }
  Boolean EstPrivilegiee(const TypeOctetsIP& AOctets) { return EstCouvertPar(AOctets, ParametreSecuriteClientServeur_AdressePrivilegiee); }
  Boolean EstInterdite(const TypeOctetsIP& AOctets) { return EstCouvertPar(AOctets, ParametreSecuriteClientServeur_AdresseInderdite); }
  Boolean AutoriserIP(const TypeOctetsIP& AOctets, StringView AIdentifiantMachine);
  Boolean ApplicationAutorisee(StringView AIp, TypeParametreSecuriteClientServeur AGenre);

  Boolean EstBlacklistee(const TypeOctetsIP& AOctets, StringView AIdentifiantMachine, Integer AIndex);
  void ModifierPoints(const TypeOctetsIP& AOctets, StringView ARaison, Boolean ADateMaintenant, Integer AIndex,
                      Boolean AAjouter, Cardinal ANombre, StringView AIdentifiantMachine);
  void AjouterPoints(const TypeOctetsIP& AOctets, StringView ARaison, Integer AIndex, Cardinal ANombre,
                     StringView AIdentifiantMachine) {
    ModifierPoints(AOctets, ARaison, true, AIndex, true, ANombre, AIdentifiantMachine);
  }
  void RetirerPoints(const TypeOctetsIP& AOctets, StringView ARaison, Integer AIndex, Cardinal ANombre,
                     StringView AIdentifiantMachine) {
    ModifierPoints(AOctets, ARaison, true, AIndex, false, ANombre, AIdentifiantMachine);
  }
  void PurgerPlusAncien(Boolean AForcer);
  // The address entry of a machine entry's address loses APoints (floored at 0).
  void RetirerPointsAdresse(const TypeBlackListageCSIP& AEntreeMachine, Cardinal APoints, Boolean ADateMaintenant);
  // "Blacklistage" or "Déblacklistage" in the security journal, when one is published.
  void Journaliser(StringView ATitre, StringView ARaison, const TypeBlackListageCSIP& AEntree) const;

  std::array<std::array<TFlagsPrivileges, 256>, 4> FTableHashCodingIP{};
  TXiBlackListageCSEvenement FTableBlackListageCSEvenement;
  TXiBlackListageCSPrivilegeIP FTableBlackListageCSPrivilegeIP;
  TXiBlackListageCSIP FTableBlackListageCSIP;
};

// The time of one saturation of presence requests.
#define QV_CHAMPS_TypeEvenementLimitationDemandeDePresence(C) C(TDateTime, HeureEvenement)
QV_ENREGISTREMENT(TypeEvenementLimitationDemandeDePresence)

// Saturations, unique by time, newest first.
class TXiEvenementLimitationDemandeDePresence : public TXi<TypeEvenementLimitationDemandeDePresence> {
 public:
  TXiEvenementLimitationDemandeDePresence();
  TIndexComparaison<TypeEvenementLimitationDemandeDePresence>* FIndexHeure;
};

class TClassLimitationDemandeDePresence {
 public:
  // How many saturations are kept.
  static constexpr Cardinal NombreSaturationsGardees = 20;

  TClassLimitationDemandeDePresence();
  TClassLimitationDemandeDePresence(const TClassLimitationDemandeDePresence&) = delete;
  TClassLimitationDemandeDePresence& operator=(const TClassLimitationDemandeDePresence&) = delete;

  // Whether a presence request just received is to be answered.
  Boolean AutoriserSignalerPresence();

  // Each saturation, newest first, as date and time followed by ";".
  String ProduireChainePourAffichageEvenementLimitationDemandeDePresence() const;
  // The saturations as an HTML table; empty when there has been none.
  String ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence() const;

  const TXiEvenementLimitationDemandeDePresence& TableEvenementLimitationDemandeDePresence() const {
    return FTableEvenementLimitationDemandeDePresence;
  }

  // ---- Settings, written by the security settings
  Cardinal FNombreSignalerPresenceParSecondeMaximum = 5;
  Cardinal FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 10;
  // ---- State
  Cardinal FNombreSignalerPresenceDansSecondeCourante = 0;
  Word FSecondeCourantePourSignalerPresence = 0;
  Boolean FSignalerPresenceEnLimitation = false;
  // When the running pause started.
  TDateTime FDateSortieLimitationSignalerPresence;

 private:
  TXiEvenementLimitationDemandeDePresence FTableEvenementLimitationDemandeDePresence;
};

}  // namespace qv
