#include "http/AdministrationHttpVeltrac.h"

#include <cmath>
#include <vector>

#include "app/CmdLine.h"
#include "app/I_VerificationIdentifiantsSuperviseur.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/config/JournalEvenements.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/Base64.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "http/CompresseurHttp.h"
#include "http/I_GestionParametresServiceWebAdmin.h"
#include "http/OutilsHttp.h"

namespace qv {

QV_RESOURCESTRING(SRefusConsoleAdresse, u"Console d'administration : appel SOAP refusé à l'adresse %s (hors des plages autorisées)")
QV_RESOURCESTRING(SRefusConsoleSansIdentifiants, u"Console d'administration : appel SOAP sans identifiants de %s")
QV_RESOURCESTRING(SRefusConsoleIdentifiants, u"Console d'administration : identifiants refusés pour %s")

namespace {

bool EnRessource() { return OptionsCommunProduitsFichiersInternetCourantes.ActiverLectureRessource; }

void JournaliserRefus(const TResourceString& AMessage, const String& AAdresse) {
  if (const TRef<IJournauxEvenements> Journaux = GetJournauxEvenements())
    Journaux->AjouterEvenement(String(CATEGORIE_SECURITE), Texte(SPrioriteEchecSecurite), Texte(AMessage, {AAdresse}),
                               {}, 1);
}

// The bytes of a Base64 text in its one canonical form (RFC 4648 alphabet, padded to a multiple
// of four characters, the bits under the padding zero); false for any other text, so that one
// set of credentials is accepted under one header only.
bool DecoderBase64Canonique(StringView ATexte, std::string& AOctets) {
  AOctets.clear();
  if (ATexte.empty() || ATexte.size() % 4 != 0) return false;
  const size_t Bourrage = ATexte.ends_with(u"==") ? 2 : ATexte.ends_with(u'=') ? 1 : 0;
  Cardinal Accu = 0;
  Integer Bits = 0;
  for (WideChar C : ATexte.substr(0, ATexte.size() - Bourrage)) {
    const Integer V = ValeurBase64(C);
    if (V < 0) return false;
    Accu = ((Accu << 6) | static_cast<Cardinal>(V)) & 0xFFFF;
    Bits += 6;
    if (Bits >= 8) {
      Bits -= 8;
      AOctets.push_back(static_cast<char>((Accu >> Bits) & 0xFF));
    }
  }
  return (Accu & ((1u << Bits) - 1)) == 0;
}

}  // namespace

TDateTime DateFichierProgramme() {
  const String Programme = CheminExecutable();
  if (Programme.empty() || !TPath::Exists(Programme)) return 0;
  const TDateTime D = TFile::LastWriteTime(Programme);
  // To the second: the date a browser sends back compares equal.
  return std::floor(D * 86400.0) / 86400.0;
}

// ---------------------------------------------------------------------------------------------
// Files

void TTraitementRequeteFichierHttp::DecoderNomFichier(StringView AChemin, String& ANom, String& ACRC, Byte& AEspace) {
  ANom = AChemin;
  for (WideChar& C : ANom)
    if (C == u'/') C = u'\\';
  ACRC = u"0";
  AEspace = 0;
  String Segment, Reste;
  const size_t P1 = ANom.find(u'\\');
  if (P1 != String::npos) {
    const size_t P2 = ANom.find(u'\\', P1 + 1);
    Segment = ANom.substr(P1 + 1, P2 == String::npos ? String::npos : P2 - P1 - 1);
    if (P2 != String::npos) Reste = ANom.substr(P2 + 1);
  }
  if (Segment.starts_with(u"E_")) {
    const size_t C = Segment.find(u"_C_");
    if (C != String::npos) {
      ACRC = Segment.substr(C + 3);
      Segment.resize(C);
    }
    // "E_C_…" leaves no space number before its "_C_": the whole path stays the name.
    Int64 Espace = 0;
    if (Segment.size() > 2 && EssayerEntierDecimal(StringView(Segment).substr(2), Espace) && Espace >= 0) {
      AEspace = static_cast<Byte>(Espace & 0xFF);
      ANom = Reste;
    }
  } else if (!ANom.empty() && ANom[0] == u'\\') {
    ANom.erase(0, 1);
  }
}

bool TTraitementRequeteFichierHttp::EstModifieDepuis(TQvConnexionHttp& AConnexion, TDateTime) {
  if (!EnRessource()) return true;
  return TTraitementRequeteHttpFichier::EstModifieDepuis(AConnexion, FDateApplication);
}

void TTraitementRequeteFichierHttp::ReponseCachable(TQvConnexionHttp&, const String& ANomFichier, TReponseHttp& AReponse) {
  const String Extension = MinusculesAscii(ExtractFileExt(ANomFichier));
  if (EnRessource() && (Extension == u".css" || Extension == u".js"))
    AReponse.Cachable(FDateApplication + 730);
  else
    AReponse.NonCachable();
}

bool TTraitementRequeteFichierHttp::PreparerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse,
                                                    String& AChemin, String& ANom, String& ACRC, Byte& AEspace) {
  AFlag = hgWillSendMySelf;
  AChemin = DecoderUrl(AConnexion.Chemin);
  DecoderNomFichier(AChemin, ANom, ACRC, AEspace);
  if (EstModifieDepuis(AConnexion, FDateApplication)) return true;
  AReponse.NotModified();
  return false;
}

void TTraitementRequeteFichierHttp::CompleterReponse(TQvConnexionHttp& AConnexion, const String& AChemin, const String& ANom,
                                                     TReponseHttp& AReponse) {
  String Extension = ExtractFileExt(AChemin);
  if (!Extension.empty()) Extension.erase(0, 1);
  if (Extension.size() > 20) Extension.resize(20);
  AReponse.TypeMime = TypeMimeDeLExtension(Extension);
  AReponse.LastModified = FDateApplication;
  ReponseCachable(AConnexion, ANom, AReponse);
}

Boolean TTraitementRequeteFichierHttpPublie::Verifier(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                      TReponseHttp& AReponse) {
  if (!TTraitementRequeteFichierHttp::Verifier(AConnexion, AFlag, AReponse)) return false;
  String Nom, Crc;
  Byte Espace = 0;
  DecoderNomFichier(DecoderUrl(AConnexion.Chemin), Nom, Crc, Espace);
  TInfosPublicationFichierEspaces* Infos = nullptr;
  if (FDeclarationFichiers && FDeclarationFichiers->GetFichier(MinusculesAscii(Nom), Infos)) return true;
  AReponse.NotFound();
  return false;
}

void TTraitementRequeteFichierHttpPublie::ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                          TReponseHttp& AReponse) {
  AReponse.Charset.clear();
  String Chemin, Nom, Crc;
  Byte Espace = 0;
  if (!PreparerReponse(AConnexion, AFlag, AReponse, Chemin, Nom, Crc, Espace)) return;
  TInfosPublicationFichierEspaces* Infos = nullptr;
  // Kept by the declared file's own name: the spellings of a request do not multiply the bodies.
  const bool Garder = EnRessource() && FDeclarationFichiers && FDeclarationFichiers->GetFichier(Nom, Infos);
  const std::pair<String, Byte> Cle{Garder ? Infos->FNom : String(), Espace};
  if (Garder) {
    const auto Trouve = FCorpsGardes.find(Cle);
    if (Trouve != FCorpsGardes.end() && Trouve->second.Generation == FDeclarationFichiers->Generation()) {
      AReponse.CorpsPartage = Trouve->second.Corps;
      CompleterReponse(AConnexion, Chemin, Nom, AReponse);
      return;
    }
  }
  const auto Flux = FDeclarationFichiers ? FDeclarationFichiers->GetStreamFichier(Nom, Espace) : nullptr;
  if (!Flux) {
    AReponse.NotFound();
    return;
  }
  TBytes Contenu(static_cast<size_t>(std::max<Int64>(Flux->GetSize(), 0)));
  Flux->Seek(0, TSeekOrigin::soBeginning);
  Contenu.resize(static_cast<size_t>(std::max<Int64>(Flux->Read(Contenu.data(), static_cast<Int64>(Contenu.size())), 0)));
  if (Garder) {
    auto Corps = std::make_shared<const TCorpsHttpPartage>(std::move(Contenu));
    FCorpsGardes[Cle] = {FDeclarationFichiers->Generation(), Corps};
    AReponse.CorpsPartage = std::move(Corps);
  } else {
    AReponse.CorpsStream = std::move(Contenu);
  }
  CompleterReponse(AConnexion, Chemin, Nom, AReponse);
}

// ---------------------------------------------------------------------------------------------
// SOAP administration

Boolean TTraitementRequeteSoapAdmin::Verifier(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) {
  if (!TTraitementRequeteSoap::Verifier(AConnexion, AFlag, AReponse)) {
    JournaliserRefus(SRefusConsoleAdresse, AConnexion.PeerAddr);
    return false;
  }
  if (!AuthentificationRequise) return true;
  String Valeur;
  ValeurEnTete(AConnexion.EnTetes, u"Authorization", Valeur);
  const StringView Entete = Trim(Valeur);
  if (Entete.empty()) {
    AReponse.Unauthorized(String(CDefiAuthentificationAdmin));
    AFlag = hgWillSendMySelf;
    JournaliserRefus(SRefusConsoleSansIdentifiants, AConnexion.PeerAddr);
    return false;
  }
  static constexpr StringView Basic = u"Basic ";
  std::string Identifiants;
  const auto Verification =
      Supports<IVerificationIdentifiantsSuperviseur>(TSingletonDictionnaireExtensions::GetExtension(IVerificationIdentifiantsSuperviseur::IID));
  // The same header accepted lately, the supervisor's credentials unchanged since.
  const uint64_t Version = Verification ? Verification->VersionIdentifiantsSuperviseur() : 0;
  if (Version != 0 && FIdentifiantsVerifies.Connu(Entete, Version)) return true;
  // Without the users base nobody is the supervisor: the request is refused, never let through.
  if (Verification && Entete.starts_with(Basic) && DecoderBase64Canonique(Entete.substr(Basic.size()), Identifiants) &&
      Verification->IdentifiantsSuperviseurValides(Identifiants)) {
    if (Version != 0 && Verification->VersionIdentifiantsSuperviseur() == Version) FIdentifiantsVerifies.Garder(Entete, Version);
    return true;
  }
  FIdentifiantsVerifies.Vider();
  AReponse.Forbidden();
  AFlag = hgWillSendMySelf;
  JournaliserRefus(SRefusConsoleIdentifiants, AConnexion.PeerAddr);
  return false;
}

// ---------------------------------------------------------------------------------------------
// The console

TAdministrationHttpVeltrac::~TAdministrationHttpVeltrac() {
  GestionnaireJournaux().Vider();
  GestionnaireCompresseurs().Vider();
}

void TAdministrationHttpVeltrac::ApresInitialisation() {
  FInvocateurSoap = CreerInvocateurSoap();
  CreerJournaux();
  DeclarerTraitements();
  CreerCompresseurs();
  GestionnaireCompresseurs().SetActif(true);
}

void TAdministrationHttpVeltrac::DeclarerTraitements() {
  FTraitementSoapAdminPossede = std::make_unique<TTraitementRequeteSoapAdmin>(FInvocateurSoap.get());
  FTraitementSoapAdmin = FTraitementSoapAdminPossede.get();
  FTraitementSoapAdmin->DefinirIpsAutorisees(CPlagesAdressesSoapParDefaut);
  Aiguilleur().DefinirTraitementParDefaut(GRH_Get,
                                          std::make_unique<TTraitementRequeteFichierHttpPublie>(FDeclarationFichiers));
}

void TAdministrationHttpVeltrac::CreerCompresseurs() {
  GestionnaireCompresseurs().AjouterCompresseur(TRef<ICompresseurHttp>(Construire<TZCompresseurHttp>()));
  GestionnaireCompresseurs().SetActif(true);
}

void TAdministrationHttpVeltrac::Configurer(bool AStyleDocument, const String& APortParDefaut) {
  FStyleDocument = AStyleDocument;
  // The settings' port over the command line's over the default; a text that is no port is
  // passed over, never read as "any free port".
  std::vector<String> Ports;
  const auto Parametres = Supports<IGestionParametresServiceWebAdmin>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionParametresServiceWebAdmin::IID));
  if (Parametres) {
    FConsoleAdministrable = Parametres->GetAdministrable();
    Ports.push_back(Parametres->GetPortTCP());
    const String Plages = Parametres->GetPlagesAdressesSoap();
    FTraitementSoapAdmin->DefinirIpsAutorisees(Plages.empty() ? StringView(CPlagesAdressesSoapParDefaut) : StringView(Plages));
  }
  String Valeur;
  if (TCmdLine::ValeurParam(u"Port", Valeur)) Ports.push_back(Valeur);
  Ports.push_back(APortParDefaut);
  for (const String& Texte : Ports) {
    Int64 P = 0;
    if (EssayerEntierDecimal(Texte, P, 1, 65535)) {
      Port = static_cast<Word>(P);
      break;
    }
  }
}

void TAdministrationHttpVeltrac::Start() {
  if (!FConsoleAdministrable) return;
  RecenserServicesSoap(FStyleDocument);
  TQvServeurHttp::Start();
}

void TAdministrationHttpVeltrac::SurServeurDemarre() {
  if (FTraitementSoapAdminPossede) Aiguilleur().DefinirTraitementParDefaut(GRH_Post, std::move(FTraitementSoapAdminPossede));
}

void TAdministrationHttpVeltrac::SurServeurArrete() {
  if (FTraitementSoapAdminPossede) return;
  auto Repris = Aiguilleur().DefinirTraitementParDefaut(GRH_Post, nullptr);
  if (Repris.get() == FTraitementSoapAdmin) FTraitementSoapAdminPossede.reset(static_cast<TTraitementRequeteSoapAdmin*>(Repris.release()));
}

}  // namespace qv
