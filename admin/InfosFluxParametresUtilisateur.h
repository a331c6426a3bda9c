// A user's settings file of a base. Its content is its own fields only (no SansCompression byte:
// a settings file always travels compressed): GenreUtilisateur (Byte), IdentPourGenreNul
// (Cardinal, the user's identifier for kind 0), IdentUtilisateur (Cardinal, for any other kind),
// GenreBaseDemandee (4 bytes), IdentifiantBase (String, a previous-year base's identifier).
#pragma once

#include "admin/InfosFlux.h"
#include "services/DefinitionProtocole.h"

namespace qv {

QV_RESOURCESTRING(STransfertParametresUtilisateur, u"Transfert des paramètres utilisateur en cours ...")

class TInfosFluxParametresUtilisateur : public TInfosFlux {
  QV_CLASSE(TInfosFluxParametresUtilisateur)
 public:
  using TInfosFlux::TInfosFlux;
  Byte GenreUtilisateur = 0;
  Cardinal IdentPourGenreNul = 0;
  Cardinal IdentUtilisateur = 0;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  String IdentifiantBase;
  // The identifier of the user's kind.
  Cardinal Ident() const { return GenreUtilisateur == 0 ? IdentPourGenreNul : IdentUtilisateur; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // A kind of base outside the enumeration is refused (EReadError).
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  String GetMessageTransfert() const override { return Texte(STransfertParametresUtilisateur); }
};

}  // namespace qv
