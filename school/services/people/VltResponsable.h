// One place for the rest of the server to find, list, flag and change the students' guardians
// of the current school base (the base GetBaseXiDor gives for the current base number, or the
// base of the number given). Reads go to the tables; every change of a guardian's stored data
// goes through the guardians' service of the base's list, called locally; only the extraction
// flag is written into the table itself, inside a base transaction so that each change is a
// command. Lookups answer 0, false or an empty list instead of raising (but
// EstDestinataireInfosGenerales); wrappers answer false when the service is missing, raises or
// returns an error result.
//
//   if (!ModifierNomResponsable(N, u"Martin")) ...;
//   const Cardinal N = TResponsable::GetArticleNumeroPourParseur(u"Voveza");
#pragma once

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

class TBaseXiDor;
class TNetBase;
struct TypeResponsable;

class TResponsable {
 public:
  // The first guardian of TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse; 0 when none.
  static Cardinal GetArticleNumero(Integer A_IBase, const String& ANom, const String& APrenom, const String& AAdresse1);
  static Cardinal GetArticleNumero(const String& ANom, const String& APrenom, const String& AAdresse1);
  // The guardians' lookup by names, civility and first address line, ignoring case and accents.
  static Cardinal GetArticleNumero(const String& ANom, const String& APrenom, const String& AAdresse1,
                                   Cardinal ANumeroCivilite);
  // Among the guardians of those names linked to the student: the first of that civility, else
  // the last one linked; 0 for student 0 or none.
  static Cardinal GetArticleNumero(Cardinal ANumeroEleve, const String& ANom, const String& APrenom,
                                   Cardinal ANumeroCivilite);
  // The first guardian at or after ANom in name order, whatever his name; 0 when none.
  static Cardinal GetArticleNumeroPourParseur(const String& ANom);
  // The first guardian at or after ANom in name order that is one of the class's extracted
  // guardians (first legal ones only with AResponsableLegal1); 0 when none.
  static Cardinal GetArticleNumeroPourParseur(Cardinal ANumeroClasse, bool AResponsableLegal1, const String& ANom);
  static Cardinal NumeroArticleParDefaut() { return 0; }
  static Integer GetNombreDArticles();
};

class TListeResponsable : public TResponsable {
 public:
  static TCardinalDynArray GetListeArticlesNomsASC();
  static TCardinalDynArray GetListeArticleExtraitEtNomsASC();
  static Integer GetNombreExtraits();
  // The guardians whose surname (and first names) are the same texts (trimmed, ignoring case and
  // accents), in name order.
  static TCardinalDynArray GetListeArticlesDeNom(const String& ANom);
  static TCardinalDynArray GetListeArticlesDeNomEtPrenom(const String& ANom, const String& APrenom);
  // The namesakes whose first address line is the same text, up to the first one whose line
  // differs.
  static TCardinalDynArray GetListeArticlesDeNomPrenomEtAdresse(Integer AIBase, const String& ANom, const String& APrenom,
                                                                const String& AAdresse1);
  static TCardinalDynArray GetListeArticlesDeNomPrenomEtAdresse(const String& ANom, const String& APrenom,
                                                                const String& AAdresse1);
  // The guardians linked to no student, in name order.
  static TCardinalDynArray GetListeArticleNonAffectes();
  // Both exist and their four lines and postcode are equal ignoring case (untrimmed, accents
  // counting), their towns and countries equal; no address record counts as an empty one.
  static bool LesResponsablesOntLaMemeAdresse(Cardinal ANumeroResponsable1, Cardinal ANumeroResponsable2);
  static bool PaysNumeroUtilise(Cardinal ANumeroPays);
};

class TGestionResponsable : public TResponsable {
 public:
  static bool EMailAutorise(Cardinal ANumero);
  static bool CourrierPapierAutorise(Cardinal ANumero);
  static bool SMSAutorise(Cardinal ANumero);
  static bool AdressePrivee(Cardinal ANumero);
  // 0 when the guardian does not exist.
  static Cardinal IdPrv(Cardinal ANumero);
  // Some relation of the guardian has legal rank 1, 2 or 0.
  static bool EstResponsableLegal1(Cardinal ANumero);
  static bool EstResponsableLegal2(Cardinal ANumero);
  static bool EstResponsableLegalAutre(Cardinal ANumero);
  static bool EstResponsableAccesParent(Cardinal ANumero);
  // Some relation of the guardian has the flag; APourTous: none lacks it (for a legal guardian,
  // only his legal relations count).
  static bool EstResponsableAccesParent(Cardinal ANumero, bool& APourTous);
  static bool EstDestinataireBulletin(Cardinal ANumero, bool& APourTous);
  static bool EstDestinataireInfosEleve(Cardinal ANumero, bool& APourTous);
  static bool EstDestinataireInfosProfesseur(Cardinal ANumero, bool& APourTous);
  // Raises EExceptionArticleInexistant for an unknown guardian.
  static bool EstDestinataireInfosGenerales(Cardinal ANumero);
  // After a load: a base read below 11.0.0.5 loses its guardians without students, each deletion
  // journalled, a copy of the file as read made first (ABase's file; none without a file).
  static void TraitementApresChargementBase(const TypeVersion& AVersionLue, TNetBase* ANetBase);
};

class TGestionExtractionResponsable : public TResponsable {
 public:
  static bool EstExtrait(Cardinal ANumero);
  static void ModifierExtractionDeResponsable(Cardinal ANumero, bool AExtraire);
  static void ModifierExtractionDeTousLesResponsables(bool AExtraire);
  // With AExtraire, every other guardian loses the flag first.
  static void ModifierExtractionDesResponsablesSelectionnes(const TCardinalDynArray& ANumeros, bool AExtraire);
  // Every guardian gets not AExtraire, the listed ones AExtraire.
  static void ModifierExtractionResponsablesDeLaListePourAffichage(const TCardinalDynArray& ANumeros, bool AExtraire);
  static TCardinalDynArray GetListeDIdentDeTousLesArticles();
  static void ExtraireLesResponsablesNonAffectes();
};

// The guardians deleted after a load, each journalled with the reason, a copy of ANetBase's file
// as read made first (none without a file); when it cannot be made nothing is deleted and an
// anomaly is journalled.
void SupprimerResponsablesApresChargement(const TCardinalDynArray& AResponsables, const String& ARaison,
                                          const TypeVersion& AVersionLue, TNetBase* ANetBase);

// Installs the guardians' step of the served base's version upgrades (EMV_Responsables): the
// program calls it once at start-up.
void InstallerTraitementApresChargementResponsables();

// The wrappers of the guardians' service of the current base.
bool CreerResponsableCourant(const String& ANom, const String& APrenoms, const String& AAdresse1, Cardinal ANumeroCivilite);
bool CreerResponsableParService(const TypeResponsable& AModele, const TypeCoordonnees& ACoordonnees, Cardinal& ANumero);
bool CreerResponsableCourantParService(const TypeResponsable& AModele, const TypeCoordonnees& ACoordonnees);
bool ModifierNomResponsable(Cardinal ANumero, const String& ANom);
bool ModifierPrenomsResponsable(Cardinal ANumero, const String& APrenoms);
bool ModifierDestinataireInfosGeneralesResponsable(Cardinal ANumero, bool AValeur);
bool ModifierAutorisationCourrierPapierResponsable(Cardinal ANumero, bool AValeur);
// The workspace login, ciphered, as 136 hexadecimal digits: the clear login never leaves here.
bool ModifierLoginENTResponsable(Cardinal ANumero, const String& ALoginCrypteHexa);
bool ModifierIdPrvResponsable(Cardinal ANumero, Cardinal AIdPrv);
bool ModifierNbEnfantsAChargeResponsable(Cardinal ANumero, Cardinal AValeur);
bool ModifierNbEnfantsSecondDegreResponsable(Cardinal ANumero, Cardinal AValeur);
bool ModifierNbEnfantsEtablissementResponsable(Cardinal ANumero, Cardinal AValeur);
bool SupprimerResponsable(Cardinal ANumero);
// OOT_ContinuerSiErreur; nothing called and true for an empty array.
bool SupprimerTableauResponsables(const TCardinalDynArray& ANumeros);
// The guardian that holds AIdPrv (other than ANumero) loses it, then ANumero gets it.
void AffecterIdPrvResponsable(Cardinal ANumero, Cardinal AIdPrv);

}  // namespace qv
