// The teachers of the current school base as the other helpers and the rest of the server look
// them up: by name, ident or login, their passwords as stored, their display texts, whether they
// are principal teachers, and the extraction flag; and the wrappers of the teachers' service of
// the current base. Lookups answer 0, false or an empty text; wrappers answer false (0 for a
// creation) when the service is missing, raises or returns an error result.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/serial/Resultat.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"

namespace qv {

class TNetBase;
struct TypeAuthentifiant;
struct TypeCoordonnees;
struct TypeProfesseur;

class TProfesseur {
 public:
  // The teacher of those names, trimmed, ignoring case and accents, in base A_IBase (the
  // current one when negative); 0 when none.
  static Cardinal GetNumero(Integer A_IBase, const String& ANom, const String& APrenom);
  static Cardinal GetNumero(const String& ANom, const String& APrenom) { return GetNumero(-1, ANom, APrenom); }
  static Cardinal GetNumeroParIdent(Cardinal AIdent);
  // The teacher's name with his civility and first name as asked (name formats 4, 1, 3, 0).
  static String StrProfesseur(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom);
  // The teacher whose own login record holds that login; 0 when none.
  static Cardinal GetArticleNumeroParLogin(const TypeLoginCrypte& ALogin);
  // The ciphered password of the teacher's own login record (the empty one when none).
  static TypeMotDePasseCrypte GetMotDePasse(Cardinal ANumero);
  // That of the teacher-edition login record of the first built-in teacher.
  static TypeMotDePasseCrypte GetMotDePasseDastrelProfesseurBidon();
  // For the administration window only: "*****" when the own login record hides its password,
  // else the password deciphered; empty without a record. The clear text is given to no service,
  // order, journal or trace.
  static String StrMotDePasseInternetAffiche(Cardinal ANumeroProfesseur);
  static bool MasquerMotDePasseInternet(Cardinal ANumeroProfesseur);
  // The teachers with a name, in name order, and in number order; their count.
  static TCardinalDynArray GetTableauProfesseursNonHistoriques();
  static TCardinalDynArray GetListeProfesseurs();
  static Cardinal GetNbrProfesseurs();
  static TCardinalDynArray GetListeProfesseurDeDiscipline(Cardinal ANumeroDiscipline);
  // The teacher who owns the teacher-edition base ANetBaseDastrel (loaded beside the current
  // one): his number there (the teacher of the owner's ident its properties keep) and in the
  // current base (the teacher of the same names, else of the same ident; 0 when none). When the
  // owner is not in the teacher-edition base, both stay 0 and an EResultat is raised carrying
  // the error "Professeur propriétaire non trouvé dans la base Dastrel".
  static TRef<IResultat> GetNumeroProfesseurProprietaire(TNetBase* ANetBaseDastrel, Cardinal& ANumeroProfesseurDastrel,
                                                         Cardinal& ANumeroProfesseurVeltrac);
  static TRef<IResultat> GetNumeroProfesseurProprietaire(TNetBase* ANetBaseDastrel, Cardinal& ANumeroProfesseur);
  // False when either number is 0; else whether he is in the group's or class's teaching team.
  static bool LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(Cardinal ANumeroProfesseur, Cardinal ANumeroGroupe);
  static bool LeProfesseurFaitPartieDeLEquipePedagogiqueDeClasse(Cardinal ANumeroProfesseur, Cardinal ANumeroClasse,
                                                                  bool AAvecServicesParties);
};

// The identity logged in on this program set to ANumero, "none logged in" to the opposite of
// whether one is defined, the principal-teacher flags cleared.
void InitialiserAuthentifiantCourant(Cardinal ANumero);
// Whether the rights profile of the teacher of that ident lets him enter marks in teaching mode;
// false for an unknown teacher or one without profile. Cursors put back.
bool ProfesseurAutoriseSaisieNotes(Cardinal AIdent);
// The teachers in name order, the first entry of that index left out, made current in turn and
// passed to ARappel until it answers true (then true); the cursor put back after.
using TRappelProfesseur = std::function<bool(void* AData)>;
bool ParcourirProfesseurs(const TRappelProfesseur& ARappel, void* AData);
// The current teacher's flag written in a base transaction; true when the table accepted it.
bool ModifierEstExtraitProfesseurCourant(bool AValeur);
// The same on one teacher (cursor saved and restored); false for 0 or an unknown teacher.
bool ModifierEstExtraitProfesseur(Cardinal ANumero, bool AValeur);
// First or second principal teacher of the current student's class over the school year.
bool EstProfPrincipalDeLEleveCourant(Cardinal ANumeroProfesseur);
// First or second principal teacher of some class.
bool EstProfesseurPrincipal(Cardinal ANumero);
// First or second principal teacher of a class of level 3e reached by the classes' walk.
bool EstProfesseurPrincipalDe3eme(Cardinal ANumero);
// The teachers of the class's teaching services (its groups' parts included) and courses, ascending; the
// same in the array given (emptied first; nothing for an unknown class), their count.
TCardinalDynArray GetProfesseursDeClasse(Cardinal ANumeroClasse);
Integer RemplirTableauProfesseursDeClasse(TCardinalDynArray& ATableau, Cardinal ANumeroClasse);
// The teacher of GetArticleNumeroParLogin made current; false when none.
bool AccederProfesseurParLogin(const TypeLoginCrypte& ALogin);
// A teacher with this ident exists, made current.
bool ExisteProfesseur(Cardinal AIdent);
// The current teacher's civility; his name with his civility and first name as asked.
String StrCiviliteProfesseurCourant();
String StrNomProfesseurCourant(bool AAvecCivilite, bool AAvecPrenom);
String StrNomProfesseur(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom);
String StrNomsProfesseurs(const TCardinalDynArray& ANumeros, bool AAvecCivilite, const String& ASeparateur,
                          bool AAvecPrenom);
// The ident of the teacher of exactly those names; 0 when none.
Cardinal GetIdentProfesseurParNomPrenom(const String& ANom, const String& APrenom);

// The wrappers of the teachers' service.
Cardinal CreerProfesseur(const String& ANom, const String& APrenom);
bool CreerProfesseurCourant(const String& ANom, const String& APrenom);
bool SupprimerProfesseur(Cardinal ANumero);
bool ModifierProfesseurSurModele(Cardinal ANumero, const TypeProfesseur& AProfesseur, bool ATenterDeRestaurer);
bool ModifierProfesseurCourantSurModele(const TypeProfesseur& AProfesseur, bool ATenterDeRestaurer);
bool ModifierPrenomProfesseur(Cardinal ANumero, const String& AValeur);
bool ModifierNomJeuneFilleProfesseur(Cardinal ANumero, const String& AValeur);
bool ModifierNumeroInseeProfesseur(Cardinal ANumero, const String& AValeur);
bool ModifierNUMENProfesseur(Cardinal ANumero, const String& AValeur);
bool ModifierAdresse1Professeur(Cardinal ANumero, const String& AValeur);
bool ModifierAdresse2Professeur(Cardinal ANumero, const String& AValeur);
bool ModifierAdresse3Professeur(Cardinal ANumero, const String& AValeur);
bool ModifierAdresse4Professeur(Cardinal ANumero, const String& AValeur);
bool ModifierCodePostalProfesseur(Cardinal ANumero, const String& AValeur);
bool ModifierTelephoneFixeProfesseur(Cardinal ANumero, const String& AValeur);
bool ModifierTelephonePortableProfesseur(Cardinal ANumero, const String& AValeur);
bool ModifierIndicatifProfesseur(Cardinal ANumero, const String& AValeur);
// The address given allows e-mail, an empty one forbids it.
bool ModifierEmailProfesseur(Cardinal ANumero, const String& AValeur);
bool ModifierCiviliteProfesseur(Cardinal ANumero, Cardinal AValeur);
bool ModifierCiviliteProfesseurCourant(Cardinal AValeur);
bool ModifierDisciplineProfesseur(Cardinal ANumero, Cardinal AValeur);
bool ModifierDisciplineProfesseurCourant(Cardinal AValeur);
bool ModifierVilleNaissanceProfesseur(Cardinal ANumero, Cardinal AValeur);
bool ModifierPaysProfesseur(Cardinal ANumero, Cardinal AValeur);
bool ModifierVilleProfesseur(Cardinal ANumero, Cardinal AValeur);
bool ModifierInspecteurProfesseur(Cardinal ANumero, Cardinal AValeur);
bool ModifierAccepteSMSProfesseur(Cardinal ANumero, bool AValeur);
bool ModifierAccepteEmailProfesseur(Cardinal ANumero, bool AValeur);
bool ModifierAccepteCourrierProfesseur(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireInfosGeneralesProfesseur(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireInfosParentProfesseur(Cardinal ANumero, bool AValeur);
bool ModifierDateNaissanceProfesseur(Cardinal ANumero, TDateTime AValeur);
bool ModifierDateDerniereModificationMotDePasseInternetProfesseur(Cardinal ANumero, TDateTime AValeur);
bool ModifierCoordonneesProfesseur(Cardinal ANumero, const TypeCoordonnees& ACoordonnees);
bool ModifierAuthentifiantProfesseur(Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant, bool AActualiserDate);
bool ModifierAuthentifiantENTProfesseur(Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant, bool AActualiserDate);
bool ModifierAuthentifiantCASProfesseur(Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant, bool AActualiserDate);
bool ModifierAuthentifiantDastrelProfesseur(Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant,
                                            bool AActualiserDate);
// The logins and passwords go to the service ciphered, as hexadecimal digits (136 for a login,
// 56 for a password): their clear text never leaves the record, the workspace login included.
bool ModifierLoginInternetProfesseur(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierLoginCASProfesseur(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierLoginENTProfesseur(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierMotDePasseInternetProfesseur(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerLeMot);
bool ModifierMotDePasseDastrelProfesseur(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerLeMot);

// The text cut at its first two spaces (see the rule in the source).
void DecouperNomComplet(const String& ATexte, bool APrenomDAbord, String& APartie1, String& APartie2, String& APartie3);

}  // namespace qv
