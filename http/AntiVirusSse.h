// Virus scanning by Symantec Scan Engine over ICAP (RFC 3507, RESPMOD): the engine's settings
// with their text forms, the scan of a file's bytes, the self-test with the EICAR test file,
// and the interface of the stored settings ("SymantecScanEngine").
//
// The scan sends one message: the ICAP header, an encapsulated "GET <name> HTTP/1.1" request
// header, an encapsulated "HTTP/1.1 200 OK" chunked response header and the whole file in one
// chunk, then reads the reply's header up to its blank line. "ICAP/1.0 204 " is clean (no
// result), "ICAP/1.0 200 " an infection (the virus named after "Threat=" up to ";"), anything
// else an answer not understood. Connecting, sending and receiving each stop after
// CDelaiSseMs; a failure ends in a result, never an exception, and never reads as clean: a
// reply whose header does not end (closed or silent) is an incomplete reception. The reply read
// is bounded (the message's length plus 1000 bytes, at most CTailleMaxReponseSse).
//
// The name sent keeps the printable ASCII characters of the file's name, others as "?", blanks
// as "_" (so nothing in a name can end the request line or add a header).
#pragma once

#include <array>

#include "app/ResultatSse.h"
#include "core/base/Flux.h"
#include "core/base/ResourceString.h"

namespace qv {

inline constexpr int CDelaiSseMs = 3000;
inline constexpr Word CPortSseParDefaut = 1344;
inline constexpr size_t CTailleMaxReponseSse = 64 * 1024;

QV_RESOURCESTRING(SEtatInterrogationSseInvalide,
                  u"\"%s\" n'est pas un état valide pour l'interrogation du serveur Symantec Scan Engine.")
QV_RESOURCESTRING(SAdresseIpV4Invalide, u"\"%s\" n'est pas une adresse IP v4 valide.")
QV_RESOURCESTRING(SPortIpInvalide, u"\"%s\" n'est pas un port IP valide.")

// The system's name resolution of a host name: its first IPv4 address; false when it does not
// resolve.
using TResolutionNomIPv4 = bool (*)(const String& ANom, std::array<Byte, 4>& AAdresse);
bool ResoudreNomIPv4(const String& ANom, std::array<Byte, 4>& AAdresse);

// The scan engine's settings. The address is IPv4, most significant byte first. A failed scan
// refuses the file unless FRefusSurEchecAnalyse is off.
struct TypeParametresSse {
  bool FInterrogerServeur = false;
  String FNomServeur;
  std::array<Byte, 4> FAdresseIpServeur{};
  Word FPortIpServeur = CPortSseParDefaut;
  String FTypeDeClient = u"C_ParametresSseParDefaut";
  bool FRefusSurEchecAnalyse = true;
  friend bool operator==(const TypeParametresSse&, const TypeParametresSse&) = default;

  // "Activé" / "Désactivé" (exactly; another text raises).
  String InterrogerServeurEnTexte() const;
  void SetInterrogerServeurEnTexte(const String& ATexte);
  // Keeps the name; when it resolves, its first address replaces the address.
  void SetNomServeur(const String& ANom, TResolutionNomIPv4 AResolution = &ResoudreNomIPv4);
  String AdresseIpEnTexte() const;
  // A dotted IPv4 address of ASCII characters, not 255.255.255.255; else raises.
  void SetAdresseIpEnTexte(const String& ATexte);
  String PortEnTexte() const;
  // An integer 0-65535 of decimal digits; else raises.
  void SetPortEnTexte(const String& ATexte);
  // The address, then ":" and the port unless it is 1344.
  String AdresseEtPort() const;
  // AdresseEtPort without a name; the name when it holds it; else "name (address:port)".
  String DescriptionServeur() const;
};

// The process-wide defaults.
const TypeParametresSse& ParametresSseParDefaut();

// Scans AContenu under ANomFichier: nil when not asked (FInterrogerServeur false) or clean; else
// an infection or a failure. Blocks the calling thread for at most the three time-outs.
TRef<IResultatSse> AnalyserDonnees(const TBytes& AContenu, const String& ANomFichier, const TypeParametresSse& AParametres);

// Nothing when not asked; else scans the EICAR test file as "eicar.com" and raises unless the
// engine names it "EICAR Test String" (a failure's result or another name: the result raised).
void TesterServeur(const TypeParametresSse& AParametres);

struct IStockageParametresSse : virtual IInterface {
  static constexpr TGUID IID = GUID("{CAA30B61-44A1-4EE0-AB19-A53BCE0B89BD}");
  // A copy of the settings, read from the section on the first call (and again after a call
  // that raised for an invalid value).
  virtual void GetParametres(TypeParametresSse& AParametres) = 0;
  // Rewrites the section and keeps the settings; the file is written in every case.
  virtual void SetParametres(const TypeParametresSse& AParametres) = 0;
};

}  // namespace qv
