// TOrdreGetStreamBase: a logged-in administrator fetches the base of a slot as one base stream.
//
//   request (after the order's own part)   Base LongInt (the slot), Mode LongWord
//   reply   (after the result)             the base stream as a stream value (Int32 size, bytes)
// The stream is the file name (String) then: mode 0 every file of the base (store's write of its
// files); mode 1 the base as the store writes it into a stream (state EB_EcritureFlux meanwhile);
// any other mode the name alone. The served base (slot 0) is fetched through the chunked
// transfers, never here; a slot without a loaded base, a sender who is not an administrator
// (the program installs the check; without one every sender is refused) and a failure of the
// writing are the order's error. The sender is then recorded as working on that base.
#pragma once

#include <functional>
#include <memory>

#include "core/base/Flux.h"
#include "core/base/ResourceString.h"
#include "core/ordres/CommandeReseau.h"

namespace qv {

QV_RESOURCESTRING(SOrdreBaseReserveAdministrateurs, u"Ordre réservé aux administrateurs connectés : %s")
QV_RESOURCESTRING(SOrdreBaseEmplacementRefuse, u"Emplacement de base refusé : %d")

struct IBinaryFormatter;
// The binary formatter an order's stream values need (EReadError for another formatter).
IBinaryFormatter& FormatterBinaireOrdre(IFormatter* AFormatter);

// Whether a connection is a logged-in administrator's, with AModification logged in to change
// (not for consultation); none installed: nobody is.
void DefinirControleAdministrateurOrdresBase(std::function<bool(Integer AIdentConnexion, bool AModification)> AControle);
// The sender of the order, refused unless the check says it is an administrator's (logged in to
// change with AModification).
Integer ExpediteurAdministrateurOrdreBase(const TOrdreReseau& AOrdre, bool AModification = false);

#define QV_PROPRIETES_TOrdreGetStreamBase(P)
class TOrdreGetStreamBase : public TCommandeReseau {
  QV_SERIALIZABLE(TOrdreGetStreamBase, TCommandeReseau)
 public:
  explicit TOrdreGetStreamBase(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  TOrdreGetStreamBase(const TRef<IInterlocuteur>& AInterlocuteur, LongInt ABase, LongWord AMode);

  LongInt Base = 0;
  LongWord Mode = 0;
  // The base stream (nil before the reply).
  TMemoryStream* GetFlux() const { return FFlux.get(); }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  std::unique_ptr<TMemoryStream> FFlux;
};

}  // namespace qv
