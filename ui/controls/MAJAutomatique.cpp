/*
 * Runs one update check from end to end. TMajLogicielSW::MAJAuto decides whether a check may run,
 * then TMAJAuto builds an XML request, posts it inside a SOAP envelope, extracts the answer and
 * compares versions. The result reaches the user through a window made by a registered factory,
 * and without a factory nothing is displayed for it. Each stage turns its failures into its own
 * exception type, which MAJAuto then shows or silences. The hook and the factory are process-wide
 * state; the address, key and alert setting come from session values.
 */
#include "ui/controls/MAJAutomatique.h"

#include <netdb.h>
#include <sys/socket.h>

#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/I_InformationApplication.h"
#include "core/config/Registre.h"
#include "core/config/Xml.h"
#include "core/objets/GenerationExtensions.h"
#include "core/systeme/ClientHttp.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/controls/QVReouvertureBases.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionControleVersionNonProduite)
QV_DEFINIR_EXCEPTION(EExceptionMauvaiseConnection)
QV_DEFINIR_EXCEPTION(EExceptionCreationXmlDemande)
QV_DEFINIR_EXCEPTION(EExceptionReceptionXml)

namespace {

// A function-local static, built at the first call, so the hook can be set even from another
// unit's static initialisation.
std::function<void()>& Hook() {
  static std::function<void()> H;
  return H;
}

// Same scheme as Hook; an empty factory means that no window can be made.
TFabriqueFenetreMiseAJour& Fabrique() {
  static TFabriqueFenetreMiseAJour F;
  return F;
}

const String CRC = u"\r\n";

// An address split as the HTTP client takes it.
struct TypeAdresse {
  bool Https = true;
  std::string Hote;
  // Stays 0 when the address names no port.
  Word Port = 0;
  std::string Chemin = "/";
};

// Only the characters of A are lowered, so APrefixe must be given in lower case.
bool CommencePar(const std::string& A, const char* APrefixe) {
  const size_t N = std::char_traits<char>::length(APrefixe);
  if (A.size() < N) return false;
  for (size_t I = 0; I < N; ++I)
    if (std::tolower(static_cast<unsigned char>(A[I])) != APrefixe[I]) return false;
  return true;
}

// False for an empty or unusable address.
bool DecouperAdresse(const String& AAdresse, TypeAdresse& AResultat) {
  std::string A = StringVersUtf8(AAdresse);
  while (!A.empty() && std::isspace(static_cast<unsigned char>(A.back()))) A.pop_back();
  if (CommencePar(A, "http://")) {
    AResultat.Https = false;
    A.erase(0, 7);
  } else if (CommencePar(A, "https://")) {
    A.erase(0, 8);
  }
  const size_t Barre = A.find('/');
  std::string Hote = A.substr(0, Barre);
  // Without a slash the default path "/" stands.
  if (Barre != std::string::npos) AResultat.Chemin = A.substr(Barre);
  const size_t DeuxPoints = Hote.rfind(':');
  // A bracketed IPv6 host holds colons of its own. In "[::1]" a bracket follows the last colon, so
  // there is no port; in "[::1]:81" none follows, and 81 is the port.
  if (DeuxPoints != std::string::npos && Hote.find(']', DeuxPoints) == std::string::npos) {
    const std::string Port = Hote.substr(DeuxPoints + 1);
    Hote.erase(DeuxPoints);
    // Limiting the text to one to five digits keeps std::stoul from throwing.
    if (Port.empty() || Port.size() > 5 || Port.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long P = std::stoul(Port);
    // Five digits can still reach 99999, beyond what a Word holds.
    if (P == 0 || P > 65535) return false;
    AResultat.Port = Word(P);
  }
  AResultat.Hote = Hote;
  return !Hote.empty();
}

String AdresseService() { return LireValeurSession(CValeurServiceMiseAJour); }

bool HoteResolu(const std::string& AHote) {
  std::string H = AHote;
  // getaddrinfo takes an IPv6 address without its URL brackets.
  if (H.size() > 2 && H.front() == '[' && H.back() == ']') H = H.substr(1, H.size() - 2);
  addrinfo Indices{};
  Indices.ai_socktype = SOCK_STREAM;
  addrinfo* Liste = nullptr;
  // Only success or failure counts here: no connection is opened, and the list is freed at once.
  // The call blocks until the resolver answers.
  if (getaddrinfo(H.c_str(), nullptr, &Indices, &Liste) != 0) return false;
  freeaddrinfo(Liste);
  return true;
}

// The message of a connection failure: the host that does not resolve, or the service that did
// not answer as it should; the details after it.
String DiagnosticConnexion(const String& ADetails) {
  TypeAdresse A;
  String Message;
  if (DecouperAdresse(AdresseService(), A) && !HoteResolu(A.Hote))
    Message = Format(Texte(SServeurDNSInconnu), {Utf8VersString(A.Hote)});
  else
    Message = Texte(SServiceIndisponible);
  if (!ADetails.empty()) Message += CRC + CRC + Texte(SDetails) + CRC + ADetails;
  return Message;
}

// Makes a text fit to be element content. Each input character is handled once, so the ampersands
// this adds are not escaped again. Quotes pass unchanged, so the result does not suit an attribute
// value.
std::string Echapper(std::string_view A) {
  std::string R;
  for (const char C : A) switch (C) {
      case '<': R += "&lt;"; break;
      case '>': R += "&gt;"; break;
      case '&': R += "&amp;"; break;
      default: R += C;
    }
  return R;
}

// The first element of that local name under ANoeud, depth first.
TNoeudXml ChercherElement(const TNoeudXml& ANoeud, StringView ANom) {
  for (TNoeudXml N = ANoeud.PremierEnfant(); !N.EstNul(); N = N.Suivant()) {
    if (!N.EstElement()) continue;
    String Nom = N.Nom();
    // Drops the namespace prefix, so "soap:Fault" matches "Fault" whatever prefix the server
    // chose.
    if (const size_t P = Nom.find(u':'); P != String::npos) Nom.erase(0, P + 1);
    // The element itself is tested before its children, so the outermost of nested elements with
    // the same name is found first.
    if (Nom == ANom) return N;
    if (const TNoeudXml T = ChercherElement(N, ANom); !T.EstNul()) return T;
  }
  return {};
}

Byte OctetSelonTexte(const String& ATexte) {
  const std::string T = StringVersUtf8(ATexte);
  // Ten characters at most keep std::stoll within range.
  if (T.empty() || T.size() > 10) return 0;
  size_t I = (T[0] == '-' || T[0] == '+') ? 1 : 0;
  if (I == T.size() || T.find_first_not_of("0123456789", I) != std::string::npos) return 0;
  // Only the low byte is kept: "300" gives 44 and "-1" gives 255.
  return Byte(std::stoll(T) & 0xFF);
}

struct TypeProgramme {
  String Produit, Composant, Titre;
  TypeVersion Version;
};

// Without a registered IInformationApplication the texts and the version stay empty; MettreAJour
// then falls back on the version it was built with.
TypeProgramme ProgrammeCourant() {
  TypeProgramme P;
  if (const TRef<IInformationApplication> I = ExtensionMemorisee<IInformationApplication>()) {
    P.Produit = I->GetNomProduit();
    P.Composant = I->GetNomApplication();
    P.Titre = I->GetTitreApplication();
    P.Version = I->GetVersion();
  }
  return P;
}

String TroisDerniers(const TypeVersion& V) { return VersionEnChaine(TronquerVersion(V, 4), u".", 1); }

}  // namespace

bool LireAlerteMAJ() { return LireValeurSession(CValeurAlerteMAJ) != u"0"; }

void EcrireAlerteMAJ(bool AActive) {
  EcrireValeurSession(CValeurAlerteMAJ, AActive ? u"1" : u"0");
  // The value is written first, so a hook that reads the setting again sees the new one. Running a
  // copy lets the hook replace itself without destroying the function being executed.
  if (const std::function<void()> H = Hook()) H();
}

std::function<void()> DefinirHookMiseAJourAutomatique(std::function<void()> AHook) {
  // The previous hook is handed back so that the caller can restore it later.
  std::function<void()> Ancien = std::move(Hook());
  Hook() = std::move(AHook);
  return Ancien;
}

TFabriqueFenetreMiseAJour DefinirFabriqueFenetreMiseAJour(TFabriqueFenetreMiseAJour AFabrique) {
  TFabriqueFenetreMiseAJour Ancienne = std::move(Fabrique());
  Fabrique() = std::move(AFabrique);
  return Ancienne;
}

bool ProgrammeSurDisqueLocal() {
  const String& Dossier = RepertoireApplication();
  return !Dossier.empty() && SupportFichier(Dossier) == TypeSupportFichier::Local;
}

bool InternetConnected() {
  TypeAdresse A;
  // An unusable address ends the test before any name lookup.
  return DecouperAdresse(AdresseService(), A) && HoteResolu(A.Hote);
}

std::string ConstruireDemandeUrlMaj(const TypeDemandeMiseAJour& ADemande) {
  try {
    TDocumentXml Document(u"DemandeUrlMaj");
    TNoeudXml Racine = Document.Racine();
    const auto Ajouter = [&](StringView ANom, const String& ATexte) { Racine.AjouterElement(ANom).AjouterTexte(ATexte); };
    Ajouter(u"Produit", ADemande.Produit);
    Ajouter(u"Composant", ADemande.Composant);
    Ajouter(u"Langue", ADemande.Langue);
    // The loop below reads four numbers, so it relies on TronquerVersion giving at least that
    // many.
    const TypeVersion V = TronquerVersion(ADemande.Version, 4);
    const char16_t* const Noms[] = {u"Version", u"SousVersion", u"Release", u"SousRelease"};
    for (size_t I = 0; I < 4; ++I) Ajouter(Noms[I], Utf8VersString(std::to_string(V.Numeros[I])));
    Ajouter(u"MagicKey", ADemande.MagicKey);
    // The element is left out altogether outside test mode.
    if (ADemande.Test) Ajouter(u"Test", u"true");
    return Document.VersOctets(false);
  } catch (const Exception& E) {
    // Any Exception raised while building comes out as this one type, with the cause at the end of
    // the message.
    throw EExceptionCreationXmlDemande(Texte(SErreurMiseAJour) + CRC + CRC + Texte(SDemandeXmlNonCreee) + CRC +
                                       E.Message());
  }
}

TypeReponseMiseAJour LireReponseMiseAJour(std::string_view AReponse) {
  TypeReponseMiseAJour R;
  if (AReponse.empty()) return R;
  // Only a placeholder: the document is declared outside the try block so that it outlives it, and
  // parsing replaces it.
  TDocumentXml Document(u"x");
  try {
    Document = TDocumentXml::Analyser(AReponse, CTailleMaxReponseMiseAJour);
  } catch (const Exception&) {
    throw EExceptionReceptionXml(Texte(SErreurMiseAJour) + CRC + Texte(SReponseXmlInvalide));
  }
  const TNoeudXml Racine = Document.Racine();
  // R.Version is still empty here, which MiseAJourDisponible takes as no update.
  if (Racine.EstNul() || Racine.Nom() != u"MiseAJour") return R;
  const auto TexteDe = [&](StringView ANom) {
    // A missing element reads as an empty text rather than as an error.
    const TNoeudXml N = Racine.SelectionnerElement(ANom);
    return N.EstNul() ? String() : N.Texte();
  };
  R.UrlDetailMAJ = TexteDe(u"URLDetailMAJ");
  R.UrlMAJ = TexteDe(u"URL");
  R.VersionCommerciale = TexteDe(u"VersionCommerciale");
  R.DateMAJ = TexteDe(u"DateMAJ");
  // Once the root matches, four numbers are passed even if their elements are missing, each then
  // being 0.
  R.Version = CreerVersion({OctetSelonTexte(TexteDe(u"Version")), OctetSelonTexte(TexteDe(u"SousVersion")),
                            OctetSelonTexte(TexteDe(u"Release")), OctetSelonTexte(TexteDe(u"SousRelease"))});
  return R;
}

bool MiseAJourDisponible(const TypeVersion& V, const TypeVersion& S, TypeMajOptionsRecherche AOptions,
                         const String& AProduit, const String& AComposant) {
  if (S.Numeros.empty()) return false;
  if (VersionsEgales(V, S) && (AOptions & MajOR_VersionSuperieure)) return false;
  // SERVEUR counts as a client-side component for one product only; the other names count for any
  // product.
  const bool ComposantClient = AComposant == u"CLIENT" || AComposant == u"RELAIS" || AComposant == u"BRENNIX" ||
                               AComposant == u"SERVICEWEB" || (AComposant == u"SERVEUR" && AProduit == u"ZELMORANTIQUE");
  if (ComposantClient && VersionsEgales(V, S) && (AOptions & MajOR_VersionExacte)) return false;
  if (VersionInferieure(V, S)) return true;
  throw EExceptionControleVersionNonProduite(Texte(SErreurMiseAJour) + CRC + CRC + Texte(SVersionNonProduite) + u" ( " +
                                             VersionEnChaine(V, u".") + u" ) ");
}

// The address is read once, at construction, and DemanderUrlMaj uses this copy.
TMAJAuto::TMAJAuto(bool ALancement, TypeVersion AVersion, TypeMajOptionsRecherche AOptions)
    : FLancement(ALancement), FVersion(std::move(AVersion)), FOptions(AOptions), FUrlServiceWeb(AdresseService()) {}

void TMAJAuto::DemanderUrlMaj() {
  const TypeProgramme P = ProgrammeCourant();
  TypeDemandeMiseAJour D;
  D.Produit = P.Produit;
  D.Composant = P.Composant;
  D.Langue = u"fr";
  D.Version = FVersion;
  D.MagicKey = LireValeurSession(CValeurCleMiseAJour);
  // Stored before the address is checked, so DerniereDemande gives the request even when the call
  // then fails.
  FDemande = ConstruireDemandeUrlMaj(D);
  TypeAdresse A;
  if (!DecouperAdresse(FUrlServiceWeb, A)) throw EExceptionMauvaiseConnection(DiagnosticConnexion({}));
  // The request document travels as text inside the envelope, not as child elements, hence the
  // escaping.
  const std::string Enveloppe =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<ns:DemanderURLMiseAJour xmlns:ns=\"urn:InfosDynamiques\"><Demande><Demande>" +
      Echapper(FDemande) + "</Demande></Demande></ns:DemanderURLMiseAJour></soap:Body></soap:Envelope>";
  std::string Reponse;
  try {
    TClientHttp Client(nullptr, Utf8VersString(A.Hote), A.Port);
    TRequeteHttp Requete(Client, u"POST", Utf8VersString(A.Chemin), A.Https);
    // The cap must be set before Executer, which receives the body.
    Requete.SetTailleMaximaleReponse(CTailleMaxReponseMiseAJour);
    Requete.Executer(TBytes(Enveloppe.begin(), Enveloppe.end()),
                     u"Content-Type: text/xml; charset=utf-8\r\n"
                     u"SOAPAction: \"urn:InfosDynamiques-InfosDynamiquesPort#DemanderURLMiseAJour\"");
    Reponse.assign(Requete.Reponse().begin(), Requete.Reponse().end());
    // Status 500 is let through because SOAP 1.1 sends its faults with it; the body is then
    // searched for the fault message. Any other status but 200 raises, and the handler below turns
    // that into a connection failure.
    if (Requete.StatutReponse() != u"200" && Requete.StatutReponse() != u"500")
      throw Exception(u"HTTP " + Requete.StatutReponse() + u" " + Requete.StrStatutReponse());
  } catch (const Exception& E) {
    throw EExceptionMauvaiseConnection(DiagnosticConnexion(E.Message()));
  }
  // The envelope: a fault keeps its message; otherwise the text of Reponse is the answer.
  String TexteReponse;
  try {
    const TDocumentXml Enveloppe = TDocumentXml::Analyser(Reponse, CTailleMaxReponseMiseAJour);
    // The fault is looked for before the answer, so an error from the server is not taken for an
    // empty result.
    if (const TNoeudXml Faute = ChercherElement(Enveloppe.Racine(), u"Fault"); !Faute.EstNul()) {
      const TNoeudXml Chaine = ChercherElement(Faute, u"faultstring");
      throw EExceptionMauvaiseConnection(Texte(SErreurMiseAJour) + CRC + CRC + Texte(SMessageDuServeurMAJ) +
                                         (Chaine.EstNul() ? String() : Chaine.Texte()));
    }
    // The answer may sit in a Reponse nested in another; the inner one is then preferred. With
    // neither, the text stays empty and ends as no update.
    TNoeudXml N = ChercherElement(Enveloppe.Racine(), u"Reponse");
    if (!N.EstNul())
      if (const TNoeudXml Interne = ChercherElement(N, u"Reponse"); !Interne.EstNul()) N = Interne;
    if (!N.EstNul()) TexteReponse = N.Texte();
  } catch (const EExceptionMauvaiseConnection&) {
    // Must come before the general handler, which would otherwise report a server fault as an
    // invalid answer.
    throw;
  } catch (const Exception&) {
    throw EExceptionReceptionXml(Texte(SErreurMiseAJour) + CRC + Texte(SReponseXmlInvalide));
  }
  FReponse = LireReponseMiseAJour(StringVersUtf8(TexteReponse));
}

bool TMAJAuto::MettreAJour() {
  DemanderUrlMaj();
  const TypeProgramme P = ProgrammeCourant();
  // The version the application declares takes precedence over the one given to the constructor.
  const TypeVersion V = P.Version.Numeros.empty() ? FVersion : P.Version;
  // May raise for a version that was not produced, in which case no window is made.
  const bool Disponible = MiseAJourDisponible(V, FReponse.Version, FOptions, P.Produit, P.Composant);
  if (Disponible) {
    if (!Fabrique()) return false;
    const std::unique_ptr<IFenetreMiseAJour> F = Fabrique()();
    F->DefinirAlerteAuLancement(LireAlerteMAJ());
    F->AfficherVersionDisponible(Texte(SNouvelleMiseAJourDisponible) + FReponse.VersionCommerciale + u"  " +
                                 TroisDerniers(FReponse.Version));
    F->AfficherDateMAJ(Texte(SMiseAJourDisponibleDepuis) + FReponse.DateMAJ + Texte(SSurLeSiteInternet));
    F->DefinirUrlDetail(FReponse.UrlDetailMAJ);
    F->Afficher();
    return false;
  }
  if (FReponse.VersionCommerciale.empty()) FReponse.VersionCommerciale = Texte(SVersionInconnue);
  // At launch an up-to-date program stays silent; a manual check gets a window saying so. An empty
  // answer from the service also leads here.
  if (!FLancement && Fabrique()) {
    const std::unique_ptr<IFenetreMiseAJour> F = Fabrique()();
    F->DefinirAlerteAuLancement(LireAlerteMAJ());
    F->DefinirMode(3);
    F->AfficherVersionDisponible(Texte(SDerniereVersionDe) + u" " + P.Produit + u" " + P.Titre + u"  " +
                                 TroisDerniers(FVersion));
    F->Afficher();
  }
  return false;
}

bool TMajLogicielSW::MAJAuto(bool AAutorisation, bool ALancement, const TypeVersion& AVersion,
                             TypeMajOptionsRecherche AOptions) {
  // These tests need no network, so they come first.
  if (!AAutorisation || !ProgrammeSurDisqueLocal()) return false;
  // A manual check skips both conditions, so that the operator sees the diagnosis when the service
  // cannot be reached.
  if (ALancement && !(qv::InternetConnected() && LireAlerteMAJ())) return false;
  try {
    TMAJAuto M(ALancement, AVersion, AOptions);
    return M.MettreAJour();
  } catch (const EExceptionMauvaiseConnection& E) {
    // The specific handlers stand before the general one, which would catch them too. A connection
    // failure at launch is dropped without a message.
    if (!ALancement) AfficherMessage(true, E.Message(), u"", GBM_InformationOk, 0);
  } catch (const EExceptionControleVersionNonProduite&) {
  } catch (const Exception& E) {
    // Other failures, such as an invalid answer, are shown even at launch.
    AfficherMessage(true, E.Message(), u"", GBM_InformationOk, 0);
  }
  return false;
}

}  // namespace qv
