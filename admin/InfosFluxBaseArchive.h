// An archived or backed-up base file of the served base.
//   TInfosProductionFluxBaseArchivee, after SansCompression: NomFichier (String, the file's full
//     name on the server), GenreBaseDemandee (4 bytes).
//   TInfosFluxBaseArchiveProduit, after SansCompression: NomFichier, DateFichier (String,
//     "dd/mm/yyyy hh:mm").
#pragma once

#include "admin/InfosExploitationFluxNetBase.h"
#include "services/DefinitionProtocole.h"

namespace qv {

class TInfosProductionFluxBaseArchivee : public TInfosFlux {
  QV_CLASSE(TInfosProductionFluxBaseArchivee)
 public:
  using TInfosFlux::TInfosFlux;
  String NomFichier;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  String GetMessageTransfert() const override { return Texte(STransfertBaseEnCours); }
};

class TInfosFluxBaseArchiveProduit : public TInfosFlux {
  QV_CLASSE(TInfosFluxBaseArchiveProduit)
 public:
  using TInfosFlux::TInfosFlux;
  String NomFichier;
  String DateFichier;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
};

// A kind of base read as 4 bytes, refused outside the enumeration (EReadError).
void LireGenreBaseDemandee(IFormatter* AFormatter, TypeGenreBaseDemandee& AGenre);

}  // namespace qv
