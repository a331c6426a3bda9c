#include "core/serial/Resultat.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EResultat)
QV_DEFINIR_EXCEPTION(EResultatAnnulation)

QV_DEFINIR_CLASSE(TResultat, TObjetSerialisable)
QV_DEFINIR_CLASSE(TResultatAvecTitre, TResultat)
QV_DEFINIR_CLASSE(EResultat, EExceptionSerialisable)
QV_DEFINIR_CLASSE(EResultatAnnulation, EResultat)

namespace {
void AjouterDescendants(IResultat* AResultat, TTableauResultats& ATous) {
  for (TRef<IResultat>& Enfant : AResultat->GetResultats()) {
    ATous.push_back(Enfant);
    AjouterDescendants(Enfant.get(), ATous);
  }
}
}  // namespace

TTableauResultats TResultat::GetTousLesResultats() {
  TTableauResultats Tous;
  AjouterDescendants(this, Tous);
  return Tous;
}

void TResultat::Lever() {
  if (EstAnnulation()) throw EResultatAnnulation(TRef<IResultat>(this));
  throw EResultat(TRef<IResultat>(this));
}

void TResultat::TransfererArbreAuThreadCourant() {
  TransfererAuThreadCourant();
  for (const TRef<IResultat>& Enfant : FResultats) {
    TObjetInterfacable* Objet = Enfant ? Enfant->ObjetInterfacable() : nullptr;
    if (auto* R = dynamic_cast<TResultat*>(Objet))
      R->TransfererArbreAuThreadCourant();
    else if (Objet)
      Objet->TransfererAuThreadCourant();
  }
}

void TResultat::AjouterResultat(IResultat* AResultat) {
  if (AResultat) FResultats.emplace_back(AResultat);
}

void TResultat::AjouterDans(IResultat* AParent) {
  if (AParent) AParent->AjouterResultat(this);
}

void TResultat::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  AFormatter->EcrireLongInt(static_cast<LongInt>(FResultats.size()));
  for (const TRef<IResultat>& Enfant : FResultats) AFormatter->EcrireInterface(Enfant.get(), AFormat);
}

void TResultat::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  LongInt Nombre = 0;
  if (AFormatter->LireLongInt(Nombre) < 0 || Nombre <= 0) return;
  VerifierNombreLisible(AFormatter, Nombre, 4);  // each child has at least its name's size
  for (LongInt I = 0; I < Nombre; ++I) {
    // Objects that are not results are dropped.
    if (TRef<IResultat> Enfant = Supports<IResultat>(AFormatter->LireInterface(AFormat))) FResultats.push_back(Enfant);
  }
}

// ---------------------------------------------------------------------------------------------

EResultat::EResultat(TRef<IResultat> AResultat)
    : EExceptionSerialisable(AResultat ? AResultat->GetMessage() : String()), FResultat(std::move(AResultat)) {}

void EResultat::AjouterResultatParent(TRef<IResultat> AResultat) {
  if (!AResultat) return;
  AResultat->AjouterResultat(FResultat.get());
  FResultat = std::move(AResultat);
  SetMessage(FResultat->GetMessage());
}

void EResultat::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  AFormatter->EcrireChaine(Message());
  AFormatter->EcrireInterface(FResultat.get(), AFormat);
}

void EResultat::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  String Texte;
  AFormatter->LireChaine(Texte);
  SetMessage(std::move(Texte));
  // With no result (or an object that is not one), the message read is kept.
  FResultat = Supports<IResultat>(AFormatter->LireInterface(AFormat));
  if (FResultat) SetMessage(FResultat->GetMessage());
}

}  // namespace qv
