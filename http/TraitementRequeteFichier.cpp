#include "http/TraitementRequeteFichier.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/PagesDeCode.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "core/config/XMLUtils.h"
#include "core/systeme/QVPath.h"
#include "http/MIME.h"
#include "http/OutilsHttp.h"
#include "http/ReponseHttp.h"
#include "http/ServeurHttp.h"

namespace qv {

QV_RESOURCESTRING(SRessourceAbsente, u"La ressource \"%s\" est introuvable")
QV_RESOURCESTRING(SAucunRepartiteurSoap, u"Aucun service SOAP n'est disponible")

namespace {

std::map<String, std::string>& Ressources() {
  static std::map<String, std::string> R;
  return R;
}

// The files embedded at build time, registered on the first look-up (a resource registered by
// name before it keeps its own bytes only when its name is not an embedded file's).
void RecenserUneFois() {
  static const bool Fait = (RecenserRessourcesEmbarquees(), RecenserFichiersWebEmbarques(), true);
  (void)Fait;
}

// "Www, DD Mon YYYY HH:MM:SS GMT" read by its fixed positions, as GMT, into a local date-time.
bool LireDateHttp(StringView ATexte, TDateTime& ADate) {
  if (ATexte.size() < 25) return false;
  static constexpr StringView Mois = u"JanFebMarAprMayJunJulAugSepOctNovDec";
  Int64 Jour = 0, Annee = 0, Heure = 0, Minute = 0, Seconde = 0;
  if (!EssayerEntierDecimal(ATexte.substr(5, 2), Jour, 1, 31) || !EssayerEntierDecimal(ATexte.substr(12, 4), Annee, 1970, 9999) ||
      !EssayerEntierDecimal(ATexte.substr(17, 2), Heure, 0, 23) || !EssayerEntierDecimal(ATexte.substr(20, 2), Minute, 0, 59) ||
      !EssayerEntierDecimal(ATexte.substr(23, 2), Seconde, 0, 60))
    return false;
  const size_t M = Mois.find(ATexte.substr(8, 3));
  if (M == StringView::npos || M % 3 != 0) return false;
  std::tm G{};
  G.tm_year = static_cast<int>(Annee) - 1900;
  G.tm_mon = static_cast<int>(M / 3);
  G.tm_mday = static_cast<int>(Jour);
  G.tm_hour = static_cast<int>(Heure);
  G.tm_min = static_cast<int>(Minute);
  G.tm_sec = static_cast<int>(Seconde);
  const std::time_t T = timegm(&G);
  if (T == static_cast<std::time_t>(-1)) return false;
  ADate = InstantVersDateTime(std::chrono::system_clock::from_time_t(T));
  return true;
}

// A host name or IPv4 address, or an IPv6 address in brackets, with an optional port.
bool EstHoteEtPort(StringView AHote) {
  if (AHote.empty() || AHote.size() > 255) return false;
  size_t Fin = AHote.size();
  if (AHote[0] == u'[') {
    const size_t Ferme = AHote.find(u']');
    if (Ferme == StringView::npos) return false;
    for (size_t I = 1; I < Ferme; ++I)
      if (!(EstChiffre(AHote[I]) || (AHote[I] >= u'a' && AHote[I] <= u'f') || (AHote[I] >= u'A' && AHote[I] <= u'F') ||
            AHote[I] == u':' || AHote[I] == u'.'))
        return false;
    Fin = Ferme + 1;
  } else {
    Fin = AHote.find(u':');
    if (Fin == StringView::npos) Fin = AHote.size();
    if (Fin == 0) return false;
    for (size_t I = 0; I < Fin; ++I) {
      const char16_t C = AHote[I];
      if (!(EstChiffre(C) || (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || C == u'.' || C == u'-')) return false;
    }
  }
  if (Fin == AHote.size()) return true;
  if (AHote[Fin] != u':') return false;
  Int64 Port = 0;
  return EssayerEntierDecimal(AHote.substr(Fin + 1), Port, 1, 65535) && EstChiffre(AHote.back()) &&
         EstChiffre(AHote[Fin + 1]);
}

}  // namespace

void RecenserRessourceProgramme(const String& ANom, std::string_view AOctets) { Ressources()[ANom] = std::string(AOctets); }

bool RessourceProgramme(const String& ANom, std::string_view& AOctets) {
  RecenserUneFois();
  const auto I = Ressources().find(ANom);
  if (I == Ressources().end()) return false;
  AOctets = I->second;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Files

void TTraitementRequeteHttpFichier::NomFichierDemande(TQvConnexionHttp& AConnexion, String& ANom) {
  String Chemin = AConnexion.Chemin;
  for (auto& C : Chemin)
    if (C == u'\\') C = u'/';
  Chemin = DecoderUrl(Chemin);
  size_t Debut = 0;
  while (Debut < Chemin.size() && Chemin[Debut] == u'/') ++Debut;
  ANom = FRacine.empty() ? String() : CheminContenuDansRacine(FRacine, Chemin.substr(Debut));
}

bool TTraitementRequeteHttpFichier::EstModifieDepuis(TQvConnexionHttp& AConnexion, TDateTime ADateFichier) {
  String Valeur;
  ValeurEnTete(AConnexion.EnTetes, u"If-Modified-Since", Valeur);
  const StringView Texte = Trim(Valeur);
  TDateTime Date = 0;
  if (Texte.empty() || !LireDateHttp(Texte, Date)) return true;
  return DateTimeVersInstant(ADateFichier) > DateTimeVersInstant(Date);
}

String TTraitementRequeteHttpFichier::TypeMimeDeLExtension(const String& AExtension) {
  return TTypesMIMECourants::StrMIMEPourLExtension(AExtension);
}

void TTraitementRequeteHttpFichier::ReponseCachable(TQvConnexionHttp&, const String&, TReponseHttp& AReponse) {
  AReponse.NonCachable();
}

void TTraitementRequeteHttpFichier::ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                    TReponseHttp& AReponse) {
  AFlag = hgWillSendMySelf;
  AReponse.Charset.clear();
  String Nom;
  NomFichierDemande(AConnexion, Nom);
  struct stat Etat {};
  if (Nom.empty() || ::stat(StringVersUtf8(Nom).c_str(), &Etat) != 0 || !S_ISREG(Etat.st_mode)) {
    AReponse.NotFound();
    return;
  }
  // The date as the header carries it, to the second, so that a date sent back compares equal.
  const TDateTime DateFichier = InstantVersDateTime(std::chrono::system_clock::from_time_t(Etat.st_mtime));
  if (!EstModifieDepuis(AConnexion, DateFichier)) {
    AReponse.NotModified();
    return;
  }
  // Read with sharing allowed to all: a journal keeps its current file open for writing.
  TFileStream Fichier(Nom, fmOpenRead | fmShareDenyNone);
  TBytes Contenu(static_cast<size_t>(std::max<Int64>(Fichier.GetSize(), 0)));
  Contenu.resize(static_cast<size_t>(std::max<Int64>(Fichier.Read(Contenu.data(), static_cast<Int64>(Contenu.size())), 0)));
  AReponse.CorpsStream = std::move(Contenu);
  String Extension = ExtractFileExt(Nom);
  if (!Extension.empty() && Extension[0] == u'.') Extension.erase(0, 1);
  if (Extension.size() > 20) Extension.resize(20);
  AReponse.TypeMime = TypeMimeDeLExtension(Extension);
  AReponse.LastModified = DateFichier;
  ReponseCachable(AConnexion, Nom, AReponse);
}

// ---------------------------------------------------------------------------------------------
// Preloaded texts

void TTraitementRequeteHttpAvecReponsePrechargee::ComposerReponse(TQvConnexionHttp&, THttpGetFlag& AFlag,
                                                                  TReponseHttp& AReponse) {
  AReponse.Corps = FReponse;
  AFlag = hgWillSendMySelf;
}

TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(
    const String& ANomRessource) {
  std::string_view Octets;
  if (!RessourceProgramme(ANomRessource, Octets)) throw Exception(Texte(SRessourceAbsente, {ANomRessource}));
  const TEncoding* Encodage = nullptr;
  const Integer Marque =
      DetecterEncodage(reinterpret_cast<const Byte*>(Octets.data()), Octets.size(), Encodage, &TEncoding::UTF8());
  FReponse = Encodage->DepuisOctets(Octets.data() + Marque, Octets.size() - static_cast<size_t>(Marque));
}

void TTraitementRequeteWsdl::ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) {
  TTraitementRequeteHttpAvecReponsePrechargee::ComposerReponse(AConnexion, AFlag, AReponse);
  String Hote = AConnexion.Host;
  if (!EstHoteEtPort(Hote)) Hote = AConnexion.LocalAddr + u":" + IntToStr(AConnexion.LocalPort);
  static constexpr StringView Marque = u"{RequestHost}";
  for (size_t P = AReponse.Corps.find(Marque); P != String::npos; P = AReponse.Corps.find(Marque, P + Hote.size()))
    AReponse.Corps.replace(P, Marque.size(), Hote);
  AReponse.TypeMime = u"text/xml";
  AReponse.Charset = u"utf-8";
  AReponse.Connexion = u"close";
  AReponse.ConnexionProxy = u"close";
}

// ---------------------------------------------------------------------------------------------
// SOAP

String TTraitementRequeteSoap::FauteSoap(const String& AMessage, const String& ADetail, const String& ACode) {
  return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
         u"<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" >\r\n"
         u"  <soapenv:Body>\r\n"
         u"    <soapenv:Fault>\r\n"
         u"      <faultcode>" +
         (ACode.empty() ? String(u"soapenv:Server") : EchapperTexteXml(ACode)) +
         u"</faultcode>\r\n"
         u"      <faultstring>" +
         EchapperTexteXml(AMessage) +
         u"</faultstring>\r\n" +
         (ADetail.empty() ? String() : u"      <detail>" + ADetail + u"</detail>\r\n") +
         u"    </soapenv:Fault>\r\n"
         u"  </soapenv:Body>\r\n"
         u"</soapenv:Envelope>";
}

void TTraitementRequeteSoap::ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) {
  // The version is this request's: never kept for the next one.
  String Action;
  bool Soap12 = false;
  if (!ValeurEnTete(AConnexion.EnTetes, u"SOAPAction", Action)) {
    Soap12 = true;
    static constexpr StringView Debut = u"action=\"";
    const String& Type = AConnexion.ContentType;
    const size_t P = Type.find(Debut);
    if (P != String::npos) {
      const size_t Fin = Type.find(u'"', P + Debut.size());
      if (Fin != String::npos) Action = Type.substr(P + Debut.size(), Fin - P - Debut.size());
    }
  }
  try {
    if (!FInvocateurSoap) throw Exception(Texte(SAucunRepartiteurSoap));
    const std::string Reponse = FInvocateurSoap->Dispatcher(u"/soap", Action, AConnexion.DonneesRecues, Soap12);
    AReponse.Corps = Utf8VersString(Reponse);
    AReponse.Charset = u"UTF-8";
  } catch (const Exception& E) {
    AReponse.Charset = u"UTF-8";
    AReponse.Corps = FauteSoap(E.Message());
  }
  AFlag = hgWillSendMySelf;
  AReponse.TypeMime = Soap12 ? u"application/soap+xml" : u"text/xml";
  AReponse.Connexion = u"close";
  AReponse.ConnexionProxy = u"close";
}

}  // namespace qv
