#include "core/serial/SerialisateurParametreTableauDynamique.h"

#include <climits>

#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

QV_DEFINIR_CLASSE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)

const TInfoType& TSerialisateurParametreTableauDynamique::Info() {
  if (!FInfoType || !FInfoType->FNombreElements || !FInfoType->FRedimensionner || !FInfoType->FElement)
    LeverSansInfoType();
  return *FInfoType;
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::ConteneurElement(TConteneurParametre* AConteneur) {
  return static_cast<TConteneurParametreTableauDynamique*>(AConteneur)->FConteneurElement;
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                                            const String& ANom) {
  Info();
  return new TConteneurParametreTableauDynamique(ANom, this, AGestionnaire.GetOrCreate(FElement.get()));
}

void TSerialisateurParametreTableauDynamique::Copier(const void* ASource, void* ADestination, bool ALiberer) {
  if (ASource == ADestination) return;
  const TInfoType& Type = Info();
  if (ALiberer) Vider(ADestination, true);
  void* Source = const_cast<void*>(ASource);  // its elements are only read
  const Int64 Nombre = Type.FNombreElements(Source);
  Type.FRedimensionner(ADestination, Nombre);
  for (Int64 I = 0; I < Nombre; ++I) FElement->Copier(Type.FElement(Source, I), Type.FElement(ADestination, I), false);
}

void TSerialisateurParametreTableauDynamique::Vider(void* AAdresse, bool ALiberer) {
  const TInfoType& Type = Info();
  if (ALiberer) {
    const Int64 Nombre = Type.FNombreElements(AAdresse);
    for (Int64 I = 0; I < Nombre; ++I) FElement->Vider(Type.FElement(AAdresse, I), true);
  }
  Type.FRedimensionner(AAdresse, 0);
}

void TSerialisateurParametreTableauDynamique::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                           bool) {
  const TInfoType& Type = Info();
  void* Tableau = AConteneur->FAdresseValeur;
  const Int64 Nombre = Type.FNombreElements(Tableau);
  if (Nombre > INT_MAX) throw EWriteError(Texte(SErreurEcritureFlux));
  AFormatter->EcrireLongInt(static_cast<LongInt>(Nombre));
  TConteneurParametre* Element = ConteneurElement(AConteneur);
  for (Int64 I = 0; I < Nombre; ++I) EcrireElement(Type.FElement(Tableau, I), Element, AFormatter);
}

void TSerialisateurParametreTableauDynamique::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                         bool) {
  const TInfoType& Type = Info();
  void* Tableau = AConteneur->FAdresseValeur;
  Type.FRedimensionner(Tableau, 0);  // the former elements' objects are not freed
  LongInt Nombre = 0;
  if (AFormatter->LireLongInt(Nombre) < 0) return;
  VerifierNombreLisible(AFormatter, Nombre, FElement->Serialisateur()->TailleMinimaleEcrite());
  Type.FRedimensionner(Tableau, Nombre);
  TConteneurParametre* Element = ConteneurElement(AConteneur);
  for (LongInt I = 0; I < Nombre; ++I) LireElement(Type.FElement(Tableau, I), Element, AFormatter);
}

Integer TSerialisateurParametreTableauDynamique::Taille() {
  return FInfoType ? FInfoType->FTaille : static_cast<Integer>(sizeof(std::vector<Byte>));
}

void TSerialisateurParametreTableauDynamique::ConstruireValeur(void* AAdresse) {
  Info();
  TSerialisateurParametreTableau::ConstruireValeur(AAdresse);
}

}  // namespace qv
