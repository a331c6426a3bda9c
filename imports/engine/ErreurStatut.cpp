/*
 * Builds status errors and sorts them into a trace list and a shown list. Whether the caller's
 * loop stops depends on the error and cancellation flags, not on the line being traced.
 */
#include "imports/engine/ErreurStatut.h"

#include "core/objets/ObjetInterfacable.h"

#include "core/base/ResourceString.h"

namespace qv {

namespace {
QV_RESOURCESTRING(SErreurBaseImport, u"Erreur base de données")
}  // namespace

TRef<IErreurStatut> TErreurStatut::Creer(String AMessage, TypeStatutErreur AStatut) {
  return TRef<IErreurStatut>(Construire<TErreurStatut>(std::move(AMessage), AStatut));
}

TRef<IErreurStatut> TErreurStatut::DepuisErreurBase(IErreur* AErreur, TypeStatutErreur AStatut) {
  if (AErreur == nullptr) return nullptr;
  // The base error only counts by being there: its own message is not carried over.
  return Creer(Texte(SErreurBaseImport), AStatut);
}

Boolean TTraceErreursStatut::Traiter(IErreurStatut* AErreur) {
  if (AErreur == nullptr) return false;
  if (AErreur->ATracer()) {
    String Ligne = AErreur->AvecErreur() ? u"ERREUR : " : AErreur->AvecAvertissement() ? u"WARNING : " : u"";
    Ligne += AErreur->GetMessage();
    FTrace.push_back(Ligne);
    // Compared with the last shown line only: A, A, B, A shows A, B, A and traces all four.
    if (AErreur->AAfficher() && (FAffiche.empty() || FAffiche.back() != Ligne)) FAffiche.push_back(Ligne);
  }
  return AErreur->AvecErreur() || AErreur->EstAnnulation();
}

}  // namespace qv
