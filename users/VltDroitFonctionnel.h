// The functional rights of the users: what the members of a user group may open and change in
// the client programs. A group stores them as a set of 256 elements in 32 bytes (its Droits);
// the screens work on TypeDroitsFonctionnels, one Boolean per right plus two week counts.
//
// Element n of the set is bit n mod 8 (least significant first) of byte n div 8. Elements 1 to
// 108 are the rights that change data or send messages, 140 to 176 the access rights, 220 to 222
// and 235 the consultation rights, 223 to 228 and 229 to 234 the two week counts in binary.
#pragma once

#include <array>
#include <optional>

#include "core/base/Types.h"
#include "users/I_InterventionsBaseUtilisateurs.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

// Every field of TypeDroitsFonctionnels in order: B(Nom, Element) a Boolean held by that element
// of the set, N(Nom) a week count, R(Nom) a Boolean the set does not hold.
#define QV_CHAMPS_DROITS_FONCTIONNELS(B, N, R) \
  B(ExportNotes, 44) \
  B(ModifFicheBrevet, 43) \
  B(AccesCahierDeTexte, 162) \
  B(SaisieCahierDeTexte, 45) \
  B(AccesRecapCahierDeTexte, 163) \
  B(PublipostagePunition, 3) \
  B(SaisiePunition, 2) \
  B(SMSPunition, 4) \
  B(AccesAbsenceProfesseur, 46) \
  B(AccesEmploiDuTempsProfesseur, 47) \
  B(AccesPhotoEleve, 140) \
  B(ModifPhotoEleve, 1) \
  B(SaisieSanction, 5) \
  B(PublipostageSanction, 6) \
  B(SMSSanction, 7) \
  B(ModifFicheEleve, 8) \
  B(AccesPublipostageEleveDivers, 9) \
  B(AccesSMSEleveDivers, 10) \
  B(ModifFicheProfesseur, 11) \
  B(AccesPublipostageProfesseurDivers, 12) \
  B(AccesSMSProfesseurDivers, 13) \
  B(ModifSuiviAdministratif, 14) \
  B(ModifProfilProfesseur, 15) \
  B(ImpressionFicheBrevet, 16) \
  B(SaisieDeNotes, 17) \
  B(SaisieAppGeneraleBulletin, 18) \
  B(SaisieAppProfesseur, 19) \
  B(SaisieAppAnnuelle, 20) \
  B(ModifSimulation, 21) \
  B(ModifParametrageBulletin, 22) \
  B(VerificationBulletin, 23) \
  B(SaisieAbsence, 24) \
  B(AccesListeAppel, 25) \
  B(ModifMotifAbsenceRetard, 26) \
  B(AccesEditionLettreType, 31) \
  B(AccesLettreEnvoyeeResponsable, 32) \
  B(AccesLettreEnvoyeeProfesseur, 33) \
  B(AccesPublipostageVS, 27) \
  B(EnvoiSMSAutoriseVS, 34) \
  B(SaisieOrientation, 28) \
  B(ImportDastrel, 29) \
  B(SuspensionImport, 30) \
  B(ActivationServeurVeltracNet, 35) \
  B(ModificationPublication, 36) \
  B(AccesActualites, 37) \
  B(SaisieActualites, 38) \
  B(SaisieAgenda, 39) \
  B(SaisieMenus, 40) \
  B(SaisieCompositionSite, 41) \
  B(SaisieFournituresScolaires, 42) \
  B(AccesToutResultatConsult, 220) \
  B(AccesCourbalysConsult, 221) \
  B(AccesAbsenceSemaineConsult, 222) \
  N(NbSemainesAvantConsult) \
  N(NbSemainesApresConsult) \
  B(AccesPunition, 141) \
  B(AccesStatPunition, 142) \
  B(AccesSanction, 143) \
  B(AccesStatSanction, 144) \
  B(AccesFicheEleve, 145) \
  B(AccesFicheProfesseur, 146) \
  B(AccesListePersonnel, 48) \
  B(ModifListePersonnel, 49) \
  B(ModifProfilPersonnel, 80) \
  B(AccesPublipostagePersonnelDivers, 50) \
  B(AccesSMSPersonnelDivers, 51) \
  B(AccesService, 147) \
  B(AccesSuiviAdministratif, 148) \
  B(AccesNoteResultat, 149) \
  B(AccesReleve, 150) \
  B(ImpressionReleve, 151) \
  B(AccesBilanAnnuel, 152) \
  B(AccesSuiviPluriAnnuel, 153) \
  B(AccesFicheBrevet, 154) \
  B(AccesBulletinEleve, 155) \
  B(ImpressionBulletin, 156) \
  B(AccesTouteAbsence, 157) \
  B(AccesStatistiqueAbsClasse, 158) \
  B(AccesTouteStatAbs, 159) \
  B(AccesOrientation, 160) \
  B(AccesStatOrientation, 161) \
  B(AccesDossierEleve, 164) \
  B(AccesDossierEleveStage, 52) \
  B(AccesDossierEleveEmploiDuTemps, 53) \
  B(AccesDossierEleveReleveDeNote, 54) \
  B(AccesDossierEleveBulletin, 55) \
  B(AccesDossierEleveSuiviPluriannuel, 56) \
  B(AccesDossierEleveBrevet, 57) \
  B(AccesDossierEleveOrientation, 58) \
  B(AccesDossierEleveInfirmerie, 59) \
  B(AccesDossierEleveAbsenceRetard, 60) \
  B(AccesDossierElevePunitionSanction, 61) \
  B(AccesConseilDeClasseBulletin, 62) \
  B(AccesConseilDeClasseSaisieAppGenBulletin, 63) \
  B(AccesConseilDeClasseSaisieAppProfesseur, 64) \
  B(AccesConseilDeClasseReleveDeNote, 65) \
  B(AccesConseilDeClasseResultatGraphe, 66) \
  B(AccesConseilDeClasseSuiviPluriAnnuel, 67) \
  B(AccesConseilDeClasseOrientation, 68) \
  B(AccesConseilDeClasseDossierVieScolaire, 69) \
  B(AccesConseilDeClasseCompteRendu, 70) \
  B(AccesConseilDeClasseSaisieOrientation, 71) \
  B(AccesConseilDeClasseSaisieDossierVieScolaire, 72) \
  B(AccesDossierModifierEleveStage, 73) \
  B(AccesStage, 168) \
  B(AccesSessionStage, 169) \
  B(AccesSaisieSessionStage, 81) \
  B(AccesStageEleve, 170) \
  B(AccesSaisieOffreDeStage, 74) \
  B(AccesSaisieStage, 75) \
  B(AccesEntrepriseStage, 171) \
  B(AccesSaisieEntrepriseStage, 82) \
  B(AccesMaitreStage, 172) \
  B(AccesSaisieMaitreStage, 83) \
  B(AccesPublipostageAbsenceStage, 84) \
  B(AccesProfesseurReferentStage, 100) \
  B(AccesSaisieAbsenceRepas, 76) \
  B(AccesDossierEleveDispense, 77) \
  B(ModifLoginMDPEleve, 78) \
  B(AccesTableauDeBord, 79) \
  B(AccesCompetence, 165) \
  B(AccesCompetenceEditionGrille, 85) \
  B(AccesCompetenceSaisieEvaluation, 86) \
  B(AccesCompetenceEvaluationConsult, 235) \
  B(AccesCompetenceConsulterFiche, 166) \
  B(AccesCompetenceValidation, 87) \
  B(AccesCompetenceImpressionFiche, 167) \
  B(AccesConseilDeClasseFicheCompetence, 88) \
  B(ConsultMenuCantine, 89) \
  B(AccesDossierEleveCompetence, 90) \
  B(AccesDossierEleveB2I, 91) \
  B(ExportAbsenceEtRetard, 92) \
  B(ExportNOTANET, 93) \
  B(ExportLPC, 94) \
  B(ExportSCONET, 95) \
  B(ExportAPB, 96) \
  B(ExportEnqueteMinisterielle, 97) \
  B(ExportFichierTexte, 98) \
  B(SaisieService, 99) \
  B(AccesBilanParClasseCompetence, 173) \
  B(AccesRecapitulatifCompetence, 174) \
  B(AccesLivretPersonnelCompetence, 175) \
  B(ValiderPalierCompetence, 101) \
  B(AccesStatistiqueCompetence, 176) \
  B(EnvoiEMailEleveAutorise, 102) \
  B(EnvoiEMailProfAutorise, 103) \
  B(EnvoiEMailPersoAutorise, 104) \
  B(EnvoiEMailResponsableAutorise, 105) \
  B(ExportKRTFormatICAL, 106) \
  B(SaisieModeleEnTete, 107) \
  B(AccesConseilDeClasseLivretScolaire, 108) \
  R(AccesRestreintVeltrac) \
  R(AccesRestreint1) \
  R(AccesRestreint2) \
  R(AccesRestreint3)

#define QV_DROIT_FONCTIONNEL_BOOLEEN(Nom, ...) Boolean Nom = false;
#define QV_DROIT_FONCTIONNEL_NB_SEMAINES(Nom) Cardinal Nom = 0;
struct TypeDroitsFonctionnels {
  QV_CHAMPS_DROITS_FONCTIONNELS(QV_DROIT_FONCTIONNEL_BOOLEEN, QV_DROIT_FONCTIONNEL_NB_SEMAINES,
                                QV_DROIT_FONCTIONNEL_BOOLEEN)
  bool operator==(const TypeDroitsFonctionnels&) const = default;
};
#undef QV_DROIT_FONCTIONNEL_BOOLEEN
#undef QV_DROIT_FONCTIONNEL_NB_SEMAINES

// A set of the elements 0 to 255, held in the 32 bytes of a group's Droits.
class TypeEnsembleDroitsFonctionnels {
 public:
  static constexpr Integer TailleOctets = 32;

  TypeEnsembleDroitsFonctionnels() = default;
  // The elements ADebut to AFin, both included.
  static TypeEnsembleDroitsFonctionnels Intervalle(Byte ADebut, Byte AFin);
  // The set held by a group's Droits: its first 32 bytes, a shorter array read as zero-padded.
  static TypeEnsembleDroitsFonctionnels DeOctets(const TBytes& ADroits);
  // A new 32-byte Droits holding the set.
  TBytes EnOctets() const;

  bool Contient(Byte AElement) const { return (FOctets[AElement >> 3] >> (AElement & 7)) & 1; }
  void Inclure(Byte AElement) { FOctets[AElement >> 3] |= Byte(1u << (AElement & 7)); }
  void Exclure(Byte AElement) { FOctets[AElement >> 3] &= Byte(~(1u << (AElement & 7))); }
  bool EstVide() const;
  Integer Nombre() const;

  TypeEnsembleDroitsFonctionnels operator+(const TypeEnsembleDroitsFonctionnels& B) const;  // union
  TypeEnsembleDroitsFonctionnels operator*(const TypeEnsembleDroitsFonctionnels& B) const;  // intersection
  TypeEnsembleDroitsFonctionnels operator-(const TypeEnsembleDroitsFonctionnels& B) const;  // difference
  TypeEnsembleDroitsFonctionnels& operator+=(const TypeEnsembleDroitsFonctionnels& B) { return *this = *this + B; }
  bool operator==(const TypeEnsembleDroitsFonctionnels&) const = default;

 private:
  std::array<Byte, TailleOctets> FOctets{};
};

// 1 to 108 and 140 to 176: what a modification (or administration) group may hold.
TypeEnsembleDroitsFonctionnels MasqueDroitsModification();
// 140 to 176 and 220 to 235: what a consultation (or restricted modification) group may hold.
TypeEnsembleDroitsFonctionnels MasqueDroitsConsultation();
// The default set, 1 to 255: every right.
TypeEnsembleDroitsFonctionnels EnsembleDroitsParDefaut();
// The mask that a group's kind of authorisation puts on its rights.
TypeEnsembleDroitsFonctionnels MasqueDroitsDeGenreAutorisation(TypeGenreAutorisation AGenre);

// The school year that the week counts are measured against: the first day of its first week
// and its last date. None when no school base is loaded. The year parameters of the current
// school base set it; tests set it directly.
struct TypeDatesAnneeScolaire {
  TDateTime PremierJourPremiereSemaine = 0;
  TDateTime DerniereDate = 0;
};
void SetDatesAnneeScolaireCourante(const std::optional<TypeDatesAnneeScolaire>& ADates);
std::optional<TypeDatesAnneeScolaire> GetDatesAnneeScolaireCourante();
// The number of weeks of the current school year: whole days from the first day of the first
// week to the last date, divided by 7, plus 1; 0 without a loaded base. ADecodage: 0 as well
// when the last date is before the first day.
Int64 NbSemainesAnneeScolaire(bool ADecodage);

// The week counts of the consultation groups. A count above the school year's weeks is stored as
// none; a stored count above it reads as 0 weeks before and 1 week after.
TypeEnsembleDroitsFonctionnels CoderNbSemainesAvant(Cardinal ANbSemaines);
TypeEnsembleDroitsFonctionnels CoderNbSemainesApres(Cardinal ANbSemaines);
Cardinal DecoderNbSemainesAvant(const TypeEnsembleDroitsFonctionnels& AEnsemble);
Cardinal DecoderNbSemainesApres(const TypeEnsembleDroitsFonctionnels& AEnsemble);

// Record and set. The four AccesRestreint Booleans have no element: ignored one way, False the
// other.
TypeEnsembleDroitsFonctionnels DroitsFonctionnelsEnEnsemble(const TypeDroitsFonctionnels& ADroits);
TypeDroitsFonctionnels EnsembleEnDroitsFonctionnels(const TypeEnsembleDroitsFonctionnels& AEnsemble);

// The rights an administration group always gets: a new 32-byte array holding 1 to 255.
TBytes DroitsParDefaut();

// The six built-in groups of kind GA_Modif that this product adds after the administration
// group, in the order they are found or created, with their rights.
struct TypeGroupeUtilisateursInitialVLT {
  String Nom;
  TypeEnsembleDroitsFonctionnels Droits;
};
std::vector<TypeGroupeUtilisateursInitialVLT> GroupesUtilisateursInitiauxVLT();

// ---- Rights sets written by older users bases ----------------------------------------------

// Each builds the set from the old one element by element, an old element the conversion does
// not list being dropped.
TypeEnsembleDroitsFonctionnels ConvertirDroitsRevision5(const TypeEnsembleDroitsFonctionnels& AAncien);
TypeEnsembleDroitsFonctionnels ConvertirDroitsRevision6(const TypeEnsembleDroitsFonctionnels& AAncien);
TypeEnsembleDroitsFonctionnels ConvertirDroitsRevision7a10(const TypeEnsembleDroitsFonctionnels& AAncien);
TypeEnsembleDroitsFonctionnels ConvertirDroitsVersion2(const TypeEnsembleDroitsFonctionnels& AAncien);
// The set read from a users base of AVersion, brought to this program's elements: before
// version 2 by the fourth number of the version (1 to 4: every right; 5, 6, 7 to 10: their
// revision's conversion), from version 2 on through version 2's conversion when the fourth number
// is 0. Any other version keeps the set as read.
TypeEnsembleDroitsFonctionnels ConvertirEnsembleDroits(const TypeVersion& AVersion,
                                                       const TypeEnsembleDroitsFonctionnels& AEnsemble);

// ---- Rights of a group ----------------------------------------------------------------------

// The rights of the users base's group ANumeroGroupe, masked by its kind of authorisation
// (EExceptionArticleInexistant when the group does not exist); every right of the modification
// mask when no users base is published.
TypeDroitsFonctionnels LireDroitsFonctionnelsGroupe(Cardinal ANumeroGroupe);
// Gives the group the rights of the record (its 32-byte set) through the users base's group
// service (ModifierDroitsGroupe, users/ServicesUTI.h): true when they were changed; false when
// nothing changed or the service refused. Never raises.
bool ModifierDroitsFonctionnelsGroupe(Cardinal ANumeroGroupe, const TypeDroitsFonctionnels& ADroits);

// ---- The product's interventions on the users base -----------------------------------------

class TBaseXiUtilisateurs;

// Default rights of an administration group, conversion of the rights and of the server profile
// read from an older file, and the removal of the version-1 digital-workspace and single-sign-on
// users once a version-1 file is read. Holds the users base given to it (not owned).
class TInterventionsBaseUtilisateursVLT : public TInterventionsBaseUtilisateurs {
 public:
  explicit TInterventionsBaseUtilisateursVLT(TBaseXiUtilisateurs* ABase, bool ALiberationAutomatique = true)
      : TInterventionsBaseUtilisateurs(ALiberationAutomatique), FBase(ABase) {}

  // A new 32-byte array holding 1 to 255.
  void GetDroitsParDefaut(TBytes& ADroits) override;
  // A new 32-byte array holding the set read, converted when AVersion is below 3.0.0.1.
  void ConvertirDroitsGroupe(const TypeVersion& AVersion, TBytes& ADroits) override;
  // Before version 2, the profile named "Bidon" (any case) becomes "MonoProfil".
  void ConvertirProfilServeur(const TypeVersion& AVersion, TypeProfilServeur& AProfil) override;
  // Before version 2, the users of logins "ENT" and "SSO" are deleted with their assignments.
  void ApresLectureBase(const TypeVersion& AVersion) override;

 private:
  TBaseXiUtilisateurs* FBase;
};

// ---- The person logged in at this workstation ----------------------------------------------

// The client teacher (article number in the current school base's teachers table, 0 when none),
// his ident, whether he is a principal teacher, and the ident of the staff member logged in
// (nothing in the server sets it). Process-wide, main thread only, never saved.
extern Cardinal G_ProfesseurClient;
extern Cardinal G_IdentProfesseurClient;
extern Boolean G_EstProfPrincipalClient;
extern Cardinal G_IdentPersonnelClient;

Cardinal GetProfesseurClient();
void SetProfesseurClient(Cardinal ANumero);
Cardinal GetIdentProfesseurClient();
void SetIdentProfesseurClient(Cardinal AIdent);
Boolean GetEstProfPrincipalClient();
void SetEstProfPrincipalClient(Boolean AValeur);
// G_EstProfPrincipalClient from the teacher (G_ProfesseurClient when AUtiliserProfesseurClient):
// whether he is principal teacher of a class of the current school base; False for 0.
void ActualiserIndicateursProfesseurClient(Boolean AUtiliserProfesseurClient, Cardinal AProfesseur);
bool EstProfesseurConnecte();
bool EstProfesseurVideConnecte();
bool EstVraiProfesseurConnecte();
Cardinal GetNumeroPersonnelClient();
bool EstPersonnelConnecte();
bool AucunProfesseurNiPersonnelConnecte();

// The identity logged in on this program: its number (0 when none), whether one is defined, and
// what InitialiserAuthentifiantCourant sets beside the number: that none is logged in, and that
// the logged-in teacher is a principal teacher, of a 3e class. Process-wide, main thread only,
// never saved; nothing in the server logs an identity in.
struct TypeAuthentifiantCourant {
  Cardinal Numero = 0;
  bool Defini = false;
  bool AucunConnecte = true;
  bool ProfPrincipal = false;
  bool ProfPrincipalDe3eme = false;
};
TypeAuthentifiantCourant& AuthentifiantCourant();
Cardinal GetNumeroAuthentifiantCourant();
void SetNumeroAuthentifiantCourant(Cardinal ANumero);
bool AuthentifiantCourantDefini();

// What a teacher's rights profile in the current school base allows. False without a loaded
// school base, without its teacher-profiles table, or for the teacher 0.
bool ProfesseurPeutModifierAppAutresProfs(Cardinal AProfesseur, bool ADastrel);
bool ProfesseurPeutSaisirAppGenerale(Cardinal AProfesseur, bool ADastrel, bool AInternet);
bool ProfesseurPeutSaisirOrientation(Cardinal AProfesseur, bool AInternet, bool ADastrel);
bool ProfPrincipalPeutSaisirOrientation(Cardinal AProfesseur, bool AInternet, bool ADastrel);
bool ProfPrincipalPeutSaisirOrientationEleve(Cardinal AProfesseur, StringView ACleEleve, bool AInternet, bool ADastrel);
// For the client teacher: True when none or the empty teacher is logged in; otherwise what his
// profile allows in mode 1 (teacher edition), 2 (teaching mode) or 3 (web space).
bool ProfesseurClientPeutSaisirNotes(Integer AMode);
bool ProfesseurClientPeutSaisirNotesEnseignant();

// The rights of the user logged in at the workstation. The server attaches no user to it: the
// record is left as given, so that the queries below answer no right.
void GetDroitsFonctionnelsClient(TypeDroitsFonctionnels& ADroits);
bool AccesTouteAbsenceClient();
bool AccesAbsenceSemaineClient();
Cardinal NbSemainesAvantClient();
Cardinal NbSemainesApresClient();
bool PeutSaisirMenus();
// The meals right, which offers the meals among the tables to import: held by the supervisor alone
// (the identity SetSuperviseur gives: a users-base identity allowed to change, of the users
// table's supervisor, or of no user when the table has none), never under a logged-in identity,
// a teacher or a staff member.
bool DroitGestionRepas();
bool PeutModifierLoginMDPEleve();
bool PeutSaisirOrientation();
// Whether the connected-user manager counts the users base's current server profile active.
bool ProfilCourantActif();
// ProfilCourantActif, and the current school base manages a digital workspace.
bool GestionENTActive();
// Whether the current school base manages a digital workspace (its configuration's
// GestionENTActive): the school's layer gives it, the users' layer not reaching the school base
// (nullptr takes it back; then none does).
using TGestionENTActiveBaseCourante = bool (*)();
void DefinirGestionENTActiveBaseCourante(TGestionENTActiveBaseCourante AGestion);

// The exemptions of the students table's current student: AFonction(AData) for each until one
// answers True; the last answer (False when none). The courses table's current course in
// ASemaine is covered by one of them.
bool ParcourirDispensesEleveCourant(bool (*AFonction)(void*), void* AData);
bool EleveCourantDispenseDuCours(Cardinal ASemaine);
// The two answers above come from the current school base, which the users' layer does not
// reach: the school's helpers give them (nullptr takes them back; then no student has an
// exemption).
using TParcoursDispensesEleveCourant = bool (*)(bool (*)(void*), void*);
using TDispenseEleveCourantDuCours = bool (*)(Cardinal);
void DefinirAccesDispensesEleveCourant(TParcoursDispensesEleveCourant AParcours,
                                       TDispenseEleveCourantDuCours ADispenseDuCours);

}  // namespace qv
