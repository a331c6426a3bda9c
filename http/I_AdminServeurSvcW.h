// The declaration of the administration's SOAP ports: the eleven interfaces with their
// operations (parameters by name, XML types), the SOAP types, enumerations and arrays they use,
// and the faults an operation may answer. The served description (the program's resource
// CRessourceWsdlAdminServeur, "AdminServeur.wsdl") says the same; a port implementation takes its
// operations' parameters and result types from here (TPortSoap::Declare).
//
// The faults are remotable exceptions (ERemotableException): raised by an operation, they reach
// the client as a SOAP fault whose detail holds the fault's class and its properties.
#pragma once

#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Types.h"

namespace qv {

inline constexpr StringView CEspaceSoapAdmin = u"urn:VtSvcAdminServeur-Port";
// The namespace of the SOAP types and faults, the description's target namespace.
inline constexpr StringView CEspaceTypesSoapAdmin = u"urn:VtSvcAdminServeur-Types";
inline constexpr StringView CRessourceWsdlAdminServeur = u"WsdlAdminServeur.wsdl";

// A parameter, a property or a result: its name and its XML type ("xsd:string",
// "pn:TInfosPublication" for a type of the types' namespace).
struct TParametreSoapDeclare {
  String Nom;
  String Type;
};

struct TOperationSoapDeclaree {
  String Nom;
  std::vector<TParametreSoapDeclare> Parametres;
  // Empty for a procedure.
  String TypeResultat;
  // The fault class the operation may answer; empty when none.
  String Faute;
};

struct TPortAdministration {
  String Interface;
  String Suffixe;
  std::vector<TOperationSoapDeclaree> Operations;
  String Espace() const { return String(CEspaceSoapAdmin) + Suffixe; }
  const TOperationSoapDeclaree* Operation(StringView ANom) const;
};

struct TTypeSoapDeclare {
  String Nom;
  std::vector<TParametreSoapDeclare> Proprietes;
};

struct TEnumerationSoapDeclaree {
  String Nom;
  std::vector<String> Valeurs;
};

struct TTableauSoapDeclare {
  String Nom;
  String TypeElement;
};

// In the order of the served description.
const std::vector<TPortAdministration>& PortsAdministration();
// The port of that namespace suffix; nullptr when none.
const TPortAdministration* PortAdministration(StringView ASuffixe);
const std::vector<TTypeSoapDeclare>& TypesSoapAdministration();
const std::vector<TEnumerationSoapDeclaree>& EnumerationsSoapAdministration();
const std::vector<TTableauSoapDeclare>& TableauxSoapAdministration();
const std::vector<TTypeSoapDeclare>& FautesSoapAdministration();

// A property of a fault as it travels: name, XML type, text.
struct TProprieteFauteSoap {
  String Nom;
  String Type;
  String Valeur;
};

// A fault that reaches the SOAP client with its class and properties (the message is the
// fault's string).
class ERemotableException : public Exception {
 public:
  using Exception::Exception;
  virtual String NomClasse() const = 0;
  virtual std::vector<TProprieteFauteSoap> Proprietes() const { return {}; }
  // The fault's code ("1001"); empty: the server's fault code.
  String CodeFaute;
};

// A fault with no class of its own: its message and its code.
class ERemotableExceptionCodee : public ERemotableException {
 public:
  [[noreturn]] void Lancer() const override;
  std::unique_ptr<Exception> Cloner() const override;
  ERemotableExceptionCodee(const String& AMessage, const String& ACode) : ERemotableException(AMessage) { CodeFaute = ACode; }
  String NomClasse() const override { return u"ERemotableException"; }
};

#define QV_FAUTE_SOAP(Nom)                                 \
  class Nom : public ERemotableException {                 \
    QV_EXCEPTION_MEMBRES(Nom, ERemotableException)         \
    String NomClasse() const override { return u## #Nom; } \
  };

QV_FAUTE_SOAP(REMotDePasseNonValide)
QV_FAUTE_SOAP(REMiseEnServiceImpossibleMdpSPRNonValide)
QV_FAUTE_SOAP(REDesactivationImpossibleClientsConnectes)
QV_FAUTE_SOAP(REFichierDejaExistant)

#undef QV_FAUTE_SOAP

class REFichierDejaExistantAvecDate : public ERemotableException {
 public:
  [[noreturn]] void Lancer() const override;
  std::unique_ptr<Exception> Cloner() const override;
  REFichierDejaExistantAvecDate(const String& AMessage, TDateTime ADateFichier)
      : ERemotableException(AMessage), DateFichier(ADateFichier) {}
  String NomClasse() const override { return u"REFichierDejaExistantAvecDate"; }
  // DateFichier as xsd:dateTime ("2026-03-04T10:20:30.000"; local time, no zone).
  std::vector<TProprieteFauteSoap> Proprietes() const override;

  TDateTime DateFichier;
};

// A date as xsd:dateTime travels: "2026-03-04T10:20:30.000" (local time, no zone).
String DateHeureSoap(TDateTime A);

// The SOAP detail of a fault: its class's element in the types' namespace with one element per
// property.
String DetailFauteSoap(const ERemotableException& AFaute);

}  // namespace qv
