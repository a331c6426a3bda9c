/*
 * Attaches errors to a parent created on demand, and writes a TErreur as its inherited content
 * followed by its message.
 */
#include "core/serial/Erreur.h"

namespace qv {

QV_DEFINIR_CLASSE(TErreur_, TResultat)
QV_DEFINIR_CLASSE(TErreur, TErreur_)
QV_DEFINIR_CLASSE(TErreurAnnulation, TErreur)

void TErreur_::RattacherA(TRef<IErreur>& AParent, const String& AMessage) {
  if (!AParent) AParent = TRef<IErreur>(Construire<TErreur>(true, AMessage));
  AParent->AjouterResultat(this);
}

void TErreur::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TErreur_::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(FMessage);
}

// Reads in the order Serialiser writes; changing one side alone would misread the stream.
void TErreur::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TErreur_::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(FMessage);
}

}  // namespace qv
