#include "core/serial/SerialisateurParametreTableau.h"

namespace qv {

QV_DEFINIR_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)

TSerialisateurParametreTableau::TSerialisateurParametreTableau(bool ALiberationAutomatique, const TInfoType* AInfoType)
    : TSerialisateurParametre(ALiberationAutomatique, AInfoType),
      FElement(CreerPossede<TInfoParametreServiceInvocable>()) {
  FElement->FNom = u"Elements";
}

TInfoParametreServiceInvocable* TSerialisateurParametreTableau::ChercherParametre(const String& ANomRelatif) {
  const size_t Point = ANomRelatif.find(u'.');
  if (Point == String::npos) return FElement.get();
  return FElement->ChercherParametre(ANomRelatif.substr(Point + 1));
}

void TSerialisateurParametreTableau::EnregistrerParametres(TInfosParametresParNomComplet& ADictionnaire) {
  FElement->EnregistrerParametres(ADictionnaire);
}

void TSerialisateurParametreTableau::ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  FElement->ViderConteneur(ConteneurElement(AConteneur), ALiberer);
  Vider(AConteneur->FAdresseValeur, ALiberer);
}

void TSerialisateurParametreTableau::AvantEcriture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) {
  FElement->AvantEcriture(ACadre, AValeur16, ConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::ApresLecture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) {
  FElement->ApresLecture(ACadre, AValeur16, ConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::EcrireElement(const void* AAdresse, TConteneurParametre* AConteneurElement,
                                                   IFormatter* AFormatter) {
  FElement->Copier(AAdresse, AConteneurElement->FAdresseValeur, false);
  try {
    FElement->EcrireValeur(AConteneurElement, AFormatter, false);
  } catch (...) {
    FElement->ViderConteneur(AConteneurElement, false);  // it held a copy only
    throw;
  }
  FElement->ViderConteneur(AConteneurElement, false);
}

void TSerialisateurParametreTableau::LireElement(void* AAdresse, TConteneurParametre* AConteneurElement,
                                                 IFormatter* AFormatter) {
  // An element whose kind allows it is read straight into its place, as a record's field is.
  if (ISerialisateurParametre* Serialisateur = FElement->Serialisateur();
      Serialisateur && Serialisateur->LireDans(AAdresse, FElement->Taille(), AFormatter))
    return;
  // A failure leaves what was read in the element's container, which owns it until emptied.
  FElement->LireValeur(AConteneurElement, AFormatter, false);
  FElement->Copier(AConteneurElement->FAdresseValeur, AAdresse, false);
  FElement->ViderConteneur(AConteneurElement, false);
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::Serialiser(AFormatter, AFormat);
  FElement->Serialiser(AFormatter, AFormat);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::Deserialiser(AFormatter, AFormat);
  FElement->Deserialiser(AFormatter, AFormat);
}

void TSerialisateurParametreTableau::ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  EcrireElementTrace(AFormatter, u"SousParametreElements", [&] { FElement->SerialiserTraceInvocation(AFormatter, AFormat); });
}

}  // namespace qv
