/*
 * Obtains a sign-in address from an outside credential service and delivers it to the connection
 * that asked. DemanderUrlConnexion records the request under its connection and launches a job, in
 * which TThreadDozeZod posts a SOAP request with a client certificate, extracts the ticket and
 * builds the address. The job touches no member of the manager: its result comes back to a
 * handler, which takes the request out of FDemandesEnCours, stores the address or the error's text
 * in it and has EnvoyerUrlConnexion send it.
 */
#include "server/GestionSSODozeZodServeur.h"

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/XMLUtils.h"
#include "core/config/Xml.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ComportementAsynchrone.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/systeme/CertificatsClient.h"
#include "core/systeme/ObjRegistre.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"
#include "net/InterlocuteurReseau.h"
#include "server/ChargementProxiesBaseServeur.h"

namespace qv {

namespace {

constexpr StringView CCheminCredentiel = u"/pksecure/PPSACredentialPK.srf?id=%s";
// ConstruireUrl fills the five places in this order: sign-in host, wp value, target address, site
// code, encoded ticket. Moving one here means moving its argument there.
constexpr StringView CAdresseConnexion =
    u"https://%s/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=%s&wreply=%s&id=%s&slt=%s";
constexpr StringView CEspaceNomsSoap = u"http://schemas.xmlsoap.org/soap/envelope/";
constexpr StringView CCleRegistre = u"SOFTWARE\\Quorvale\\Serveur\\DozeZod";
// The credential service's answer is a short envelope.
constexpr size_t CTailleMaxReponseTicket = 256 * 1024;

// An XPath literal of the text (the configuration's namespaces hold no quote of both kinds).
String LitteralXPath(const String& ATexte) {
  // XPath 1.0 has no escape inside a literal, so the delimiter is chosen to differ from the quote
  // in the text: one holding an apostrophe goes between double quotes.
  return ATexte.find(u'\'') == String::npos ? u"'" + ATexte + u"'" : u"\"" + ATexte + u"\"";
}

// The element named ANom in the namespace, first in document order.
TNoeudXml ElementDansEspace(const TDocumentXml& ADocument, StringView ANom, const String& AEspace) {
  // Matching on local name and namespace makes the prefix chosen by the service irrelevant. ANom
  // goes in unescaped between quotes, so it has to be a plain element name, as the callers'
  // constants are.
  const auto Noeuds = ADocument.Racine().SelectionnerNoeuds(
      Format(u"//*[local-name()='%s' and namespace-uri()=%s]", {ANom, LitteralXPath(AEspace)}));
  // No match gives a null node, which callers test with EstNul.
  return Noeuds.empty() ? TNoeudXml() : Noeuds.front();
}

// The ticket travels in a query: what would end or change the query is percent-encoded, the
// rest kept as the service gave it.
String EncoderTicket(const String& ATicket) {
  String R;
  // Encoding works on UTF-8 bytes, so a character outside ASCII gives one escape per byte: é,
  // bytes C3 A9, becomes %C3%A9. A percent sign already in the ticket becomes %25, so that one
  // decoding restores it.
  for (const char C : StringVersUtf8(ATicket)) {
    // A plain char may be signed: without this cast, byte 0xC3 could be negative, fail the range
    // test and index outside Chiffres.
    const auto O = static_cast<unsigned char>(C);
    if (O <= 0x20 || O >= 0x7F || C == '&' || C == '#' || C == '%' || C == '"' || C == '<' || C == '>') {
      static constexpr char Chiffres[] = "0123456789ABCDEF";
      R += u'%';
      // High half first, then low: '&' is 0x26 and gives %26.
      R += static_cast<char16_t>(Chiffres[O >> 4]);
      R += static_cast<char16_t>(Chiffres[O & 15]);
    } else {
      R += static_cast<char16_t>(C);
    }
  }
  return R;
}

}  // namespace

TypeConfigurationSSODozeZod LireConfigurationSSODozeZod() {
  TRegistre Registre;
  const String Cle(CCleRegistre);
  const auto Lire = [&](StringView ANom) { return Registre.LireClef(Cle, String(ANom)); };
  TypeConfigurationSSODozeZod C;
  C.HoteIdentification = Lire(u"HoteIdentification");
  const String Port = Lire(u"PortIdentification");
  // The port is set only when the text parses within 1 to 65535, bounds that also keep the cast to
  // Word from cutting the value. Otherwise it stays 0, the default.
  if (Int64 P = 0; EssayerEntierDecimal(Port, P, 1, 65535)) C.PortIdentification = static_cast<Word>(P);
  C.HoteConnexion = Lire(u"HoteConnexion");
  C.UrlMessagerie = Lire(u"UrlMessagerie");
  C.UrlStockage = Lire(u"UrlStockage");
  C.UrlBureautique = Lire(u"UrlBureautique");
  C.EspaceNomsService = Lire(u"EspaceNomsService");
  C.EspaceNomsEnteteSoap = Lire(u"EspaceNomsEnteteSoap");
  C.EspaceNomsJetonSite = Lire(u"EspaceNomsJetonSite");
  C.DossierCertificats = Lire(u"DossierCertificats");
  if (C.DossierCertificats.empty())
    C.DossierCertificats = IncludeTrailingPathDelimiter(RepertoireConfigurationServeur()) + u"Certificats";
  C.FichierAutorites = Lire(u"FichierAutorites");
  return C;
}

TThreadDozeZod::TThreadDozeZod(const TypeInfosDozeZod& AInfosDozeZod, TypeConfigurationSSODozeZod AConfiguration,
                               String AWindowsLiveID, TypeUrlLive ATypeUrlLive)
    : FConfiguration(std::move(AConfiguration)),
      FWindowsLiveID(std::move(AWindowsLiveID)),
      FEmpreinteCertificat(AInfosDozeZod.EmpreinteCertificat),
      FCodeSiteID(AInfosDozeZod.CodeSiteID),
      FTypeUrlLive(ATypeUrlLive) {}

String TThreadDozeZod::Domaine() const {
  const size_t A = FWindowsLiveID.find(u'@');
  return A == String::npos ? String() : FWindowsLiveID.substr(A + 1);
}

String TThreadDozeZod::FormaterRequeteTicket() const {
  // Each configured or account value goes through this escape, so that a < or & in an account name
  // stays text instead of breaking the envelope. The body's EspaceNomsService is also the
  // namespace in which LireTicket looks for the ticket.
  const auto E = [](const String& A) { return EchapperTexteXml(A); };
  return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         u"<soap:Envelope xmlns:soap=\"" + String(CEspaceNomsSoap) + u"\"><soap:Header>"
         u"<PPSoapHeader xmlns=\"" + E(FConfiguration.EspaceNomsService) + u"\"/>"
         u"<WSSecurityHeader xmlns=\"" + E(FConfiguration.EspaceNomsService) + u"\">"
         u"<version>eshHeader25</version><ppSoapHeader25>"
         u"<ppSoapHeader xmlns=\"" + E(FConfiguration.EspaceNomsEnteteSoap) + u"\" version=\"1.0\">"
         u"<lcid>" + E(FLCID) + u"</lcid><authorizationLicence/>"
         u"<sitetoken><siteheader xmlns=\"" + E(FConfiguration.EspaceNomsJetonSite) + u"\" id=\"" + E(FCodeSiteID) +
         u"\"/></sitetoken></ppSoapHeader></ppSoapHeader25></WSSecurityHeader></soap:Header><soap:Body>"
         u"<GetSLT xmlns=\"" + E(FConfiguration.EspaceNomsService) + u"\"><PassIDIn><pit>PASSID_SIGNINNAME</pit>"
         u"<bstrID>" + E(FWindowsLiveID) + u"</bstrID></PassIDIn><LoginSeconds>5</LoginSeconds></GetSLT>"
         u"</soap:Body></soap:Envelope>";
}

TypeCertificatClient TThreadDozeZod::AjouterCertificat() const {
  TypeCertificatClient Certificat;
  // The account's domain is passed as well as the thumbprint, as a second way to find the
  // certificate. Finding none raises here, before the HTTP client is created.
  if (!ChercherCertificatClient(FConfiguration.DossierCertificats, FEmpreinteCertificat, Domaine(), Certificat))
    throw Exception(Texte(SCertificatLiveEduIntrouvable));
  return Certificat;
}

String TThreadDozeZod::EnvoyerRequeteTicket(const TAvancementTravail* AAvancement) {
  // Both hosts are tested up front although HoteConnexion serves only in ConstruireUrl: otherwise
  // a ticket could be fetched with no address to put it in.
  if (FConfiguration.HoteIdentification.empty() || FConfiguration.HoteConnexion.empty())
    throw Exception(Texte(SServiceDozeZodNonConfigure));
  const TypeCertificatClient Certificat = AjouterCertificat();
  const TClientHttp Client(Creer<TAttenteTravailHttp>(AAvancement), FConfiguration.HoteIdentification,
                           FConfiguration.PortIdentification);
  TRequeteHttp Requete(Client, u"POST", Format(CCheminCredentiel, {FCodeSiteID}), true);
  // These options have to be set before Executer sends the request. With redirections off, the
  // exchange stays with the configured host, and a 3xx answer ends as an error at the status test
  // below.
  Requete.SetSuivreRedirections(false);
  Requete.SetTailleMaximaleReponse(CTailleMaxReponseTicket);
  Requete.SetFichierAutorites(FConfiguration.FichierAutorites);
  Requete.AjouterCertificatClient(Certificat);
  // Converted to bytes here because both the XML declaration and the Content-Type announce UTF-8.
  const std::string Corps = StringVersUtf8(FormaterRequeteTicket());
  Requete.Executer(TBytes(Corps.begin(), Corps.end()),
                   u"SOAPAction: \"#GetSLT\"\r\nContent-Type: text/xml; charset=\"utf-8\"");
  const TBytes& Octets = Requete.Reponse();
  const String Reponse(Trim(Utf8VersString(std::string(Octets.begin(), Octets.end()))));
  // The trimmed body itself becomes the error message. A SOAP fault sent with another status
  // therefore surfaces whole from here; only one sent with 200 reaches LireTicket.
  if (Requete.StatutReponse() != u"200") throw Exception(Reponse);
  return Reponse;
}

String TThreadDozeZod::LireTicket(const String& AReponse) const {
  const std::string Octets = StringVersUtf8(AReponse);
  const TDocumentXml Document = TDocumentXml::Analyser(Octets, CTailleMaxReponseTicket);
  // An SLT element that is present but empty counts as no ticket, and the search goes on to a
  // fault.
  if (const TNoeudXml Ticket = ElementDansEspace(Document, u"SLT", FConfiguration.EspaceNomsService);
      !Ticket.EstNul() && !Ticket.Texte().empty())
    return Ticket.Texte();
  const TNoeudXml Faute = ElementDansEspace(Document, u"Fault", String(CEspaceNomsSoap));
  // With neither ticket nor fault the whole answer is the message; with a fault, only that
  // element's XML is.
  if (Faute.EstNul()) throw Exception(AReponse);
  const std::string Xml = Faute.VersOctets();
  throw Exception(Utf8VersString(Xml));
}

String TThreadDozeZod::ConstruireUrl(const String& ATicket) const {
  String Cible;
  switch (FTypeUrlLive) {
    case UL_Outlook:
      Cible = FConfiguration.UrlMessagerie;
      break;
    case UL_SkyDrive:
      Cible = FConfiguration.UrlStockage;
      break;
    case UL_OfficeLive:
      Cible = FConfiguration.UrlBureautique;
      break;
    default:
      throw Exception(Texte(STypeUrlLiveNonConnu));
  }
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
  // target beginning with https gives MBI_SSL, one beginning with http: gives MBI.
  const String Wp = Cible.rfind(u"https", 0) == 0 ? u"MBI_SSL" : u"MBI";
  return Format(CAdresseConnexion, {FConfiguration.HoteConnexion, Wp, Cible, FCodeSiteID, EncoderTicket(ATicket)});
}

String TThreadDozeZod::Executer(const TAvancementTravail* AAvancement) {
  // A failure in any step leaves as an exception and skips the later ones; the job in
  // DemanderUrlConnexion turns it into text.
  return ConstruireUrl(LireTicket(EnvoyerRequeteTicket(AAvancement)));
}

TGestionSSODozeZodServeur::TGestionSSODozeZodServeur(TRef<IInfosDozeZod> AInfosDozeZod,
                                                     TypeConfigurationSSODozeZod AConfiguration, std::size_t ANombreFils)
    : FInfosDozeZod(std::move(AInfosDozeZod)),
      FConfiguration(std::move(AConfiguration)),
      FTravaux(std::make_unique<TTravailArrierePlan>(ANombreFils)) {}

void TGestionSSODozeZodServeur::DemanderUrlConnexion(TypeUrlLive ATypeUrlLive,
                                                     std::unique_ptr<TDataDemandeUrlConnexionClientLourd> ADonnees) {
  if (!ADonnees) return;
  const Integer Connexion = ADonnees->FIdentConnexion;
  // Tested before any state changes: the running request is untouched, and the refused one is
  // freed with ADonnees.
  if (FDemandesEnCours.count(Connexion)) throw Exception(Texte(SDemandeUrlConnexionEnCours));
  // Value-initialised, so that without a settings provider the job starts from defined contents.
  // The provider is asked anew for each request.
  TypeInfosDozeZod Infos{};
  if (FInfosDozeZod) FInfosDozeZod->GetInfos(Infos);
  // Must precede the release() below, which leaves ADonnees null. The job shares ownership of this
  // object, which therefore outlives this method.
  auto Travail = std::make_shared<TThreadDozeZod>(Infos, FConfiguration, ADonnees->FWindowsLiveID, ATypeUrlLive);
  // The request object stays on the loop: the job and its handlers hold only the connection.
  FDemandesEnCours[Connexion] = TRef<IInfosDemandeUrlConnexion>(Creer<TInfosDemandeUrlConnexion>(ADonnees.release(), true));
  // Shared by the success and the failure handler, so that even an exception escaping the job
  // clears the connection's entry; both texts are then empty.
  const auto Terminer = [this, Connexion](const String& AUrl, const String& AErreur) {
    const auto I = FDemandesEnCours.find(Connexion);
    if (I == FDemandesEnCours.end()) return;
    // This copy keeps the request alive once its entry is erased. Erasing before sending lets the
    // connection ask again even if the sending raises.
    const TRef<IInfosDemandeUrlConnexion> Demande = I->second;
    FDemandesEnCours.erase(I);
    Demande->SetUrl(AUrl);
    Demande->SetErreur(AErreur);
    EnvoyerUrlConnexion(Demande);
  };
  // Every failure of the exchange becomes the error's text: nothing raises out of the job.
  FTravaux->Lancer<std::pair<String, String>>(
      [Travail](const TAvancementTravail& A) -> std::pair<String, String> {
        try {
          // The first text is the address and the second the error: success leaves the second
          // empty, a failure the first.
          return {Travail->Executer(&A), String()};
        } catch (const Exception& E) {
          return {String(), E.Message()};
        } catch (const std::exception& E) {
          return {String(), Utf8VersString(E.what())};
        }
      },
      [Terminer](std::pair<String, String> AResultat) { Terminer(AResultat.first, AResultat.second); },
      [Terminer](std::exception_ptr) { Terminer(String(), String()); });
}

void TGestionSSODozeZodServeur::EnvoyerUrlConnexion(const TRef<IInfosDemandeUrlConnexion>& AInfos) {
  TDataDemandeUrlConnexionClientLourd* Donnees = AInfos ? AInfos->GetDonnees() : nullptr;
  if (!Donnees) return;
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  const TRef<IInterlocuteur> Programmes =
      Gestionnaire ? Gestionnaire->GetInterlocuteur(CGenreInterlocuteurProgrammes) : TRef<IInterlocuteur>();
  // The cast gives null both when no interlocutor was found and when it is not a network one; the
  // answer is then dropped without an error.
  auto* Reseau = dynamic_cast<TInterlocuteurReseau*>(Programmes.get());
  if (!Reseau) return;
  // The shared interlocutor supplies only its communicant; FIdentConnexion narrows the destination
  // to the connection that asked.
  const TRef<IInterlocuteur> Destination = CreerInterlocuteurClientUnique(
      CGenreInterlocuteurProgrammes, Reseau->GetCommuniquant(), CTransportTCP, Donnees->FIdentConnexion);
  auto* Ordre = Construire<TCommandeEnvoiUrlConnexionDozeZod>(Destination, AInfos->GetUrl(), AInfos->GetErreur());
  const TObjetPossede Objet(Posseder(Ordre));
  TRef<IResultat> Resultat;
  // Asynchronous, so that the loop does not wait for the client's answer; Resultat is not read.
  Ordre->Executer(&TComportementAsynchrone::Instance(), 0, Resultat);
}

void PublierGestionSSODozeZodServeur() {
  // The registry's configuration is read once, here: a later change to the key takes effect only
  // when the manager is published again, whereas GetInfosDozeZod()'s object is consulted at each
  // request. The new manager's pointer enters the TRef within the same full expression, before the
  // temporary that Creer returned lets go of it.
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionSSODozeZod::IID,
      TRef<IInterface>(static_cast<IGestionSSODozeZod*>(
          Creer<TGestionSSODozeZodServeur>(GetInfosDozeZod(), LireConfigurationSSODozeZod()).get())));
}

// The IID is the dictionary key, so it must be the one used when publishing.
void RetirerGestionSSODozeZodServeur() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSSODozeZod::IID); }

}  // namespace qv
