/*
 * Implements a test request filled with random words, and a question whose answer is the asking
 * connection's own identifier. The test order writes and reads its count and words by hand, while
 * the identifier order only steers in which direction its declared parameter travels. The client
 * side of the second is DemanderIdentifiantConnexion, which runs the whole exchange and returns
 * the value that Traiter set on the server.
 */
#include "server/CommandesServeur.h"

#include <random>

#include "core/base/Exception.h"
#include "core/ordres/ComportementSynchrone.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeTestConnexion, TCommandeReseau)
QV_DEFINIR_CLASSE(TOrdreIdentifiantConnexion, TCommandeReseau)

namespace {
// A filler word: two numbers below 0xFFFF, the first as the high half. Not a secret.
Cardinal MotAleatoireTestConnexion() {
  // Each thread seeds a generator of its own once, so concurrent callers share no state and need
  // no lock.
  thread_local std::mt19937 Generateur{std::random_device{}()};
  std::uniform_int_distribution<Cardinal> Demi(0, 0xFFFE);
  // Drawn in its own statement because the operands of | have no fixed evaluation order. Halves
  // 0x1234 and 0xABCD give 0x1234ABCD.
  const Cardinal Haut = Demi(Generateur);
  return (Haut << 16) | Demi(Generateur);
}
}  // namespace

TCommandeTestConnexion::TCommandeTestConnexion(bool ALiberationAutomatique)
    : TCommandeReseau(ALiberationAutomatique) {}

TCommandeTestConnexion::TCommandeTestConnexion(const TRef<IInterlocuteur>& AInterlocuteur)
    : TCommandeReseau(AInterlocuteur), FDate(Now()) {
  FRequeteSynchrone = true;
}

void TCommandeTestConnexion::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireInteger(FNombre);
  for (Integer I = 0; I < FNombre; ++I) AFormatter->EcrireCardinal(MotAleatoireTestConnexion());
}

void TCommandeTestConnexion::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  Integer Nombre = 0;
  if (AFormatter->LireInteger(Nombre) < 0) throw EReadError(Texte(SNombreMotsTestConnexionIncorrect, {Nombre}));
  TStream* Flux = AFormatter->GetFlux();
  const Int64 Reste = Flux ? Flux->GetSize() - Flux->GetPosition() : 0;
  // A word takes 4 bytes, and the product is made in 64 bits so that a large count cannot wrap.
  // With 40 bytes left, 10 words pass and 11 are refused; without a stream only 0 passes.
  if (Nombre < 0 || static_cast<Int64>(Nombre) * 4 > Reste)
    throw EReadError(Texte(SNombreMotsTestConnexionIncorrect, {Nombre}));
  FNombre = Nombre;
  // The words are read to move the stream past them, then dropped; only their count is kept.
  Cardinal Mot = 0;
  for (Integer I = 0; I < Nombre; ++I)
    if (AFormatter->LireCardinal(Mot) < 0) throw EReadError(Texte(SNombreMotsTestConnexionIncorrect, {Nombre}));
}

void TCommandeTestConnexion::Traiter(TRef<IResultat>& AResultat) { AResultat.Vider(); }

bool TOrdreIdentifiantConnexion::ParametreEnRequete(Integer APosition, const TCustomFormatSerialisation*& AFormat) {
  return APosition != 1 && TCommandeReseau::ParametreEnRequete(APosition, AFormat);
}

bool TOrdreIdentifiantConnexion::ParametreEnReponse(Integer APosition, const TCustomFormatSerialisation*& AFormat) {
  // Mirror of ParametreEnRequete: position 1 is barred there and forced here, and other positions
  // keep the parent's answer. The two must change together, or the value would travel both ways or
  // neither.
  return APosition == 1 || TCommandeReseau::ParametreEnReponse(APosition, AFormat);
}

void TOrdreIdentifiantConnexion::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  SetIdentifiantConnexion(GetExpediteur());
}

Cardinal DemanderIdentifiantConnexion(const TRef<IInterlocuteur>& AInterlocuteur) {
  auto* Ordre = Construire<TOrdreIdentifiantConnexion>(AInterlocuteur);
  const TObjetPossede Objet(Posseder(Ordre));
  TRef<IResultat> Resultat;
  // Synchronous, so the response has been handled before the parameter is read below. Objet holds
  // the order until the return value has been taken.
  Ordre->Executer(&TComportementSynchrone::Instance(), 0, Resultat);
  return Ordre->GetIdentifiantConnexion();
}

void DeclarerOrdresModuleServeur() {
  TCommandeTestConnexion::DeclarerMetaInfoClasse();
  TOrdreIdentifiantConnexion::DeclarerMetaInfoClasse();
}

}  // namespace qv
