/*
 * Processes test orders that log their reception, then raise or sleep on demand, and log how they
 * ended. The lines go through one sink shared by the process, which DefinirTraceOrdresReseau swaps
 * and TracerLigne calls when set. The three concrete orders inherit the same processing and differ
 * by their class name, shown in the reception line.
 */
#include "core/ordres/TestEnvoiOrdresReseauAsynchroneEtSynchrone.h"

#include <chrono>
#include <thread>

#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(STestOrdreReception, u"%s : Réception de l'ordre #%d (%s)")
QV_RESOURCESTRING(STestOrdreFinNormale, u"%s : Fin (normale) du traitement de l'ordre #%d")
QV_RESOURCESTRING(STestOrdreException, u"%s : Exception \"%s\" en traitant l'ordre #%d")

QV_DEFINIR_CLASSE(TTestEnvoiOrdresReseauAsynchroneEtSynchrone, TRequeteReseau)
QV_DEFINIR_CLASSE(TPremierOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
QV_DEFINIR_CLASSE(TDeuxiemeOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
QV_DEFINIR_CLASSE(TTroisiemeOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)

namespace {

TTraceOrdresReseau& Trace() {
  // Built at first use, so the sink exists whatever the initialisation order of the other units.
  static TTraceOrdresReseau LTrace;
  return LTrace;
}

void TracerLigne(const String& ALigne) {
  if (Trace()) Trace()(ALigne);
}

// "DD/MM hh:nn:ss".
String Horodatage() {
  Word Annee, Mois, Jour, Heure, Minute, Seconde, Milli;
  DecodeDateTime(Now(), Annee, Mois, Jour, Heure, Minute, Seconde, Milli);
  // Day comes before month: 5 March at 9:07:02 gives "05/03 09:07:02".
  return Format(u"%.2d/%.2d %.2d:%.2d:%.2d", {Integer(Jour), Integer(Mois), Integer(Heure), Integer(Minute), Integer(Seconde)});
}

}  // namespace

TTraceOrdresReseau DefinirTraceOrdresReseau(TTraceOrdresReseau ATrace) {
  TTraceOrdresReseau Precedente = std::move(Trace());
  // Assigned at once, because a moved-from std::function holds an unspecified value.
  Trace() = std::move(ATrace);
  return Precedente;
}

void DeclarerOrdresTestEnvoi() {
  TPremierOrdre::DeclarerMetaInfoClasse();
  TDeuxiemeOrdre::DeclarerMetaInfoClasse();
  TTroisiemeOrdre::DeclarerMetaInfoClasse();
}

bool TTestEnvoiOrdresReseauAsynchroneEtSynchrone::ParametreEnReponse(Integer APosition,
                                                                    const TCustomFormatSerialisation*& /*AFormat*/) {
  return APosition == 0 || APosition == 1;
}

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::Traiter(TRef<IResultat>& AResultat) {
  const Integer Identificateur = static_cast<Integer>(GetIdentificateur());
  TracerLigne(Texte(STestOrdreReception, {Horodatage(), Identificateur, ClasseObjet().NomClasse()}));
  try {
    // Raised inside the try, so that the requested failure is logged like a real one.
    if (GetGenererException()) throw Exception(u"TTestEnvoiOrdresReseauAsynchroneEtSynchrone");
    std::this_thread::sleep_for(std::chrono::milliseconds(GetTempsExecutionServeur()));
    AResultat.Vider();
    TracerLigne(Texte(STestOrdreFinNormale, {Horodatage(), Identificateur}));
  } catch (const Exception& E) {
    TracerLigne(Texte(STestOrdreException, {Horodatage(), E.Message(), Identificateur}));
    // Logging does not absorb the failure: the caller of Traiter still receives it.
    throw;
  }
}

}  // namespace qv
