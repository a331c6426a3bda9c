// One place for the rest of the server to find the students of the current school base, flag
// them for extraction and change them through the students' service. Lookups answer 0, false
// or an empty list (the display texts raise EExceptionArticleInexistant for an unknown
// student); wrappers answer false when the service is missing, raises or returns an error
// result. The functions named ...Courant work on the students' table's current article; those
// that say so save the cursor and restore it.
//
//   const Cardinal N = TEleve::GetArticleNumero(Modele);   // exact names and birth date
//   ModifierExtractionDeTousLesEleves(true);
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/objets/Version.h"

namespace qv {

class TNetBase;
struct TypeEleve;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;
struct TypePeriodeNotationCalcul;

class TEleve {
 public:
  // The student of the same surname, first name (case included) and birth date in base
  // A_IBase (the current one when negative); 0 when none.
  static Cardinal GetArticleNumero(Integer A_IBase, const TypeEleve& AEleve);
  static Cardinal GetArticleNumero(const TypeEleve& AEleve) { return GetArticleNumero(-1, AEleve); }
  // Not empty once the characters up to the space are trimmed; nothing else is checked.
  static bool IneValid(const String& AIne);
  // The listed students that take the regional language option, in array order; an unknown
  // number raises EExceptionArticleInexistant.
  static TCardinalDynArray ListeDesElevesDuTableauAvecOptionLangueRegionale(const TCardinalDynArray& AEleves);
  // Surname, one space, first name.
  static String StrNomEtPrenom(Cardinal ANumero);
  // "O" with the regional language option, else "N".
  static String StrOptionLangueRegionaleActive(Cardinal ANumero);

  // The students of a service over the period's dates, ascending: a group's service gives the
  // group's students (only those in the service's class at some time of the period when it names
  // one), another its class's students. Empty for a missing service.
  static TCardinalDynArray ListeElevesDuServiceNumero(Cardinal ANumeroService,
                                                      const TypePeriodeNotationCalcul& APeriodeNotationCalcul);
  // The student's subject services between the two dates, ascending.
  static TCardinalDynArray ListeNumeroServicesPeresEleve(Cardinal AEleveNumero, TDateTime ADateDebut,
                                                         TDateTime ADateFin);
  // One of his subject services over the school year is of that subject.
  static bool TrouverMatiereDansServicesDeLEleve(Cardinal ANumeroMatiere, Cardinal ANumeroEleve);
  // His subject services of that subject over the school year, ascending.
  static TCardinalDynArray ListeServicesDansLaMatiereNumeroPourEleveNumero(Cardinal ANumeroMatiere,
                                                                           Cardinal ANumeroEleve);
};

// The students' current article; 0 without base or current student.
Cardinal EleveCourant();
// The current student's flag, written back as that article inside a base transaction; true
// when the table accepted it.
bool ModifierEstExportePostBacEleveCourant(bool AValeur);
bool ModifierEstExtraitEleveCourant(bool AValeur);
// The same on one student (cursor saved and restored); false for 0 or an unknown student.
bool ModifierEstExtraitEleve(Cardinal ANumero, bool AValeur);
// Every student gets the value, walking the extraction index from the first one that lacks it.
void ModifierExtractionDeTousLesEleves(bool AValeur);
void ModifierExtractionDesEleves(const TCardinalDynArray& AEleves, bool AValeur);
// Only the listed students extracted.
void ExtraireElevesSelectionnes(const TCardinalDynArray& AEleves);
// Each student made current in number order and passed to ARappel with AData until it answers
// true; the cursor put back; the last answer.
bool ParcourirEleves(const std::function<bool(void* AData)>& ARappel, void* AData);
// Every student in number order; their count.
Integer RemplirTableauDeTousLesEleves(TCardinalDynArray& ATableau);
// A student of that ident exists (the cursor moves to him).
bool ExisteEleve(Cardinal AIdent);
// The student whose national identifier is exactly the text; 0 when none.
Cardinal GetEleveParNumeroNational(const String& ANumeroNational);
// His leaving date; 0 for 0 or an unknown student.
TDateTime GetDateSortieEleve(Cardinal ANumero);
// The text cut at its first two spaces: part 3 holds the rest, further spaces included; a text
// with no space past its first character is all part 1.
void DecouperNomPrenoms(const String& ATexte, String& APartie1, String& APartie2, String& APartie3);
bool GetEleveParIdPrv(Cardinal AIdPrv, Cardinal& ANumero);
// Another student holding AIdPrv (unless it is "none") loses it first; both through the
// students' service.
void AffecterIdPrvEleve(Cardinal AIdPrv, Cardinal ANumero);
// The imported road-safety attestations that are set, through the students' service; every
// failure is swallowed.
void ReporterAttestationsASSREleve(Cardinal ANumero, const TypeEleve& AImporte);
bool CreerInfosBrevetEleve(Cardinal ANumeroEleve, Cardinal ANumeroPalier, Cardinal ANumeroRelationElevePilier,
                           Cardinal& ANumeroCree);

// One operation of the current base's students' service each, inside one nested level of that
// base (school/services/core/AppelsServicesGardes.h): true when it returned (an array operation:
// when its result is no error), false when anything was raised, its changes then undone. An empty
// array answers true without a call; arrays go under OOT_ContinuerSiErreur. The ...Courant ones
// act on the students' current article.
// The new student becomes the students' current article; ANumeroCree is 0 on false (the current
// article then unchanged).
bool CreerEleveDansClasse(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                          Cardinal ANumeroClasse, Cardinal& ANumeroCree);
bool ModifierEleveSurModele(Cardinal ANumero, const TypeEleve& AEleve, bool ATenterDeRestaurer,
                            bool AGererSortieEtablissement);
bool ModifierEleveCourantSurModele(const TypeEleve& AEleve, bool ATenterDeRestaurer, bool AGererSortieEtablissement);
bool ModifierNomEleve(Cardinal ANumero, const String& ANom);
bool ModifierPrenomEleve(Cardinal ANumero, const String& APrenom);
bool ModifierDateNaissanceEleve(Cardinal ANumero, TDateTime ADate);
bool ModifierDateEntreeEtablissementEleve(Cardinal ANumero, TDateTime ADate);
// The leaving date passed on to his resources' relations.
bool ModifierDateSortieEleve(Cardinal ANumero, TDateTime ADate);
bool ModifierDateSortieEleveCourant(TDateTime ADate);
bool ModifierDossierMedicalEleve(Cardinal ANumero, Cardinal ANumeroDossierMedical);
bool ModifierIdPrvEleve(Cardinal ANumero, Cardinal AIdPrv);
bool ModifierEmailAutoriseEleve(Cardinal ANumero, bool AEmailAutorise);
// The logins and the password travel as the hexadecimal digits of their ciphered bytes (136 and
// 56).
bool ModifierLoginEleve(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierLoginCASEleve(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierLoginENTEleve(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierMotDePasseEleve(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerLeMot);
bool ModifierDernierEtablissementEleves(const TCardinalDynArray& AEleves, Cardinal ANumeroEtablissement);
bool ModifierExamenScolaireEleves(const TCardinalDynArray& AEleves, Cardinal ANumeroExamenScolaire);
// Each student managed as a student; his guardians left alone are kept.
bool SupprimerEleves(const TCardinalDynArray& AEleves);

// The current student's surname and formatted first name (MNP_Nom_PremierPrenomFormatte); empty
// without a current student.
String StrIdentiteEleveCourant();
// The current student's class at the date: its name (empty when none).
String StrClasseEleveCourantALaDate(TDateTime ADate);
// The names of the groups the current student is in at the date, among those he has during his
// membership of his class at the date (bounded by the school year), joined by the separator;
// empty without a class at the date.
String StrGroupesEleveCourantALaDate(const String& ASeparateur, TDateTime ADate);
// The current student's regime label; empty for a boarding regime ("INTERNE...") with
// ASansInternat; between parentheses when asked and not empty.
String StrRegimeEleveCourant(bool ASansInternat, bool AEntreParentheses);
// His class over the school year (the relation that ends latest); 0 when none.
Cardinal ClasseDeLElevePourLAnnee(Cardinal ANumero);

// After a load (parts as the correction step gives them: bit 0 below 9.0.0.16, bit 1 below
// 10.0.1.0, bit 2 below 12.0.0.1 or converting, bit 3 converting): the post-bac export flags
// cleared, the IdPrv released, the exam information of level P3 created through its service,
// and for a converting base below 20 the guardians of the students moved to history that are
// left without students deleted (each journalled, the file as read copied first).
void TraitementApresChargementBaseEleves(const TypeVersion& AVersionLue, TNetBase& ABase, Cardinal AParties);
// Installs the students' share of the correction step ECC_ElevesEtHistorique.
void InstallerTraitementApresChargementEleves();

}  // namespace qv
