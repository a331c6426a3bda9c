/*
 * Carries several orders inside one network command. Ajouter fills the owned list,
 * SerialiserRequete writes it, DeserialiserRequete rebuilds it on the other side and Traiter runs
 * it in list order. Ownership goes through TLibererOrdre, so dropping the list frees its orders or
 * leaves them to GarderPourUnChangement.
 */
#include "store/NotificationsReseau.h"

#include <typeinfo>

#include "core/ordres/ComportementLocal.h"
#include "core/serial/Erreur.h"
#include "core/base/Flux.h"
#include "core/objets/Instanciateur.h"
#include "store/CommandeModificationArticle.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeReseauComposee, TCommandeReseau)
QV_DEFINIR_CLASSE(TNotificationsReseau, TCommandeReseauComposee)

void TLibererOrdre::operator()(TOrdreReseau* AOrdre) const {
  // Must come before typeid, which throws std::bad_typeid on a dereferenced null pointer. The type
  // comparison is exact: a class derived from TCommandeModificationArticle goes straight to
  // Liberer.
  if (!AOrdre) return;
  // A change's command, queued or sent, may be kept for a next change (GarderPourUnChangement tells).
  if (typeid(*AOrdre) == typeid(TCommandeModificationArticle) &&
      TCommandeModificationArticle::GarderPourUnChangement(static_cast<TCommandeModificationArticle*>(AOrdre)))
    return;
  AOrdre->Liberer();
}

TCommandeReseauComposee::TCommandeReseauComposee(bool ALiberationAutomatique)
    : TCommandeReseau(ALiberationAutomatique) {}

TCommandeReseauComposee::TCommandeReseauComposee(bool ASynchrone, const TRef<IInterlocuteur>& AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
  FRequeteSynchrone = ASynchrone;
}

void TCommandeReseauComposee::Ajouter(TOrdreReseauPossede AOrdre) {
  if (AOrdre) FOrdres.push_back(std::move(AOrdre));
}

void TCommandeReseauComposee::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireInteger(static_cast<Integer>(FOrdres.size()));
  for (const TOrdreReseauPossede& Ordre : FOrdres) AFormatter->EcrireObjet(static_cast<IComportementLocal*>(Ordre.get()), AFormat);
}

void TCommandeReseauComposee::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  // Emptied before the count is read, so a refused count leaves no orders from an earlier reading.
  FOrdres.clear();
  Integer Nombre = 0;
  AFormatter->LireInteger(Nombre);
  // Each order takes at least its name's 4-byte length.
  TStream* Flux = AFormatter->GetFlux();
  // Checked before reserve, so a damaged count cannot ask for a huge allocation. With 40 bytes
  // left, 10 orders pass and 11 raise; without a stream only a negative count is refused.
  if (Nombre < 0 || (Flux && Nombre > (Flux->GetSize() - Flux->GetPosition()) / 4))
    throw EReadError(Texte(SNombreOrdresComposeIncorrect, {Nombre}));
  FOrdres.reserve(static_cast<size_t>(Nombre));
  for (Integer I = 0; I < Nombre; ++I) {
    TObjetPossede Objet = AFormatter->LireObjet(AFormat);
    auto* Ordre = dynamic_cast<TOrdreReseau*>(Objet.get());
    if (!Ordre) LeverTranstypageIncorrect();
    // Released only after the cast succeeds: until then Objet still frees an object of the wrong
    // type.
    Objet.release();
    FOrdres.emplace_back(Ordre);
  }
}

void TCommandeReseauComposee::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  for (const TOrdreReseauPossede& Ordre : FOrdres) {
    TRef<IResultat> Resultat;
    // An exception from one order leaves the loop, and the orders after it are not run.
    Ordre->Executer(&TComportementLocal::Instance(), 0, Resultat);
    if (!Resultat) continue;
    if (!AResultat) AResultat = Creer<TErreur>(true, String());
    AResultat->AjouterResultat(Resultat.get());
  }
}

}  // namespace qv
