#include "core/EnsembleInteger.h"

namespace qv {

Boolean TypeEnsembleInteger::Ajouter(Integer AValeur) {
  Integer Position = FCount;
  // Values gathered in ascending order are appended without a search.
  if (FCount > 0 && FItems[FCount - 1] >= AValeur && Chercher(AValeur, Position)) return false;
  if (FItems.Longueur() == FCount)
    FItems.Redimensionner(FCount, detail::CapaciteApresAjouts(FCount, Int64(FCount) + 1));
  else
    FItems.RendreUnique(FCount);
  Integer* E = FItems.Elements();
  detail::DeplacerBloc(E + Position + 1, E + Position, FCount - Position);
  E[Position] = AValeur;
  ++FCount;
  return true;
}

void TypeEnsembleInteger::AjouterTableau(TTableauOuvert<Integer> AValeurs) {
  for (Integer V : AValeurs) Ajouter(V);
}

void TypeEnsembleInteger::Affecter(TTableauOuvert<Integer> AValeurs) {
  FCount = 0;
  FItems = TTableauPartage<Integer>::Creer(detail::NombreElements(AValeurs.size()));
  for (Integer V : AValeurs) Ajouter(V);
}

Boolean TypeEnsembleInteger::Retirer(Integer AValeur) {
  Integer Position;
  if (!Chercher(AValeur, Position)) return false;
  Extraire(Position);
  return true;
}

Integer TypeEnsembleInteger::Extraire(Integer APosition) {
  if (APosition < 0) APosition += FCount;
  if (APosition < 0 || APosition >= FCount) LeverErreurEtendue();
  FItems.RendreUnique(FCount);
  Integer* E = FItems.Elements();
  const Integer Valeur = E[APosition];
  detail::DeplacerBloc(E + APosition, E + APosition + 1, FCount - APosition - 1);
  E[FCount - 1] = 0;
  --FCount;
  return Valeur;
}

Boolean TypeEnsembleInteger::Contient(Integer AValeur) const {
  Integer Position;
  return Chercher(AValeur, Position);
}

Boolean TypeEnsembleInteger::Chercher(Integer AValeur, Integer& APosition) const {
  const Integer* E = FItems.Elements();
  Integer Bas = 0, Haut = FCount - 1;
  while (Bas <= Haut) {
    const Integer Milieu = static_cast<Integer>((static_cast<Cardinal>(Bas) + static_cast<Cardinal>(Haut)) >> 1);
    if (E[Milieu] < AValeur) {
      Bas = Milieu + 1;
    } else if (E[Milieu] == AValeur) {
      APosition = Milieu;
      return true;
    } else {
      Haut = Milieu - 1;
    }
  }
  APosition = Bas;
  return false;
}

Integer TypeEnsembleInteger::GetElement(Integer APosition) const {
  if (APosition < 0) APosition += FCount;
  if (APosition < 0 || APosition >= FCount) LeverErreurEtendue();
  return FItems[APosition];
}

TIntegerDynArray TypeEnsembleInteger::GetTableau() const {
  const Integer* E = FItems.Elements();
  return E ? TIntegerDynArray(E, E + FCount) : TIntegerDynArray();
}

}  // namespace qv
