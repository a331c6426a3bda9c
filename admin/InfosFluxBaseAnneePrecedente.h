// A previous-year base of the store of previous-year bases.
//   TInfosProductionFluxBaseAnneePrecedente: Identifiant, Empreinte (Strings; the fingerprint of
//     the client's copy, empty when none), SansChangementBaseDemandee (Boolean).
//   TInfosFluxBaseAnneePrecedenteProduit: Identifiant, Nom (Strings), AJour (Byte, 1 when nothing
//     was sent because the client's copy is current), Empreinte (String).
//   TInfosExploitationFluxBaseAnneePrecedente: Nom, NomBaseChoisie (Strings), DateDebut, DateFin
//     (TDateTime).
// Each after SansCompression.
#pragma once

#include "admin/InfosExploitationFluxNetBase.h"

namespace qv {

class TInfosProductionFluxBaseAnneePrecedente : public TInfosFlux {
  QV_CLASSE(TInfosProductionFluxBaseAnneePrecedente)
 public:
  using TInfosFlux::TInfosFlux;
  String Identifiant;
  String Empreinte;
  Boolean SansChangementBaseDemandee = false;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  String GetMessageTransfert() const override { return Texte(STransfertBaseEnCours); }
};

class TInfosFluxBaseAnneePrecedenteProduit : public TInfosFlux {
  QV_CLASSE(TInfosFluxBaseAnneePrecedenteProduit)
 public:
  using TInfosFlux::TInfosFlux;
  String Identifiant;
  String Nom;
  Byte AJour = 0;
  String Empreinte;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
};

class TInfosExploitationFluxBaseAnneePrecedente : public TInfosFlux {
  QV_CLASSE(TInfosExploitationFluxBaseAnneePrecedente)
 public:
  using TInfosFlux::TInfosFlux;
  String Nom;
  String NomBaseChoisie;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
};

}  // namespace qv
