/*
 * Turns the outcome of an antivirus scan into a French message and carries it through the
 * formatter. FNature steers both: it selects the message and the fields it uses, and it travels as
 * one byte. Writing and reading must handle the same fields in the same order, after those of the
 * base class.
 */
#include "app/ResultatSse.h"

#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/objets/I_FormatterTypesSimples.h"

namespace qv {

// Placeholders are numbered from zero by argument position, so the lists in GetMessage must keep
// their order.
QV_RESOURCESTRING(SSseInfecte, u"Le fichier \"%0:s\" est infecté par le virus \"%1:s\".")
QV_RESOURCESTRING(SSseEchecConnexion, u"La connexion au serveur Symantec Scan Engine %0:s a échoué (%1:d).")
QV_RESOURCESTRING(SSseEchecEnvoi, u"Les données n'ont pas pu être envoyées au serveur Symantec Scan Engine %0:s (%1:d).")
QV_RESOURCESTRING(SSseEchecReception,
                  u"Le serveur Symantec Scan Engine %0:s n'a pas répondu ou la réponse est incomplète (%1:d).")
QV_RESOURCESTRING(SSseEchecAnalyseReponse, u"Le serveur Symantec Scan Engine %0:s a répondu ceci :\r\n%1:s")

QV_DEFINIR_CLASSE(TResultatSse, TResultat)

String TResultatSse::GetMessage() {
  switch (FNature) {
    case sseInfecte:
      return Texte(SSseInfecte, {FNomFichier, FNomVirus});
    case sseEchecConnexion:
      return Texte(SSseEchecConnexion, {FServeur, FCode});
    case sseEchecEnvoi:
      return Texte(SSseEchecEnvoi, {FServeur, FCode});
    case sseEchecReception:
      return Texte(SSseEchecReception, {FServeur, FCode});
    case sseEchecAnalyseReponse:
      return Texte(SSseEchecAnalyseReponse, {FServeur, FReponse});
  }
  // Reached only by a value outside the enumeration, which gives an empty message.
  return {};
}

void TResultatSse::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(FServeur);
  AFormatter->EcrireChaine(FNomFichier);
  // The byte is the enumerator's rank, from 0 for sseInfecte to 4 for sseEchecAnalyseReponse;
  // reordering the enumeration would change the meaning of results already written.
  AFormatter->EcrireByte(static_cast<Byte>(FNature));
  AFormatter->EcrireInteger(FCode);
  AFormatter->EcrireChaine(FNomVirus);
  AFormatter->EcrireChaine(FReponse);
}

void TResultatSse::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(FServeur);
  AFormatter->LireChaine(FNomFichier);
  // Read into a plain byte and checked before the cast: 2 gives sseEchecEnvoi, while 7 is above 4
  // and becomes sseEchecAnalyseReponse.
  Byte Nature = 0;
  AFormatter->LireByte(Nature);
  // A nature outside the type is read as an answer not understood.
  FNature =
      Nature <= static_cast<Byte>(sseEchecAnalyseReponse) ? static_cast<TypeNatureResultatSse>(Nature) : sseEchecAnalyseReponse;
  AFormatter->LireInteger(FCode);
  AFormatter->LireChaine(FNomVirus);
  AFormatter->LireChaine(FReponse);
}

}  // namespace qv
