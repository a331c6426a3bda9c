/*
 * Writes the order's two strings after the inherited request part and reads them back in that same
 * sequence; on the receiving side, Traiter hands both to the registered extension.
 */
#include "server/UtilitairesSSODozeZod.h"

#include "core/objets/DictionnaireExtensions.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeEnvoiUrlConnexionDozeZod, TCommandeReseau)

void TCommandeEnvoiUrlConnexionDozeZod::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireChaine(FUrl);
  AFormatter->EcrireChaine(FErreur);
}

void TCommandeEnvoiUrlConnexionDozeZod::DeserialiserRequete(IFormatter* AFormatter,
                                                             const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireChaine(FUrl);
  AFormatter->LireChaine(FErreur);
}

void TCommandeEnvoiUrlConnexionDozeZod::Traiter(TRef<IResultat>& AResultat) {
  // No result goes back, whether or not an extension is found; an empty reference from Supports
  // just skips the delivery.
  AResultat.Vider();
  if (const TRef<IReceptionUrlConnexionDozeZod> Reception = Supports<IReceptionUrlConnexionDozeZod>(
          TSingletonDictionnaireExtensions::GetExtension(IReceptionUrlConnexionDozeZod::IID)))
    Reception->RecevoirUrlConnexion(FUrl, FErreur);
}

}  // namespace qv
