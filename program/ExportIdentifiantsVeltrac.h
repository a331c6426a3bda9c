// The identifiers export for the digital workspaces: the document "RequeteIdentifiantsCas" listing
// every teacher, student, guardian, internship tutor, inspector and staff member of the school
// base with his workspace login (IdVeltrac), his CAS identifier when he has one (IdCas) and the
// fields that identify him, each section in the order of its table's name index. A person who
// already has a CAS login record is left out unless asked for; the two built-in teachers always.
#pragma once

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {

class TBaseXiDor;
struct IPersistanceParametresApplicatif;

QV_RESOURCESTRING(SExportSansUAI, u"Le numéro UAI de l'établissement n'est pas renseigné.")
QV_RESOURCESTRING(SExportSansCodeRapprochement, u"Le code de rapprochement n'est pas renseigné.")

// The schema's URL named by the document's xsi:schemaLocation: a setting, the maker's own unless
// the server's settings give another.
inline constexpr char16_t CUrlSchemaIdentifiantsCasParDefaut[] =
    u"http://telechargement.quorvale.fr/telechargement/export/EchangesIdentifiantsCas.xsd";
String UrlSchemaIdentifiantsCas();
void DefinirUrlSchemaIdentifiantsCas(const String& AUrl);

// The exchanges' namespace URI and the schema's URL from the settings section
// "EXPORTIDENTIFIANTSCAS" (elements "UriEchanges" and "UrlSchema"); a missing store, section or
// element, or an empty text, leaves the maker's own.
inline constexpr char16_t CSectionExportIdentifiantsCas[] = u"EXPORTIDENTIFIANTSCAS";
void LireReglagesExportIdentifiants(IPersistanceParametresApplicatif* APersistance);

class TExportIdentifiantsVeltrac {
 public:
  // The document's UTF-8 bytes. Raises Exception with SExportSansUAI when the main establishment
  // has no UAI number, SExportSansCodeRapprochement when the settings give no matching code.
  static void Exporter(TBaseXiDor* ABaseXiDor, const TypeInfoExportCasIdProduit& AParametres, TBytes& AOctets,
                       bool AInclureIdCasRenseignes);
};

}  // namespace qv
