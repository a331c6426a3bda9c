/*
 * Drives the saving and loading of one datum and collects what goes wrong. Serialiser and
 * Deserialiser hand their four steps to ExecuterEtapes, which lends each step an error slot and
 * returns one group, or null when no step reported anything. Descendants supply header and
 * content; the before and after hooks do nothing here. Destruction raises an event, so that
 * holders can drop their pointer.
 */
#include "store/NetDonnee.h"

namespace qv {

QV_DEFINIR_CLASSE(TCustomNetDonnee, TObjetSerialisable)

TCustomNetDonnee::TCustomNetDonnee(bool ALiberationAutomatique, IInterface* AProprietaire, const String& ANom)
    : TObjetSerialisable(ALiberationAutomatique), FNom(ANom), FProprietaire(AProprietaire) {
  // FInfosNetBase is a bare pointer: the counted reference ends with this statement, so the owner
  // must outlive the datum.
  if (TRef<IInfosNetBase> Infos = Supports<IInfosNetBase>(AProprietaire)) FInfosNetBase = Infos.get();
}

// Descendants' parts are already destroyed here: a handler may use the pointer to identify the
// datum, not to reach their overrides.
TCustomNetDonnee::~TCustomNetDonnee() { FEvenementSuppression.Declencher(this); }

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  FEnvoiPartiel = AValeur;
  if (AValeur)
    ActiverEnvoiPartiel();
  else
    DesactiverEnvoiPartiel();
}

namespace {

// Runs the steps in order; each error joins the group, titled by ATitre() (made only then: a
// base reads hundreds of data).
template <class TTitre, class... TEtapes>
TRef<IErreur> ExecuterEtapes(const TTitre& ATitre, TEtapes&&... AEtapes) {
  TRef<IErreur> Groupe;
  // Each step gets a fresh error, so one failure is not reported again by the next. The comma fold
  // below runs the steps from left to right.
  auto Executer = [&](auto& AEtape) {
    TRef<IErreur> Erreur;
    AEtape(Erreur);
    if (Erreur) RegrouperErreur(Erreur, Groupe, ATitre());
  };
  (Executer(AEtapes), ...);
  return Groupe;
}

}  // namespace

void TCustomNetDonnee::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  // If header and content both report an error, ApresSerialisation still runs, then one exception
  // carries the two.
  TRef<IErreur> Groupe = ExecuterEtapes(
      [this] { return Texte(SErreurSerialisationNetDonnee, {FNom}); }, [&](TRef<IErreur>& E) { AvantSerialisation(E); },
      [&](TRef<IErreur>& E) { SerialiserEntete(AFormatter, E); },
      [&](TRef<IErreur>& E) { SerialiserContenu(AFormatter, E); }, [&](TRef<IErreur>& E) { ApresSerialisation(E); });
  if (Groupe) throw EExceptionSerializationNetDonnee(TRef<IResultat>(Groupe));
}

void TCustomNetDonnee::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  TRef<IErreur> Groupe = ExecuterEtapes(
      [this] { return Texte(SErreurDeserialisationNetDonnee, {FNom}); }, [&](TRef<IErreur>& E) { AvantDeserialisation(E); },
      [&](TRef<IErreur>& E) { DeserialiserEntete(AFormatter, E); },
      [&](TRef<IErreur>& E) { DeserialiserContenu(AFormatter, E); },
      [&](TRef<IErreur>& E) { ApresDeserialisation(E); });
  if (Groupe) throw EExceptionDeserializationNetDonnee(TRef<IResultat>(Groupe));
}

void TCustomNetDonnee::AvantDeserialisation(TRef<IErreur>&) {}
void TCustomNetDonnee::ApresDeserialisation(TRef<IErreur>&) {}
void TCustomNetDonnee::AvantSerialisation(TRef<IErreur>&) {}
void TCustomNetDonnee::ApresSerialisation(TRef<IErreur>&) {}
void TCustomNetDonnee::GetNomClasse(String& ANom) { ANom.clear(); }
void TCustomNetDonnee::AppliquerCommande(TCommandeModification*, TRef<IErreur>&) {}

}  // namespace qv
