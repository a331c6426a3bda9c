// TOrdreTelechargementFichierExterne: a client downloads a piece of an external file of a base.
//
//   request (after the order's own part)   Base LongWord, IdentFichierExterne LongWord,
//                                          Texte String (returned unchanged), Position Int64,
//                                          TailleATelecharger Int64
//   reply   (after the result)             Base, IdentFichierExterne, Texte, the piece as a stream
//                                          value (Int32 size, bytes), Code LongWord
// The server hands it to the provider of that slot's base (I_FournisseurFichiersExternes.h) for
// the connection the order came on; a slot without a provider answers code 1 with no byte. The
// piece is capped at one frame.
#pragma once

#include <memory>

#include "core/base/Flux.h"
#include "core/ordres/CommandeReseau.h"

namespace qv {

#define QV_PROPRIETES_TOrdreTelechargementFichierExterne(P)
class TOrdreTelechargementFichierExterne : public TCommandeReseau {
  QV_SERIALIZABLE(TOrdreTelechargementFichierExterne, TCommandeReseau)
 public:
  explicit TOrdreTelechargementFichierExterne(bool ALiberationAutomatique)
      : TCommandeReseau(ALiberationAutomatique), FFlux(std::make_unique<TMemoryStream>()) {}
  TOrdreTelechargementFichierExterne(const TRef<IInterlocuteur>& AInterlocuteur, Cardinal ABase,
                                     Cardinal AIdentFichierExterne, Int64 APosition, Int64 ATaille);

  Cardinal Base = 0;
  Cardinal IdentFichierExterne = 0;
  String Texte;
  Int64 Position = 0;
  Int64 TailleATelecharger = 0;
  Cardinal Code = 0;
  TMemoryStream& Flux() { return *FFlux; }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  std::unique_ptr<TMemoryStream> FFlux;
};

// Declares the base stream, empty-base and external-file orders with the creation settings (start-up).
void DeclarerOrdresFluxBase();

}  // namespace qv
