#include "core/serial/TableauIndices.h"

#include <algorithm>

#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

QV_DEFINIR_CLASSE(TTableauIndices, TObjetSerialisable)

void TTableauIndices::Redimensionner(Integer ACapacite) {
  FCapacite = ACapacite;
  FValeurs.resize(static_cast<size_t>(ACapacite));
}

void TTableauIndices::Vider() {
  FValeurs.clear();
  FValeurs.shrink_to_fit();
  FCapacite = FNombre = 0;
}

Boolean TTableauIndices::Chercher(Cardinal AValeur, Integer& APosition) const {
  Integer Haut = FNombre + 1, Bas = 0;
  while (Haut > Bas + 1) {
    const Integer Milieu = static_cast<Integer>(static_cast<uint32_t>(Bas + Haut) >> 1);
    const Cardinal C = FValeurs[static_cast<size_t>(Milieu - 1)];
    if (AValeur <= C) Haut = Milieu;
    if (AValeur >= C) Bas = Milieu;
  }
  APosition = Haut;
  return Haut <= FNombre && FValeurs[static_cast<size_t>(Haut - 1)] == AValeur;
}

Boolean TTableauIndices::ChercherLineaire(Cardinal AValeur, Integer& APosition) const {
  for (Integer I = 0; I < FNombre; ++I)
    if (FValeurs[static_cast<size_t>(I)] == AValeur) {
      APosition = I + 1;
      return true;
    }
  return false;
}

Boolean TTableauIndices::Ajouter(Cardinal AValeur) {
  Integer Position;
  if (Chercher(AValeur, Position)) return false;
  if (FNombre == FCapacite) Redimensionner(FCapacite + Pas());
  std::move_backward(FValeurs.begin() + (Position - 1), FValeurs.begin() + FNombre, FValeurs.begin() + FNombre + 1);
  FValeurs[static_cast<size_t>(Position - 1)] = AValeur;
  ++FNombre;
  return true;
}

void TTableauIndices::AjouterTableau(TTableauOuvert<Cardinal> AValeurs) {
  for (Cardinal V : AValeurs) Ajouter(V);
}

Boolean TTableauIndices::AjouterEnFin(Cardinal AValeur) {
  if (FNombre == FCapacite) Redimensionner(FCapacite + Pas());
  FValeurs[static_cast<size_t>(FNombre++)] = AValeur;
  return true;
}

void TTableauIndices::SupprimerA(Integer APosition) {
  if (APosition < 1 || APosition > FNombre) return;
  const Integer Avant = FNombre;
  std::move(FValeurs.begin() + APosition, FValeurs.begin() + FNombre, FValeurs.begin() + (APosition - 1));
  FValeurs[static_cast<size_t>(FNombre - 1)] = 0;
  --FNombre;
  if (Avant == FCapacite - FIncrement + 1 && FIncrement > 0) Redimensionner(FCapacite - FIncrement);
}

Boolean TTableauIndices::Supprimer(Cardinal AValeur) {
  Integer Position;
  if (!Chercher(AValeur, Position)) return false;
  SupprimerA(Position);
  return true;
}

void TTableauIndices::SupprimerTableau(const TTableauIndices& ATableau) {
  if (FNombre == 0) return;
  const TCardinalDynArray Valeurs(ATableau.begin(), ATableau.end());  // the other may be this one
  for (Cardinal V : Valeurs) Supprimer(V);
}

void TTableauIndices::Assigner(const TTableauIndices& ATableau) {
  if (&ATableau == this) return;
  Vider();
  FValeurs = ATableau.FValeurs;
  FCapacite = ATableau.FCapacite;
  FNombre = ATableau.FNombre;
}

void TTableauIndices::Concatener(const TTableauIndices& ATableau) {
  if (FCapacite == 0) {
    Assigner(ATableau);
    return;
  }
  const TCardinalDynArray Valeurs(ATableau.begin(), ATableau.end());
  const Int64 Total = Int64(FNombre) + static_cast<Int64>(Valeurs.size());
  Int64 Capacite = FCapacite;
  while (Capacite < Total) Capacite += Pas();
  Redimensionner(static_cast<Integer>(Capacite));
  std::copy(Valeurs.begin(), Valeurs.end(), FValeurs.begin() + FNombre);
  FNombre = static_cast<Integer>(Total);
}

Boolean TTableauIndices::AUnElementCommun(const TTableauIndices& ATableau) const {
  Integer I = 0, J = 0;
  while (I < FNombre && J < ATableau.FNombre) {
    const Cardinal A = GetElement(I), B = ATableau.GetElement(J);
    if (A == B) return true;
    if (A < B) ++I;
    else ++J;
  }
  return false;
}

std::unique_ptr<TTableauIndices> TTableauIndices::Intersection(const TTableauIndices& ATableau) const {
  auto Resultat = CreerPossede<TTableauIndices>(false, ATableau.FIncrement);
  Integer I = 0, J = 0;
  while (I < FNombre && J < ATableau.FNombre) {
    const Cardinal A = GetElement(I), B = ATableau.GetElement(J);
    if (A == B) {
      Resultat->AjouterEnFin(A);
      ++I;
      ++J;
    } else if (A < B) {
      ++I;
    } else {
      ++J;
    }
  }
  return Resultat;
}

void TTableauIndices::SupprimerDoublons() {
  auto Temporaire = CreerPossede<TTableauIndices>(false, 16);
  for (Integer I = 0; I < FNombre; ++I) {
    Integer Position;
    if (!Temporaire->ChercherLineaire(GetElement(I), Position)) Temporaire->AjouterEnFin(GetElement(I));
  }
  Vider();
  Concatener(*Temporaire);
}

void TTableauIndices::GetTableau(TCardinalDynArray& ATableau) const { ATableau.assign(begin(), end()); }

void TTableauIndices::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* /*AFormat*/) {
  AFormatter->EcrireLongInt(FNombre);
  for (Integer I = 0; I < FNombre; ++I) AFormatter->EcrireLongWord(GetElement(I));
}

void TTableauIndices::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* /*AFormat*/) {
  Vider();
  if (FIncrement == 0) FIncrement = 16;
  LongInt Nombre = 0;
  if (AFormatter->LireLongInt(Nombre) < 0) return;
  VerifierNombreLisible(AFormatter, Nombre, 4);
  const Int64 Pas = this->Pas();
  Redimensionner(static_cast<Integer>(std::min<Int64>((Nombre + Pas - 1) / Pas * Pas, INT32_MAX)));
  for (Integer I = 0; I < Nombre; ++I) {
    Cardinal Valeur = 0;
    if (AFormatter->LireLongWord(Valeur) < 0) break;
    FValeurs[static_cast<size_t>(I)] = Valeur;
    FNombre = I + 1;
  }
}

void TTableauIndices::DeclarerExtensions(IMetaInfoClasse* AMetaInfo) {
  AMetaInfo->AjouterExtension(IInstanciateur::IID, Construire<TInstanciateurTableauIndices>(AMetaInfo->GetClasse()));
}

TObjetPossede TInstanciateurTableauIndices::Instancier() {
  return Posseder(static_cast<TObjetSerialisable*>(Construire<TTableauIndices>(false, 16)));
}

}  // namespace qv
