// The console's SOAP invoker: SOAP 1.1 and 1.2 requests in rpc style with encoded use, read by
// the libxml2 layer (core/config/Xml.h) and dispatched through one table per port.
//
// A port's table gives its interface, its namespace suffix (namespace
// "urn:VtSvcAdminServeur-Port" + suffix) and its operations, each with its parameters by name
// and the XML type of its result (none for a procedure); TPortSoap::Declare takes them from the
// ports' declaration (http/I_AdminServeurSvcW.h). The port and the operation come from
// the request's action ("<namespace>#<operation>"), else from the body's first element among the
// registered ports; the parameters are the operation element's children, by name. An operation
// that raises is answered by a fault carrying its message (the SOAP handler writes it); a
// remotable exception's fault carries its class and properties as its detail. A port of
// the administration that no table implements yet is answered by a fault naming it.
//
// Requests are bounded (CTailleMaxRequeteSoap); the document never reaches outside itself
// (Xml.h refuses DTDs and external entities).
#pragma once

#include <functional>
#include <vector>

#include "core/config/Xml.h"
#include "http/I_AdminServeurSvcW.h"
#include "http/TraitementRequeteFichier.h"

namespace qv {

inline constexpr size_t CTailleMaxRequeteSoap = 1024 * 1024;

// The parameters of one call.
class TArgumentsSoap {
 public:
  explicit TArgumentsSoap(TNoeudXml AOperation) : FOperation(AOperation) {}
  // The parameter's element; raises when the request lacks it.
  TNoeudXml Noeud(StringView ANom) const;
  String Texte(StringView ANom) const { return Noeud(ANom).Texte(); }
  // "true" or "1"; "false" or "0"; anything else raises.
  bool Booleen(StringView ANom) const;
  Int64 Entier(StringView ANom, Int64 AMin, Int64 AMax) const;
  // A field of a structured parameter.
  String Champ(StringView ANom, StringView AChamp) const;

 private:
  TNoeudXml FOperation;
};

// A result of a type of the ports' types ("pn:") is written as the markup its execution gives,
// its fields' elements (ChampSoap); any other result is escaped as text.
bool EstTypeStructureSoap(StringView AType);
// "<ANom xsi:type="AType">AValeur escaped</ANom>".
String ChampSoap(StringView ANom, StringView AType, const String& AValeur);

struct TOperationSoap {
  String Nom;
  std::vector<String> Parametres;
  // The result's XML type ("xsd:string", "xsd:boolean"...); empty for a procedure.
  String TypeResultat;
  // The result's text (ignored for a procedure).
  std::function<String(const TArgumentsSoap&)> Executer;
};

struct TPortSoap {
  String Interface;
  String Suffixe;
  std::vector<TOperationSoap> Operations;
  String Espace() const { return String(CEspaceSoapAdmin) + Suffixe; }

  using TExecution = std::function<String(const TArgumentsSoap&)>;
  // The declared port of that suffix with these operations' executions; the parameters and
  // result types are the declaration's. Raises for a port or an operation not declared.
  static TPortSoap Declare(StringView ASuffixe, std::vector<std::pair<String, TExecution>> AExecutions);
};

class TInvocateurSoap : public IDispatcheurSoap {
 public:
  // A port of the same namespace registered before is replaced.
  void Enregistrer(TPortSoap APort);
  const std::vector<TPortSoap>& Ports() const { return FPorts; }
  std::string Dispatcher(const String& AChemin, const String& AAction, const TBytes& ARequete, bool ASoap12) override;

 private:
  std::vector<TPortSoap> FPorts;
};

}  // namespace qv
