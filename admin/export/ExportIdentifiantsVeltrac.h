// The identifiers export for the digital workspaces: the document "RequeteIdentifiantsCas" listing
// every teacher, student, guardian, internship tutor, inspector and staff member of the school
// base with his workspace login (IdVeltrac), his CAS identifier when he has one (IdCas) and the
// fields that identify him, each section in the order of its table's name index. A person who
// already has a CAS login record is left out unless asked for; the two built-in teachers always.
//
// The document leaves the server only enciphered (net/FluxCrypteImportExport.h) for the maker
// and, when the base names it, the workspace provider, with their public keys from the settings
// (no key is built in: without one the export is refused). It is posted over HTTPS alone (the
// workspace's answer names the people's CAS identifiers, so its sender is authenticated by its
// certificate, verified), off the event loop: only the HTTP exchange runs on the posting job, the
// building, the enciphering and the handling of the answer run on the loop. One export at a time
// per process. The daily task TTacheExportAutoIdProduit is a piece of the served base.
#pragma once

#include <functional>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/config/TachePlanifiee.h"
#include "net/FluxCrypteImportExport.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {

class TBaseXiDor;
struct IPersistanceParametresApplicatif;

QV_RESOURCESTRING(SExportSansUAI, u"Le numéro UAI de l'établissement n'est pas renseigné.")
QV_RESOURCESTRING(SExportSansCodeRapprochement, u"Le code de rapprochement n'est pas renseigné.")
QV_RESOURCESTRING(SExportCleChiffrementNonDefinie, u"La clé de chiffrement n'est pas définie")
QV_RESOURCESTRING(SExportIdentifiantsEnCours, u"L'export des identifiants VELTRAC est déjà en cours.")
QV_RESOURCESTRING(SExportSansUrl, u"L'URL d'export des identifiants VELTRAC n'est pas renseignée.")
QV_RESOURCESTRING(SExportUrlNonHttps, u"L'URL d'export des identifiants VELTRAC n'est pas une adresse https : %s")
QV_RESOURCESTRING(SExportIdentifiantsEchec, u"Export des identifiants VELTRAC : %s")
QV_RESOURCESTRING(SExportIdentifiantsBaseFermee,
                  u"Export des identifiants VELTRAC : la base a été fermée avant la réponse, qui n'est pas lue")

// The schema's URL named by the document's xsi:schemaLocation: a setting, the maker's own unless
// the server's settings give another.
inline constexpr char16_t CUrlSchemaIdentifiantsCasParDefaut[] =
    u"http://telechargement.quorvale.fr/telechargement/export/EchangesIdentifiantsCas.xsd";
String UrlSchemaIdentifiantsCas();
void DefinirUrlSchemaIdentifiantsCas(const String& AUrl);

// The exchanges' namespace URI and the schema's URL from the settings section
// "EXPORTIDENTIFIANTSCAS" (elements "UriEchanges" and "UrlSchema"); a missing store, section or
// element, or an empty text, leaves the maker's own. The same section gives the recipients'
// public keys, "CleQuorvale" and "CleKosmos", each with "Exposant" and "Modulo" in hexadecimal
// (most significant digit first, at most 512 digits; a key absent, empty or not hexadecimal is
// none), and "FichierAutorites", the PEM file of the authorities the workspace's certificate is
// verified against (empty: the system's).
inline constexpr char16_t CSectionExportIdentifiantsCas[] = u"EXPORTIDENTIFIANTSCAS";
void LireReglagesExportIdentifiants(IPersistanceParametresApplicatif* APersistance);

// The keys and authorities read from the settings (the loop's thread only).
struct TypeReglagesEnvoiExportIdentifiants {
  bool AvecCleQuorvale = false;
  TypeEntierRsa2048 ExposantQuorvale{}, ModuloQuorvale{};
  bool AvecCleKosmos = false;
  TypeEntierRsa2048 ExposantKosmos{}, ModuloKosmos{};
  String FichierAutorites;
};
const TypeReglagesEnvoiExportIdentifiants& ReglagesEnvoiExportIdentifiants();
void DefinirReglagesEnvoiExportIdentifiants(const TypeReglagesEnvoiExportIdentifiants& AReglages);
// A key's hexadecimal text as a 2048-bit integer; false when it is empty, longer than 512
// digits or not hexadecimal.
bool EntierRsaDepuisHexa(StringView AHexa, TypeEntierRsa2048& AEntier);

class TExportIdentifiantsVeltrac {
 public:
  // The document's UTF-8 bytes. Raises Exception with SExportSansUAI when the main establishment
  // has no UAI number, SExportSansCodeRapprochement when the settings give no matching code.
  static void Exporter(TBaseXiDor* ABaseXiDor, const TypeInfoExportCasIdProduit& AParametres, TBytes& AOctets,
                       bool AInclureIdCasRenseignes);
  // The document as the ciphered exchange file for the maker ("QUORVALE") and, with
  // DEIP_Kosmos, the workspace provider ("KOSMOS"). Raises SExportCleChiffrementNonDefinie with
  // DEIP_Aucun or when a recipient's key is not in the settings, then Exporter's refusals.
  static void ExporterEtChiffrer(TBaseXiDor* ABaseXiDor, const TypeInfoExportCasIdProduit& AParametres,
                                 TBytes& AOctets, bool AInclureIdCasRenseignes);
};

// The export service of the process: made on first use, freed with the process's singletons.
class TSingletonServiceExportIdentifiantsVeltrac : public TClasseFinalisable {
 public:
  // Starts an export of the base and its posting to the base's UrlExport. Raises
  // SExportIdentifiantsEnCours while another export awaits its answer, the enciphering's
  // refusals, SExportSansUrl or SExportUrlNonHttps; nothing is sent then. The answer reaches
  // the base's IServiceGestionExportDonneesVersENT on the loop; a failure of the exchange (no
  // connection, an untrusted certificate, a status other than 200) is journalled ("Base",
  // "Anomalie") and the service is not called.
  static void ExporterIdentifiantsVeltrac(TBaseXiDor* ABaseXiDor, bool AInclureIdCasRenseignes);
  static bool EnCours();
  // The base is going: an answer still awaited for it is dropped (journalled).
  static void OublierBase(TBaseXiDor* ABaseXiDor);
  static void Finaliser();
};

// The daily identifiers export of the served base: first run when the base is put in service,
// then every day; a run starts an export without the people that already have a CAS identifier
// when both RechercheParIdProduit and ExportAutoActif are set, and does nothing otherwise. A
// refusal or failure is journalled, never raised.
class TTacheExportAutoIdProduit : public TCustomTachePlanifiee, public virtual ITacheNetBaseServeur {
  QV_INTERFACES(TCustomTachePlanifiee, ITacheNetBaseServeur)
 public:
  // ALancer: what a run starts (the export service's by default; the tests give their own).
  using TLancement = std::function<void(TBaseXiDor* ABaseXiDor)>;
  TTacheExportAutoIdProduit(TMulticastEventsManager* AGestionnaireEvenements, TNetBase* ABase,
                            TLancement ALancer = nullptr);
  ~TTacheExportAutoIdProduit() override;

  void Abonner(TNetBaseClientServeurVLT& ABase) override;
  void Desabonner() override;
  // Starts now, then every day.
  void Relancer() override;
  void Executer(TRef<IErreur>& AErreur) override;

 protected:
  void SurException(const Exception& E) override;

 private:
  TNetBase* FBase;
  TLancement FLancer;
  // The school base while subscribed, whose awaited answer is dropped when it goes.
  TBaseXiDor* FBaseXiDor = nullptr;
};

}  // namespace qv
