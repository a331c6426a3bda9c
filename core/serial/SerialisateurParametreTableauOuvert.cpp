#include "core/serial/SerialisateurParametreTableauOuvert.h"

#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

QV_DEFINIR_CLASSE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)

namespace {
Byte* ElementA(const TypeTableauOuvert& ATableau, Int64 AIndice, Integer ATaille) {
  return static_cast<Byte*>(ATableau.PtrValeurs) + AIndice * ATaille;
}
}  // namespace

TConteneurParametre* TSerialisateurParametreTableauOuvert::ConteneurElement(TConteneurParametre* AConteneur) {
  return static_cast<TConteneurParametreTableauOuvert*>(AConteneur)->FConteneurElement;
}

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                                         const String& ANom) {
  return new TConteneurParametreTableauOuvert(ANom, this, AGestionnaire.GetOrCreate(FElement.get()));
}

void TSerialisateurParametreTableauOuvert::Copier(const void* ASource, void* ADestination, bool) {
  *static_cast<TypeTableauOuvert*>(ADestination) = *static_cast<const TypeTableauOuvert*>(ASource);
}

void TSerialisateurParametreTableauOuvert::Vider(void* AAdresse, bool ALiberer) {
  if (!ALiberer) return;
  const auto& Tableau = *static_cast<const TypeTableauOuvert*>(AAdresse);
  const Integer Taille = FElement->Taille();
  for (Int64 I = 0; I <= Tableau.TailleMoinsUn && Tableau.PtrValeurs; ++I) FElement->Vider(ElementA(Tableau, I, Taille), true);
}

void TSerialisateurParametreTableauOuvert::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  const auto& Tableau = *static_cast<const TypeTableauOuvert*>(AConteneur->FAdresseValeur);
  const Integer TailleMoinsUn = Tableau.PtrValeurs ? Tableau.TailleMoinsUn : -1;
  AFormatter->EcrireLongInt(TailleMoinsUn);
  const Integer Taille = FElement->Taille();
  TConteneurParametre* Element = ConteneurElement(AConteneur);
  for (Int64 I = 0; I <= TailleMoinsUn; ++I) EcrireElement(ElementA(Tableau, I, Taille), Element, AFormatter);
}

void TSerialisateurParametreTableauOuvert::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  auto* Conteneur = static_cast<TConteneurParametreTableauOuvert*>(AConteneur);
  auto& Tableau = *static_cast<TypeTableauOuvert*>(AConteneur->FAdresseValeur);
  Tableau = TypeTableauOuvert();
  LongInt TailleMoinsUn = -1;
  if (AFormatter->LireLongInt(TailleMoinsUn) < 0) return;
  if (TailleMoinsUn < -1) throw EReadError(Texte(SErreurLectureFlux));
  const Int64 Nombre = Int64(TailleMoinsUn) + 1;
  VerifierNombreLisible(AFormatter, Nombre, FElement->Serialisateur()->TailleMinimaleEcrite());
  Conteneur->FStockage.Allouer(FElement->Serialisateur(), Nombre);
  TConteneurParametre* Element = Conteneur->FConteneurElement;
  for (Int64 I = 0; I < Nombre; ++I) LireElement(Conteneur->FStockage.Element(I), Element, AFormatter);
  Tableau.PtrValeurs = Conteneur->FStockage.Donnees();
  Tableau.TailleMoinsUn = TailleMoinsUn;
}

}  // namespace qv
