// What a client asks of the served base file, and what the server says it produced.
//   TInfosProductionFluxNetBase, after SansCompression: Empreintes (bytes: a 4-byte signed count,
//     then the bytes when above 0; the fingerprints of the client's copy, empty for a full
//     stream), DonneesExclues (array of strings: stored data to leave out).
//   TInfosFluxNetBaseProduit, after SansCompression: NomFichier (String), Partiel (Byte, 1 for a
//     minimal stream).
#pragma once

#include "admin/InfosExploitationFluxNetBase.h"

namespace qv {

class TInfosProductionFluxNetBase : public TInfosFlux {
  QV_CLASSE(TInfosProductionFluxNetBase)
 public:
  using TInfosFlux::TInfosFlux;
  TBytes Empreintes;
  std::vector<String> DonneesExclues;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  String GetMessageTransfert() const override { return Texte(STransfertBaseEnCours); }
};

class TInfosFluxNetBaseProduit : public TInfosFlux {
  QV_CLASSE(TInfosFluxNetBaseProduit)
 public:
  using TInfosFlux::TInfosFlux;
  String NomFichier;
  Byte Partiel = 0;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
};

// Bytes: a 4-byte signed count (checked against what is left), then the bytes when above 0.
void EcrireOctetsFlux(IFormatter* AFormatter, const TBytes& AOctets);
void LireOctetsFlux(IFormatter* AFormatter, TBytes& AOctets);

}  // namespace qv
