/*
 * Writes orders as request bytes, runs those received and reads replies back, through binary
 * formatters that carry the interlocutor's serialisation context. On receipt, ReceptionOrdre reads
 * the order, processes it between two hooks and writes its response; a failure becomes an
 * exception order for a sender that waits. At the sending end, LireReponse fills the order sent
 * when the class name matches, and otherwise runs the order received. Both ends must use the same
 * mode, request or response, for the same bytes.
 */
#include "core/ordres/TransportOrdresReseau.h"

#include "core/serial/BinaryFormatter.h"
#include "core/base/Collation.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/OrdreDeclencherException.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SPerteConnexion, u"Erreur réseau : probablement dûe à une perte de connexion")
QV_RESOURCESTRING(SReponseInattendue, u"Réponse inattendue du serveur \"%0:s\" au lieu de \"%1:s\"")

namespace {

TRef<IInterface> ContexteDe(IInterlocuteur* AInterlocuteur) {
  // Without an interlocutor the formatter simply gets a nil context.
  return AInterlocuteur ? TRef<IInterface>(AInterlocuteur->GetContexteSerialisation()) : TRef<IInterface>();
}

std::unique_ptr<TBinaryFormatter> Ecrivain(IInterlocuteur* AInterlocuteur) {
  auto Formateur = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  Formateur->SetContexte(ContexteDe(AInterlocuteur));
  return Formateur;
}

std::unique_ptr<TBinaryFormatter> Lecteur(const Byte* AOctets, size_t ATaille, IInterlocuteur* AInterlocuteur) {
  auto* Flux = new TMemoryStream;
  Flux->Write(AOctets, static_cast<Int64>(ATaille));
  // Writing leaves the position at the end; without this rewind there would be nothing to read.
  Flux->SetPosition(0);
  auto Formateur = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true, Flux, true);
  Formateur->SetContexte(ContexteDe(AInterlocuteur));
  return Formateur;
}

// The cast is unchecked, so the formatter's stream must be a TMemoryStream.
TBytes Octets(TBinaryFormatter& AFormateur) { return static_cast<TMemoryStream*>(AFormateur.GetFlux())->Octets(); }

}  // namespace

TBytes TTransportOrdresReseau::RepondreException(const std::exception& AException,
                                                 const TRef<IInterlocuteur>& AInterlocuteur) {
  const TObjetPossede Ordre(Construire<TOrdreDeclencherException>(AException, AInterlocuteur));
  auto Formateur = Ecrivain(AInterlocuteur.get());
  Formateur->EcrireObjet(Ordre.get(), &TFSModeReponse::Instance());
  return Octets(*Formateur);
}

TBytes TTransportOrdresReseau::EcrireRequete(TOrdreReseau* AOrdre) {
  auto Formateur = Ecrivain(AOrdre->GetInterlocuteur().get());
  Formateur->EcrireObjet(AOrdre, &TFSModeRequete::Instance());
  return Octets(*Formateur);
}

TBytes TTransportOrdresReseau::RepondreOrdre(TOrdreReseau* AOrdre) {
  try {
    auto Formateur = Ecrivain(AOrdre->GetInterlocuteur().get());
    Formateur->EcrireObjet(AOrdre, &TFSModeReponse::Instance());
    // Nothing leaves before the whole order is written, so a failure midway discards the partial
    // bytes and the exception reply replaces them.
    return Octets(*Formateur);
  } catch (const std::exception& E) {
    return RepondreException(E, AOrdre->GetInterlocuteur());
  }
}

bool TTransportOrdresReseau::ReceptionOrdre(Integer AGenreInterlocuteur, const Byte* ARequete, size_t ATaille,
                                            Cardinal AExpediteur, TBytes& AReponse, std::exception_ptr* AArret) {
  AReponse.clear();
  if (AArret) *AArret = nullptr;
  // Kept for the caller, or raised again here, when it asks the server to stop.
  auto Arret = [&](const std::exception& E) {
    if (!ArretServeurDemande(E)) return;
    if (!AArret) throw;
    *AArret = std::current_exception();
  };
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  const TRef<IInterlocuteur> Interlocuteur = Gestionnaire ? Gestionnaire->GetInterlocuteur(AGenreInterlocuteur)
                                                          : TRef<IInterlocuteur>();
  if (!Interlocuteur) return false;  // a kind this party does not serve: dropped

  TObjetPossede Objet;
  TOrdreReseau* Ordre = nullptr;
  try {
    Objet = Lecteur(ARequete, ATaille, Interlocuteur.get())->LireObjet(&TFSModeRequete::Instance());
    Ordre = dynamic_cast<TOrdreReseau*>(Objet.get());
    if (!Ordre) LeverTranstypageIncorrect();
  } catch (const std::exception& E) {
    // The sender's wish cannot be known: it is answered.
    Objet.reset();
    AReponse = RepondreException(E, Interlocuteur);
    Arret(E);
    return true;
  }

  // Read before processing, which may clear the flag or raise. An order that arrived synchronous
  // is thus still answered with its exception even if it had cleared the flag before raising.
  const bool Synchrone = Ordre->GetSynchrone();
  try {
    Ordre->SetInterlocuteur(Interlocuteur);
    Ordre->SetExpediteur(AExpediteur);
    // Outside the inner try: if this hook raises, ApresTraitementOrdre is not called.
    AvantTraitementOrdre(Ordre);
    try {
      TRef<IResultat> Resultat;
      Ordre->TraiterLocalement(Resultat);
    } catch (...) {
      ApresTraitementOrdre(Ordre);
      throw;
    }
    // Kept out of the inner try, so that a hook that raises here is not run a second time.
    ApresTraitementOrdre(Ordre);
  } catch (const std::exception& E) {
    Objet.reset();
    if (Synchrone) AReponse = RepondreException(E, Interlocuteur);
    Arret(E);
    // A failed asynchronous order gives no reply, yet its stop request has still been passed on.
    return Synchrone;
  }
  // An order whose processing keeps its reply for later (its work goes on off the loop) has
  // cleared its flag: it is answered by that work, not here.
  if (!Synchrone || !Ordre->GetSynchrone()) return false;
  AReponse = RepondreOrdre(Ordre);
  return true;
}

void TTransportOrdresReseau::LireReponse(TOrdreReseau* AOrdre, const TBytes& AReponse, TRef<IResultat>& AResultat) {
  AResultat.Vider();
  if (AReponse.empty()) throw Exception(Texte(SPerteConnexion));
  IInterlocuteur* Interlocuteur = AOrdre->GetInterlocuteur().get();
  const String NomAttendu = AOrdre->GetMetaInfoClasse()->GetNom();
  auto Formateur = Lecteur(AReponse.data(), AReponse.size(), Interlocuteur);
  String NomLu;
  Formateur->LireChaine(NomLu);
  // Case is ignored: "TPREMIERORDRE" matches "TPremierOrdre". The name is already consumed here,
  // so the formatter stands at the content that fills AOrdre.
  if (MajusculesFr(NomLu) == MajusculesFr(NomAttendu)) {
    TCustomFormatSerialisation::DeserialiserObjet(&TFSModeReponse::Instance(), AOrdre, Formateur.get());
    AResultat = AOrdre->GetResultatTraiter();
    return;
  }
  // Another order answers in its place: read it whole, then process it here.
  TObjetPossede Objet;
  TOrdreReseau* Autre = nullptr;
  try {
    // Back to the start, because LireObjet needs the class name again to create the object.
    Formateur->GetFlux()->SetPosition(0);
    Objet = Formateur->LireObjet(&TFSModeReponse::Instance());
    Autre = dynamic_cast<TOrdreReseau*>(Objet.get());
  } catch (const std::exception&) {
    // A read failure joins the case of an object that is not an order: both end in the
    // unexpected-reply error.
    Autre = nullptr;
  }
  if (!Autre) throw Exception(Texte(SReponseInattendue, {NomLu, NomAttendu}));
  Autre->SetInterlocuteur(AOrdre->GetInterlocuteur());
  TRef<IResultat> Resultat;
  // Run outside the try, so that an exception raised by the order reaches the caller unchanged.
  // Its result is dropped and AResultat stays nil.
  Autre->TraiterLocalement(Resultat);
}

}  // namespace qv
