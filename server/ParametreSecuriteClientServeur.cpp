/*
 * Turns a settings text into the numbers and address rules of a black-lister and a presence
 * limiter, and appends their state to a daily HTML log. A text is parsed whole into a
 * TypeParametresSecuriteAnalyses, then saved, then applied, so a refused text throws before any
 * member changes. The level held in memory picks a row in two constant tables, and it also sets
 * the period of the log timer. Attacher hands over only the level's numbers and the modes; the
 * address declarations reach the black-lister when Recharger or SetParametres runs afterwards.
 * Both attached objects may be nil, and the code then skips their part.
 */
#include "server/ParametreSecuriteClientServeur.h"

#include <arpa/inet.h>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/PagesDeCode.h"
#include "core/base/ResourceString.h"
#include "core/base/RoutinesTexte.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/InfoType.h"
#include "core/serial/FormateurTexte.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EParametreSecuriteClientServeur)

QV_RESOURCESTRING(SParametresSecuriteVersion, u"Paramètres de sécurité refusés : ils doivent commencer par \"%s\".")
QV_RESOURCESTRING(SParametresSecuriteNiveau,
                  u"Paramètres de sécurité refusés : le niveau de sécurité \"%s\" n'est pas un nombre de 1 à 4.")
QV_RESOURCESTRING(SParametresSecuriteBooleen,
                  u"Paramètres de sécurité refusés : la valeur \"%s\" de \"%s\" n'est pas un nombre.")
QV_RESOURCESTRING(SParametresSecuriteElementIP,
                  u"Paramètres de sécurité refusés : la déclaration d'adresses \"%s\" n'a pas ses quatre parties.")
QV_RESOURCESTRING(SParametresSecuriteAdresse,
                  u"Paramètres de sécurité refusés : \"%s\" n'est pas une adresse IPv4.")
QV_RESOURCESTRING(SParametresSecuritePrivilege,
                  u"Paramètres de sécurité refusés : \"%s\" n'est pas un privilège ou une interdiction connus.")
QV_RESOURCESTRING(SParametresSecuriteCaractere,
                  u"Paramètres de sécurité refusés : ils contiennent le caractère interdit de code %d.")
QV_RESOURCESTRING(STitreParametresSecuriteRefuses, u"Paramètres de sécurité illisibles")
QV_RESOURCESTRING(SParametresSecuriteParDefaut, u"%s ; les paramètres de sécurité par défaut s'appliquent.")
QV_RESOURCESTRING(SEnteteJournalConnexions, u"Suivi des connexions du %s<BR><BR>")
QV_RESOURCESTRING(SRepertoireJournalImpossible, u"Impossible de créer le dossier du suivi des connexions \"%s\".")
QV_RESOURCESTRING(SAdressesIPConnectees, u"Adresses IP connectées")
QV_RESOURCESTRING(SPostesConnectesIdentifies, u"Postes connectés identifiés")

namespace {

// Compared with the whole first item of a text and also written by ParametresParDefaut. Changing
// it makes settings texts already stored under the old value fail AnalyserParametres.
constexpr StringView CVersionParametresSecurite = u"version 1.0";
constexpr StringView CElementTousParametres = u"TOUSPARAMETRES";
constexpr StringView CElementModePasDeBlacklistage = u"MODEPASDEBLACKLISTAGE";
constexpr StringView CElementModeMachine = u"MODEMACHINE";
// This name and the next are both written into the default text and matched when a text is parsed,
// so a renamed one is silently ignored in texts stored earlier.
constexpr StringView CGererParInterdiction = u"GererParInterdiction";
constexpr StringView CFiltrageDesApplications = u"FiltrageDesApplications";

// The log timer's periods, in milliseconds.
constexpr Cardinal CPeriodeJournalConnexions = 1800000;
constexpr Cardinal CPeriodeJournalConnexionsNiveau4 = 600000;

// LireParametres compares the stored text with exactly "true" and takes anything else as false, so
// the two must change together.
String BooleenSecurite(Boolean A) { return A ? u"true" : u"false"; }

// Counts in seconds, as units of which SecsPerDay make a day: DureeSecurite(1, 59) gives 1 * 60 +
// 59 = 119 seconds.
TypeDuree DureeSecurite(Integer AMinutes, Integer ASecondes = 0) {
  return TypeDuree::CreerDepuisUnites(SecsPerDay, AMinutes * 60 + ASecondes);
}

// Multiplies without wrapping round: a product too large for 32 bits becomes UINT32_MAX. With a
// factor of 1000 the largest A still multiplied is 4294967; 5000000 gives 4294967295. A wrapped
// threshold could come out tiny and black-list almost at once. AFacteur must not be zero, as it is
// the divisor of the test.
Cardinal MultiplierSeuil(Cardinal A, Cardinal AFacteur) {
  return A > UINT32_MAX / AFacteur ? UINT32_MAX : A * AFacteur;
}

// The numbers of one level from 2 to 4.
struct TypeNiveauBlackListage {
  // The address delay goes to slot 0 of the black-lister's arrays and the machine delay to slot 1.
  // In address-only mode slot 0 is then overwritten with the machine value.
  TypeDuree DelaiSortieAdresse;
  TypeDuree DelaiSortieMachine;
  TypeDuree Permanence;
  Integer LimiteNombreEnregistrements;
  // The base for both thresholds: slot 1 takes it as it is, slot 0 takes either the same number or
  // ten times it, depending on the machine mode.
  Cardinal LimiteMachine;
  Cardinal ValeurSortie;
  Cardinal MalusConnexion;  // also the malus of "IdentificationMachine" and the bonus of "Authentification"
};

// Rows start at level 2, so level 3 reads index 1: limit 300, exit value 200, malus 20. Level 1
// gets nullptr because the caller treats it apart by disabling the black list. The table is
// static, so the returned pointer stays valid after the call.
const TypeNiveauBlackListage* NiveauBlackListage(Integer ANiveau) {
  static const TypeNiveauBlackListage LNiveaux[] = {
      {DureeSecurite(1, 59), DureeSecurite(0, 59), DureeSecurite(31), 1000, 500, 300, 5},
      {DureeSecurite(1, 59), DureeSecurite(0, 59), DureeSecurite(31), 1000, 300, 200, 20},
      {DureeSecurite(10), DureeSecurite(5), DureeSecurite(11), 500, 300, 200, 20},
  };
  return ANiveau >= 2 && ANiveau <= 4 ? &LNiveaux[ANiveau - 2] : nullptr;
}

// The presence limits of levels 1 to 4: requests per second and pause in seconds.
struct TypeNiveauPresence {
  Cardinal ParSecondeMaximum;
  Cardinal DelaiLimitation;
};
// Here level 1 has a row, so the index is the level minus 1: level 3 reads index 2, which is 100
// requests per second and a pause of 20 seconds. Another level gives nullptr, and the limiter then
// keeps its numbers.
const TypeNiveauPresence* NiveauPresence(Integer ANiveau) {
  static const TypeNiveauPresence LNiveaux[] = {{1000, 0}, {200, 5}, {100, 20}, {50, 30}};
  return ANiveau >= 1 && ANiveau <= 4 ? &LNiveaux[ANiveau - 1] : nullptr;
}

// A privilege or interdiction name of the settings text; the error value is no name.
bool LirePrivilegeParametres(const String& ANom, TypeParametreSecuriteClientServeur& AValeur) {
  // The position in the name table is cast straight to the enumeration value, so the names must
  // stand in the order of the values. The search starts at ParametreSecuriteClientServeur_Aucune,
  // which leaves out whatever lies below it. AValeur is untouched when no name matches.
  const auto& LNoms = InfosEnumeration(static_cast<TypeParametreSecuriteClientServeur*>(nullptr)).Valeurs;
  for (size_t I = ParametreSecuriteClientServeur_Aucune; I < LNoms.size(); ++I)
    if (LNoms[I] == ANom) {
      AValeur = static_cast<TypeParametreSecuriteClientServeur>(I);
      return true;
    }
  return false;
}

bool EstAdresseIPv4Parametres(const String& AIp) {
  in_addr LAdresse{};
  return AIp.size() <= 15 && inet_pton(AF_INET, StringVersUtf8(AIp).c_str(), &LAdresse) == 1;
}

// Both bounds are inclusive. The message text is built only on failure, from the arguments the
// caller passes, so their order must follow the placeholders of the resource string.
Int64 LireNombreParametres(const String& ATexte, const TResourceString& AMessage,
                           std::initializer_list<TVarRec> AArgs, Int64 AMin, Int64 AMax) {
  Int64 R = 0;
  if (!EssayerEntierDecimal(ATexte, R, AMin, AMax)) throw EParametreSecuriteClientServeur(Texte(AMessage, AArgs));
  return R;
}

// "YYYY-MM-DD".
String DateJournalConnexions(TDateTime ADate) {
  Word A, M, J;
  DecodeDate(ADate, A, M, J);
  return Format(u"%.4d-%.2d-%.2d", {Integer(A), Integer(M), Integer(J)});
}

String HeureJournalConnexions(TDateTime ADate) {
  Word H, M, S, Ms;
  DecodeTime(ADate, H, M, S, Ms);
  return Format(u"%.2d:%.2d:%.2d", {Integer(H), Integer(M), Integer(S)});
}

// The head of a new page of the connection log: its style sheet, all in Verdana at 10px.
String EnteteJournalConnexions(TDateTime ADate) {
  const String Police = u"font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 10px;";
  const String Noir = u"1px solid black", Gris = u"1px solid grey", Clair = u"1px solid #999999";
  String R = u"\uFEFF<HTML>\r\n<head>\r\n<style type=\"text/css\">\r\n";
  R += u".titre { " + Police + u" border-left: " + Noir + u"; border-top: " + Noir + u"; border-bottom: " + Noir +
       u"; }\r\n";
  R += u".titreborddroit { " + Police + u" border: " + Noir + u"; }\r\n";
  R += u".contenu { " + Police + u" border-bottom: " + Clair + u"; border-left: " + Gris + u"; }\r\n";
  R += u".contenuborddroit { " + Police + u" border-bottom: " + Clair + u"; border-left: " + Gris +
       u"; border-right: " + Noir + u"; }\r\n";
  R += u".contenubordgauche { " + Police + u" border-bottom: " + Clair + u"; border-left: " + Noir + u"; }\r\n";
  R += u".body { " + Police + u" }\r\n";
  R += u"</style>\r\n</head>\r\n<BODY class=body>\r\n";
  R += Texte(SEnteteJournalConnexions, {EchapperXML(DateJournalConnexions(ADate), true)}) + u"\r\n";
  return R;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The settings text

String TParametreSecuriteClientServeur::ParametresParDefaut() {
  return String(CVersionParametresSecurite) + u";NiveauSecurite:" + IntToStr(CNiveauParDefaut) + u";BOOLEAN:" +
         String(CGererParInterdiction) + u":1;BOOLEAN:" + String(CFiltrageDesApplications) + u":0;";
}

// Surrogate halves are refused even when correctly paired, so characters beyond U+FFFF cannot
// appear in a text. For a repeated level or Boolean the last item wins, while IP items add up in
// the order of the text. Nothing outside the returned structure is touched.
TypeParametresSecuriteAnalyses TParametreSecuriteClientServeur::AnalyserParametres(StringView AParametres) {
  TypeParametresSecuriteAnalyses R;
  // The text goes into the settings document as it stands: a character XML cannot hold would
  // fail there after the section was emptied.
  for (const char16_t C : AParametres)
    if (C < 0x20 || (C >= 0xD800 && C <= 0xDFFF) || C >= 0xFFFE)
      throw EParametreSecuriteClientServeur(Texte(SParametresSecuriteCaractere, {Integer(C)}));
  const TStringDynArray LElements = DecouperEnTableau(AParametres, u";", -1);
  if (LElements.empty() || LElements[0] != CVersionParametresSecurite)
    throw EParametreSecuriteClientServeur(Texte(SParametresSecuriteVersion, {String(CVersionParametresSecurite)}));
  for (size_t I = 1; I < LElements.size(); ++I) {
    const TStringDynArray LParties = DecouperEnTableau(LElements[I], u":", -1);
    // The closing ";" of a text can leave an empty last item. It is passed over, either here or
    // because an empty kind matches none of the branches below.
    if (LParties.empty()) continue;
    const String& LGenre = LParties[0];
    if (LGenre == u"NiveauSecurite") {
      // A missing part is read as empty text, so "NiveauSecurite" without a value goes through the
      // number check instead of indexing past the array.
      const String LValeur = LParties.size() > 1 ? LParties[1] : String();
      R.NiveauSecurite = static_cast<Integer>(LireNombreParametres(LValeur, SParametresSecuriteNiveau, {LValeur}, 1, 4));
    } else if (LGenre == u"BOOLEAN") {
      const String LNom = LParties.size() > 1 ? LParties[1] : String();
      const String LValeur = LParties.size() > 2 ? LParties[2] : String();
      // Zero is false and any other 32-bit number is true, so "BOOLEAN:GererParInterdiction:2"
      // switches it on. The value is checked before the name is looked at: an unknown name is
      // ignored, but its value must still be a number.
      const Boolean B = LireNombreParametres(LValeur, SParametresSecuriteBooleen, {LValeur, LNom}, INT32_MIN, INT32_MAX) != 0;
      if (LNom == CGererParInterdiction) R.GererParInterdiction = B;
      else if (LNom == CFiltrageDesApplications) R.FiltrageDesApplications = B;
    } else if (LGenre == u"IP") {
      // The kind itself counts as a part, hence five. Parts beyond the fifth are ignored.
      if (LParties.size() < 5) throw EParametreSecuriteClientServeur(Texte(SParametresSecuriteElementIP, {LElements[I]}));
      TypeDeclarationIPSecurite D;
      D.IPDebut = LParties[1];
      D.IPFin = LParties[2];
      for (const String* LAdresse : {&D.IPDebut, &D.IPFin})
        if (!LAdresse->empty() && !EstAdresseIPv4Parametres(*LAdresse))
          throw EParametreSecuriteClientServeur(Texte(SParametresSecuriteAdresse, {*LAdresse}));
      if (!LirePrivilegeParametres(LParties[3], D.Privilege))
        throw EParametreSecuriteClientServeur(Texte(SParametresSecuritePrivilege, {LParties[3]}));
      // The interdiction must be a known name even in an item that declares a range, although
      // Appliquer uses it only when both addresses are empty.
      if (!LirePrivilegeParametres(LParties[4], D.Interdiction))
        throw EParametreSecuriteClientServeur(Texte(SParametresSecuritePrivilege, {LParties[4]}));
      R.Declarations.push_back(std::move(D));
    }
  }
  return R;
}

// ---------------------------------------------------------------------------------------------
// Life and the settings store

TParametreSecuriteClientServeur::TParametreSecuriteClientServeur(bool ALiberationAutomatique,
                                                                 TRef<IPersistanceParametresApplicatif> APersistance)
    : TObjetInterfacable(ALiberationAutomatique),
      FPersistance(std::move(APersistance)),
      FTousParametres(ParametresParDefaut()),
      FTimerJournal(std::make_unique<TTimer>()) {
  FTimerJournal->SetInterval(CPeriodeJournalConnexions);
  // The callback captures this without holding a reference. That works because the timer is a
  // member and is destroyed along with the object.
  FTimerJournal->OnTimer = [this] {
    // A log that cannot be written this time is said in the journal; the next tick tries again.
    try {
      EcrireJournalConnexions();
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TParametreSecuriteClientServeur.EcrireJournalConnexions");
    }
  };
  // Loads the text and the two modes without parsing the text. The level, the address policy and
  // the filtering keep their initial values until Recharger or SetParametres applies it.
  LireParametres();
}

TParametreSecuriteClientServeur::~TParametreSecuriteClientServeur() = default;

void TParametreSecuriteClientServeur::LireParametres() {
  if (!FPersistance) return;
  TNoeudXml LSection;
  Integer LVersion = 0;
  bool LDepuisDefauts = false;
  if (!FPersistance->ChercherSection(String(CSection), LSection, LVersion, LDepuisDefauts)) return;
  // A section of another version is not read, and a missing element leaves its member alone, so in
  // both cases the values already in memory stay.
  if (LVersion == CVersionSection) {
    String V;
    if (TexteEnfant(LSection, CElementTousParametres, V)) FTousParametres = V;
    if (TexteEnfant(LSection, CElementModePasDeBlacklistage, V)) FModePasDeBlacklistage = V == u"true";
    if (TexteEnfant(LSection, CElementModeMachine, V)) FModeMachine = V == u"true";
  }
  if (LDepuisDefauts) EcrireParametres();
}

void TParametreSecuriteClientServeur::EcrireParametres() {
  if (!FPersistance) return;
  TNoeudXml LSection;
  // All three values are added on each save, whichever one changed, because the section is filled
  // again from the members.
  FPersistance->DeclarerSection(String(CSection), CVersionSection, LSection, true);
  AjouterEnfantTexte(LSection, CElementTousParametres, FTousParametres);
  AjouterEnfantTexte(LSection, CElementModePasDeBlacklistage, BooleenSecurite(FModePasDeBlacklistage));
  AjouterEnfantTexte(LSection, CElementModeMachine, BooleenSecurite(FModeMachine));
  FPersistance->Enregistrer();
}

void TParametreSecuriteClientServeur::Recharger() {
  // Passing the member back through SetParametres checks and applies it, and also writes the
  // section again when the text is accepted.
  LireParametres();
  try {
    SetParametres(FTousParametres);
  } catch (const EParametreSecuriteClientServeur& E) {
    // A hand-edited store must not stop the server: the defaults protect it meanwhile, and the
    // stored text stays for the administrator to mend.
    AjouterEvenementSiPublie(String(CATEGORIE_SECURITE), Texte(SPrioriteAnomalie),
                             Texte(STitreParametresSecuriteRefuses), Texte(SParametresSecuriteParDefaut, {E.Message()}),
                             1);
    // Sets and applies the defaults without going through SetParametres, whose call to
    // EcrireParametres would replace the stored text. The default text must itself pass
    // AnalyserParametres, as an exception thrown here would leave Recharger.
    FTousParametres = ParametresParDefaut();
    Appliquer(AnalyserParametres(FTousParametres));
  }
}

// ---------------------------------------------------------------------------------------------
// Applying the settings

void TParametreSecuriteClientServeur::Attacher(TClassBlackListageClientServeur* ABlackListage,
                                               TClassLimitationDemandeDePresence* ALimitation) {
  FBlackListage = ABlackListage;
  FLimitationPresence = ALimitation;
  AppliquerNiveauBlackListage();
  AppliquerNiveauPresence();
}

void TParametreSecuriteClientServeur::SetParametres(const String& AParametres) {
  // Must stay first: it throws on a bad text while the member, the store and the black-lister are
  // still unchanged. The text is then kept word for word, not rebuilt from the parsed values.
  const TypeParametresSecuriteAnalyses LParametres = AnalyserParametres(AParametres);
  FTousParametres = AParametres;
  EcrireParametres();
  Appliquer(LParametres);
}

void TParametreSecuriteClientServeur::Appliquer(const TypeParametresSecuriteAnalyses& AParametres) {
  FNiveauSecurite = AParametres.NiveauSecurite.value_or(FNiveauSecurite);
  FGererParInterdiction = AParametres.GererParInterdiction.value_or(FGererParInterdiction);
  FFiltrageDesApplications = AParametres.FiltrageDesApplications.value_or(FFiltrageDesApplications);
  if (FBlackListage) {
    // Comes before the loop so that the declarations of the new text replace the earlier ones
    // instead of joining them. A text without IP items therefore ends with none declared.
    FBlackListage->EffacerIP();
    for (const TypeDeclarationIPSecurite& D : AParametres.Declarations) {
      if (D.IPDebut.empty() && D.IPFin.empty())
        FBlackListage->InterdictionApplication(D.Privilege, D.Interdiction);
      else
        FBlackListage->AutorisationPlageIP(D.IPDebut, D.IPFin, D.Privilege);
    }
  }
  AppliquerNiveauBlackListage();
  AppliquerNiveauPresence();
  ArmerJournalConnexions();
}

// Slot 0 of the arrays concerns addresses and slot 1 machines. The steps build on one another: the
// level fills slot 1, slot 0 is then derived from it, and the mode without black-listing enlarges
// the result last.
void TParametreSecuriteClientServeur::AppliquerNiveauBlackListage() {
  if (!FBlackListage) return;
  TClassBlackListageClientServeur& B = *FBlackListage;
  B.FBLackListageUniquementParIP = !FModeMachine;
  B.FModePasDeBlacklistage = FModePasDeBlacklistage;
  B.FGererParInterdiction = FGererParInterdiction;
  B.FFiltrageDesApplications = FFiltrageDesApplications;
  if (FNiveauSecurite == 1) {
    B.FDesactiverLaBlackListe = true;
    B.FDelaiDePermanenceDansLaBlackListe = DureeSecurite(59);
  } else if (const TypeNiveauBlackListage* N = NiveauBlackListage(FNiveauSecurite)) {
    B.FDesactiverLaBlackListe = false;
    B.FDelaiSortieBlackList = {N->DelaiSortieAdresse, N->DelaiSortieMachine};
    B.FDelaiDePermanenceDansLaBlackListe = N->Permanence;
    B.FLimiteNombreEnregistrementBlackList = N->LimiteNombreEnregistrements;
    // The last two arguments are the malus and the bonus. At level 3 a connection has a malus of
    // 20, and an authentication has a malus of 100 with a bonus of 20.
    B.DeclarerEvenement(EVENEMENT_CONNEXION, false, true, N->MalusConnexion, 0);
    B.DeclarerEvenement(EVENEMENT_IDENTIFICATION_MACHINE, true, false, N->MalusConnexion, 0);
    B.DeclarerEvenement(EVENEMENT_IDENTIFICATION, true, true, 100, 0);
    B.DeclarerEvenement(EVENEMENT_AUTHENTIFICATION, true, true, 100, N->MalusConnexion);
    B.DeclarerEvenement(EVENEMENT_ECHANGE_DONNEES, true, true, 500, 0);
    B.FLimiteBlackListage[1] = N->LimiteMachine;
    B.FValeurSortieBlacklistage = {N->ValeurSortie, N->ValeurSortie};
  }
  // With addresses only, slot 0 takes the machine numbers: at level 3 a limit of 300 and a delay
  // of 59 seconds instead of 1 minute 59. With machines counted too, the address limit is ten
  // times the machine limit, 3000 at level 3, and the address delay from the table stays.
  if (B.FBLackListageUniquementParIP) {
    B.FLimiteBlackListage[0] = B.FLimiteBlackListage[1];
    B.FDelaiSortieBlackList[0] = B.FDelaiSortieBlackList[1];
    B.FValeurSortieBlacklistage[0] = B.FValeurSortieBlacklistage[1];
  } else {
    B.FLimiteBlackListage[0] = MultiplierSeuil(B.FLimiteBlackListage[1], 10);
  }
  // Raises the thresholds just computed: at level 3 in machine mode, 3000 and 300 become 3000000
  // and 300000.
  if (FModePasDeBlacklistage)
    for (Cardinal& L : B.FLimiteBlackListage) L = MultiplierSeuil(L, 1000);
}

void TParametreSecuriteClientServeur::AppliquerNiveauPresence() {
  if (!FLimitationPresence) return;
  if (const TypeNiveauPresence* N = NiveauPresence(FNiveauSecurite)) {
    FLimitationPresence->FNombreSignalerPresenceParSecondeMaximum = N->ParSecondeMaximum;
    FLimitationPresence->FDelaiLimitationPourLesDemandesDePresenceEnSecondes = N->DelaiLimitation;
  }
}

// AMode refers to one of the two mode members and must be set first, since
// AppliquerNiveauBlackListage reads it. The old value is not compared, so setting a mode to what
// it already is still empties the black list and saves. The address declarations are not sent
// again.
void TParametreSecuriteClientServeur::ChangerMode(Boolean& AMode, Boolean AValeur) {
  AMode = AValeur;
  if (FBlackListage) {
    // Points counted under the other thresholds mean nothing under the new ones.
    FBlackListage->EffacerBlacklist();
    AppliquerNiveauBlackListage();
  }
  EcrireParametres();
}

void TParametreSecuriteClientServeur::SetModePasDeBlacklistage(Boolean AValeur) {
  ChangerMode(FModePasDeBlacklistage, AValeur);
}

void TParametreSecuriteClientServeur::SetModeBlacklistageMachine(Boolean AValeur) { ChangerMode(FModeMachine, AValeur); }

String TParametreSecuriteClientServeur::GetEtatSurveillance() {
  String R = u"IPPosteConnecte?";
  if (FBlackListage) R += FBlackListage->ProduireChainePourAffichageBlackListIP();
  R += u"?PosteConnecteIdentifie??DateHeureSaturation?";
  if (FLimitationPresence) R += FLimitationPresence->ProduireChainePourAffichageEvenementLimitationDemandeDePresence();
  return R + u"?";
}

// ---------------------------------------------------------------------------------------------
// The connection log

void TParametreSecuriteClientServeur::DefinirRepertoiresJournaux(const String& ARepertoire,
                                                                 const String& ASousRepertoire) {
  // Only the names are kept. The folder is created by the next EcrireJournalConnexions.
  FRepertoireJournaux = ARepertoire;
  FSousRepertoireJournaux = ASousRepertoire;
}

void TParametreSecuriteClientServeur::ArmerJournalConnexions() {
  FTimerJournal->SetInterval(FNiveauSecurite == 4 ? CPeriodeJournalConnexionsNiveau4 : CPeriodeJournalConnexions);
  // Going down to level 1 stops the timer, and coming back up restarts it, because Appliquer calls
  // this after each change of settings.
  FTimerJournal->SetEnabled(FNiveauSecurite >= 2 && FNiveauSecurite <= 4);
}

String TParametreSecuriteClientServeur::NomFichierJournal(TDateTime ADate) const {
  // The data folder is joined to the first name with no separator added, unlike the two joins that
  // follow.
  return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(RepertoireDonneesApplication() + FRepertoireJournaux) +
                                      FSousRepertoireJournaux) +
         DateJournalConnexions(ADate) + u".log";
}

// A TDateTime counts days, so subtracting 1.0 goes back 24 hours. The name is returned whether or
// not that file exists.
String TParametreSecuriteClientServeur::GetFichierLogVeille() { return NomFichierJournal(Now() - 1.0); }

void TParametreSecuriteClientServeur::EcrireJournalConnexions() {
  // Read once, so that the file name, the date in the head and the time of the block agree even
  // when midnight passes during the call.
  const TDateTime LMaintenant = Now();
  const String LNom = NomFichierJournal(LMaintenant);
  const String LRepertoire = ExtractFilePath(LNom);
  if (!TDirectory::CreateDirectory(LRepertoire)) throw EFCreateError(Texte(SRepertoireJournalImpossible, {LRepertoire}));
  // The stream opened below uses fmOpenReadWrite, which needs an existing file. This one creates
  // it empty and closes at the end of the block, before the file is opened again.
  if (!TFile::Exists(LNom)) {
    TFileStream LNouveau(LNom, fmCreate);
  }
  // The head goes first into an empty file only: the formatter writes it at position 0.
  TFormateurTexte LPage(TEncoding::UTF8(), u"", EnteteJournalConnexions(LMaintenant), true,
                        new TFileStream(LNom, fmOpenReadWrite | fmShareDenyWrite), true);
  // Without this move to the end, a page that already has content would be overwritten from its
  // start.
  LPage.GetFlux()->Seek(0, TSeekOrigin::soEnd);
  LPage.EcrireLigne(u"<br><hr align=\"left\" width=\"800px\">" + HeureJournalConnexions(LMaintenant) + u"<br>");
  if (FLimitationPresence) {
    const String LSaturations = FLimitationPresence->ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence();
    if (!LSaturations.empty()) LPage.EcrireLigne(LSaturations);
  }
  LPage.EcrireLigne(u"<table><tr><td width=440px class=body valign=\"top\">" + Texte(SAdressesIPConnectees));
  // Without a black-lister the cell is still written, only empty, so the table keeps its two
  // columns.
  LPage.EcrireLigne((FBlackListage ? FBlackListage->ProduireChainePourAffichageHTMLBlackListIP() : String()) +
                    u"</td><td class=body valign=\"top\">");
  LPage.EcrireLigne(Texte(SPostesConnectesIdentifies));
  LPage.EcrireLigne(u"</td></tr></table>");
}

}  // namespace qv
